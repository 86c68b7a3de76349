# The kit painter's benchmark reads the embedded templates and the bundle's engine file.
if(TARGET kit_paint)
  corvane_embed_files(kit_paint ${CORVANE_EMBEDDED_FILES})
  target_compile_definitions(kit_paint PRIVATE CORVANE_DATA="${CORVANE_DATA_DIR}/")
  add_dependencies(kit_paint corvane_assets corvane_data)
endif()
