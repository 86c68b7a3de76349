# A match drawn in a real window (bench/match_view): frame times and memory through the real
# SDL2/OpenGL backend. Needs a display (run it under xvfb-run); not in ctest.
add_executable(match_view ${CMAKE_CURRENT_LIST_DIR}/match_view/match_view.cpp)
target_link_libraries(match_view PRIVATE corvane_game)
corvane_embed_files(match_view ${CORVANE_EMBEDDED_FILES})
target_compile_definitions(match_view PRIVATE CORVANE_MATCH_VIEW_DATA="${CORVANE_DATA_DIR}/")
add_dependencies(match_view corvane_data corvane_assets)
if(CORVANE_TESTS)
  # Both runners answer --help with their usage on standard output and a zero status.
  add_test(NAME bench_runners_help
           COMMAND bash -c "set -o pipefail; \"$0\" --help | grep -q '^usage: match_sim' && \"$1\" --help | grep -q '^usage: match_view'"
                   $<TARGET_FILE:match_sim> $<TARGET_FILE:match_view>)
  set_tests_properties(bench_runners_help PROPERTIES LABELS headless TIMEOUT 60)
  add_test(NAME match_view_window_title
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/match_view/title.sh $<TARGET_FILE:match_view>)
  set_tests_properties(match_view_window_title PROPERTIES LABELS window TIMEOUT 400)
endif()
