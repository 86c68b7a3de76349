// PNG encoding for the generators: RGBA, 8 bits a channel, no time stamp, so the same input
// always gives the same bytes.
#pragma once
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Holds an RGBA picture and encodes it as a PNG in memory: libpng passes its output to a callback
// that appends to a byte vector, which a separate helper can write to disk.
struct Rgba {
  int w = 0, h = 0;
  std::vector<uint8_t> px;   // w * h * 4, straight (not premultiplied) alpha
  Rgba(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height * 4, 0) {}
  // x and y must lie inside the picture; with w = 10, at(1, 2) starts at byte (2 * 10 + 1) * 4 =
  // 84.
  uint8_t* at(int x, int y) { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};

inline void PngWriteToVector(png_structp png, png_bytep data, png_size_t len) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + len);
}
// Needed because libpng's default flush would treat the vector as a FILE.
inline void PngFlushNothing(png_structp) {}

inline bool EncodePng(const Rgba& img, std::vector<uint8_t>& out) {
  out.clear();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here, so a failure in any later call returns false, with
  // out possibly part filled.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_set_write_fn(png, &out, PngWriteToVector, PngFlushNothing);
  png_set_IHDR(png, info, img.w, img.h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  for (int y = 0; y < img.h; ++y)
    png_write_row(png, const_cast<png_bytep>(&img.px[static_cast<size_t>(y) * img.w * 4]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

inline bool WriteBytesFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose runs first, so a short write still closes the file and a failed final flush counts.
  return std::fclose(f) == 0 && ok;
}
