# Headless match runner (bench/match_sim): one computer-against-computer match on the fake
# clock, its state changes and a summary printed. The ctest runs two seeds twice each and
# checks that a seed always prints the same (the measured lines aside).
add_executable(match_sim ${CMAKE_CURRENT_LIST_DIR}/match_sim/match_sim.cpp)
target_link_libraries(match_sim PRIVATE corvane_game)
target_compile_definitions(match_sim PRIVATE CORVANE_MATCH_SIM_DATA="${CORVANE_DATA_DIR}/")
add_dependencies(match_sim corvane_data corvane_assets)
if(CORVANE_TESTS)
  add_test(NAME match_sim_repeatable
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/match_sim/repeatable.sh $<TARGET_FILE:match_sim>)
  set_tests_properties(match_sim_repeatable PROPERTIES LABELS headless TIMEOUT 600)
  # Golden runs: one test per line of goldens.list, each compared with tests/goldens/.
  file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/match_sim/goldens.list golden_lines REGEX "^[a-z]")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${CMAKE_CURRENT_LIST_DIR}/match_sim/goldens.list)
  foreach(line ${golden_lines})
    string(REGEX MATCH "^[^ ]+" golden_name "${line}")
    add_test(NAME golden_${golden_name}
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/match_sim/golden.sh $<TARGET_FILE:match_sim>
                     ${golden_name})
    set_tests_properties(golden_${golden_name} PROPERTIES LABELS headless TIMEOUT 900)
  endforeach()
endif()
