// Images: frames of CPU pixels with a handle. The mask colour turns one colour transparent in
// images made from files that carry no alpha channel.
#include "platform/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/graphics_backend.h"

namespace {

// One colour shared by all loading. Loaders read it when they run, so a change does not touch
// images whose pixels are already masked.
int gMaskR = 0, gMaskG = 0, gMaskB = 0;

// The pixels of a file without alpha: the mask colour (when the image is masked) transparent,
// every other pixel opaque. Changes the pixmap it is given.
PixmapPtr MaskFramePixels(PixmapPtr p, int flags) {
  if (!p->hasAlpha && (flags & MASKEDIMAGE)) {
    uint32_t mask = (uint32_t(gMaskR) << 16) | (uint32_t(gMaskG) << 8) | uint32_t(gMaskB);
    for (uint32_t& px : p->pixels) {
      // Clears the alpha byte and keeps the colour: 0xffff00ff with the mask 0xff00ff becomes
      // 0x00ff00ff.
      if ((px & 0xffffffu) == mask) px &= 0x00ffffffu;
    }
  }
  // From here on the alpha bytes count. It also makes a second pass over the same pixmap harmless,
  // as the test above then fails.
  p->hasAlpha = true;
  return p;
}

// A frame made from a caller's pixmap works on a copy of it.
PixmapPtr FramePixels(const PixmapPtr& source, int flags) {
  // The masking writes to its pixmap, so without the copy the caller's pixels would change.
  return MaskFramePixels(CopyPixmap(source), flags);
}

ImagePtr NewImage(int width, int height, int flags) {
  auto image = std::make_shared<TImage>();
  image->width = width;
  image->height = height;
  // A flag value of -1 is settled here, so code that tests image->flags sees real bits.
  image->flags = ResolveImageFlags(flags);
  return image;
}

void AddFrame(const ImagePtr& image, PixmapPtr pixels) {
  image->frames.push_back(std::move(pixels));
  // frames and version run side by side; adding to one without the other would break the frame
  // indexes.
  image->version.push_back(0);
}


// A cell's pixels as a frame shows them: the mask colour transparent in a masked picture
// without alpha.
struct TCellReader {
  // Held by reference, so the sheet must outlive the reader.
  const TPixmap& sheet;
  bool masking;
  uint32_t mask;
  uint32_t At(int x, int y) const {
    uint32_t px = sheet.Pixel(x, y);
    // Opacity is set before masking; the other way round, it would undo the transparency of masked
    // pixels.
    if (!sheet.hasAlpha) px |= 0xff000000u;
    if (masking && (px & 0xffffffu) == mask) px &= 0x00ffffffu;
    return px;
  }
};

// One scan of a cell: the box of its visible pixels (w 0 when none) and a hash of all of it.
struct TCellScan {
  int cx = 0, cy = 0;
  TImage::TBox box;
  uint64_t hash = 0;
  int same = -1;   // an earlier cell with the same pixels
};

// Applies the same rule as TCellReader::At, written out over whole rows. The two must agree, or
// hash and box would not describe the pixels that get packed.
void ScanCell(const TCellReader& r, TCellScan& c, int w, int h) {
  // Starts as an inside-out box, so the first visible pixel sets every edge and x1 stays -1 for an
  // empty cell.
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  // A Fletcher-style sum: cheap, and equal cells always agree.
  uint64_t s1 = 0, s2 = 0;
  const uint32_t opaque = r.sheet.hasAlpha ? 0u : 0xff000000u;
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = &r.sheet.pixels[size_t(c.cy + y) * size_t(r.sheet.width) + size_t(c.cx)];
    int first = -1, last = -1;
    for (int x = 0; x < w; ++x) {
      uint32_t px = row[x] | opaque;
      if (r.masking && (px & 0xffffffu) == r.mask) px &= 0xffffffu;
      // Transparent pixels go into the sum too, before the alpha test. s2 adds up the running
      // totals, so the same pixels in another order give another sum.
      s1 += px;
      s2 += s1;
      if ((px >> 24) == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) continue;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    if (y0 > y) y0 = y;
    y1 = y;
  }
  c.hash = s1 ^ (s2 << 1);
  c.box = TImage::TBox{};
  if (x1 < 0) return;
  c.box.x = x0;
  c.box.y = y0;
  // Both edges are inside the box: visible columns 3 to 7 give a width of 5.
  c.box.w = x1 - x0 + 1;
  c.box.h = y1 - y0 + 1;
}

// Settles whether two cells with equal hashes really are equal, since different pixels can share a
// hash.
bool SameCell(const TCellReader& r, const TCellScan& a, const TCellScan& b, int w, int h) {
  for (int y = 0; y < h; ++y) {
    const uint32_t* ra = &r.sheet.pixels[size_t(a.cy + y) * size_t(r.sheet.width) + size_t(a.cx)];
    const uint32_t* rb = &r.sheet.pixels[size_t(b.cy + y) * size_t(r.sheet.width) + size_t(b.cx)];
    // Equal raw rows need no closer look. Unequal ones may still show the same, as the alpha byte
    // of a sheet without alpha is ignored by At.
    if (std::memcmp(ra, rb, size_t(w) * 4) == 0) continue;
    for (int x = 0; x < w; ++x)
      if (r.At(a.cx + x, a.cy + y) != r.At(b.cx + x, b.cy + y)) return false;
  }
  return true;
}

// Cuts the cells into frames kept packed: trimmed boxes, equal cells sharing one, placed on
// shelves of an atlas, each with a one-pixel border of its frame's neighbouring pixels so
// filtering never reaches another box; and a one-bit mask per box.
void PackCells(TImage& image, const TPixmap& sheet, int across, int firstCell, int cellCount) {
  int r = 0, g = 0, b = 0;
  GetMaskColor(r, g, b);
  TCellReader reader{sheet, !sheet.hasAlpha && (image.flags & MASKEDIMAGE) != 0,
                     (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b)};
  const int w = image.width, h = image.height;
  std::vector<TCellScan> cells(static_cast<size_t>(cellCount));
  for (int i = 0; i < cellCount; ++i) {
    TCellScan& c = cells[size_t(i)];
    // Cells are numbered row by row. With four across, firstCell 3 and i 2, cell 5 is in column 1
    // of row 1.
    c.cx = ((firstCell + i) % across) * w;
    c.cy = ((firstCell + i) / across) * h;
    ScanCell(reader, c, w, h);
    for (int j = 0; j < i && c.box.w > 0; ++j) {
      const TCellScan& o = cells[size_t(j)];
      // Skipping cells that are copies themselves makes same point straight at an original, which
      // the single lookup at the end relies on.
      if (o.same < 0 && o.hash == c.hash && SameCell(reader, c, o, w, h)) {
        c.same = j;
        break;
      }
    }
  }
  // Shelves, tallest boxes first, in an atlas about as wide as it is tall.
  std::vector<int> order;
  int64_t area = 0;
  int widest = 1;
  for (int i = 0; i < cellCount; ++i) {
    const TCellScan& c = cells[size_t(i)];
    // Copies and empty cells take no room in the atlas.
    if (c.same >= 0 || c.box.w == 0) continue;
    order.push_back(i);
    // The 2 in each direction is the border, one pixel on either side.
    area += int64_t(c.box.w + 2) * (c.box.h + 2);
    widest = std::max(widest, c.box.w + 2);
  }
  // Boxes of similar height end up on the same shelf, which wastes less space below the shorter
  // ones.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b2) {
    return cells[size_t(a)].box.h > cells[size_t(b2)].box.h;
  });
  // Ten percent of slack for gaps: an area of 1000 gives a width of 34. Taking at least the widest
  // box makes sure each one fits on a shelf.
  int atlasW = std::max(widest, int(std::ceil(std::sqrt(double(area) * 1.1))));
  int x = 0, y = 0, shelf = 0;
  for (int i : order) {
    TImage::TBox& box = cells[size_t(i)].box;
    // At a width of 34, padded boxes of 20 and 18 do not fit side by side, so the second starts a
    // new shelf below the tallest box of the first.
    if (x + box.w + 2 > atlasW) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    // ax and ay are the corner of the border; the box's own pixels start one further in both
    // directions.
    box.ax = x;
    box.ay = y;
    x += box.w + 2;
    shelf = std::max(shelf, box.h + 2);
  }
  image.packed = true;
  // The frames are null while the image is packed. The list still has its full length, because the
  // frame count is read from it.
  image.frames.assign(size_t(cellCount), nullptr);
  image.version.assign(size_t(cellCount), 0);
  image.boxes.assign(size_t(cellCount), TImage::TBox{});
  image.masks.clear();
  image.atlas.reset();
  std::vector<uint32_t> pixels;
  if (!order.empty()) pixels.assign(size_t(atlasW) * size_t(y + shelf), 0);
  for (int i : order) {
    TImage::TBox& box = cells[size_t(i)].box;
    const TCellScan& c = cells[size_t(i)];
    for (int py = -1; py <= box.h; ++py) {
      // Held inside the cell, so a box touching the cell's edge repeats its edge pixel instead of
      // picking up the neighbouring cell.
      int sy = std::clamp(box.y + py, 0, h - 1);
      uint32_t* row = &pixels[size_t(box.ay + 1 + py) * size_t(atlasW) + size_t(box.ax + 1)];
      for (int px = -1; px <= box.w; ++px) {
        row[px] = reader.At(c.cx + std::clamp(box.x + px, 0, w - 1), c.cy + sy);
      }
    }
    // Stored as an offset, not a pointer, since the resize below can move the vector.
    box.mask = image.masks.size();
    // Each row starts on a new 64-bit word: a box 70 wide takes two words per row.
    size_t words = size_t(box.w + 63) / 64;
    image.masks.resize(image.masks.size() + words * size_t(box.h), 0);
    for (int py = 0; py < box.h; ++py) {
      const uint32_t* row = &pixels[size_t(box.ay + 1 + py) * size_t(atlasW) + size_t(box.ax + 1)];
      uint64_t* bits = &image.masks[box.mask + size_t(py) * words];
      for (int px = 0; px < box.w; ++px)
        if (row[px] >> 24) bits[px / 64] |= 1ull << (px % 64);
    }
  }
  if (!order.empty()) image.atlas = std::make_shared<TAtlas>(atlasW, y + shelf, std::move(pixels));
  for (int i = 0; i < cellCount; ++i) {
    const TCellScan& c = cells[size_t(i)];
    // Copies take over the original's box after packing, when its atlas place and mask offset are
    // known. Several frames may thus point at the same pixels.
    image.boxes[size_t(i)] = c.same >= 0 ? cells[size_t(c.same)].box : c.box;
  }
}
}  // namespace

