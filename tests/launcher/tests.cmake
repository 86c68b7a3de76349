# The launcher tests carry a credits text of their own, read as "incbin::Inc/Credits.txt"; the
# window test carries the game's own embedded files (its GUI fonts and credits among them).
corvane_embed_files(launcher_tests Credits.txt ${CMAKE_CURRENT_SOURCE_DIR}/launcher/fixtures/Credits.txt)
if(TARGET launcher_window_tests)
  corvane_embed_files(launcher_window_tests ${CORVANE_EMBEDDED_FILES})
endif()
