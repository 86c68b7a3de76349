# The ball's contact sheet is laid out with the generators' drawing library.
target_link_libraries(ball_tests PRIVATE corvane_draw)
