// The seam between the drawing front end (graphics.cpp: state, transforms, recording) and a
// drawing backend (headless or SDL2 + OpenGL). Only src/platform/ includes this.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"

struct TDrawState {
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  float sx = 1, sy = 1;
  float rotation = 0;
  int blend = ALPHABLEND;
  float originX = 0, originY = 0;
  int vpX = 0, vpY = 0, vpW = 0, vpH = 0;
  float handleX = 0, handleY = 0;
  int clsR = 0, clsG = 0, clsB = 0;
  bool operator==(const TDrawState&) const = default;
};

// One corner of a triangle: window pixels and texture coordinates (0..1 over the frame).
struct TVertex {
  float x, y, u, v;
};

class TGraphicsBackend {
 public:
  virtual ~TGraphicsBackend() = default;
  virtual bool Open(int width, int height, int depth, int hz, int flags) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  virtual std::vector<TGraphicsMode> Modes() = 0;
  virtual void Clear(const TDrawState& state) = 0;
  virtual void Flip(int sync) = 0;
  // Triangles (three vertices each) of one frame of an image, or untextured when image is null,
  // in the state's colour, alpha, blend mode and viewport.
  virtual void DrawTriangles(const TImage* image, int frame, const TVertex* vertices, int count,
                             const TDrawState& state) = 0;
  // Quads of four corners each, in order round the quad; otherwise as DrawTriangles.
  virtual void DrawQuads(const TImage* image, int frame, const TVertex* vertices, int quads,
                         const TDrawState& state) = 0;
  virtual PixmapPtr Grab(int x, int y, int w, int h) = 0;
  // The next Flip keeps a copy of the frame it shows; GrabShown reads the latest such copy
  // (null when none was kept since the window opened).
  virtual void KeepNextFrame() = 0;
  virtual PixmapPtr GrabShown(int x, int y, int w, int h) = 0;
  // The backdrop: a picture of the whole window kept from frame to frame. BeginBackdrop sends
  // the draws that follow into it instead of the window (false: the backend keeps none, so they
  // go to the window); EndBackdrop ends that and copies the picture to the window (false when
  // the copy failed: the window does not show the draws, and no picture is kept). ShowBackdrop
  // copies the kept picture to the window again (false when none is kept, as after the window
  // was replaced, or the copy failed); DropBackdrop lets it go.
  virtual bool BeginBackdrop() = 0;
  virtual bool EndBackdrop() = 0;
  virtual bool ShowBackdrop() = 0;
  virtual void DropBackdrop() = 0;
  // In place of Flip, for a frame the same as the one on screen: leaves that one shown and
  // waits as the flip would have. False when it cannot stand for the frame (nothing shown yet,
  // the window exposed, moved or resized since, or the frame is to be kept): draw and Flip.
  virtual bool RepeatFrame(int sync) = 0;
};

// What the real backend has uploaded so far (textures made and the bytes sent), for the window
// bench's account of slow frames.
struct TUploadCounts {
  int textures = 0;
  int64_t bytes = 0;
};
TUploadCounts GLUploadCounts();
// Tests: the samples per pixel the real backend asks for the windows it opens from now on (0,
// as the game asks: none); the driver may give others.
void SetWindowSamplesForTests(int samples);

// What became of the frames held for a backdrop (BeginBackdrop in graphics.h) since the program
// started, for the tests and benches of a real window.
struct THeldFrameCounts {
  int repeated = 0;   // the same as the frame shown: not drawn, that one left up
  int copied = 0;     // the backdrop copied from its kept picture, the rest drawn
  int pictured = 0;   // the backdrop drawn into a new kept picture and copied, the rest drawn
  int drawn = 0;      // all of it drawn to the window
};
THeldFrameCounts HeldFrameCounts();
// Called (image.cpp) before an image's pixels change: a held frame that draws the image is drawn
// at once, with the pixels it was drawn with, as a frame drawn straight would be.
void ImagePixelsChanging(const TImage& image);

// The real backend (graphics_gl.cpp); null when it cannot be made.
std::unique_ptr<TGraphicsBackend> MakeGLBackend();
// Called by the real backend when SDL is up, so PollSystem reads its events (input_sdl.cpp).
void PumpSDLEvents();
// SDL's video (video_sdl.cpp). StartSDLVideo starts it once, false when SDL cannot; it ends
// the program when SDL reaches no display (see RequireDisplay).
bool StartSDLVideo();
bool SDLVideoStarted();
// The notice's blocking dialog over the real backend's window; a terminate signal ends the
// game and the dialog while it shows.
void ShowNoticeDialog(const std::string& text, bool serious);
// SDL's event part is running (it is whenever video or joypads are).
bool SDLEventsStarted();
// The real backend's window, null when none is open.
struct SDL_Window;
SDL_Window* CurrentSDLWindow();
// Joypads and events start with the video subsystem (input_sdl.cpp).
void StartSDLInput();
