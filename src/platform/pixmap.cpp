// Pixmaps: PNG decoding and encoding through libpng's simplified API, pixel access, copy and
// smooth resampling.
#include "platform/pixmap.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/files.h"

// Negative sides become 0. Members are initialised in the order they are declared, so width and
// height already hold their clamped values when pixels is sized from them.
TPixmap::TPixmap(int w, int h)
    : width(std::max(w, 0)), height(std::max(h, 0)), pixels(size_t(width) * height, 0u) {}
TPixmap::TPixmap(int w, int h, TUnfilled)
    : width(std::max(w, 0)), height(std::max(h, 0)), pixels(size_t(width) * height) {}

PixmapPtr CreatePixmap(int width, int height) { return std::make_shared<TPixmap>(width, height); }

PixmapPtr DecodePNG(const uint8_t* data, size_t size) {
  // The signature check reads eight bytes, so the length has to be tested before it.
  if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return nullptr;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  // When this call fails libpng has already released its own state; after it succeeds, a return
  // before the pixels are read must call png_image_free.
  if (!png_image_begin_read_from_memory(&image, data, size)) return nullptr;
  // Refuse sizes no game image has, before allocating for them: a few bytes of header could
  // otherwise ask for gigabytes.
  if (image.width == 0 || image.height == 0 || image.width > kMaxImageSide ||
      image.height > kMaxImageSide || size_t(image.width) * image.height > kMaxImagePixels) {
    png_image_free(&image);
    return nullptr;
  }
  // Taken before format is overwritten below: the requested BGRA layout has the alpha flag set
  // whatever the file holds.
  bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  // BGRA bytes on a little-endian machine read as ARGB words.
  image.format = PNG_FORMAT_BGRA;
  auto pixmap =
      std::make_shared<TPixmap>(int(image.width), int(image.height), TPixmap::TUnfilled{});
  // A row stride of 0 means tightly packed rows from the top down, which is how pixels is laid
  // out. No background colour is needed because the output keeps its alpha.
  if (!png_image_finish_read(&image, nullptr, pixmap->pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return nullptr;
  }
  pixmap->hasAlpha = hasAlpha;
  return pixmap;
}

bool PNGSize(const uint8_t* data, size_t size, int& width, int& height) {
  // Cleared first, so that each refusal leaves both sides at 0.
  width = height = 0;
  if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return false;
  // The side and area limits both count: 4096 x 4096 is 16,777,216 pixels and is refused, while
  // 4096 x 3906 is 15,998,976 and passes. Keep this test in step with the one in DecodePNG.
  bool ok = image.width != 0 && image.height != 0 && image.width <= kMaxImageSide &&
            image.height <= kMaxImageSide && size_t(image.width) * image.height <= kMaxImagePixels;
  if (ok) {
    width = int(image.width);
    height = int(image.height);
  }
  // Only the header was read, so libpng still holds its reading state, whether the size was
  // accepted or not.
  png_image_free(&image);
  return ok;
}

PixmapPtr LoadPixmapPNG(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!LoadBytes(path, bytes)) return nullptr;
  return DecodePNG(bytes.data(), bytes.size());
}

namespace {

// An opaque picture of at most 256 colours as palette indices; false when it has more.
bool Palette(const TPixmap& p, std::vector<uint8_t>& indices, std::vector<uint8_t>& colours) {
  std::vector<uint32_t> seen;
  indices.resize(p.pixels.size());
  uint32_t last = 0;
  // SIZE_MAX means that no colour has been looked up yet; without it a black first pixel would
  // match the initial value of last and get an index that has no entry.
  size_t lastIndex = SIZE_MAX;
  for (size_t i = 0; i < p.pixels.size(); ++i) {
    // The alpha byte is dropped, so pixels that differ in nothing else share one palette entry.
    uint32_t c = p.pixels[i] & 0xffffffu;
    // A run of equal pixels reuses the last index and skips the linear search through seen.
    if (lastIndex == SIZE_MAX || c != last) {
      auto at = std::find(seen.begin(), seen.end(), c);
      if (at == seen.end()) {
        // A 257th colour ends the attempt, because an index must fit in one byte (0 to 255). At
        // that point indices is only partly filled and colours is untouched, so the caller must
        // use neither.
        if (seen.size() == 256) return false;
        seen.push_back(c);
        at = seen.end() - 1;
      }
      last = c;
      lastIndex = size_t(at - seen.begin());
    }
    indices[i] = uint8_t(lastIndex);
  }
  colours.clear();
  for (uint32_t c : seen) {
    colours.push_back(uint8_t(c >> 16));
    colours.push_back(uint8_t(c >> 8));
    colours.push_back(uint8_t(c));
  }
  return true;
}

}  // namespace

