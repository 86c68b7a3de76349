// Images of the 2D drawing layer: one or more frames of pixels kept on the CPU (uploaded to
// the GPU lazily by the real backend), a handle, and the flags they were made with.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/pixmap.h"

enum ImageFlags {
  MASKEDIMAGE = 1,      // the mask colour becomes transparent (files without alpha only)
  FILTEREDIMAGE = 2,    // smooth when scaled
  MIPMAPPEDIMAGE = 4,
  DYNAMICIMAGE = 8,     // pixels change often (screen grabs, locked images)
};
constexpr int ImageMasked = MASKEDIMAGE;
constexpr int ImageFiltered = FILTEREDIMAGE;
constexpr int ImageMipmapped = MIPMAPPEDIMAGE;
constexpr int ImageDynamic = DYNAMICIMAGE;
constexpr int DEFAULT_IMAGE_FLAGS = -1;   // masked and filtered
// The flags an image is made with: -1 stands for masked plus filtered.
int ResolveImageFlags(int flags);

// The pixels of a packed image's frames: a palette and a byte per pixel when they have at most
// 256 colours, else ARGB words. Copies share the bytes, so a copy with another palette (a
// recoloured sheet) costs only its palette.
class TAtlas {
 public:
  TAtlas(int width, int height, std::vector<uint32_t> argb);
  int width = 0, height = 0;
  std::vector<uint32_t> palette;
  std::shared_ptr<const std::vector<uint8_t>> index;   // null: the pixels are ARGB words
  std::vector<uint32_t> pixels;
  bool Paletted() const { return index != nullptr; }
  uint32_t At(int x, int y) const {
    size_t i = size_t(y) * size_t(width) + size_t(x);
    return index ? palette[(*index)[i]] : pixels[i];
  }
  std::vector<uint32_t> Argb() const;   // every pixel, row by row
  size_t Bytes() const { return (index ? index->size() : 0) + (palette.size() + pixels.size()) * 4; }
};

class TImage {
 public:
  int width = 0;
  int height = 0;
  float handleX = 0;
  float handleY = 0;
  int flags = 0;
  // A frame's pixels, or null while the image is packed (below).
  std::vector<PixmapPtr> frames;
  // Anim images are kept packed: each frame trimmed to the box of its visible pixels, the boxes
  // side by side in one atlas (one texture on the GPU) with a one-bit mask each, frames with
  // equal pixels sharing a box. Drawing and collision read them as if the frames were whole;
  // LockImage and GrabImage unpack the image first.
  struct TBox {
    int x = 0, y = 0, w = 0, h = 0;   // the box within the frame; w or h 0: nothing visible
    int ax = 0, ay = 0;               // the box's top-left in the atlas
    size_t mask = 0;                  // first word of its mask rows (64-bit words, row-padded)
  };
  bool packed = false;
  std::shared_ptr<TAtlas> atlas;
  std::vector<TBox> boxes;
  std::vector<uint64_t> masks;
  // Whether the frame's pixel x, y (frame coordinates) is solid, for a packed image.
  bool PackedSolid(int frame, int x, int y) const;
  // Bumped whenever a frame's pixels change, so the drawing backend uploads them again.
  std::vector<int> version;
  int revision = 0;   // bumped with any frame's version, so a backend checks one number
  // A picture loaded for drawing, which needs only its size headless and its texture in a
  // window: the file's bytes, decoded into frame 0 (null until then) when anything reads its
  // pixels (for good), or for the window's upload of its texture (let go again after it).
  struct TPending {
    std::vector<uint8_t> bytes;
    uint32_t mask = 0;   // the mask colour when it was loaded
  };
  std::shared_ptr<TPending> pending;
  // The backend's textures for this image; freed with the image (the deleter is the backend's).
  mutable std::shared_ptr<void> backendData;

};
using ImagePtr = std::shared_ptr<TImage>;

// The mask colour: images loaded from files without alpha make this colour transparent.
void SetMaskColor(int r, int g, int b);
void GetMaskColor(int& r, int& g, int& b);

// From a file path ("incbin::" included) or a pixmap. Null when missing or broken.
ImagePtr LoadImage(const std::string& path, int flags = DEFAULT_IMAGE_FLAGS);
ImagePtr LoadImage(const PixmapPtr& pixmap, int flags = DEFAULT_IMAGE_FLAGS);
// As LoadImage from a file, for pictures that are only drawn: the pixels are decoded when first
// read, and in a window for the upload of the texture only (a file whose pixels then fail to
// decode reads as transparent).
ImagePtr LoadImageForDrawing(const std::string& path, int flags = DEFAULT_IMAGE_FLAGS);
// Decodes a picture loaded for drawing whose pixels are still waiting; every reader of frame
// pixels in the platform layer calls it.
void RealizeImage(TImage& image);
// Frames are the sheet's cells, left to right, then top to bottom.
ImagePtr LoadAnimImage(const std::string& path, int cellWidth, int cellHeight, int firstCell,
                       int cellCount, int flags = DEFAULT_IMAGE_FLAGS);
ImagePtr LoadAnimImage(const PixmapPtr& pixmap, int cellWidth, int cellHeight, int firstCell,
                       int cellCount, int flags = DEFAULT_IMAGE_FLAGS);
ImagePtr CreateImage(int width, int height, int frames = 1, int flags = DEFAULT_IMAGE_FLAGS);
// Copies the back buffer at x,y into a frame of the image.
void GrabImage(const ImagePtr& image, int x, int y, int frame = 0);
// The same from the frame last kept on screen (KeepShownFrame in graphics.h); the image stays
// as it was when no frame was kept.
void GrabShownImage(const ImagePtr& image, int x, int y, int frame = 0);
// The frame's pixels for reading and writing; UnlockImage marks them changed.
PixmapPtr LockImage(const ImagePtr& image, int frame = 0, int read = 1, int write = 1);
void UnlockImage(const ImagePtr& image, int frame = 0);

int ImageWidth(const ImagePtr& image);    // 0 for null
int ImageHeight(const ImagePtr& image);
int ImageFrameCount(const ImagePtr& image);
void MidHandleImage(const ImagePtr& image);
void SetImageHandle(const ImagePtr& image, float x, float y);
// Turns a packed image back into whole frames (LockImage and GrabImage do it themselves).
void UnpackImage(const ImagePtr& image);
// Marks a frame's pixels changed (after writing into image->frames directly).
void TouchImageFrame(const ImagePtr& image, int frame = 0);

// A frame's visible pixels, for contact tests that work on the pixels themselves: whether the
// frame's pixel x,y (from the frame's top-left) is solid (has alpha), and the smallest box that
// holds every solid pixel (w and h 0 when the frame has none). Out of range reads not solid.
bool ImageFrameSolid(const ImagePtr& image, int frame, int x, int y);
bool ImageFrameBox(const ImagePtr& image, int frame, int& x, int& y, int& w, int& h);

// Pixel-exact collision of two images drawn at x,y with their frame, rotation (degrees) and
// scale, honouring their handles; pixels with alpha count as solid.
bool ImagesCollide2(const ImagePtr& image1, float x1, float y1, int frame1, float rot1, float sx1,
                    float sy1, const ImagePtr& image2, float x2, float y2, int frame2, float rot2,
                    float sx2, float sy2);
