// The drawing front end: the drawing state, the transforms of images, rectangles and lines into
// triangles, the headless recording, and the choice of backend.
#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "platform/graphics_backend.h"
#include "platform/input_state.h"

namespace {

constexpr size_t kMaxRecorded = 200000;

// Display modes the headless backend reports until a test sets others.
std::vector<TGraphicsMode> DefaultHeadlessModes() {
  return {{640, 480, 32, 60},  {800, 600, 32, 60},   {1024, 768, 32, 60},
          {1280, 720, 32, 60}, {1280, 1024, 32, 60}, {1920, 1080, 32, 60}};
}

class THeadlessBackend : public TGraphicsBackend {
 public:
  std::vector<TGraphicsMode> modes = DefaultHeadlessModes();
  bool open = false;
  int width = 0, height = 0;
  uint32_t clsArgb = 0xff000000u;
  bool keepNext = false, kept = false;
  uint32_t keptArgb = 0xff000000u;

  bool Open(int w, int h, int, int, int) override {
    open = true;
    width = w;
    height = h;
    keepNext = kept = false;
    return true;
  }
  void Close() override { open = false; }
  bool IsOpen() const override { return open; }
  std::vector<TGraphicsMode> Modes() override { return modes; }
  void Clear(const TDrawState& s) override {
    clsArgb = 0xff000000u | (uint32_t(s.clsR & 255) << 16) | (uint32_t(s.clsG & 255) << 8) |
              uint32_t(s.clsB & 255);
  }
  void Flip(int) override {
    if (!keepNext) return;
    keepNext = false;
    kept = true;
    keptArgb = clsArgb;
  }
  void DrawTriangles(const TImage*, int, const TVertex*, int, const TDrawState&) override {}
  void DrawQuads(const TImage*, int, const TVertex*, int, const TDrawState&) override {}
  // No raster headless: the grab holds the clear colour.
  PixmapPtr Grab(int, int, int w, int h) override { return Filled(w, h, clsArgb); }
  void KeepNextFrame() override { keepNext = true; }
  PixmapPtr GrabShown(int, int, int w, int h) override {
    return kept ? Filled(w, h, keptArgb) : nullptr;
  }
  // Nothing is drawn headless, so nothing is held back for a backdrop.
  bool BeginBackdrop() override { return false; }
  bool EndBackdrop() override { return false; }
  bool ShowBackdrop() override { return false; }
  void DropBackdrop() override {}
  bool RepeatFrame(int) override { return false; }

