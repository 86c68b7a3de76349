# The real executable's first run in an empty home folder.
add_test(NAME startup_first_run
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/startup/first_run.sh $<TARGET_FILE:Corvane>)
set_tests_properties(startup_first_run PROPERTIES LABELS headless)
# Started where no display answers: ends at once with a message, unless the off-screen
# driver is asked for. It needs no display of its own.
add_test(NAME startup_no_display
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/startup/no_display.sh $<TARGET_FILE:Corvane>)
set_tests_properties(startup_no_display PROPERTIES LABELS headless)
# Copies of the bundle with one of its own files missing: a named notice on standard error and
# a non-zero status, with a real window under Xvfb; a terminate signal under the notice's
# dialog ends the game and the dialog.
add_test(NAME startup_broken_bundle
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/startup/broken_bundle.sh $<TARGET_FILE:Corvane>)
set_tests_properties(startup_broken_bundle PROPERTIES LABELS window)
# The text-fit checks build the real GUI in each language, with the game's own GUI fonts.
corvane_embed_files(startup_tests ${CORVANE_EMBEDDED_FILES})
