# The GUI skin's images: widget pictures and pointers drawn by corvane_skingen into the
# bundle's "Skin/graphics" (and the panel picture also into "Skin/Graphics", the spelling the
# start-up catalogue uses).
add_executable(corvane_skingen ${CMAKE_SOURCE_DIR}/tools/skin/skingen.cpp)
target_link_libraries(corvane_skingen PRIVATE corvane_draw)
target_compile_options(corvane_skingen PRIVATE -O2)

set(CORVANE_SKIN_OUT ${CORVANE_DATA_DIR}/Skin)
set(CORVANE_SKIN_FILES panel.png button.png combobox.png menu.png progress.png textfield.png
    checkbox.png vscrollbar.png hscrollbar.png scrollback.png scrollup.png scrolldown.png
    scrollleft.png scrollright.png "combobox arrow.png" search.png design.png
    progress_design.png cursors/normal.png cursors/mouseover.png cursors/mousedown.png
    cursors/caret.png)
set(CORVANE_SKIN_OUTPUTS ${CORVANE_SKIN_OUT}/Graphics/panel.png)
foreach(f ${CORVANE_SKIN_FILES})
  list(APPEND CORVANE_SKIN_OUTPUTS "${CORVANE_SKIN_OUT}/graphics/${f}")
endforeach()
add_custom_command(OUTPUT ${CORVANE_SKIN_OUTPUTS}
  COMMAND corvane_skingen ${CORVANE_SKIN_OUT}
  DEPENDS corvane_skingen
  COMMENT "Drawing the GUI skin")
add_custom_target(corvane_skin DEPENDS ${CORVANE_SKIN_OUTPUTS})
add_dependencies(corvane_assets corvane_skin)
