# The asset tests open the game's own embedded pictures, sounds and credits through
# "incbin::Inc/<name>", so they carry every embedded file the game does.
corvane_embed_files(assets_tests ${CORVANE_EMBEDDED_FILES})
if(TARGET assets_window_tests)
  corvane_embed_files(assets_window_tests ${CORVANE_EMBEDDED_FILES})
endif()
# The match sound checks run some thousands of Fourier transforms; unoptimised they take a minute.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/assets/match_sounds_test.cpp PROPERTIES COMPILE_OPTIONS -O2)
# The contact sheet is laid out with the generators' drawing library.
target_link_libraries(assets_tests PRIVATE corvane_draw)
# The sound tests read spectra with the sound generator's transform.
target_include_directories(assets_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools)