 private:
  static PixmapPtr Filled(int w, int h, uint32_t argb) {
    PixmapPtr p = CreatePixmap(std::max(w, 0), std::max(h, 0));
    std::fill(p->pixels.begin(), p->pixels.end(), argb);
    return p;
  }
};

// A draw on its way to the backend, held back in a frame begun with BeginBackdrop.
struct THeldDraw {
  enum Kind : uint8_t { kClear, kQuads, kTriangles };
  Kind kind = kClear;
  ImagePtr image;   // held, so no other image takes its address while frames are compared
  int revision = 0, flags = 0, frame = 0;
  TDrawState state;
  size_t first = 0, count = 0;   // its corners in the frame's list
};

struct THeldFrame {
  std::vector<THeldDraw> draws;
  std::vector<TVertex> corners;
  size_t backdrop = 0;   // the first draws, up to EndBackdrop
  void Clear() {
    draws.clear();
    corners.clear();
    backdrop = 0;
  }
};

struct TGraphicsState {
  bool headless = false;
  bool chosen = false;
  std::unique_ptr<TGraphicsBackend> backend;
  THeadlessBackend* headlessBackend = nullptr;
  int width = 0, height = 0;
  int driver = OpenGL2DDriver;
  int driverFlags = GRAPHICS_BACKBUFFER;
  TDrawState state;
  std::vector<TDrawCall> recorded;
  bool recording = false;
  TFrameDigest current, last;
  // The backdrop (see BeginBackdrop): the frame being held and the one last shown from a held
  // frame (valid while the window shows it), and whether the backend keeps a picture of the
  // shown one's backdrop.
  bool holding = false, inBackdrop = false, drawnThisFrame = false;
  THeldFrame held, shown;
  bool shownValid = false, backdropKept = false;
  THeldFrameCounts heldCounts;
};

TGraphicsState& G() {
  static TGraphicsState g;
  return g;
}

void ChooseDefaultBackend() {
  TGraphicsState& g = G();
  if (g.chosen) return;
  const char* env = std::getenv("CORVANE_HEADLESS");
  UseHeadlessGraphics(env && std::strcmp(env, "0") != 0 && *env);
}

TGraphicsBackend& Backend() {
  ChooseDefaultBackend();
  return *G().backend;
}

// The frame digest. Each call's fields go in as 64-bit words: the op and whether it has an
// image, the image's width, height and frame count, then the 25 fields from frame to vpH (the
// floats by their bits, so -0 and 0 differ) read straight from the call, two to a word. Sixteen
// words go through four independent lanes of xor-and-multiply; the lanes are folded together
// and through a finaliser, and the frame's hash takes each call's in order. Every step is
// one-to-one in what it takes in, so a change in any one field always changes the digest.
// It is only ever compared for equality, so it is built for speed: a multiply per word, no
// tables, and nothing taken from addresses.
constexpr uint64_t kDigestBasis = 0xcbf29ce484222325ull;

// The fields from frame to vpH lie back to back, four bytes each, with no padding between.
constexpr size_t kFieldsFrom = offsetof(TDrawCall, frame);
constexpr size_t kFieldsBytes = offsetof(TDrawCall, vpH) + sizeof(int) - kFieldsFrom;
static_assert(kFieldsBytes == 25 * 4, "TDrawCall's fields from frame to vpH must be packed");
static_assert(std::is_standard_layout_v<TDrawCall>);

// One-to-one, and every input bit reaches every output bit.
uint64_t Finalise(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  return h ^ (h >> 33);
}

// One-to-one in either argument while the other stays; the rotation makes the order count.
uint64_t Fold(uint64_t h, uint64_t value) {
  return ((h << 23 | h >> 41) ^ value) * 0x9e3779b97f4a7c15ull;
}

// Eight bytes of the call's fields from the byte given on.
uint64_t FieldWord(const TDrawCall& c, size_t at) {
  uint64_t w;
  std::memcpy(&w, reinterpret_cast<const unsigned char*>(&c) + kFieldsFrom + at, sizeof w);
  return w;
}

uint64_t CallHash(const TDrawCall& c) {
  const TImage* im = c.image;
  // Read where they lie, not copied into an array first.
  uint32_t last;
  std::memcpy(&last, reinterpret_cast<const unsigned char*>(&c) + kFieldsFrom + 96, sizeof last);
  const uint64_t words[16] = {
      uint64_t(uint32_t(im != nullptr)) << 32 | uint32_t(c.op),
      im ? uint64_t(uint32_t(im->height)) << 32 | uint32_t(im->width) : 0,
      im ? uint64_t(im->frames.size()) : 0,
      FieldWord(c, 0), FieldWord(c, 8), FieldWord(c, 16), FieldWord(c, 24), FieldWord(c, 32),
      FieldWord(c, 40), FieldWord(c, 48), FieldWord(c, 56), FieldWord(c, 64), FieldWord(c, 72),
      FieldWord(c, 80), FieldWord(c, 88), last};
  // Odd multipliers: a multiply by one is a one-to-one map of 64-bit words.
  constexpr uint64_t kMul[4] = {0x9e3779b97f4a7c15ull, 0xbf58476d1ce4e5b9ull,
                                0x94d049bb133111ebull, 0xd6e8feb86659fd93ull};
  uint64_t lane[4] = {0x243f6a8885a308d3ull, 0x13198a2e03707344ull, 0xa4093822299f31d0ull,
                      0x082efa98ec4e6c89ull};
  for (int i = 0; i < 16; i += 4)
    for (int k = 0; k < 4; ++k) lane[k] = (lane[k] ^ words[i + k]) * kMul[k];
  uint64_t h = lane[0];
  for (int k = 1; k < 4; ++k) h = Fold(h, lane[k]);
  return Finalise(h);
}

void AddToDigest(TFrameDigest& d, const TDrawCall& c) {
  if (d.draws == 0) d.hash = kDigestBasis;
  ++d.draws;
  d.hash = Fold(d.hash, CallHash(c));
}

void Record(TDrawCall call) {
  TGraphicsState& g = G();
  if (!g.headless) return;
  const TDrawState& s = g.state;
  call.r = s.r;
  call.g = s.g;
  call.b = s.b;
  call.alpha = s.alpha;
  call.sx = s.sx;
  call.sy = s.sy;
  call.rotation = s.rotation;
  call.blend = s.blend;
  call.originX = s.originX;
  call.originY = s.originY;
  // An image is placed by its own handle; rectangles and lines by the drawing handle.
  call.handleX = call.image ? call.image->handleX : s.handleX;
  call.handleY = call.image ? call.image->handleY : s.handleY;
  call.vpX = s.vpX;
  call.vpY = s.vpY;
  call.vpW = s.vpW;
  call.vpH = s.vpH;
  if (call.op == DrawOp::Flip) {
    g.last = g.current;
    g.current = TFrameDigest{};
  } else {
    AddToDigest(g.current, call);
  }
  if (!g.recording) return;
  // A long headless run keeps only its recent calls.
  if (g.recorded.size() >= kMaxRecorded) {
    g.recorded.erase(g.recorded.begin(), g.recorded.begin() + kMaxRecorded / 2);
  }
  g.recorded.push_back(call);
}

// The rotation and scale matrix of the current state.
struct TMatrix {
  double ix, iy, jx, jy;
};

TMatrix StateMatrix() {
  const TDrawState& s = G().state;
  double rad = double(s.rotation) * M_PI / 180.0;
  // Most draws are unrotated: cos and sin of a zero (of either sign) need no call.
  double c = 1, n = rad;
  if (rad != 0) {
    c = std::cos(rad);
    n = std::sin(rad);
  }
  return {c * s.sx, -n * s.sy, n * s.sx, c * s.sy};
}

// The corners of the local rectangle x0,y0 - x1,y1 moved by the matrix to tx,ty.
void QuadVertices(const TMatrix& m, double x0, double y0, double x1, double y1, double tx,
                  double ty, double u0, double v0, double u1, double v1, TVertex out[4]) {
  auto at = [&](double px, double py, double u, double v) {
    return TVertex{float(px * m.ix + py * m.iy + tx), float(px * m.jx + py * m.jy + ty), float(u),
                   float(v)};
  };
  out[0] = at(x0, y0, u0, v0);
  out[1] = at(x1, y0, u1, v0);
  out[2] = at(x1, y1, u1, v1);
  out[3] = at(x0, y1, u0, v1);
}

bool ValidFrame(const ImagePtr& image, int frame) {
  return image && frame >= 0 && frame < static_cast<int>(image->frames.size()) &&
         (image->packed || image->frames[frame] || image->pending);
}

// The source rectangle cut down to a packed frame's box, with the local rectangle it is drawn
// into cut alike; false when nothing of the frame is visible there.
bool ClipToBox(const TImage& image, int frame, double& srcX, double& srcY, double& srcW,
               double& srcH, double& lx0, double& ly0, double& lx1, double& ly1) {
  if (!image.packed) return true;
  const TImage::TBox& b = image.boxes[size_t(frame)];
  double x0 = std::max(srcX, double(b.x)), x1 = std::min(srcX + srcW, double(b.x + b.w));
  double y0 = std::max(srcY, double(b.y)), y1 = std::min(srcY + srcH, double(b.y + b.h));
  if (b.w <= 0 || b.h <= 0 || x0 >= x1 || y0 >= y1) return false;
  double kx = (lx1 - lx0) / srcW, ky = (ly1 - ly0) / srcH;
  double nx0 = lx0 + (x0 - srcX) * kx, nx1 = lx0 + (x1 - srcX) * kx;
  double ny0 = ly0 + (y0 - srcY) * ky, ny1 = ly0 + (y1 - srcY) * ky;
  lx0 = nx0;
  lx1 = nx1;
  ly0 = ny0;
  ly1 = ny1;
  srcX = x0;
  srcY = y0;
  srcW = x1 - x0;
  srcH = y1 - y0;
  return true;
}

void Send(THeldDraw::Kind kind, const TImage* image, int frame, const TVertex* v, size_t count,
          const TDrawState& s) {
  TGraphicsBackend& b = Backend();
  switch (kind) {
    case THeldDraw::kClear: b.Clear(s); break;
    case THeldDraw::kQuads: b.DrawQuads(image, frame, v, int(count / 4), s); break;
    case THeldDraw::kTriangles: b.DrawTriangles(image, frame, v, int(count), s); break;
  }
}

void SendAll(const THeldFrame& f, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    const THeldDraw& d = f.draws[i];
    Send(d.kind, d.image.get(), d.frame, f.corners.data() + d.first, d.count, d.state);
  }
}