TAtlas::TAtlas(int w, int h, std::vector<uint32_t> argb) : width(w), height(h) {
  // Few colours (a painted sprite sheet has a few dozen): a byte per pixel and a palette,
  // found through a small open-addressed table.
  constexpr size_t kSlots = 1024;
  std::vector<uint32_t> keys(kSlots);
  std::vector<int16_t> slot(kSlots, -1);
  std::vector<uint8_t> idx(argb.size());
  uint32_t last = 0;
  uint8_t lastIndex = 0;
  for (size_t i = 0; i < argb.size(); ++i) {
    uint32_t c = argb[i];
    // Runs of one colour skip the search, which covers much of a sheet with flat areas.
    if (i == 0 || c != last) {
      // The product wraps at 32 bits, and its top 10 bits give a slot from 0 to 1023. With at most
      // 256 colours in 1024 slots, the probing below comes to a free one.
      size_t k = (c * 2654435761u) >> 22;
      while (slot[k] >= 0 && keys[k] != c) k = (k + 1) & (kSlots - 1);
      if (slot[k] < 0) {
        // A 257th colour does not fit in a byte index. The atlas then keeps the full pixels, and
        // index stays null, which is how Argb tells the two forms apart.
        if (palette.size() == 256) {
          palette.clear();
          pixels = std::move(argb);
          return;
        }
        keys[k] = c;
        slot[k] = int16_t(palette.size());
        palette.push_back(c);
      }
      last = c;
      lastIndex = uint8_t(slot[k]);
    }
    idx[i] = lastIndex;
  }
  index = std::make_shared<const std::vector<uint8_t>>(std::move(idx));
}

