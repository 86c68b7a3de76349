# The demos play whole matches: the players' sheets are painted from the embedded templates,
# whose pixels decide ball contact and tackles, so the tests carry every embedded file.
corvane_embed_files(demo_tests ${CORVANE_EMBEDDED_FILES})