// What of the state a backend reads for the draw: the colour, alpha and blend of a draw or the
// colour of a clear, and the viewport. Held draws keep only that, so two frames that differ
// in the rest alone (a scale or a handle, already in the corners) compare the same.
TDrawState Effective(THeldDraw::Kind kind, const TDrawState& s) {
  TDrawState e;
  e.vpX = s.vpX;
  e.vpY = s.vpY;
  e.vpW = s.vpW;
  e.vpH = s.vpH;
  if (kind == THeldDraw::kClear) {
    e.clsR = s.clsR;
    e.clsG = s.clsG;
    e.clsB = s.clsB;
  } else {
    e.r = s.r;
    e.g = s.g;
    e.b = s.b;
    e.alpha = s.alpha;
    e.blend = s.blend;
  }
  return e;
}

// A draw in the current state: to the backend, or held while a frame is.
void Submit(THeldDraw::Kind kind, const ImagePtr& image, int frame, const TVertex* v,
            size_t count) {
  TGraphicsState& g = G();
  if (!g.holding) {
    g.drawnThisFrame = true;
    Send(kind, image.get(), frame, v, count, g.state);
    return;
  }
  THeldDraw d{.kind = kind, .image = image, .frame = frame, .state = Effective(kind, g.state),
              .first = g.held.corners.size(), .count = count};
  if (image) {
    d.revision = image->revision;
    d.flags = image->flags;
  }
  g.held.draws.push_back(std::move(d));
  if (count > 0) g.held.corners.insert(g.held.corners.end(), v, v + count);
}

