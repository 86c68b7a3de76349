// The real drawing backend: an SDL2 window with an OpenGL 3.3 core context. Triangles are
// gathered into one vertex buffer and drawn in as few calls as the texture, blend mode and
// viewport allow. Each image becomes one texture holding all its frames, uploaded when first
// drawn (and again when its pixels change), so images outlive the window they were drawn in.
// A packed image of few colours goes up as its bytes of palette indices, shared by every
// image of the same bytes (the players of one kit template), with a small palette texture of
// its own; the fragment program looks the colours up and filters them itself. A large
// picture keeps only its blocks with something to show, so the software rasteriser spends no
// time on its transparent stretches (pitch lines, stands, roofs).
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/graphics_backend.h"
#include "platform/input_state.h"
#include "platform/system.h"

namespace {

// Trivially destructible, so textures freed during the program's exit read them safely.
int gContextGeneration = 0;
TUploadCounts gUploads;
bool gContextAlive = false;
SDL_Window* gWindow = nullptr;
int gAskedSamples = 0;   // SetWindowSamplesForTests

// One-channel texture of a paletted atlas's index bytes, shared by the images that hold them.
struct TGLIndex {
  int generation = 0;
  GLuint texture = 0;
  int width = 0, height = 0;
  std::shared_ptr<const std::vector<uint8_t>> bytes;   // held, so no other bytes take its address
  ~TGLIndex() {
    if (texture && gContextAlive && generation == gContextGeneration) {
      glDeleteTextures(1, &texture);
    }
  }
};

struct TGLImage {
  int generation = 0;
  GLuint texture = 0;          // the image's own, or its shared index texture
  GLuint palette = 0;          // a paletted atlas's colours: 256 x 1, else 0
  std::shared_ptr<TGLIndex> index;
  int columns = 1;
  int texW = 0, texH = 0;
  std::vector<int> uploaded;   // the frame versions in the texture; -1 never uploaded
  int revision = -1;           // the image's revision when last brought up to date
  // A large picture kept as blocks: the texture holds only the blocks with a visible pixel,
  // each in a cell with a one-pixel border of its neighbours, so the empty ones cost neither
  // memory nor drawing, and opaque ones are drawn without blending.
  bool sparse = false;
  bool noSparse = false;       // drawn in a way blocks cannot serve: kept whole from then on
  int gridW = 0, gridH = 0;
  std::vector<int32_t> cells;  // per block, row by row: its cell in the texture, -1 when empty
  std::vector<uint8_t> opaque; // per cell (per frame of a packed image): every pixel it can
                               // sample is opaque
  ~TGLImage() {
    if (!gContextAlive || generation != gContextGeneration) return;
    if (texture && !index) glDeleteTextures(1, &texture);
    if (palette) glDeleteTextures(1, &palette);
  }
};

// Pictures of at least this many pixels are kept as blocks of kBlock x kBlock.
constexpr int64_t kSparseArea = 256 * 256;
constexpr int kBlock = 64;

struct TGLVertex {
  float x, y, u, v;
  uint8_t r, g, b, a;
};

const char* kVertexShader = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = vec4(aPos.x * 2.0 / uScreen.x - 1.0, 1.0 - aPos.y * 2.0 / uScreen.y, 0.0, 1.0);
}
)";

// One fragment program per case, so the software rasteriser runs no branch per pixel:
// TEXTURED or not, or PALETTE (uTex holds indices into uPalette; FILTERED blends the four
// nearest texels' colours as the texture unit's linear filter would); MASK cuts out below half
// alpha; SHADE multiplies, faded towards white by alpha so a half-transparent shade darkens
// half as much.
const char* kFragmentShader = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
uniform sampler2D uPalette;
out vec4 fragColor;
#ifdef PALETTE
vec4 Entry(ivec2 at, ivec2 size) {
  at = clamp(at, ivec2(0), size - 1);
  int i = int(texelFetch(uTex, at, 0).r * 255.0 + 0.5);
  return texelFetch(uPalette, ivec2(i, 0), 0);
}
#endif
void main() {
  vec4 c = vColor;
#ifdef TEXTURED
  c *= texture(uTex, vUV);
#endif
#ifdef PALETTE
  ivec2 size = textureSize(uTex, 0);
#ifdef FILTERED
  vec2 p = vUV * vec2(size) - 0.5;
  vec2 f = fract(p);
  ivec2 i = ivec2(floor(p));
  c *= mix(mix(Entry(i, size), Entry(i + ivec2(1, 0), size), f.x),
           mix(Entry(i + ivec2(0, 1), size), Entry(i + ivec2(1, 1), size), f.x), f.y);
#else
  c *= Entry(ivec2(floor(vUV * vec2(size))), size);
#endif
#endif
#ifdef MASK
  if (c.a < 0.5) discard;
#endif
#ifdef SHADE
  c = vec4(mix(vec3(1.0), c.rgb, c.a), 1.0);
#endif
  fragColor = c;
}
)";

GLuint Compile(GLenum type, const char* src, const char* defines = "") {
  GLuint s = glCreateShader(type);
  const char* parts[3] = {"#version 330 core\n", defines, src};
  glShaderSource(s, 3, parts, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    DebugLog(std::string("shader: ") + log);
  }
  return s;
}

class TGLBackend : public TGraphicsBackend {
 public:
  ~TGLBackend() override { Close(); }