bool EncodePixmapPNG(const PixmapPtr& pixmap, std::vector<uint8_t>& bytes) {
  bytes.clear();
  if (!pixmap || pixmap->width <= 0 || pixmap->height <= 0) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(pixmap->width);
  image.height = png_uint_32(pixmap->height);
  // Pictures without alpha stay without it; with few colours they become paletted.
  std::vector<uint8_t> indices, colours, rgb;
  const void* buffer = pixmap->pixels.data();
  const void* colourmap = nullptr;
  // Palette runs only for pictures without alpha, as its entries are plain RGB; when it gives up,
  // the next branch writes three bytes per pixel.
  if (!pixmap->hasAlpha && Palette(*pixmap, indices, colours)) {
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = png_uint_32(colours.size() / 3);
    buffer = indices.data();
    colourmap = colours.data();
  } else if (!pixmap->hasAlpha) {
    image.format = PNG_FORMAT_RGB;
    rgb.resize(pixmap->pixels.size() * 3);
    for (size_t i = 0; i < pixmap->pixels.size(); ++i) {
      uint32_t c = pixmap->pixels[i];
      rgb[i * 3] = uint8_t(c >> 16);
      rgb[i * 3 + 1] = uint8_t(c >> 8);
      rgb[i * 3 + 2] = uint8_t(c);
    }
    buffer = rgb.data();
  } else {
    image.format = PNG_FORMAT_BGRA;
  }
  png_alloc_size_t size = 0;
  // The first pass stores nothing and only reports the size needed; the second one writes into a
  // buffer of that size. Both must get the same buffer and colour map.
  if (!png_image_write_get_memory_size(image, size, 0, buffer, 0, colourmap)) return false;
  bytes.resize(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, buffer, 0, colourmap)) {
    bytes.clear();
    return false;
  }
  bytes.resize(size);
  return true;
}

bool SavePixmapPNG(const PixmapPtr& pixmap, const std::string& path) {
  std::vector<uint8_t> bytes;
  return EncodePixmapPNG(pixmap, bytes) && SaveBytes(path, bytes);
}

int ReadPixel(const PixmapPtr& pixmap, int x, int y) {
  if (!pixmap || x < 0 || y < 0 || x >= pixmap->width || y >= pixmap->height) return 0;
  // Alpha sits in the top byte, so a pixel with alpha of 128 or more reads as a negative int:
  // opaque black, 0xFF000000, is -16777216.
  return static_cast<int>(pixmap->Pixel(x, y));
}

void WritePixel(const PixmapPtr& pixmap, int x, int y, int argb) {
  if (!pixmap || x < 0 || y < 0 || x >= pixmap->width || y >= pixmap->height) return;
  pixmap->Pixel(x, y) = static_cast<uint32_t>(argb);
}

PixmapPtr CopyPixmap(const PixmapPtr& pixmap) {
  if (!pixmap) return nullptr;
  // The copy has a pixel vector of its own, so drawing on one pixmap leaves the other as it was.
  return std::make_shared<TPixmap>(*pixmap);
}