std::vector<uint32_t> TAtlas::Argb() const {
  if (!index) return pixels;
  const std::vector<uint8_t>& idx = *index;
  std::vector<uint32_t> out(idx.size());
  for (size_t i = 0; i < idx.size(); ++i) out[i] = palette[idx[i]];
  return out;
}

// Just -1 stands for the defaults; 0 is a real choice of no flags.
int ResolveImageFlags(int flags) { return flags == -1 ? (MASKEDIMAGE | FILTEREDIMAGE) : flags; }

void SetMaskColor(int r, int g, int b) {
  // Clamped to a byte, so that shifting the parts into one colour cannot spill from one into the
  // next.
  gMaskR = std::clamp(r, 0, 255);
  gMaskG = std::clamp(g, 0, 255);
  gMaskB = std::clamp(b, 0, 255);
}

void GetMaskColor(int& r, int& g, int& b) {
  r = gMaskR;
  g = gMaskG;
  b = gMaskB;
}

ImagePtr LoadImage(const std::string& path, int flags) {
  // The decoded pixmap is ours alone: the frame takes it without a copy.
  PixmapPtr pixmap = LoadPixmapPNG(path);
  // A file that cannot be read or has no pixels gives null, not an empty image.
  if (!pixmap || pixmap->width <= 0 || pixmap->height <= 0) return nullptr;
  ImagePtr image = NewImage(pixmap->width, pixmap->height, flags);
  AddFrame(image, MaskFramePixels(std::move(pixmap), image->flags));
  return image;
}

