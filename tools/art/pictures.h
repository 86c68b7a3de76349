// The pictures the generator paints. Each returns a canvas at its final size.
#pragma once
#include <string>

#include "canvas.h"

namespace art {

using namespace draw;

// Fonts the logotype and captions are set in (Debian's DejaVu family).
extern std::string gFontBold;
extern std::string gFontCondensedBold;

// A night match under floodlights; darken < 1 dims it for text over it.
Canvas RenderStadium(int w, int h, float darken);
Canvas Title(int w, int h);
Canvas SplashFront();
Canvas SplashBack();
Canvas MenuBackground();
Canvas Congratulations();
Canvas TournamentLogo();
Canvas HelpBackdrop();
Canvas StarBurst();
Canvas JoypadDirections();
// The options screen's device buttons.
Canvas KeyboardPicture();
Canvas JoypadPicture();
Canvas Card(bool red);
Canvas SecondYellow();

// A match ball, shaded, painted into c with its centre and radius in c's pixels.
void PaintBall(Canvas& c, float cx, float cy, float r, float spin);
// A gold cup filling the box (x, y, w, h) of c.
void PaintTrophy(Canvas& c, float x, float y, float w, float h);

}  // namespace art
