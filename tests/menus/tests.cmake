# A replay played from the title menu paints its players from the embedded templates, as the
# game does: the menus' tests carry every embedded file.
corvane_embed_files(menus_tests ${CORVANE_EMBEDDED_FILES})
