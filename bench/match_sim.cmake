# Headless match runner (bench/match_sim): one computer-against-computer match on the fake
# clock, its summary printed. The golden runs compare summaries with tests/goldens/, each in a
# process of its own: a seed that played differently from one process to the next would part
# from its golden.
# Both runners link the simulation and the floors below it alone: no front end is in them
# (the layering test runners_link_the_simulation_alone keeps it so).
add_executable(match_sim ${CMAKE_CURRENT_LIST_DIR}/match_sim/match_sim.cpp
                         ${CMAKE_CURRENT_LIST_DIR}/match_sim/demo_bot.cpp)
target_link_libraries(match_sim PRIVATE corvane_sim)
# The embedded player and keeper templates: the painted sheets' pixels decide ball contact.
corvane_embed_files(match_sim ${CORVANE_EMBEDDED_FILES})
target_compile_definitions(match_sim PRIVATE CORVANE_MATCH_SIM_DATA="${CORVANE_DATA_DIR}/")
add_dependencies(match_sim corvane_data corvane_assets)
# The soak (match_soak): 100 matches in one process; ctest label "soak", which the test
# command leaves out unless asked (CORVANE_SOAK=1 bash scripts/test.sh).
add_executable(match_soak ${CMAKE_CURRENT_LIST_DIR}/match_sim/soak.cpp)
target_link_libraries(match_soak PRIVATE corvane_sim)
corvane_embed_files(match_soak ${CORVANE_EMBEDDED_FILES})
target_compile_definitions(match_soak PRIVATE CORVANE_MATCH_SIM_DATA="${CORVANE_DATA_DIR}/")
add_dependencies(match_soak corvane_data corvane_assets)
if(CORVANE_TESTS)
  add_test(NAME match_soak COMMAND match_soak)
  # A small quarantine, handed back to the system at once: resident memory then shows more of
  # what the game holds than of the sanitizer's store of freed blocks. The soak draws nothing
  # in a window, so the leak check at its end sees only the game's own blocks.
  set_tests_properties(match_soak PROPERTIES LABELS soak TIMEOUT 14400 ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16:allocator_release_to_os_interval_ms=0")
  # One test per run named in a list: <prefix><name>, the script playing that run, with the
  # given ctest label.
  function(corvane_match_runs list script prefix label)
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/match_sim/${list} lines REGEX "^[a-z]")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${CMAKE_CURRENT_LIST_DIR}/match_sim/${list})
    foreach(line ${lines})
      string(REGEX MATCH "^[^ ]+" name "${line}")
      add_test(NAME ${prefix}${name}
               COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/match_sim/${script} $<TARGET_FILE:match_sim> ${name})
      set_tests_properties(${prefix}${name} PROPERTIES LABELS ${label} TIMEOUT 900)
    endforeach()
  endfunction()
  # Score bounds: whole 7-minute matches in which no side may score more than eight. Each
  # costs some 20 s of CPU in the sanitized build, so they belong to the soak, all but the
  # first runaway, which plays on every test run.
  corvane_match_runs(score_bounds.list score_bound.sh score_bound_ soak)
  set_tests_properties(score_bound_runaway_eng_bra_s3 PROPERTIES LABELS headless)
  # Golden runs, each compared with tests/goldens/.
  corvane_match_runs(goldens.list golden.sh golden_ headless)
endif()