// Reads the file's bytes and its size, and leaves the decoding to RealizeImage. Width, height and
// frame count are right at once, but the frame itself is null until then.
ImagePtr LoadImageForDrawing(const std::string& path, int flags) {
  auto pending = std::make_shared<TImage::TPending>();
  int w = 0, h = 0;
  if (!LoadBytes(path, pending->bytes) ||
      !PNGSize(pending->bytes.data(), pending->bytes.size(), w, h)) {
    return nullptr;
  }
  // The mask colour is kept as it is now, so a SetMaskColor before the decoding makes no
  // difference.
  pending->mask = (uint32_t(gMaskR) << 16) | (uint32_t(gMaskG) << 8) | uint32_t(gMaskB);
  ImagePtr image = NewImage(w, h, flags);
  AddFrame(image, nullptr);
  image->pending = std::move(pending);
  return image;
}

// Decodes a waiting image on first need; further calls return at once. Code that reads frame
// pixels has to call it first.
void RealizeImage(TImage& image) {
  if (!image.pending) return;
  std::shared_ptr<TImage::TPending> pending = std::move(image.pending);
  image.pending.reset();
  PixmapPtr p = DecodePNG(pending->bytes.data(), pending->bytes.size());
  if (!p || p->width != image.width || p->height != image.height) {
    // Broken data, or a size other than the one announced, gives a fresh pixmap of the announced
    // size, so width and height stay true.
    p = CreatePixmap(image.width, image.height);
  } else if (!p->hasAlpha && (image.flags & MASKEDIMAGE)) {
    for (uint32_t& px : p->pixels) {
      if ((px & 0xffffffu) == pending->mask) px &= 0x00ffffffu;
    }
  }
  p->hasAlpha = true;
  if (!image.frames.empty()) image.frames[0] = std::move(p);
}

ImagePtr LoadImage(const PixmapPtr& pixmap, int flags) {
  if (!pixmap || pixmap->width <= 0 || pixmap->height <= 0) return nullptr;
  ImagePtr image = NewImage(pixmap->width, pixmap->height, flags);
  AddFrame(image, FramePixels(pixmap, image->flags));
  return image;
}

ImagePtr LoadAnimImage(const std::string& path, int cellWidth, int cellHeight, int firstCell,
                       int cellCount, int flags) {
  // A failed load passes null on, and the other form answers with null.
  return LoadAnimImage(LoadPixmapPNG(path), cellWidth, cellHeight, firstCell, cellCount, flags);
}

ImagePtr LoadAnimImage(const PixmapPtr& pixmap, int cellWidth, int cellHeight, int firstCell,
                       int cellCount, int flags) {
  if (!pixmap || cellWidth <= 0 || cellHeight <= 0 || firstCell < 0 || cellCount <= 0) {
    return nullptr;
  }
  // Part cells at the right and bottom edges do not count: a sheet 100 wide holds three cells of
  // 32.
  int across = pixmap->width / cellWidth;
  int down = pixmap->height / cellHeight;
  if (across <= 0 || down <= 0) return nullptr;
  // Asking for cells beyond the sheet gives null, not a shorter strip: six cells, starting at 4
  // with a count of 3, fail. The sum is made in 64 bits so large arguments cannot wrap.
  if (int64_t(firstCell) + cellCount > int64_t(across) * down) return nullptr;
  ImagePtr image = NewImage(cellWidth, cellHeight, flags);
  PackCells(*image, *pixmap, across, firstCell, cellCount);
  return image;
}