  bool Open(int width, int height, int depth, int hz, int) override {
    if (!StartSDLVideo()) return false;
    Close();
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (depth > 0) flags |= SDL_WINDOW_FULLSCREEN;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, gAskedSamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, gAskedSamples > 0 ? gAskedSamples : 0);
    gWindow = SDL_CreateWindow(AppTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width, height, flags);
    if (!gWindow) return false;
    if (depth > 0) {
      SDL_DisplayMode want{}, got{};
      want.w = width;
      want.h = height;
      want.refresh_rate = hz;
      if (SDL_GetClosestDisplayMode(0, &want, &got)) SDL_SetWindowDisplayMode(gWindow, &got);
    }
    context_ = SDL_GL_CreateContext(gWindow);
    if (!context_) {
      SDL_DestroyWindow(gWindow);
      gWindow = nullptr;
      return false;
    }
    ++gContextGeneration;
    gContextAlive = true;
    width_ = width;
    height_ = height;
    hz_ = hz > 0 ? hz : 60;
    title_ = AppTitle;
    SetUpGL();
    shownLost_ = true;
    repeated_ = false;
    SDL_AddEventWatch(WindowEvents, this);
    watching_ = true;
    InputSuspend(false);
    // Notices become message boxes while a window is up, unless someone (a test's recorder)
    // already takes them.
    NotifyHandler previous = SetNotifyHandler(ShowNoticeDialog);
    if (previous) {
      SetNotifyHandler(previous);
    } else {
      notifyInstalled_ = true;
    }
    lastFlip_ = SDL_GetPerformanceCounter();
    return true;
  }

  void Close() override {
    if (notifyInstalled_) {
      SetNotifyHandler(nullptr);
      notifyInstalled_ = false;
    }
    if (watching_) {
      SDL_DelEventWatch(WindowEvents, this);
      watching_ = false;
    }
    if (context_) {
      DropBackdrop();
      toBackdrop_ = false;
      glDeleteBuffers(1, &vbo_);
      glDeleteBuffers(1, &ibo_);
      glDeleteVertexArrays(1, &vao_);
      for (TProgram& p : programs_) glDeleteProgram(p.id);
      glDeleteTextures(1, &white_);
      if (kept_) glDeleteTextures(1, &kept_);
      kept_ = 0;
      keptW_ = keptH_ = 0;
      keepNext_ = false;
      gContextAlive = false;
      SDL_GL_DeleteContext(context_);
      context_ = nullptr;
    }
    if (gWindow) {
      SDL_DestroyWindow(gWindow);
      gWindow = nullptr;
    }
    batch_.clear();
    indices_.clear();
  }

  bool IsOpen() const override { return gWindow != nullptr; }

  std::vector<TGraphicsMode> Modes() override {
    if (!modesRead_ && StartSDLVideo()) {
      modesRead_ = true;
      int n = SDL_GetNumDisplayModes(0);
      for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
        modes_.push_back({m.w, m.h, int(SDL_BITSPERPIXEL(m.format)), m.refresh_rate});
      }
    }
    return modes_;
  }

  void Clear(const TDrawState& s) override {
    if (!context_) return;
    Flush();
    ApplyViewport(s);
    glClearColor(s.clsR / 255.0f, s.clsG / 255.0f, s.clsB / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void Flip(int sync) override {
    if (!context_) return;
    Flush();
    if (keepNext_) KeepBackBuffer();
    UpdateTitle();
    int interval = sync == 1 ? 1 : 0;
    if (interval != swapInterval_) {
      SDL_GL_SetSwapInterval(interval);
      swapInterval_ = interval;
    }
    if (sync == -1) {
      PaceFlip(hz_);
    } else if (sync == 0) {
      lastFlip_ = SDL_GetPerformanceCounter();
    }
    SDL_GL_SwapWindow(gWindow);
    shownLost_ = false;
    if (sync == 1) {
      // After repeated frames the clock, not the display, set lastFlip_: a swap that waited for
      // the blank may come back well within a period of it, and is not held.
      if (repeated_) {
        lastFlip_ = SDL_GetPerformanceCounter();
      } else {
        HoldIfSwapDidNotWait();
      }
    }
    repeated_ = false;
  }

  bool RepeatFrame(int sync) override {
    if (!context_ || keepNext_ || shownLost_) return false;
    Flush();
    UpdateTitle();
    // Paced as a flip that waits: a frame nobody sees is never hurried.
    PaceFlip(sync == -1 ? hz_ : RefreshRate());
    repeated_ = true;
    return true;
  }

  bool BeginBackdrop() override {
    if (!context_ || !clipControl_ || !backdropCopies_) return false;
    Flush();
    if (!backdropFbo_ && !MakeBackdrop()) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, backdropFbo_);
    // Drawn with the window's own orientation (rows from the top), so every pixel comes out as
    // it would in the window: the same corners, the same rasterisation.
    clipControl_(GL_UPPER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    toBackdrop_ = true;
    return true;
  }

  bool EndBackdrop() override {
    if (!toBackdrop_) return false;
    Flush();
    clipControl_(GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    toBackdrop_ = false;
    return CopyBackdrop();
  }

  bool ShowBackdrop() override {
    if (!context_ || !backdropFbo_) return false;
    Flush();
    return CopyBackdrop();
  }

  void DropBackdrop() override {
    if (!context_) return;
    if (backdropFbo_) glDeleteFramebuffers(1, &backdropFbo_);
    if (backdropTex_) glDeleteTextures(1, &backdropTex_);
    backdropFbo_ = backdropTex_ = 0;
  }

  void DrawTriangles(const TImage* image, int frame, const TVertex* v, int count,
                     const TDrawState& s) override {
    uint32_t base = 0;
    if (!Append(image, frame, v, count - count % 3, s, base)) return;
    for (int i = 0; i < count - count % 3; ++i) indices_.push_back(base + uint32_t(i));
  }

  void DrawQuads(const TImage* image, int frame, const TVertex* v, int quads,
                 const TDrawState& s) override {
    if (context_ && image && !image->packed && s.blend != SOLIDBLEND && AlphaByte(s) > 0) {
      const TGLImage* gi = Texture(*image, true);
      if (!gi) return;
      if (gi->sparse) {
        int q = 0;
        while (q < quads && SparseQuad(*gi, *image, v + size_t(q) * 4, s)) ++q;
        if (q == quads) return;
        // A quad the blocks cannot draw: the picture is kept whole from now on.
        v += size_t(q) * 4;
        quads -= q;
      }
    }
    uint32_t base = 0;
    if (!Append(image, frame, v, quads * 4, s, base)) return;
    for (int q = 0; q < quads; ++q) {
      uint32_t k = base + uint32_t(q) * 4;
      indices_.insert(indices_.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
    }
  }

  PixmapPtr Grab(int x, int y, int w, int h) override {
    if (!context_) return CreatePixmap(w, h);
    Flush();
    std::vector<uint8_t> rgba(size_t(w) * h * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, height_ - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return FromGLRows(rgba, w, h, 0, 0, w, h);
  }

  void KeepNextFrame() override { keepNext_ = true; }

  PixmapPtr GrabShown(int x, int y, int w, int h) override {
    if (!context_ || !kept_) return nullptr;
    Flush();
    std::vector<uint8_t> rgba(size_t(keptW_) * keptH_ * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, kept_);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return FromGLRows(rgba, keptW_, keptH_, x, y, w, h);
  }

 private:
  // The box x, y, w, h of RGBA rows as GL reads them (the bottom row first, fullW x fullH) as
  // an opaque pixmap; outside the rows reads black, as beyond the window's edge.
  static PixmapPtr FromGLRows(const std::vector<uint8_t>& rgba, int fullW, int fullH, int x, int y,
                              int w, int h) {
    PixmapPtr p = CreatePixmap(w, h);
    for (int row = 0; row < h; ++row) {
      for (int col = 0; col < w; ++col) {
        const int sx = x + col, sy = y + row;
        uint32_t argb = 0xff000000u;
        if (sx >= 0 && sy >= 0 && sx < fullW && sy < fullH) {
          const uint8_t* px = &rgba[(size_t(fullH - 1 - sy) * fullW + sx) * 4];
          argb |= (uint32_t(px[0]) << 16) | (uint32_t(px[1]) << 8) | uint32_t(px[2]);
        }
        p->Pixel(col, row) = argb;
      }
    }
    return p;
  }

  void UpdateTitle() {
    if (title_ == AppTitle) return;
    title_ = AppTitle;
    SDL_SetWindowTitle(gWindow, title_.c_str());
  }

  // Any change to the window (exposed, moved, resized, shown, focused) may have cost it the
  // picture it showed: the next frame is drawn and flipped whatever it repeats.
  static int WindowEvents(void* self, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT) static_cast<TGLBackend*>(self)->shownLost_ = true;
    return 0;
  }

  // The backdrop's picture: a texture of the window's size and a framebuffer drawing into it.
  bool MakeBackdrop() {
    backdropTex_ = NewTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 nullptr);
    glBindTexture(GL_TEXTURE_2D, batchTex_);
    glGenFramebuffers(1, &backdropFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, backdropFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, backdropTex_, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) DropBackdrop();
    return complete;
  }

  // The backdrop's picture over the whole window; its rows run from the top, the window's
  // from the bottom. A blit the driver refuses leaves the window as it was: false, and no
  // picture is kept for this window from then on.
  bool CopyBackdrop() {
    // Errors of earlier calls are not the blit's.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, backdropFbo_);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width_, height_, 0, height_, width_, 0, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    const bool copied = glGetError() == GL_NO_ERROR;
    glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (!copied) {
      DebugLog("the backdrop's picture cannot be copied to the window: frames are drawn whole");
      backdropCopies_ = false;
      DropBackdrop();
    }
    return copied;
  }

  // The frame about to be shown, copied into a texture of the window's size inside the GPU.
  void KeepBackBuffer() {
    keepNext_ = false;
    if (!kept_ || keptW_ != width_ || keptH_ != height_) {
      if (kept_) glDeleteTextures(1, &kept_);
      kept_ = NewTexture();
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   nullptr);
      keptW_ = width_;
      keptH_ = height_;
    }
    glBindTexture(GL_TEXTURE_2D, kept_);
    glReadBuffer(GL_BACK);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width_, height_);
  }

  // Adds the vertices to the batch, first drawing the batch when the texture, blend mode,
  // filter or viewport differ; base is the first new vertex's number within the batch.
  bool Append(const TImage* image, int frame, const TVertex* v, int count, const TDrawState& s,
              uint32_t& base) {
    if (!context_ || count <= 0) return false;
    uint8_t a = AlphaByte(s);
    // Nothing shows through at no alpha: the blend leaves every pixel as it was.
    if (a == 0) return false;
    GLuint tex = white_, pal = 0;
    const TGLImage* gi = nullptr;
    if (image) {
      gi = Texture(*image, false);
      if (!gi) return false;
      tex = gi->texture;
      pal = gi->palette;
    }
    bool filtered = image && (image->flags & FILTEREDIMAGE);
    int kind = !image ? kPlain : !pal ? kTextured : filtered ? kPaletteFiltered : kPalette;
    // An opaque frame drawn opaque covers what is under it: no need to blend (the grass).
    int blend = s.blend;
    if (blend == ALPHABLEND && a == 255 && image && image->packed &&
        size_t(frame) < gi->opaque.size() && gi->opaque[size_t(frame)]) {
      blend = SOLIDBLEND;
    }
    BeginBatch(tex, pal, kind, filtered, blend, s);
    // Frame f sits in its cell of the atlas, one pixel in from the cell's padded border; a
    // packed frame's box sits in the image's own atlas (the drawing stays inside the box).
    float u0 = 0, v0 = 0, du = 1, dv = 1;
    if (gi && image->packed) {
      const TImage::TBox& b = image->boxes[size_t(frame)];
      u0 = float(b.ax + 1 - b.x) / gi->texW;
      v0 = float(b.ay + 1 - b.y) / gi->texH;
      du = float(image->width) / gi->texW;
      dv = float(image->height) / gi->texH;
    } else if (gi) {
      int cellW = image->width + 2, cellH = image->height + 2;
      int cx = frame % gi->columns, cy = frame / gi->columns;
      u0 = float(cx * cellW + 1) / gi->texW;
      v0 = float(cy * cellH + 1) / gi->texH;
      du = float(image->width) / gi->texW;
      dv = float(image->height) / gi->texH;
    }
    base = uint32_t(batch_.size());
    batch_.resize(batch_.size() + size_t(count));
    TGLVertex* out = batch_.data() + base;
    for (int i = 0; i < count; ++i) {
      out[i] = {v[i].x, v[i].y, u0 + v[i].u * du, v0 + v[i].v * dv, uint8_t(s.r), uint8_t(s.g),
                uint8_t(s.b), a};
    }
    return true;
  }

  // The vertex alpha of a draw, 0 to 255; the solid mode always draws whole.
  static uint8_t AlphaByte(const TDrawState& s) {
    if (s.blend == SOLIDBLEND) return 255;
    return uint8_t(std::lround(std::clamp(s.alpha, 0.0f, 1.0f) * 255.0f));
  }

  // Draws the batch first when this draw's texture, mode, filter or viewport differ from it.
  void BeginBatch(GLuint tex, GLuint pal, int kind, bool filtered, int blend, const TDrawState& s) {
    if (tex == batchTex_ && pal == batchPal_ && blend == batchBlend_ &&
        filtered == batchFiltered_ && s.vpX == vp_[0] && s.vpY == vp_[1] && s.vpW == vp_[2] &&
        s.vpH == vp_[3] && kind == batchKind_) {
      return;
    }
    Flush();
    batchTex_ = tex;
    batchPal_ = pal;
    batchBlend_ = blend;
    batchFiltered_ = filtered;
    batchKind_ = kind;
    vp_[0] = s.vpX;
    vp_[1] = s.vpY;
    vp_[2] = s.vpW;
    vp_[3] = s.vpH;
  }

  // One quad of a picture kept as blocks, as the blocks it covers that hold something, each
  // mapped to its cell: opaque blocks of an opaque draw without blending, the rest as asked.
  // False when the quad is not the plain corner order the blocks need.
  bool SparseQuad(const TGLImage& gi, const TImage& image, const TVertex* c,
                  const TDrawState& s) {
    if (c[0].u != c[3].u || c[1].u != c[2].u || c[0].v != c[1].v || c[3].v != c[2].v ||
        c[0].u == c[1].u || c[0].v == c[3].v) {
      return false;
    }
    const double W = image.width, H = image.height;
    const double ua = double(c[0].u) * W, ub = double(c[1].u) * W;
    const double va = double(c[0].v) * H, vb = double(c[3].v) * H;
    const double xl = std::min(ua, ub), xr = std::max(ua, ub);
    const double yt = std::min(va, vb), yb = std::max(va, vb);
    // The screen point of frame point x, y; the quad's own edges come out exactly as given.
    auto fraction = [](double x, double a, double b) {
      return x == a ? 0.0 : x == b ? 1.0 : (x - a) / (b - a);
    };
    auto lerp = [](double a, double b, double t) { return a * (1 - t) + b * t; };
    auto at = [&](double x, double y, float& sx, float& sy) {
      double fs = fraction(x, ua, ub), ft = fraction(y, va, vb);
      double topX = lerp(c[0].x, c[1].x, fs), topY = lerp(c[0].y, c[1].y, fs);
      double botX = lerp(c[3].x, c[2].x, fs), botY = lerp(c[3].y, c[2].y, fs);
      sx = float(lerp(topX, botX, ft));
      sy = float(lerp(topY, botY, ft));
    };
    const double clipL = std::max(s.vpX, 0), clipT = std::max(s.vpY, 0);
    const double clipR = std::min(s.vpX + s.vpW, width_), clipB = std::min(s.vpY + s.vpH, height_);
    const uint8_t a = AlphaByte(s);
    const bool opaqueDraw = s.blend == ALPHABLEND && a == 255;
    const int cs = kBlock + 2;
    sparseSolid_.clear();
    sparseBlended_.clear();
    int bx0 = std::max(0, int(std::floor(xl / kBlock))), bx1 = std::min(gi.gridW, int(std::ceil(xr / kBlock)));
    int by0 = std::max(0, int(std::floor(yt / kBlock))), by1 = std::min(gi.gridH, int(std::ceil(yb / kBlock)));
    for (int by = by0; by < by1; ++by) {
      double y0 = std::max(yt, double(by * kBlock)), y1 = std::min(yb, double((by + 1) * kBlock));
      if (y0 >= y1) continue;
      for (int bx = bx0; bx < bx1; ++bx) {
        int cell = gi.cells[size_t(by) * size_t(gi.gridW) + size_t(bx)];
        if (cell < 0) continue;
        double x0 = std::max(xl, double(bx * kBlock)), x1 = std::min(xr, double((bx + 1) * kBlock));
        if (x0 >= x1) continue;
        TVertex q[4];
        at(x0, y0, q[0].x, q[0].y);
        at(x1, y0, q[1].x, q[1].y);
        at(x1, y1, q[2].x, q[2].y);
        at(x0, y1, q[3].x, q[3].y);
        float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
        for (const TVertex& p : q) {
          minX = std::min(minX, p.x);
          maxX = std::max(maxX, p.x);
          minY = std::min(minY, p.y);
          maxY = std::max(maxY, p.y);
        }
        if (maxX <= clipL || minX >= clipR || maxY <= clipT || minY >= clipB) continue;
        // Frame x within the block maps to the cell one pixel in from its border.
        double cx = (cell % gi.columns) * cs + 1 - bx * kBlock;
        double cy = (cell / gi.columns) * cs + 1 - by * kBlock;
        float u0 = float((x0 + cx) / gi.texW), u1 = float((x1 + cx) / gi.texW);
        float v0 = float((y0 + cy) / gi.texH), v1 = float((y1 + cy) / gi.texH);
        q[0].u = q[3].u = u0;
        q[1].u = q[2].u = u1;
        q[0].v = q[1].v = v0;
        q[2].v = q[3].v = v1;
        std::vector<TVertex>& to = opaqueDraw && gi.opaque[size_t(cell)] ? sparseSolid_ : sparseBlended_;
        to.insert(to.end(), q, q + 4);
      }
    }
    const bool filtered = image.flags & FILTEREDIMAGE;
    auto put = [&](const std::vector<TVertex>& quads, int blend, uint8_t alpha) {
      if (quads.empty()) return;
      BeginBatch(gi.texture, 0, kTextured, filtered, blend, s);
      uint32_t base = uint32_t(batch_.size());
      for (const TVertex& p : quads) {
        batch_.push_back({p.x, p.y, p.u, p.v, uint8_t(s.r), uint8_t(s.g), uint8_t(s.b), alpha});
      }
      for (size_t k = 0; k < quads.size() / 4; ++k) {
        uint32_t i = base + uint32_t(k) * 4;
        indices_.insert(indices_.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
      }
    };
    // The blocks do not overlap, so their order does not matter.
    put(sparseSolid_, SOLIDBLEND, 255);
    put(sparseBlended_, s.blend, a);
    return true;
  }

  SDL_GLContext context_ = nullptr;
  int width_ = 0, height_ = 0, hz_ = 60;
  std::string title_;
  struct TProgram {
    GLuint id = 0;
    GLint screen = -1;
  };
  // What a batch samples: nothing, an RGBA texture, or palette indices (nearest or filtered).
  enum { kPlain, kTextured, kPalette, kPaletteFiltered, kKinds };
  // [kind][0 plain, 1 mask, 2 shade]
  TProgram programs_[kKinds * 3];
  int currentProgram_ = -1;
  GLuint vao_ = 0, vbo_ = 0, white_ = 0;
  GLuint ibo_ = 0;
  // Ring buffers: batches are written one after another and the storage is renewed only when
  // it is full, so the driver never waits for a draw still reading an earlier batch.
  size_t vboCap_ = 0, vboUsed_ = 0;   // in vertices
  size_t iboCap_ = 0, iboUsed_ = 0;   // in indices
  std::vector<TGLVertex> batch_;
  std::vector<uint32_t> indices_;
  GLuint batchTex_ = 0, batchPal_ = 0;
  int batchBlend_ = -1;
  int batchKind_ = kPlain;
  bool batchFiltered_ = false;
  std::vector<std::weak_ptr<TGLIndex>> indexTextures_;
  std::vector<TVertex> sparseSolid_, sparseBlended_;   // kept for their storage
  int vp_[4] = {-1, -1, -1, -1};
  int swapInterval_ = -2;
  Uint64 lastFlip_ = 0;
  bool modesRead_ = false;
  std::vector<TGraphicsMode> modes_;
  bool notifyInstalled_ = false;
  // The copy of a shown frame (KeepNextFrame), and whether the next Flip makes one.
  GLuint kept_ = 0;
  int keptW_ = 0, keptH_ = 0;
  bool keepNext_ = false;
  // The backdrop's picture (BeginBackdrop), whether draws go into it, and glClipControl, without
  // which no picture is kept (OpenGL before 4.5 without the extension).
  GLuint backdropTex_ = 0, backdropFbo_ = 0;
  bool toBackdrop_ = false;
  PFNGLCLIPCONTROLPROC clipControl_ = nullptr;
  // Whether the backdrop's picture can stand in for its draws in this window (see SetUpGL and
  // CopyBackdrop).
  bool backdropCopies_ = false;
  // The window may no longer show the last frame flipped (see WindowEvents).
  bool shownLost_ = true;
  bool watching_ = false;
  // The last flip was a repeated frame's (RepeatFrame): paced by the clock.
  bool repeated_ = false;

  // Sleeps, then spins the last fraction of a millisecond, until the performance counter
  // reaches the target.
  static void WaitUntil(Uint64 target) {
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now >= target) return;
    const Uint64 waitMs = (target - now) * 1000 / SDL_GetPerformanceFrequency();
    if (waitMs > 0) SDL_Delay(Uint32(waitMs));
    while (SDL_GetPerformanceCounter() < target) {
    }
  }

  // No sooner than one period at `hz` after the previous flip. Fell behind (a slow frame):
  // pacing starts afresh rather than rushing to catch up.
  void PaceFlip(int hz) {
    const Uint64 period = SDL_GetPerformanceFrequency() / Uint64(hz);
    WaitUntil(lastFlip_ + period);
    lastFlip_ += period;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now - lastFlip_ > period) lastFlip_ = now;
  }

  // A swap that waits for the vertical blank comes back about one refresh period after the
  // previous one. Where the swap interval is ignored (a virtual X server, software GL, vblank
  // switched off, some compositors) it comes back at once, and a menu would redraw as fast as
  // the processor allows: such a flip is held, as the paced flip is, until a period has passed
  // since the previous one. Only a swap well short of a period counts, so the display's
  // rate rounded to whole hertz and a late wake-up never hold a swap that did wait.
  void HoldIfSwapDidNotWait() {
    const Uint64 period = SDL_GetPerformanceFrequency() / Uint64(RefreshRate());
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now - lastFlip_ < period * 3 / 4) {
      WaitUntil(lastFlip_ + period);
      lastFlip_ += period;
    } else {
      lastFlip_ = now;
    }
  }

  // The refresh rate of the display the window is on, or the rate the window was opened with
  // when the display does not tell.
  int RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(gWindow);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
      return mode.refresh_rate;
    }
    return hz_;
  }

  void SetUpGL() {
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    static const char* const kKindDefines[kKinds] = {
        "", "#define TEXTURED\n", "#define PALETTE\n", "#define PALETTE\n#define FILTERED\n"};
    for (int i = 0; i < kKinds * 3; ++i) {
      std::string defines = kKindDefines[i / 3];
      if (i % 3 == 1) defines += "#define MASK\n";
      if (i % 3 == 2) defines += "#define SHADE\n";
      GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader, defines.c_str());
      TProgram& p = programs_[i];
      p.id = glCreateProgram();
      glAttachShader(p.id, vs);
      glAttachShader(p.id, fs);
      glBindAttribLocation(p.id, 0, "aPos");
      glLinkProgram(p.id);
      glDeleteShader(fs);
      glUseProgram(p.id);
      p.screen = glGetUniformLocation(p.id, "uScreen");
      glUniform1i(glGetUniformLocation(p.id, "uTex"), 0);
      glUniform1i(glGetUniformLocation(p.id, "uPalette"), 1);
      glUniform2f(p.screen, float(width_), float(height_));
    }
    glDeleteShader(vs);
    currentProgram_ = -1;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    vboCap_ = vboUsed_ = iboCap_ = iboUsed_ = 0;
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(TGLVertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(TGLVertex),
                          reinterpret_cast<void*>(offsetof(TGLVertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(TGLVertex),
                          reinterpret_cast<void*>(offsetof(TGLVertex, r)));
    uint32_t white = 0xffffffffu;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glViewport(0, 0, width_, height_);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    batchTex_ = batchPal_ = 0;
    batchBlend_ = -1;
    vp_[0] = vp_[1] = vp_[2] = vp_[3] = -1;
    swapInterval_ = -2;
    clipControl_ = nullptr;
    if (HasClipControl()) {
      clipControl_ =
          reinterpret_cast<PFNGLCLIPCONTROLPROC>(SDL_GL_GetProcAddress("glClipControl"));
    }
    // A window with samples per pixel (a driver setting can force them) smooths the edges it
    // draws, which the single-sampled picture of a backdrop would not: its frames are drawn
    // whole, and a blit into it may be refused besides.
    GLint sampleBuffers = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
    backdropCopies_ = sampleBuffers == 0;
  }

  static bool HasClipControl() {
    GLint major = 0, minor = 0, count = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major > 4 || (major == 4 && minor >= 5)) return true;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
      const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)));
      if (name && std::strcmp(name, "GL_ARB_clip_control") == 0) return true;
    }
    return false;
  }

  void ApplyViewport(const TDrawState& s) {
    int x = std::max(s.vpX, 0), y = std::max(s.vpY, 0);
    int r = std::min(s.vpX + s.vpW, width_), b = std::min(s.vpY + s.vpH, height_);
    // The backdrop's rows run from the top, the window's from the bottom.
    glScissor(x, toBackdrop_ ? y : height_ - b, std::max(r - x, 0), std::max(b - y, 0));
  }

  void Flush() {
    if (batch_.empty() || indices_.empty()) {
      batch_.clear();
      return;
    }
    TDrawState vp;
    vp.vpX = vp_[0];
    vp.vpY = vp_[1];
    vp.vpW = vp_[2];
    vp.vpH = vp_[3];
    ApplyViewport(vp);
    glBindTexture(GL_TEXTURE_2D, batchTex_);
    if (batchKind_ == kPalette || batchKind_ == kPaletteFiltered) {
      // Indices are read texel by texel; the program does any filtering.
      glActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D, batchPal_);
      glActiveTexture(GL_TEXTURE0);
    } else {
      GLint filter = batchFiltered_ ? GL_LINEAR : GL_NEAREST;
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    int program = batchKind_ * 3 +
                  (batchBlend_ == MASKBLEND ? 1 : batchBlend_ == SHADEBLEND ? 2 : 0);
    if (program != currentProgram_) {
      glUseProgram(programs_[program].id);
      currentProgram_ = program;
    }
    switch (batchBlend_) {
      case MASKBLEND:
      case SOLIDBLEND:
        glDisable(GL_BLEND);
        break;
      case LIGHTBLEND:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
      case SHADEBLEND:
        glEnable(GL_BLEND);
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        break;
      default:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
    size_t nv = batch_.size(), ni = indices_.size();
    if (vboUsed_ + nv > vboCap_) {
      vboCap_ = std::max(vboCap_, std::max(nv, size_t(1) << 18));
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vboCap_ * sizeof(TGLVertex)), nullptr,
                   GL_STREAM_DRAW);
      vboUsed_ = 0;
    }
    if (iboUsed_ + ni > iboCap_) {
      iboCap_ = std::max(iboCap_, std::max(ni, size_t(1) << 19));
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(iboCap_ * sizeof(uint32_t)), nullptr,
                   GL_STREAM_DRAW);
      iboUsed_ = 0;
    }
    const GLbitfield access = GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT |
                              GL_MAP_INVALIDATE_RANGE_BIT;
    if (void* dst = glMapBufferRange(GL_ARRAY_BUFFER, GLintptr(vboUsed_ * sizeof(TGLVertex)),
                                     GLsizeiptr(nv * sizeof(TGLVertex)), access)) {
      std::memcpy(dst, batch_.data(), nv * sizeof(TGLVertex));
      glUnmapBuffer(GL_ARRAY_BUFFER);
    }
    if (void* dst = glMapBufferRange(GL_ELEMENT_ARRAY_BUFFER, GLintptr(iboUsed_ * sizeof(uint32_t)),
                                     GLsizeiptr(ni * sizeof(uint32_t)), access)) {
      std::memcpy(dst, indices_.data(), ni * sizeof(uint32_t));
      glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
    }
    glDrawElementsBaseVertex(GL_TRIANGLES, GLsizei(ni), GL_UNSIGNED_INT,
                             reinterpret_cast<void*>(iboUsed_ * sizeof(uint32_t)),
                             GLint(vboUsed_));
    vboUsed_ += nv;
    iboUsed_ += ni;
    batch_.clear();
    indices_.clear();
  }

  // A new texture, bound, clamped at its edges and of one level: a driver that sees the default
  // mipmapped filter may otherwise set aside room for a whole chain of smaller levels.
  static GLuint NewTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    ++gUploads.textures;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    return texture;
  }

  // The image's texture, made or brought up to date with its frames' pixels; blocks of a
  // large picture only where the caller can draw them (sparseOk).
  const TGLImage* Texture(const TImage& image, bool sparseOk) {
    if (image.packed) return AtlasTexture(image);
    auto* gi = static_cast<TGLImage*>(image.backendData.get());
    const bool current = gi && gi->generation == gContextGeneration;
    if (current && gi->revision == image.revision && !(gi->sparse && !sparseOk) &&
        (gi->sparse || gi->uploaded.size() == image.frames.size())) {
      return gi;
    }
    // A picture loaded for drawing is decoded for its upload only and let go again after it:
    // the texture is all that draws it.
    TImage& pictured = const_cast<TImage&>(image);
    std::shared_ptr<TImage::TPending> pending = pictured.pending;
    if (pending) RealizeImage(pictured);
    const bool noSparse = !sparseOk || (current && gi->noSparse);
    const TGLImage* result = nullptr;
    if (!noSparse && image.frames.size() == 1 && !(image.flags & DYNAMICIMAGE) &&
        int64_t(image.width) * image.height >= kSparseArea) {
      result = SparseTexture(image);
    }
    if (!result) result = WholeTexture(image, noSparse);
    if (pending && !pictured.frames.empty()) {
      pictured.frames[0] = nullptr;
      pictured.pending = std::move(pending);
    }
    return result;
  }

  const TGLImage* WholeTexture(const TImage& image, bool noSparse) {
    auto* gi = static_cast<TGLImage*>(image.backendData.get());
    int frames = int(image.frames.size());
    if (!gi || gi->generation != gContextGeneration || gi->sparse ||
        int(gi->uploaded.size()) != frames) {
      auto fresh = std::make_shared<TGLImage>();
      fresh->generation = gContextGeneration;
      fresh->noSparse = noSparse;
      GLint maxSize = 4096;
      glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
      int cellW = image.width + 2, cellH = image.height + 2;
      int columns = std::max(1, std::min(frames, int(std::ceil(std::sqrt(double(frames))))));
      columns = std::max(1, std::min(columns, maxSize / std::max(cellW, 1)));
      int rows = (frames + columns - 1) / columns;
      if (cellW * columns > maxSize || cellH * rows > maxSize) return nullptr;
      fresh->columns = columns;
      fresh->texW = cellW * columns;
      fresh->texH = cellH * rows;
      fresh->uploaded.assign(size_t(frames), -1);
      fresh->texture = NewTexture();
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, fresh->texW, fresh->texH, 0, GL_BGRA,
                   GL_UNSIGNED_BYTE, nullptr);
      // The batch may hold this texture's old name; it is a different texture now.
      Flush();
      batchTex_ = 0;
      image.backendData = fresh;
      gi = fresh.get();
    }
    gi->noSparse = gi->noSparse || noSparse;
    if (gi->revision == image.revision) return gi;
    gi->revision = image.revision;
    for (int f = 0; f < frames; ++f) {
      if (gi->uploaded[size_t(f)] == image.version[size_t(f)] || !image.frames[size_t(f)]) continue;
      if (batchTex_ == gi->texture) Flush();
      Upload(*gi, image, f);
      gi->uploaded[size_t(f)] = image.version[size_t(f)];
    }
    return gi;
  }

  // A one-frame picture as blocks (see TGLImage), when some block is empty or opaque and the
  // cells fit a texture; null otherwise.
  const TGLImage* SparseTexture(const TImage& image) {
    if (!image.frames[0]) return nullptr;
    const TPixmap& p = *image.frames[0];
    const int W = p.width, H = p.height;
    if (W != image.width || H != image.height || W <= 0 || H <= 0) return nullptr;
    const int gw = (W + kBlock - 1) / kBlock, gh = (H + kBlock - 1) / kBlock;
    // What each block's cell holds: its pixels and a one-pixel ring (the filter reads that far).
    std::vector<int32_t> cells(size_t(gw) * size_t(gh), -1);
    std::vector<uint8_t> opaque;
    int used = 0, empty = 0, solid = 0;
    for (int by = 0; by < gh; ++by) {
      for (int bx = 0; bx < gw; ++bx) {
        int x0 = std::max(bx * kBlock - 1, 0), x1 = std::min((bx + 1) * kBlock + 1, W);
        int y0 = std::max(by * kBlock - 1, 0), y1 = std::min((by + 1) * kBlock + 1, H);
        bool any = false, all = true;
        for (int y = y0; y < y1; ++y) {
          const uint32_t* row = &p.pixels[size_t(y) * size_t(W)];
          for (int x = x0; x < x1; ++x) {
            uint32_t alpha = row[x] >> 24;
            any = any || alpha != 0;
            all = all && alpha == 255;
          }
        }
        if (!any) {
          ++empty;
          continue;
        }
        solid += all;
        cells[size_t(by) * size_t(gw) + size_t(bx)] = used++;
        opaque.push_back(all ? 1 : 0);
      }
    }
    if (used == 0 || (empty == 0 && solid == 0)) return nullptr;
    GLint maxSize = 4096;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    const int cs = kBlock + 2;
    int columns = std::max(1, std::min(int(std::ceil(std::sqrt(double(used)))), maxSize / cs));
    int rows = (used + columns - 1) / columns;
    if (rows * cs > maxSize) return nullptr;
    auto fresh = std::make_shared<TGLImage>();
    fresh->generation = gContextGeneration;
    fresh->sparse = true;
    fresh->gridW = gw;
    fresh->gridH = gh;
    fresh->columns = columns;
    fresh->texW = columns * cs;
    fresh->texH = rows * cs;
    fresh->revision = image.revision;
    Flush();
    batchTex_ = 0;
    fresh->texture = NewTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, fresh->texW, fresh->texH, 0, GL_BGRA,
                 GL_UNSIGNED_BYTE, nullptr);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    std::vector<uint32_t> cell(size_t(cs) * cs);
    for (int by = 0; by < gh; ++by) {
      for (int bx = 0; bx < gw; ++bx) {
        int k = cells[size_t(by) * size_t(gw) + size_t(bx)];
        if (k < 0) continue;
        // Pixels beyond the picture's edge repeat it, as the whole picture's border does.
        for (int y = 0; y < cs; ++y) {
          int sy = std::clamp(by * kBlock - 1 + y, 0, H - 1);
          for (int x = 0; x < cs; ++x) {
            int sx = std::clamp(bx * kBlock - 1 + x, 0, W - 1);
            cell[size_t(y) * cs + size_t(x)] = p.pixels[size_t(sy) * size_t(W) + size_t(sx)];
          }
        }
        gUploads.bytes += int64_t(cs * cs * 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, (k % columns) * cs, (k / columns) * cs, cs, cs, GL_BGRA,
                        GL_UNSIGNED_BYTE, cell.data());
      }
    }
    glBindTexture(GL_TEXTURE_2D, batchTex_);
    fresh->cells = std::move(cells);
    fresh->opaque = std::move(opaque);
    image.backendData = fresh;
    return fresh.get();
  }

  // A packed image's texture: its atlas as it is, uploaded whole when the image changed; for a
  // paletted atlas the shared index texture and the image's own palette.
  const TGLImage* AtlasTexture(const TImage& image) {
    if (!image.atlas) return nullptr;
    auto* gi = static_cast<TGLImage*>(image.backendData.get());
    const TAtlas& a = *image.atlas;
    const bool paletted = a.Paletted();
    if (!gi || gi->generation != gContextGeneration || gi->texW != a.width || gi->texH != a.height ||
        gi->columns != -1 || (gi->palette != 0) != paletted) {
      GLint maxSize = 4096;
      glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
      if (a.width > maxSize || a.height > maxSize) return nullptr;
      auto fresh = std::make_shared<TGLImage>();
      fresh->generation = gContextGeneration;
      fresh->columns = -1;   // marks an atlas texture
      fresh->texW = a.width;
      fresh->texH = a.height;
      if (paletted) {
        fresh->palette = NewTexture();
      } else {
        fresh->texture = NewTexture();
      }
      Flush();
      batchTex_ = batchPal_ = 0;
      image.backendData = fresh;
      gi = fresh.get();
    }
    if (gi->revision == image.revision && (!paletted || (gi->index && gi->index->bytes == a.index)))
      return gi;
    if (batchTex_ == gi->texture || (gi->palette && batchPal_ == gi->palette)) Flush();
    gi->revision = image.revision;
    // Which frames' boxes, with the border the filter reads, are opaque throughout.
    gi->opaque.assign(image.boxes.size(), 0);
    for (size_t f = 0; f < image.boxes.size(); ++f) {
      const TImage::TBox& b = image.boxes[f];
      if (b.w <= 0 || b.h <= 0 || b.ax + b.w + 2 > a.width || b.ay + b.h + 2 > a.height) continue;
      bool all = true;
      for (int y = b.ay; y < b.ay + b.h + 2 && all; ++y)
        for (int x = b.ax; x < b.ax + b.w + 2 && all; ++x) all = (a.At(x, y) >> 24) == 255;
      gi->opaque[f] = all;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (paletted) {
      gi->index = IndexTexture(a);
      gi->texture = gi->index->texture;
      std::vector<uint32_t> colours(256, 0);
      std::copy_n(a.palette.begin(), std::min<size_t>(a.palette.size(), 256), colours.begin());
      glBindTexture(GL_TEXTURE_2D, gi->palette);
      gUploads.bytes += int64_t(256 * 4);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                   colours.data());
    } else {
      glBindTexture(GL_TEXTURE_2D, gi->texture);
      gUploads.bytes += int64_t(a.width * a.height * 4);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, a.width, a.height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                   a.pixels.data());
    }
    glBindTexture(GL_TEXTURE_2D, batchTex_);
    return gi;
  }

  // The index texture of a paletted atlas's bytes, made on first need and shared while any
  // image uses it.
  std::shared_ptr<TGLIndex> IndexTexture(const TAtlas& a) {
    std::erase_if(indexTextures_, [](const std::weak_ptr<TGLIndex>& w) { return w.expired(); });
    for (const std::weak_ptr<TGLIndex>& w : indexTextures_) {
      std::shared_ptr<TGLIndex> t = w.lock();
      if (t->bytes == a.index && t->generation == gContextGeneration && t->width == a.width &&
          t->height == a.height) {
        return t;
      }
    }
    Flush();
    batchTex_ = batchPal_ = 0;
    auto t = std::make_shared<TGLIndex>();
    t->generation = gContextGeneration;
    t->width = a.width;
    t->height = a.height;
    t->bytes = a.index;
    t->texture = NewTexture();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gUploads.bytes += int64_t(a.width * a.height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, a.width, a.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 a.index->data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    indexTextures_.push_back(t);
    return t;
  }

  // One frame into its cell, with its edge pixels repeated into the one-pixel border so
  // filtering never blends in a neighbouring frame.
  void Upload(const TGLImage& gi, const TImage& image, int frame) {
    const TPixmap& p = *image.frames[size_t(frame)];
    if (p.width <= 0 || p.height <= 0) return;
    int w = image.width, h = image.height;
    int cw = w + 2, ch = h + 2;
    std::vector<uint32_t> cell(size_t(cw) * ch);
    for (int y = 0; y < ch; ++y) {
      int sy = std::clamp(y - 1, 0, std::min(h, p.height) - 1);
      for (int x = 0; x < cw; ++x) {
        int sx = std::clamp(x - 1, 0, std::min(w, p.width) - 1);
        cell[size_t(y) * cw + x] = p.Pixel(sx, sy);
      }
    }
    int cx = frame % gi.columns, cy = frame / gi.columns;
    glBindTexture(GL_TEXTURE_2D, gi.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gUploads.bytes += int64_t(cw * ch * 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, cx * cw, cy * ch, cw, ch, GL_BGRA, GL_UNSIGNED_BYTE,
                    cell.data());
    glBindTexture(GL_TEXTURE_2D, batchTex_);
  }
};

}  // namespace

TUploadCounts GLUploadCounts() { return gUploads; }

void SetWindowSamplesForTests(int samples) { gAskedSamples = samples; }

std::unique_ptr<TGraphicsBackend> MakeGLBackend() { return std::make_unique<TGLBackend>(); }

SDL_Window* CurrentSDLWindow() { return gWindow; }
