// The graphics window and the 2D drawing state. Two backends sit behind these calls: the real
// one (SDL2 window, batched OpenGL) and the headless one (no window; every draw call is
// recorded so tests can assert it). UseHeadlessGraphics() picks the headless one; the
// environment variable CORVANE_HEADLESS=1 does the same at start.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.h"

enum BlendMode { MASKBLEND = 1, SOLIDBLEND = 2, ALPHABLEND = 3, LIGHTBLEND = 4, SHADEBLEND = 5 };

struct TGraphicsMode {
  int width = 0;
  int height = 0;
  int depth = 0;
  int hz = 0;
};

void UseHeadlessGraphics(bool on = true);
bool HeadlessGraphics();
// With the real backend: starts the display now, and ends the program with status 1 and a
// message on standard error naming DISPLAY and WAYLAND_DISPLAY when SDL reaches none and
// could only draw off-screen, unless SDL_VIDEODRIVER asked for such a driver. Headless:
// nothing.
void RequireDisplay();

// Selects the drawing driver and the flags of the windows opened after it; there is one
// driver (OpenGL) and its windows are always double-buffered without alpha, depth or stencil
// buffers, so this only records the choice.
constexpr int OpenGL2DDriver = 1;
constexpr int GRAPHICS_BACKBUFFER = 2;
void SetGraphicsDriver(int driver, int flags = GRAPHICS_BACKBUFFER);

// Opens a window (depth 0) or the full screen (depth > 0) at the size, replacing any window
// that is open. False when the display refuses it.
bool Graphics(int width, int height, int depth = 0, int hz = 60, int flags = 0);
void EndGraphics();
bool GraphicsOpen();
int GraphicsWidth();
int GraphicsHeight();
std::vector<TGraphicsMode> GraphicsModes();
// Tests: the display modes the headless backend reports.
void SetHeadlessGraphicsModes(const std::vector<TGraphicsMode>& modes);

void Cls();
void SetClsColor(int r, int g, int b);
// sync: 1 waits for the vertical blank, 0 does not, -1 is paced to the display's refresh rate.
void Flip(int sync = -1);

void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(float alpha);      // held within 0..1
float GetAlpha();
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);
void SetRotation(float degrees);
float GetRotation();
void SetBlend(int blend);
int GetBlend();
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);
void SetViewport(int x, int y, int w, int h);
void GetViewport(int& x, int& y, int& w, int& h);
void SetHandle(float x, float y);   // the handle of rectangles and lines
void GetHandle(float& x, float& y);
// Tests: the default drawing state again (viewport: the open window) and no recorded calls.
void ResetDrawingStateForTests();

void DrawImage(const ImagePtr& image, float x, float y, int frame = 0);
// The image stretched to w x h.
void DrawImageRect(const ImagePtr& image, float x, float y, float w, float h, int frame = 0);
// Part of the image (sx, sy, sw, sh in image pixels) stretched to w x h.
void DrawSubImageRect(const ImagePtr& image, float x, float y, float w, float h, float sx, float sy,
                      float sw, float sh, int frame = 0);
void DrawRect(float x, float y, float w, float h);
void DrawLine(float x1, float y1, float x2, float y2, int drawLastPixel = 1);
void DrawOval(float x, float y, float w, float h);
// The image repeated over the whole viewport, offset by x,y.
void TileImage(const ImagePtr& image, float x = 0, float y = 0, int frame = 0);

// The back buffer's pixels (what the next Flip would show); headless: the clear colour.
PixmapPtr GrabPixmap(int x, int y, int w, int h);
// After a Flip the back buffer's contents are undefined, so a picture of what is on screen is
// kept on request: KeepShownFrame makes the next Flip copy the frame it shows (inside the GPU,
// nothing read back), and GrabShownPixmap reads the latest copy (headless: the clear colour of
// that frame). Null when no frame was kept since the window opened.
void KeepShownFrame();
PixmapPtr GrabShownPixmap(int x, int y, int w, int h);

// Menus draw much the same picture frame after frame, and without a graphics card every pixel
// of it costs. BeginBackdrop, called first thing in a frame (before its Cls), holds the frame's
// drawing back until its Flip; the draws up to EndBackdrop are its backdrop (the background
// pictures and the screen's gadgets), the rest its foreground. At the Flip the frame is compared
// with the one shown before it, draw by draw (corners, state, images and their pixels' revision):
// when all of it repeats, nothing is drawn and the Flip leaves the shown picture up, waiting as
// a flip would; when only the backdrop repeats, a picture kept of it is copied to the window
// instead of drawing it again. The picture on screen is the same either way. Reading the back
// buffer (GrabPixmap, GrabImage), or changing the pixels of an image the frame has drawn, draws
// a held frame at once. Headless, nothing changes: the draws are recorded as ever.
void BeginBackdrop();
void EndBackdrop();


// Window state. AppTerminate stays true from a close request until another window opens.
bool AppTerminate();    // the window was asked to close
bool AppSuspended();    // the application lost the focus or is minimised

// ---- headless recording ----
// The kind of a recorded draw call.
enum class DrawOp { Image, ImageRect, SubImageRect, Rect, Line, Oval, Tile, Cls, Flip };
// "image", "imagerect", "subimagerect", "rect", "line", "oval", "tile", "cls", "flip".
const char* DrawOpName(DrawOp op);
// Tests may name the kind by its text.
bool operator==(DrawOp op, std::string_view name);

// Every draw call made while headless and recording, with the state it was made in. Recording
// is off until a test asks for it (the shared test main does), so a long headless run keeps
// nothing; a recording run keeps only its most recent calls (the oldest half goes once 200,000
// are held).
struct TDrawCall {
  DrawOp op = DrawOp::Image;
  const TImage* image = nullptr;
  int frame = 0;         // Flip: the sync argument
  float x = 0, y = 0, w = 0, h = 0;
  float x2 = 0, y2 = 0;  // Line: the far end; SubImageRect: the source corner
  float srcW = 0, srcH = 0;   // SubImageRect: the source size
  int r = 255, g = 255, b = 255;
  float alpha = 1, sx = 1, sy = 1, rotation = 0;
  int blend = ALPHABLEND;
  float originX = 0, originY = 0;
  float handleX = 0, handleY = 0;
  int vpX = 0, vpY = 0, vpW = 0, vpH = 0;
};
void SetDrawRecording(bool on);
const std::vector<TDrawCall>& RecordedDrawCalls();
void ClearRecordedDrawCalls();

// A digest of the draws of one frame (from one Flip to the next), kept while headless whether
// or not calls are recorded, so a test can compare frames without keeping them. The image is
// taken by its size and frame count, not its address, so two runs give the same digest.
struct TFrameDigest {
  uint64_t hash = 0;
  int draws = 0;
  bool operator==(const TFrameDigest&) const = default;
};
// The draws since the last Flip.
TFrameDigest CurrentFrameDigest();
// The frame that the last Flip ended; empty before the first Flip.
TFrameDigest LastFrameDigest();
