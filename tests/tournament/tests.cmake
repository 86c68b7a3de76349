# The screens before a match start matches: the players' sheets are painted from the embedded
# templates and the GUI's TrueType fonts are embedded, so the tests carry the game's embedded
# files.
corvane_embed_files(tournament_tests ${CORVANE_EMBEDDED_FILES})
corvane_embed_files(tournament_window_tests ${CORVANE_EMBEDDED_FILES})
