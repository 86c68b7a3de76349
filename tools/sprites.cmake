# The player and keeper sprite templates (embedded), the kit-screen template and the player
# markers (power arrows, pass highlight, offside flag). The templates are drawn in the
# reference colours of data/Settings/Engine.ini, so they follow any change to them.
add_executable(corvane_spritegen
  ${CMAKE_SOURCE_DIR}/tools/sprites/main.cpp
  ${CMAKE_SOURCE_DIR}/tools/sprites/figure.cpp
  ${CMAKE_SOURCE_DIR}/tools/sprites/poses.cpp)
target_link_libraries(corvane_spritegen PRIVATE corvane_draw)
target_compile_options(corvane_spritegen PRIVATE -O2)

set(CORVANE_SPRITES_MEDIA ${CORVANE_DATA_DIR}/Media/Match/Player)
set(CORVANE_SPRITES_OUTPUTS ${CORVANE_GEN_DIR}/Inc/Player.png ${CORVANE_GEN_DIR}/Inc/Keeper.png)
foreach(name Kit.png ArrowGreen.png ArrowYellow.png Highlight.png OffsideFlag.png)
  list(APPEND CORVANE_SPRITES_OUTPUTS ${CORVANE_SPRITES_MEDIA}/${name})
endforeach()
add_custom_command(OUTPUT ${CORVANE_SPRITES_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVANE_GEN_DIR}/Inc ${CORVANE_SPRITES_MEDIA}
  COMMAND corvane_spritegen ${CMAKE_SOURCE_DIR}/data/Settings/Engine.ini ${CORVANE_GEN_DIR}/Inc
          ${CORVANE_SPRITES_MEDIA}
  DEPENDS corvane_spritegen ${CMAKE_SOURCE_DIR}/data/Settings/Engine.ini
  COMMENT "Drawing the player sprites")
add_custom_target(corvane_sprites DEPENDS ${CORVANE_SPRITES_OUTPUTS})
add_dependencies(corvane_assets corvane_sprites)
list(APPEND CORVANE_EMBEDDED_FILES
  Player.png ${CORVANE_GEN_DIR}/Inc/Player.png
  Keeper.png ${CORVANE_GEN_DIR}/Inc/Keeper.png)