bool SameDraw(const THeldFrame& a, const THeldDraw& x, const THeldFrame& b, const THeldDraw& y) {
  return x.kind == y.kind && x.image == y.image && x.revision == y.revision &&
         x.flags == y.flags && x.frame == y.frame && x.count == y.count && x.state == y.state &&
         (x.count == 0 || std::memcmp(a.corners.data() + x.first, b.corners.data() + y.first,
                                      x.count * sizeof(TVertex)) == 0);
}

// Whether draws aFrom..aTo of a are those of b from bFrom to bTo.
bool SameDraws(const THeldFrame& a, size_t aFrom, size_t aTo, const THeldFrame& b, size_t bFrom,
               size_t bTo) {
  if (aTo - aFrom != bTo - bFrom) return false;
  for (size_t i = 0; i < aTo - aFrom; ++i) {
    if (!SameDraw(a, a.draws[aFrom + i], b, b.draws[bFrom + i])) return false;
  }
  return true;
}

// The held frame goes to the backend as it is, and the rest of the frame after it.
void DrawHeld() {
  TGraphicsState& g = G();
  if (!g.holding) return;
  g.holding = g.inBackdrop = false;
  g.drawnThisFrame = true;
  SendAll(g.held, 0, g.held.draws.size());
  g.held.Clear();
}

// The window shows something else than the last held frame from now on.
void ForgetShownFrame() {
  TGraphicsState& g = G();
  g.shown.Clear();
  g.shownValid = false;
  if (g.backdropKept && g.backend) g.backend->DropBackdrop();
  g.backdropKept = false;
}

// A new window, none, or another backend: nothing held and nothing shown.
void ForgetFrames() {
  TGraphicsState& g = G();
  g.holding = g.inBackdrop = g.drawnThisFrame = false;
  g.held.Clear();
  ForgetShownFrame();
}

