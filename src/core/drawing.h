// Drawing helpers shared by the screens and the match: the whole drawing state in one call,
// aligned bitmap-font text, tiling at the current scale, resizing, a blurred screen grab and
// GUI slider and progress-bar set-up.
#pragma once
#include <string>

#include "platform/bitmapfont.h"
#include "platform/image.h"

class TSlider;
class TProgressBar;

// Colour text, scale on both axes, alpha, rotation and blend mode; ("FFFFFF", 1, 1, 0, 3)
// restores the default state.
void ResetDrawing(const std::string& colour, float scale, float alpha, float rotation, int blend);

// One line of bitmap-font text. A null font means fnt_Medium (nothing happens when that is null
// too); x + y = 0 means the window's centre. Alignment per axis: 0 start, 1 centre, 2 end
// (halves in whole pixels before scaling). Leaves the default drawing state behind.
void DrawMyText(const std::string& text, float x, float y, int alignX, int alignY, float scale,
                float alpha, const std::string& colour, const BitmapFontPtr& font);

// Covers the current viewport with copies of the frame at the current scale, on the grid
// through x, y shifted by the origin; the origin is restored afterwards.
void TileImage2(const ImagePtr& image, float x, float y, int frame);

// A resampled copy of frame 0 as a new image with its handle at 0,0; null for a null image.
ImagePtr ResizeImage(const ImagePtr& image, int width, int height);

// Draws shifted, faded copies of the back buffer over itself and returns the blurred picture.
// The two images it uses are made on the first call and reused by every later one.
ImagePtr GrabScreenBlurred(float radius, float strength);
void ResetBlurImagesForTests();

// Range, step and value, then drops every queued GUI event so a slider set from the program
// never looks like a move by the player.
void SetUpSlider(TSlider* slider, int minimum, int maximum, int value, int increment);
// Red through orange to yellow up to 90, green above.
void SetProgressColour(TProgressBar* bar);
