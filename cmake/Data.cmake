# Copies the authored data/ folder into the bundle's data folder at every build, so edits to
# data/ show up without a fresh configure.
add_custom_target(corvane_data ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVANE_DATA_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data ${CORVANE_DATA_DIR}
  # The README ships with the game: start-up failures send the player to it for help.
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/README.md
          ${CORVANE_BUNDLE}/Contents/Resources/README.md
  COMMENT "Copying data/ into the bundle")
