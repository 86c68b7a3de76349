# The launcher tests carry a credits text of their own, read as "incbin::Inc/Credits.txt".
corvane_embed_files(launcher_tests Credits.txt ${CMAKE_CURRENT_SOURCE_DIR}/launcher/fixtures/Credits.txt)
