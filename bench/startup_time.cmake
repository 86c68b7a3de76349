# Start-up timing (bench/startup_time): the road from the launcher's OK to the title menu in a
# real window, step by step. Needs a display (run it under xvfb-run); not part of ctest.
add_executable(startup_time ${CMAKE_CURRENT_LIST_DIR}/startup_time/startup_time.cpp)
target_link_libraries(startup_time PRIVATE corvane_game)
corvane_embed_files(startup_time ${CORVANE_EMBEDDED_FILES})
target_compile_definitions(startup_time PRIVATE CORVANE_STARTUP_DATA="${CORVANE_DATA_DIR}/")
add_dependencies(startup_time corvane_data corvane_assets)
