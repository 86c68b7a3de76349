# The real executable's first run in an empty home folder.
add_test(NAME startup_first_run
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/startup/first_run.sh $<TARGET_FILE:Corvane>)
set_tests_properties(startup_first_run PROPERTIES LABELS headless)
