# Closing the real game's window while its splash fades in and it loads (label "window": it
# needs Xvfb). The close request is sent as a window manager sends it, by a small X client.
find_package(X11)
if(X11_FOUND)
  add_executable(close_window ${CMAKE_CURRENT_SOURCE_DIR}/shell/close_request/close_window.c)
  target_link_libraries(close_window PRIVATE ${X11_LIBRARIES})
  target_include_directories(close_window PRIVATE ${X11_INCLUDE_DIR})
  add_test(NAME shell_close_during_start
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/shell/close_request/close_during_start.sh
            $<TARGET_FILE:Corvane> $<TARGET_FILE:close_window>)
  # It finds the game's window by its name on the shared display, so it runs alone.
  set_tests_properties(shell_close_during_start PROPERTIES LABELS window TIMEOUT 180 RUN_SERIAL TRUE)
endif()
