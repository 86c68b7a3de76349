# libFuzzer targets for files a player can edit or receive, beside the replay reader's
# (replay_fuzz.cmake): the saved tournament through the groups and knock-out screens, the help
# page reader with its layout, and demo files. They are made only in a build of their own
# configured with CORVANE_FUZZ (bench/fuzz/run.sh makes it and runs one), so the test command
# neither builds nor runs them.
if(CORVANE_FUZZ)
  add_library(corvane_fuzz_front_end STATIC ${CMAKE_CURRENT_LIST_DIR}/fuzz/front_end.cpp)
  target_link_libraries(corvane_fuzz_front_end PUBLIC corvane_game)
  target_compile_definitions(corvane_fuzz_front_end PRIVATE CORVANE_BUNDLE_DIR="${CORVANE_BUNDLE}")
  foreach(name saved_tournament help_page demo_file)
    add_executable(${name}_fuzz ${CMAKE_CURRENT_LIST_DIR}/fuzz/${name}_fuzz.cpp)
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
  endforeach()
  target_link_libraries(demo_file_fuzz PRIVATE corvane_sim)
  foreach(name saved_tournament help_page)
    target_link_libraries(${name}_fuzz PRIVATE corvane_fuzz_front_end)
    corvane_embed_files(${name}_fuzz ${CORVANE_EMBEDDED_FILES})
    add_dependencies(${name}_fuzz corvane_data corvane_assets)
  endforeach()
endif()
