# The GUI skin's images: widget pictures and pointers drawn by corvane_skingen, of which only
# its "graphics" folder goes into the bundle's "Skin/": one folder, whatever the file system's
# view of case. The start-up catalogue's "Skin/Graphics/panel.png" reaches the same file through
# the file layer's case-ignoring lookup.
add_executable(corvane_skingen ${CMAKE_SOURCE_DIR}/tools/skin/skingen.cpp)
target_link_libraries(corvane_skingen PRIVATE corvane_draw)
target_compile_options(corvane_skingen PRIVATE -O2)

set(CORVANE_SKIN_OUT ${CORVANE_DATA_DIR}/Skin)
set(CORVANE_SKIN_FILES panel.png button.png combobox.png menu.png progress.png textfield.png
    checkbox.png vscrollbar.png hscrollbar.png scrollback.png scrollup.png scrolldown.png
    scrollleft.png scrollright.png "combobox arrow.png" search.png design.png
    progress_design.png cursors/normal.png cursors/mouseover.png cursors/mousedown.png
    cursors/caret.png Buttons/QuitSmall.png)
set(CORVANE_SKIN_STAGE ${CMAKE_BINARY_DIR}/generated/skin)
set(CORVANE_SKIN_OUTPUTS "")
foreach(f ${CORVANE_SKIN_FILES})
  list(APPEND CORVANE_SKIN_OUTPUTS "${CORVANE_SKIN_OUT}/graphics/${f}")
endforeach()
add_custom_command(OUTPUT ${CORVANE_SKIN_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CORVANE_SKIN_STAGE}
  COMMAND corvane_skingen ${CORVANE_SKIN_STAGE}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CORVANE_SKIN_STAGE}/graphics ${CORVANE_SKIN_OUT}/graphics
  DEPENDS corvane_skingen
  COMMENT "Drawing the GUI skin")
add_custom_target(corvane_skin DEPENDS ${CORVANE_SKIN_OUTPUTS})
add_dependencies(corvane_assets corvane_skin)