namespace {

// Weights of a tent filter taking a source line of n samples to m samples: each output sample
// averages the source under it (shrinking) or interpolates its neighbours (growing).
struct TTap {
  // Source index that weights[0] applies to; weights[k] belongs to sample first + k.
  int first = 0;
  std::vector<double> weights;
};

// Both counts must be at least 1. For n = 4 and m = 2 the scale and support are 2, and output 0 is
// centred at 0.5: samples 0, 1 and 2 weigh 0.75, 0.75 and 0.25, which become 3/7, 3/7 and 1/7 once
// divided by their sum.
std::vector<TTap> Taps(int n, int m) {
  std::vector<TTap> taps(static_cast<size_t>(m));
  double scale = double(n) / m;
  double support = std::max(scale, 1.0);
  for (int i = 0; i < m; ++i) {
    // The halves line up the middles of the samples rather than their left edges, so the picture
    // does not shift when scaled.
    double centre = (i + 0.5) * scale - 0.5;
    int lo = int(std::floor(centre - support)) + 1;
    int hi = int(std::ceil(centre + support)) - 1;
    // At the borders the tent hangs over the end of the line; the samples cut off here are made up
    // for by dividing by the sum that remains.
    lo = std::max(lo, 0);
    hi = std::min(hi, n - 1);
    TTap& t = taps[size_t(i)];
    double sum = 0;
    for (int j = lo; j <= hi; ++j) {
      double w = 1.0 - std::abs(j - centre) / support;
      if (w < 0) w = 0;
      t.weights.push_back(w);
      sum += w;
    }
    t.first = lo;
    if (sum <= 0) {
      // The centre fell between samples with no weight: take the nearest.
      t.first = std::clamp(int(std::lround(centre)), 0, n - 1);
      t.weights.assign(1, 1.0);
    } else {
      for (double& w : t.weights) w /= sum;
    }
  }
  return taps;
}

}  // namespace

// Scales in two passes, first each source row to the new width (mid is width x sh), then the
// columns to the new height. Channels stay in double until the end, so rounding happens once.
PixmapPtr ResizePixmap(const PixmapPtr& pixmap, int width, int height) {
  if (!pixmap) return nullptr;
  width = std::max(width, 0);
  height = std::max(height, 0);
  auto out = std::make_shared<TPixmap>(width, height);
  out->hasAlpha = pixmap->hasAlpha;
  int sw = pixmap->width, sh = pixmap->height;
  // Taps needs at least one sample on either side, so empty sizes end here; an empty source gives
  // a pixmap of zeros in the size asked for.
  if (width == 0 || height == 0 || sw == 0 || sh == 0) return out;
  // Premultiplied channels, so transparent pixels lend no colour to their neighbours.
  std::vector<double> src(size_t(sw) * sh * 4);
  for (size_t i = 0; i < pixmap->pixels.size(); ++i) {
    uint32_t p = pixmap->pixels[i];
    double a = (p >> 24) / 255.0;
    src[i * 4 + 0] = a;
    src[i * 4 + 1] = ((p >> 16) & 255) * a;
    src[i * 4 + 2] = ((p >> 8) & 255) * a;
    src[i * 4 + 3] = (p & 255) * a;
  }
  std::vector<TTap> tx = Taps(sw, width), ty = Taps(sh, height);
  std::vector<double> mid(size_t(width) * sh * 4, 0.0);
  for (int y = 0; y < sh; ++y) {
    for (int x = 0; x < width; ++x) {
      const TTap& t = tx[size_t(x)];
      double* d = &mid[(size_t(y) * width + x) * 4];
      for (size_t k = 0; k < t.weights.size(); ++k) {
        const double* s = &src[(size_t(y) * sw + t.first + k) * 4];
        for (int c = 0; c < 4; ++c) d[c] += s[c] * t.weights[k];
      }
    }
  }
  for (int y = 0; y < height; ++y) {
    const TTap& t = ty[size_t(y)];
    for (int x = 0; x < width; ++x) {
      double acc[4] = {0, 0, 0, 0};
      for (size_t k = 0; k < t.weights.size(); ++k) {
        const double* s = &mid[((t.first + k) * width + x) * 4];
        for (int c = 0; c < 4; ++c) acc[c] += s[c] * t.weights[k];
      }
      double a = acc[0];
      uint32_t A = uint32_t(std::clamp(std::lround(a * 255.0), 0L, 255L));
      uint32_t rgb[3] = {0, 0, 0};
      // Dividing by alpha undoes the premultiplication. Opaque red averaged with a fully
      // transparent pixel gives a = 0.5 and red 127.5, hence 255 again at alpha 128. With a = 0
      // there is nothing to divide by, and the colour stays 0.
      if (a > 0) {
        for (int c = 0; c < 3; ++c) {
          rgb[c] = uint32_t(std::clamp(std::lround(acc[c + 1] / a), 0L, 255L));
        }
      }
      out->Pixel(x, y) = (A << 24) | (rgb[0] << 16) | (rgb[1] << 8) | rgb[2];
    }
  }
  return out;
}
