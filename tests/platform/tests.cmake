# The platform tests carry a small file inside their executable to test embedded files.
corvane_embed_files(platform_tests "embed_fixture.txt" "${CMAKE_CURRENT_SOURCE_DIR}/fixtures/embed_fixture.txt")
