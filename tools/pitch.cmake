# The pitch, stadium and crowd images of Media/Match/Pitch: grass, mowing patterns, line tiles,
# logo, goals, corner flag, patches, rain, the nine stand images, the crowd template and the
# tactics screen's pitch. The lines follow the engine file's geometry and the crowd template
# its reference colours.
add_executable(corvane_pitchgen
  ${CMAKE_SOURCE_DIR}/tools/pitch/main.cpp
  ${CMAKE_SOURCE_DIR}/tools/pitch/pitch.cpp
  ${CMAKE_SOURCE_DIR}/tools/pitch/stadium.cpp
  ${CMAKE_SOURCE_DIR}/tools/pitch/fans.cpp
  ${CMAKE_SOURCE_DIR}/tools/pitch/tactics.cpp
  ${CMAKE_SOURCE_DIR}/tools/sprites/figure.cpp)
target_include_directories(corvane_pitchgen PRIVATE ${CMAKE_SOURCE_DIR}/tools/sprites)
target_link_libraries(corvane_pitchgen PRIVATE corvane_draw)
target_compile_options(corvane_pitchgen PRIVATE -O2)

set(CORVANE_PITCH_MEDIA ${CORVANE_DATA_DIR}/Media/Match/Pitch)
set(CORVANE_PITCH_OUTPUTS "")
foreach(name Grass Mows Mow0 Pitch1 Pitch2 Pitch1b Pitch2b Pitch3 Pitch4 Tessaly Goal1 Goal1_Net
        Goal1_Shadow Goal2 Goal2_Shadow Flag Patch Rain Fans StadiumTop StadiumBottom StadiumSide
        StadiumTunnel StadiumCornerTop StadiumCornerBottom StadiumRoofTop StadiumRoofBottom
        StadiumTunnelBarrier TacticsPitch)
  list(APPEND CORVANE_PITCH_OUTPUTS ${CORVANE_PITCH_MEDIA}/${name}.png)
endforeach()
add_custom_command(OUTPUT ${CORVANE_PITCH_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVANE_PITCH_MEDIA}
  COMMAND corvane_pitchgen ${CMAKE_SOURCE_DIR}/data/Settings/Engine.ini ${CORVANE_PITCH_MEDIA}
  DEPENDS corvane_pitchgen ${CMAKE_SOURCE_DIR}/data/Settings/Engine.ini
  COMMENT "Drawing the pitch, stadium and crowd")
add_custom_target(corvane_pitch DEPENDS ${CORVANE_PITCH_OUTPUTS})
add_dependencies(corvane_assets corvane_pitch)
