// Test helper: PNG files of a chosen channel layout written with libpng, so the decoder meets
// files with and without alpha.
#pragma once
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// pixels are ARGB; format is a PNG_FORMAT_* of libpng's simplified API.
inline bool WriteTestPNG(const std::string& path, int w, int h, const std::vector<uint32_t>& argb,
                         png_uint_32 format) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(w);
  image.height = png_uint_32(h);
  // Feed BGRA words and let libpng convert to the asked format on writing.
  image.format = PNG_FORMAT_BGRA;
  std::vector<uint8_t> converted;
  const void* data = argb.data();
  if (format != PNG_FORMAT_BGRA) {
    // libpng writes what it is given; convert by hand to the channel layout.
    int channels = PNG_IMAGE_SAMPLE_CHANNELS(format);
    const size_t pixels = std::min(argb.size(), size_t(w) * size_t(h));
    converted.resize(size_t(w) * h * size_t(channels));
    for (size_t i = 0; i < pixels; ++i) {
      uint32_t p = argb[i];
      uint8_t a = uint8_t(p >> 24), r = uint8_t(p >> 16), g = uint8_t(p >> 8), b = uint8_t(p);
      uint8_t* d = converted.data() + i * size_t(channels);
      if (format == PNG_FORMAT_RGB) { d[0] = r; d[1] = g; d[2] = b; }
      else if (format == PNG_FORMAT_GRAY) { d[0] = r; }
      else if (format == PNG_FORMAT_GA) { d[0] = r; d[1] = a; }
      else if (format == PNG_FORMAT_RGBA) { d[0] = r; d[1] = g; d[2] = b; d[3] = a; }
    }
    image.format = format;
    data = converted.data();
  }
  return png_image_write_to_file(&image, path.c_str(), 0, data, 0, nullptr) != 0;
}

// A valid all-black one-bit grey PNG of any size, written row by row so that even a huge one
// takes no memory to make (16384 x 16384 comes to about 32 KB).
inline std::vector<uint8_t> BlankPNG(png_uint_32 w, png_uint_32 h) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t n) {
        auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
        v->insert(v->end(), data, data + n);
      },
      nullptr);
  png_set_IHDR(png, info, w, h, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_user_limits(png, 0x7fffffff, 0x7fffffff);
  png_write_info(png, info);
  std::vector<uint8_t> row((w + 7) / 8, 0);
  for (png_uint_32 y = 0; y < h; ++y) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}