// The end of a held frame: not drawn when it repeats the shown one whole, its backdrop copied
// from the kept picture when that repeats, drawn as usual otherwise.
void FlipHeld(int sync) {
  TGraphicsState& g = G();
  TGraphicsBackend& b = Backend();
  THeldFrame& f = g.held;
  if (g.inBackdrop) f.backdrop = f.draws.size();
  g.holding = g.inBackdrop = false;
  const size_t n = f.draws.size(), shownN = g.shown.draws.size();
  const bool backdropSame = g.shownValid && f.backdrop > 0 &&
                            SameDraws(f, 0, f.backdrop, g.shown, 0, g.shown.backdrop);
  const bool allSame =
      backdropSame && SameDraws(f, f.backdrop, n, g.shown, g.shown.backdrop, shownN);
  if (allSame && b.RepeatFrame(sync)) {
    ++g.heldCounts.repeated;
    f.Clear();
    return;
  }
  if (!backdropSame) {
    // A backdrop that just changed may go on changing: drawn straight to the window, and
    // pictured only once it repeats under a changing foreground.
    g.backdropKept = false;
    SendAll(f, 0, f.backdrop);
    ++g.heldCounts.drawn;
  } else if (g.backdropKept && b.ShowBackdrop()) {
    ++g.heldCounts.copied;
  } else {
    g.backdropKept = !allSame && b.BeginBackdrop();
    SendAll(f, 0, f.backdrop);
    // A picture that could not be copied to the window: the backdrop is drawn there after all.
    if (g.backdropKept && !b.EndBackdrop()) {
      g.backdropKept = false;
      SendAll(f, 0, f.backdrop);
    }
    ++(g.backdropKept ? g.heldCounts.pictured : g.heldCounts.drawn);
  }
  SendAll(f, f.backdrop, n);
  b.Flip(sync);
  std::swap(g.shown, f);
  f.Clear();
  g.shownValid = true;
}

// The headless backend keeps no pixels: the recording is all a draw leaves there, so the
// corners are not worked out.
bool Rasterising() { return !G().headless; }

void DrawImagePart(const ImagePtr& image, int frame, double x, double y, double w, double h,
                   double srcX, double srcY, double srcW, double srcH, double hx, double hy) {
  if (!Rasterising()) return;
  const TDrawState& s = G().state;
  double fw = image->width, fh = image->height;
  // A picture still waiting for its pixels is one frame of the image's size.
  if (!image->packed && !image->pending) {
    fw = image->frames[frame]->width;
    fh = image->frames[frame]->height;
  }
  double lx0 = -hx, ly0 = -hy, lx1 = w - hx, ly1 = h - hy;
  if (!ClipToBox(*image, frame, srcX, srcY, srcW, srcH, lx0, ly0, lx1, ly1)) return;
  TVertex v[4];
  QuadVertices(StateMatrix(), lx0, ly0, lx1, ly1, x + s.originX, y + s.originY, srcX / fw,
               srcY / fh, (srcX + srcW) / fw, (srcY + srcH) / fh, v);
  Submit(THeldDraw::kQuads, image, frame, v, 4);
}

}  // namespace

void UseHeadlessGraphics(bool on) {
  TGraphicsState& g = G();
  if (g.chosen && g.headless == on && g.backend) return;
  ForgetFrames();
  if (g.backend) g.backend->Close();
  g.backend.reset();
  g.headlessBackend = nullptr;
  g.chosen = true;
  g.headless = on;
  g.width = g.height = 0;
  if (!on) g.backend = MakeGLBackend();
  if (!g.backend) {
    auto h = std::make_unique<THeadlessBackend>();
    g.headlessBackend = h.get();
    g.backend = std::move(h);
    g.headless = true;
  }
}

bool HeadlessGraphics() {
  ChooseDefaultBackend();
  return G().headless;
}

void RequireDisplay() {
  if (!HeadlessGraphics()) StartSDLVideo();
}

void SetGraphicsDriver(int driver, int flags) {
  G().driver = driver;
  G().driverFlags = flags;
}

bool Graphics(int width, int height, int depth, int hz, int flags) {
  if (width <= 0 || height <= 0) return false;
  TGraphicsBackend& b = Backend();
  TGraphicsState& g = G();
  ForgetFrames();
  if (!b.Open(width, height, depth, hz, flags)) {
    g.width = g.height = 0;
    return false;
  }
  g.width = width;
  g.height = height;
  InputWindowOpened();
  // A new window starts with the whole window as viewport.
  g.state.vpX = 0;
  g.state.vpY = 0;
  g.state.vpW = width;
  g.state.vpH = height;
  return true;
}

void EndGraphics() {
  TGraphicsState& g = G();
  ForgetFrames();
  if (g.backend) g.backend->Close();
  g.width = g.height = 0;
}

bool GraphicsOpen() {
  TGraphicsState& g = G();
  return g.backend && g.backend->IsOpen();
}
int GraphicsWidth() { return GraphicsOpen() ? G().width : 0; }
int GraphicsHeight() { return GraphicsOpen() ? G().height : 0; }

