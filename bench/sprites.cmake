# Sprite throughput of the OpenGL backend: a window of 1280x720 filled each frame with 12,000
# small sprites from one sheet and 300 larger ones. Needs a display (run it under xvfb-run);
# not part of ctest.
add_executable(sprite_bench ${CMAKE_CURRENT_LIST_DIR}/sprites/sprite_bench.cpp)
target_link_libraries(sprite_bench PRIVATE corvane_platform)