bool TImage::PackedSolid(int frame, int x, int y) const {
  if (frame < 0 || frame >= int(boxes.size())) return false;
  const TBox& b = boxes[size_t(frame)];
  // From here the point is relative to the trimmed box. Outside it the frame is transparent, and
  // an empty box answers false for any point.
  x -= b.x;
  y -= b.y;
  if (x < 0 || y < 0 || x >= b.w || y >= b.h) return false;
  size_t words = size_t(b.w + 63) / 64;
  // The same layout as in PackCells: x 70 is bit 6 of the row's second word.
  return (masks[b.mask + size_t(y) * words + size_t(x) / 64] >> (x % 64)) & 1u;
}

// Gives each frame a pixmap of its own, as needed before pixels can be changed: packed frames may
// share a box, and a change to one would show in the others. An image that is not packed is left
// alone.
void UnpackImage(const ImagePtr& image) {
  if (!image || !image->packed) return;
  for (size_t f = 0; f < image->frames.size(); ++f) {
    PixmapPtr frame = CreatePixmap(image->width, image->height);
    const TImage::TBox& b = image->boxes[f];
    // An empty frame has a box of size 0, so the atlas, which can be null when all cells are
    // empty, is not touched.
    for (int y = 0; y < b.h; ++y)
      for (int x = 0; x < b.w; ++x)
        frame->Pixel(b.x + x, b.y + y) = image->atlas->At(b.ax + 1 + x, b.ay + 1 + y);
    image->frames[f] = frame;
    ++image->version[f];
  }
  // Dropped after the loop, which still reads the atlas and boxes.
  image->packed = false;
  image->atlas.reset();
  image->boxes.clear();
  image->masks.clear();
  ++image->revision;
}

ImagePtr CreateImage(int width, int height, int frames, int flags) {
  if (width <= 0 || height <= 0 || frames <= 0) return nullptr;
  ImagePtr image = NewImage(width, height, flags);
  for (int i = 0; i < frames; ++i) AddFrame(image, CreatePixmap(width, height));
  return image;
}

namespace {
void GrabInto(const ImagePtr& image, int x, int y, int frame,
              PixmapPtr (*grab)(int x, int y, int w, int h)) {
  // A missing image or a frame out of range makes the grab do nothing.
  if (!image || frame < 0 || frame >= ImageFrameCount(image)) return;
  // Decoded and unpacked first: otherwise a later decoding would overwrite the grabbed frame, and
  // a packed image would go on using its atlas.
  RealizeImage(*image);
  UnpackImage(image);
  PixmapPtr pixels = grab(x, y, image->width, image->height);
  // A grab of the wrong size is dropped and the old frame stays, because frames share the image's
  // size.
  if (!pixels || pixels->width != image->width || pixels->height != image->height) return;
  ImagePixelsChanging(*image);
  image->frames[size_t(frame)] = pixels;
  TouchImageFrame(image, frame);
}
}  // namespace

void GrabImage(const ImagePtr& image, int x, int y, int frame) {
  GrabInto(image, x, y, frame, GrabPixmap);
}

void GrabShownImage(const ImagePtr& image, int x, int y, int frame) {
  GrabInto(image, x, y, frame, GrabShownPixmap);
}

// Hands out the frame's own pixmap, not a copy, so writes through it change the image. UnlockImage
// then raises the version.
PixmapPtr LockImage(const ImagePtr& image, int frame, int, int write) {
  if (!image || frame < 0 || frame >= ImageFrameCount(image)) return nullptr;
  RealizeImage(*image);
  UnpackImage(image);
  // Whatever the flag says, the caller holds the pixels and may change them.
  ImagePixelsChanging(*image);
  if (write) TouchImageFrame(image, frame);
  return image->frames[size_t(frame)];
}

void UnlockImage(const ImagePtr& image, int frame) { TouchImageFrame(image, frame); }

// Raises the counters of the frame and of the image, so a holder of older numbers can tell that
// the pixels have changed.
void TouchImageFrame(const ImagePtr& image, int frame) {
  if (!image || frame < 0 || frame >= int(image->version.size())) return;
  ImagePixelsChanging(*image);
  ++image->version[size_t(frame)];
  ++image->revision;
}

