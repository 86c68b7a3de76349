# The tournament's window tests build the menus as the game does, with its embedded GUI fonts
# and pictures.
if(TARGET tournament_window_tests)
  corvane_embed_files(tournament_window_tests ${CORVANE_EMBEDDED_FILES})
endif()
