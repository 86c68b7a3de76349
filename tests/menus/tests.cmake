# The menus' tests set matches up and play replays as the game does: the players' sheets are
# painted from the embedded templates and the GUI's fonts are the embedded ones.
corvane_embed_files(menus_tests ${CORVANE_EMBEDDED_FILES})
if(TARGET menus_window_tests)
  corvane_embed_files(menus_window_tests ${CORVANE_EMBEDDED_FILES})
endif()