int ImageWidth(const ImagePtr& image) { return image ? image->width : 0; }
int ImageHeight(const ImagePtr& image) { return image ? image->height : 0; }
int ImageFrameCount(const ImagePtr& image) {
  return image ? static_cast<int>(image->frames.size()) : 0;
}

void MidHandleImage(const ImagePtr& image) {
  if (!image) return;
  // Odd sizes give a half pixel: a width of 15 puts the handle at 7.5.
  image->handleX = image->width * 0.5f;
  image->handleY = image->height * 0.5f;
}

void SetImageHandle(const ImagePtr& image, float x, float y) {
  if (!image) return;
  image->handleX = x;
  image->handleY = y;
}

namespace {

// One sprite as drawn: local pixel p goes to screen (p - handle) * M + position.
struct TPlaced {
  const TImage* image = nullptr;
  int frame = 0;
  const TPixmap* pixels = nullptr;   // null for a packed frame
  double hx = 0, hy = 0, x = 0, y = 0;
  // A local offset (lx, ly) goes to (lx * ix + ly * iy, lx * jx + ly * jy).
  double ix = 0, iy = 0, jx = 0, jy = 0;        // forward matrix
  double inv_ix = 0, inv_iy = 0, inv_jx = 0, inv_jy = 0;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;

  // Works out the matrix, its inverse and the screen box around the sprite, and returns false when
  // nothing can collide. It keeps plain pointers into the image, which must stay alive and
  // unchanged while this is in use.
  bool Set(const ImagePtr& image, float px, float py, int frame, float rot, float sx, float sy) {
    if (!image || frame < 0 || frame >= ImageFrameCount(image)) return false;
    RealizeImage(*image);
    this->image = image.get();
    this->frame = frame;
    // Only the box that holds visible pixels can collide.
    double bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
    if (image->packed) {
      const TImage::TBox& b = image->boxes[size_t(frame)];
      if (b.w <= 0 || b.h <= 0) return false;
      bx0 = b.x;
      by0 = b.y;
      bx1 = b.x + b.w;
      by1 = b.y + b.h;
    } else {
      if (!image->frames[size_t(frame)]) return false;
      pixels = image->frames[size_t(frame)].get();
      if (pixels->width <= 0 || pixels->height <= 0) return false;
      bx1 = pixels->width;
      by1 = pixels->height;
    }
    hx = image->handleX;
    hy = image->handleY;
    x = px;
    y = py;
    double rad = double(rot) * M_PI / 180.0;
    double c = std::cos(rad), s = std::sin(rad);
    // Scaling comes first, then rotation. At 90 degrees and scale 1 the local point (1, 0) lands
    // at (0, 1), so with y pointing down the turn is clockwise.
    ix = c * sx;
    iy = -s * sy;
    jx = s * sx;
    jy = c * sy;
    double det = ix * jy - iy * jx;
    // A scale of 0 flattens the sprite to a line or a point, and the matrix has no inverse.
    if (det == 0 || !std::isfinite(det)) return false;
    inv_ix = jy / det;
    inv_iy = -iy / det;
    inv_jx = -jx / det;
    inv_jy = ix / det;
    double cx[4] = {bx0, bx1, bx1, bx0};
    double cy[4] = {by0, by0, by1, by1};
    minX = minY = 1e300;
    maxX = maxY = -1e300;
    // All four corners are needed, since after a rotation or a negative scale any of them can be
    // the outermost.
    for (int k = 0; k < 4; ++k) {
      double lx = cx[k] - hx, ly = cy[k] - hy;
      double wx = lx * ix + ly * iy + x, wy = lx * jx + ly * jy + y;
      minX = std::min(minX, wx);
      maxX = std::max(maxX, wx);
      minY = std::min(minY, wy);
      maxY = std::max(maxY, wy);
    }
    return true;
  }

  // Whether the sprite has a visible pixel at the screen point.
  bool Solid(double wx, double wy) const {
    double dx = wx - x, dy = wy - y;
    double lx = dx * inv_ix + dy * inv_iy + hx;
    double ly = dx * inv_jx + dy * inv_jy + hy;
    // Tested before the cast, which rounds towards zero: -0.5 would become pixel 0.
    if (lx < 0 || ly < 0) return false;
    int px = int(lx), py = int(ly);
    if (!pixels) return image->PackedSolid(frame, px, py);
    if (px >= pixels->width || py >= pixels->height) return false;
    return (pixels->Pixel(px, py) >> 24) != 0;
  }
};

}  // namespace

