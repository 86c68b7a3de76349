# Each lower floor's library links whole, with nothing above it: a call from it to a higher
# floor fails the build here.
foreach(floor core nations catalogue)
  add_executable(${floor}_floor_links ${CMAKE_CURRENT_SOURCE_DIR}/layering/links/floor_links_main.cpp)
  target_link_libraries(${floor}_floor_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,corvane_${floor}>")
  add_test(NAME ${floor}_floor_links COMMAND ${floor}_floor_links)
  set_tests_properties(${floor}_floor_links PROPERTIES LABELS headless)
endforeach()