std::vector<TGraphicsMode> GraphicsModes() { return Backend().Modes(); }

void SetHeadlessGraphicsModes(const std::vector<TGraphicsMode>& modes) {
  Backend();
  if (G().headlessBackend) G().headlessBackend->modes = modes;
}

void Cls() {
  Record({.op = DrawOp::Cls});
  Submit(THeldDraw::kClear, nullptr, 0, nullptr, 0);
}

void SetClsColor(int r, int g, int b) {
  TDrawState& s = G().state;
  s.clsR = std::clamp(r, 0, 255);
  s.clsG = std::clamp(g, 0, 255);
  s.clsB = std::clamp(b, 0, 255);
}

void Flip(int sync) {
  Record({.op = DrawOp::Flip, .frame = sync});
  TGraphicsState& g = G();
  if (g.holding) {
    FlipHeld(sync);
  } else {
    if (g.shownValid || g.backdropKept) ForgetShownFrame();
    Backend().Flip(sync);
  }
  g.drawnThisFrame = false;
}

void SetColor(int r, int g, int b) {
  TDrawState& s = G().state;
  s.r = std::clamp(r, 0, 255);
  s.g = std::clamp(g, 0, 255);
  s.b = std::clamp(b, 0, 255);
}
void GetColor(int& r, int& g, int& b) {
  const TDrawState& s = G().state;
  r = s.r;
  g = s.g;
  b = s.b;
}
void SetAlpha(float alpha) {
  // NaN counts as fully transparent rather than poisoning the blend.
  G().state.alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}
float GetAlpha() { return G().state.alpha; }
void SetScale(float sx, float sy) {
  G().state.sx = sx;
  G().state.sy = sy;
}
void GetScale(float& sx, float& sy) {
  sx = G().state.sx;
  sy = G().state.sy;
}
void SetRotation(float degrees) { G().state.rotation = degrees; }
float GetRotation() { return G().state.rotation; }
void SetBlend(int blend) {
  if (blend >= MASKBLEND && blend <= SHADEBLEND) G().state.blend = blend;
}
int GetBlend() { return G().state.blend; }
void SetOrigin(float x, float y) {
  G().state.originX = x;
  G().state.originY = y;
}
void GetOrigin(float& x, float& y) {
  x = G().state.originX;
  y = G().state.originY;
}
void SetViewport(int x, int y, int w, int h) {
  TDrawState& s = G().state;
  s.vpX = x;
  s.vpY = y;
  s.vpW = std::max(w, 0);
  s.vpH = std::max(h, 0);
}
void GetViewport(int& x, int& y, int& w, int& h) {
  const TDrawState& s = G().state;
  x = s.vpX;
  y = s.vpY;
  w = s.vpW;
  h = s.vpH;
}
void SetHandle(float x, float y) {
  G().state.handleX = x;
  G().state.handleY = y;
}
void GetHandle(float& x, float& y) {
  x = G().state.handleX;
  y = G().state.handleY;
}

void ResetDrawingStateForTests() {
  TGraphicsState& g = G();
  int w = g.width, h = g.height;
  g.state = TDrawState{};
  g.state.vpW = w;
  g.state.vpH = h;
  g.recorded.clear();
  g.current = g.last = TFrameDigest{};
  ForgetFrames();
}

void DrawImage(const ImagePtr& image, float x, float y, int frame) {
  if (!ValidFrame(image, frame)) return;
  Record({.op = DrawOp::Image, .image = image.get(), .frame = frame, .x = x, .y = y,
          .w = float(image->width), .h = float(image->height)});
  DrawImagePart(image, frame, x, y, image->width, image->height, 0, 0, image->width,
                image->height, image->handleX, image->handleY);
}

void DrawImageRect(const ImagePtr& image, float x, float y, float w, float h, int frame) {
  if (!ValidFrame(image, frame)) return;
  Record({.op = DrawOp::ImageRect, .image = image.get(), .frame = frame, .x = x, .y = y, .w = w, .h = h});
  double hx = image->width ? double(image->handleX) * w / image->width : 0;
  double hy = image->height ? double(image->handleY) * h / image->height : 0;
  DrawImagePart(image, frame, x, y, w, h, 0, 0, image->width, image->height, hx, hy);
}

