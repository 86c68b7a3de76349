# The generators' shared drawing library (tools/draw/): canvases, shapes, gradients, outlines,
# text, exact-colour pixels and PNG output through the platform's pixmap writer. Every
# generator links it.
add_library(corvane_draw STATIC
  ${CMAKE_SOURCE_DIR}/tools/draw/canvas.cpp
  ${CMAKE_SOURCE_DIR}/tools/draw/pixels.cpp)
target_include_directories(corvane_draw PUBLIC ${CMAKE_SOURCE_DIR}/tools/draw)
target_link_libraries(corvane_draw PUBLIC corvane_platform PkgConfig::FREETYPE)
# Painting is heavy arithmetic; keep it quick in debug builds too.
target_compile_options(corvane_draw PRIVATE -O2)