bool ImagesCollide2(const ImagePtr& image1, float x1, float y1, int frame1, float rot1, float sx1,
                    float sy1, const ImagePtr& image2, float x2, float y2, int frame2, float rot2,
                    float sx2, float sy2) {
  TPlaced a, b;
  if (!a.Set(image1, x1, y1, frame1, rot1, sx1, sy1)) return false;
  if (!b.Set(image2, x2, y2, frame2, rot2, sx2, sy2)) return false;
  double left = std::max(a.minX, b.minX), right = std::min(a.maxX, b.maxX);
  double top = std::max(a.minY, b.minY), bottom = std::min(a.maxY, b.maxY);
  // Sprites that merely touch along an edge do not collide.
  if (left >= right || top >= bottom) return false;
  // Sample the overlap at pixel centres, finer where both sprites are shrunk below a pixel.
  double scaleA = std::min(std::hypot(a.ix, a.jx), std::hypot(a.iy, a.jy));
  double scaleB = std::min(std::hypot(b.ix, b.jx), std::hypot(b.iy, b.jy));
  // A scale of 0.5 samples at half pixels and a scale of 3 at whole ones; below 0.125 the step
  // gets no finer.
  double step = std::clamp(std::min({scaleA, scaleB, 1.0}), 0.125, 1.0);
  // A bound on the work for absurd scales: at most about four million samples.
  double area = (right - left) * (bottom - top);
  // An overlap of 4000 by 4000 at step 1 would be 16 million samples; the step becomes 2 and
  // leaves 4 million.
  if (area / (step * step) > 4.0e6) step = std::sqrt(area / 4.0e6);
  // The samples lie on a fixed screen grid. With step 1, an overlap from 10.7 starts at 10.5, and
  // the loop passes over that one because it is outside.
  double startX = (std::floor(left / step) + 0.5) * step;
  double startY = (std::floor(top / step) + 0.5) * step;
  for (double wy = startY; wy < bottom; wy += step) {
    if (wy < top) continue;
    for (double wx = startX; wx < right; wx += step) {
      if (wx < left) continue;
      if (a.Solid(wx, wy) && b.Solid(wx, wy)) return true;
    }
  }
  return false;
}

bool ImageFrameSolid(const ImagePtr& image, int frame, int x, int y) {
  if (!image || frame < 0 || frame >= ImageFrameCount(image)) return false;
  RealizeImage(*image);
  if (image->packed) return image->PackedSolid(frame, x, y);
  const PixmapPtr& p = image->frames[size_t(frame)];
  if (!p || x < 0 || y < 0 || x >= p->width || y >= p->height) return false;
  return (p->Pixel(x, y) >> 24) != 0;
}

// Returns false when there is no such frame, but true with a size of 0 for a frame without visible
// pixels, so callers must look at w and h as well.
bool ImageFrameBox(const ImagePtr& image, int frame, int& x, int& y, int& w, int& h) {
  x = y = w = h = 0;
  if (!image || frame < 0 || frame >= ImageFrameCount(image)) return false;
  RealizeImage(*image);
  if (image->packed) {
    const TImage::TBox& b = image->boxes[size_t(frame)];
    if (b.w > 0 && b.h > 0) {
      x = b.x;
      y = b.y;
      w = b.w;
      h = b.h;
    }
    return true;
  }
  if (!image->frames[size_t(frame)]) return false;
  const TPixmap& p = *image->frames[size_t(frame)];
  // Starts inside out, so an x1 still at -1 after the scan means that no visible pixel was found.
  int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
  for (int py = 0; py < p.height; ++py) {
    for (int px = 0; px < p.width; ++px) {
      if ((p.Pixel(px, py) >> 24) == 0) continue;
      x0 = std::min(x0, px);
      x1 = std::max(x1, px);
      y0 = std::min(y0, py);
      y1 = std::max(y1, py);
    }
  }
  if (x1 < 0) return true;
  x = x0;
  y = y0;
  w = x1 - x0 + 1;
  h = y1 - y0 + 1;
  return true;
}