void DrawSubImageRect(const ImagePtr& image, float x, float y, float w, float h, float sx,
                      float sy, float sw, float sh, int frame) {
  if (!ValidFrame(image, frame) || sw == 0 || sh == 0) return;
  Record({.op = DrawOp::SubImageRect, .image = image.get(), .frame = frame, .x = x, .y = y, .w = w,
          .h = h, .x2 = sx, .y2 = sy, .srcW = sw, .srcH = sh});
  double hx = double(image->handleX) * w / sw;
  double hy = double(image->handleY) * h / sh;
  DrawImagePart(image, frame, x, y, w, h, sx, sy, sw, sh, hx, hy);
}

void DrawRect(float x, float y, float w, float h) {
  const TDrawState& s = G().state;
  Record({.op = DrawOp::Rect, .x = x, .y = y, .w = w, .h = h});
  if (!Rasterising()) return;
  TVertex v[4];
  QuadVertices(StateMatrix(), -s.handleX, -s.handleY, w - double(s.handleX),
               h - double(s.handleY), x + double(s.originX), y + double(s.originY), 0, 0, 0, 0,
               v);
  Submit(THeldDraw::kQuads, nullptr, 0, v, 4);
}

void DrawLine(float x1, float y1, float x2, float y2, int drawLastPixel) {
  const TDrawState& s = G().state;
  Record({.op = DrawOp::Line, .x = x1, .y = y1, .x2 = x2, .y2 = y2});
  if (!Rasterising()) return;
  TMatrix m = StateMatrix();
  // The line runs from the handle's negative to the far end, through the state's matrix.
  double ax = -double(s.handleX), ay = -double(s.handleY);
  double bx = double(x2) - x1 + ax, by = double(y2) - y1 + ay;
  double tx = x1 + double(s.originX), ty = y1 + double(s.originY);
  double p0x = ax * m.ix + ay * m.iy + tx, p0y = ax * m.jx + ay * m.jy + ty;
  double p1x = bx * m.ix + by * m.iy + tx, p1y = bx * m.jx + by * m.jy + ty;
  double dx = p1x - p0x, dy = p1y - p0y;
  double len = std::sqrt(dx * dx + dy * dy);
  double ux = 1, uy = 0;
  if (len > 0) {
    ux = dx / len;
    uy = dy / len;
  }
  // Lines are one pixel wide.
  constexpr double half = 0.5;
  // Pixel centres: the quad starts half a pixel before the first point and, when asked,
  // reaches half a pixel past the last one.
  double sx0 = p0x + 0.5 - ux * 0.5, sy0 = p0y + 0.5 - uy * 0.5;
  double ext = drawLastPixel ? 0.5 : -0.5;
  double ex = p1x + 0.5 + ux * ext, ey = p1y + 0.5 + uy * ext;
  double nx = -uy * half, ny = ux * half;
  TVertex a{float(sx0 + nx), float(sy0 + ny), 0, 0}, b{float(ex + nx), float(ey + ny), 0, 0},
      c{float(ex - nx), float(ey - ny), 0, 0}, d{float(sx0 - nx), float(sy0 - ny), 0, 0};
  TVertex v[4] = {a, b, c, d};
  Submit(THeldDraw::kQuads, nullptr, 0, v, 4);
}

void DrawOval(float x, float y, float w, float h) {
  const TDrawState& s = G().state;
  Record({.op = DrawOp::Oval, .x = x, .y = y, .w = w, .h = h});
  if (!Rasterising()) return;
  TMatrix m = StateMatrix();
  double rx = w * 0.5, ry = h * 0.5;
  double cx = rx - s.handleX, cy = ry - s.handleY;
  double tx = x + double(s.originX), ty = y + double(s.originY);
  int segments = std::clamp(int((std::abs(rx) + std::abs(ry)) * 0.75), 12, 128);
  std::vector<TVertex> v;
  v.reserve(size_t(segments) * 3);
  auto at = [&](double px, double py) {
    return TVertex{float(px * m.ix + py * m.iy + tx), float(px * m.jx + py * m.jy + ty), 0, 0};
  };
  TVertex centre = at(cx, cy);
  for (int i = 0; i < segments; ++i) {
    double a0 = 2 * M_PI * i / segments, a1 = 2 * M_PI * (i + 1) / segments;
    v.push_back(centre);
    v.push_back(at(cx + std::cos(a0) * rx, cy + std::sin(a0) * ry));
    v.push_back(at(cx + std::cos(a1) * rx, cy + std::sin(a1) * ry));
  }
  Submit(THeldDraw::kTriangles, nullptr, 0, v.data(), v.size());
}

