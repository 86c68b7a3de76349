# Whole matches in the match tests paint the players' sheets from the embedded templates, whose
# pixels decide ball contact and tackles: the tests carry every embedded file the game does.
corvane_embed_files(match_tests ${CORVANE_EMBEDDED_FILES})
