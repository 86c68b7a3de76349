# The platform tests carry a small file inside their executable to test embedded files.
corvane_embed_files(platform_tests "embed_fixture.txt" "${CMAKE_CURRENT_SOURCE_DIR}/fixtures/embed_fixture.txt")
# The audio tests encode their own Ogg Vorbis files with the sound generator's writer.
target_sources(platform_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/sounds/ogg_writer.cpp)
target_include_directories(platform_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/sounds)
target_link_libraries(platform_tests PRIVATE PkgConfig::VORBISENC)
