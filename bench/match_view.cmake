# A match drawn in a real window (bench/match_view): frame times and memory through the real
# SDL2/OpenGL backend. Needs a display (run it under xvfb-run); not in ctest.
add_executable(match_view ${CMAKE_CURRENT_LIST_DIR}/match_view/match_view.cpp)
target_link_libraries(match_view PRIVATE corvane_game)
target_compile_definitions(match_view PRIVATE CORVANE_MATCH_VIEW_DATA="${CORVANE_DATA_DIR}/")
add_dependencies(match_view corvane_data corvane_assets)
# The player and keeper sprite templates are embedded, as in the game.
corvane_embed_files(match_view ${CORVANE_EMBEDDED_FILES})
