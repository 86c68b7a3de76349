# The ball's pictures: the rolling ball strip, its shadow and the landing marker, painted into
# the data folder's Media/Match/Ball.
add_executable(corvane_ballgen ${CMAKE_SOURCE_DIR}/tools/ball/main.cpp)
target_link_libraries(corvane_ballgen PRIVATE corvane_draw)
target_compile_options(corvane_ballgen PRIVATE -O2)

set(CORVANE_BALL_DIR ${CORVANE_DATA_DIR}/Media/Match/Ball)
set(CORVANE_BALL_OUTPUTS ${CORVANE_BALL_DIR}/Ball.png ${CORVANE_BALL_DIR}/Shadow.png
    ${CORVANE_BALL_DIR}/Marker.png)
add_custom_command(
  OUTPUT ${CORVANE_BALL_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVANE_BALL_DIR}
  COMMAND corvane_ballgen ${CORVANE_BALL_DIR}
  DEPENDS corvane_ballgen
  COMMENT "Painting the ball"
  VERBATIM)
add_custom_target(corvane_ball_art DEPENDS ${CORVANE_BALL_OUTPUTS})
add_dependencies(corvane_assets corvane_ball_art)
