# The radar's dots (a player's and the ball's, two 8 x 8 cells) into the data folder's
# Media/Match/Other. Painted with the shared drawing library.
add_executable(corvane_radardotgen ${CMAKE_SOURCE_DIR}/tools/radar/radardots.cpp)
target_link_libraries(corvane_radardotgen PRIVATE corvane_draw)
target_compile_options(corvane_radardotgen PRIVATE -O2)

set(CORVANE_RADAR_DOTS ${CORVANE_DATA_DIR}/Media/Match/Other/RadarPlayer.png)
add_custom_command(
  OUTPUT ${CORVANE_RADAR_DOTS}
  COMMAND corvane_radardotgen ${CORVANE_RADAR_DOTS}
  DEPENDS corvane_radardotgen
  COMMENT "Painting the radar's dots"
  VERBATIM)
add_custom_target(corvane_radardots DEPENDS ${CORVANE_RADAR_DOTS})
add_dependencies(corvane_assets corvane_radardots)