void TileImage(const ImagePtr& image, float x, float y, int frame) {
  if (!ValidFrame(image, frame)) return;
  const TDrawState& s = G().state;
  Record({.op = DrawOp::Tile, .image = image.get(), .frame = frame, .x = x, .y = y,
          .w = float(image->width), .h = float(image->height)});
  if (!Rasterising()) return;
  int iw = image->width, ih = image->height;
  if (iw <= 0 || ih <= 0 || s.vpW <= 0 || s.vpH <= 0) return;
  // Tiles at scale 1, unrotated, on a grid through x,y (origin included), covering the viewport.
  double gx = double(x) + s.originX, gy = double(y) + s.originY;
  double startX = s.vpX + std::fmod(gx - s.vpX, double(iw));
  double startY = s.vpY + std::fmod(gy - s.vpY, double(ih));
  if (startX > s.vpX) startX -= iw;
  if (startY > s.vpY) startY -= ih;
  TMatrix m{1, 0, 0, 1};
  std::vector<TVertex> v;
  for (double ty = startY; ty < s.vpY + s.vpH; ty += ih) {
    for (double tx = startX; tx < s.vpX + s.vpW; tx += iw) {
      double sx = 0, sy = 0, sw = iw, sh = ih, lx0 = 0, ly0 = 0, lx1 = iw, ly1 = ih;
      if (!ClipToBox(*image, frame, sx, sy, sw, sh, lx0, ly0, lx1, ly1)) continue;
      TVertex q[4];
      QuadVertices(m, lx0, ly0, lx1, ly1, tx, ty, sx / iw, sy / ih, (sx + sw) / iw,
                   (sy + sh) / ih, q);
      v.insert(v.end(), q, q + 4);
    }
  }
  Submit(THeldDraw::kQuads, image, frame, v.data(), v.size());
}

PixmapPtr GrabPixmap(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return CreatePixmap(0, 0);
  DrawHeld();
  return Backend().Grab(x, y, w, h);
}

void KeepShownFrame() { Backend().KeepNextFrame(); }

void BeginBackdrop() {
  TGraphicsState& g = G();
  if (g.headless || !GraphicsOpen()) return;
  // Twice in a frame: the first is drawn as it stands, and the rest of the frame with it.
  if (g.holding) {
    DrawHeld();
    return;
  }
  // Something already drawn this frame would be covered by a kept picture.
  if (g.drawnThisFrame) return;
  g.holding = g.inBackdrop = true;
}

THeldFrameCounts HeldFrameCounts() { return G().heldCounts; }

void ImagePixelsChanging(const TImage& image) {
  TGraphicsState& g = G();
  if (!g.holding) return;
  for (const THeldDraw& d : g.held.draws) {
    if (d.image.get() == &image) {
      DrawHeld();
      return;
    }
  }
}

void EndBackdrop() {
  TGraphicsState& g = G();
  if (!g.inBackdrop) return;
  g.inBackdrop = false;
  g.held.backdrop = g.held.draws.size();
}

PixmapPtr GrabShownPixmap(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return CreatePixmap(0, 0);
  return Backend().GrabShown(x, y, w, h);
}

const char* DrawOpName(DrawOp op) {
  switch (op) {
    case DrawOp::Image: return "image";
    case DrawOp::ImageRect: return "imagerect";
    case DrawOp::SubImageRect: return "subimagerect";
    case DrawOp::Rect: return "rect";
    case DrawOp::Line: return "line";
    case DrawOp::Oval: return "oval";
    case DrawOp::Tile: return "tile";
    case DrawOp::Cls: return "cls";
    case DrawOp::Flip: return "flip";
  }
  return "";
}

bool operator==(DrawOp op, std::string_view name) { return name == DrawOpName(op); }

void SetDrawRecording(bool on) { G().recording = on; }
TFrameDigest CurrentFrameDigest() { return G().current; }
TFrameDigest LastFrameDigest() { return G().last; }
const std::vector<TDrawCall>& RecordedDrawCalls() { return G().recorded; }
void ClearRecordedDrawCalls() { G().recorded.clear(); }
