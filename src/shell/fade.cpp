// The blocking fades: a picture fading in from black or out to black over a burst of stars,
// paced only by the buffer flip.
#include "assets/assets.h"
#include "assets/sound_catalogue.h"
#include "core/bitmap_fonts.h"
#include "core/drawing.h"
#include "core/screen.h"
#include "menus/options_store.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "shell/shell.h"
#include "shell/shell_internal.h"

namespace {

int Tint(double level, int channel) { return static_cast<int>(channel * level); }

void FadePass(float level, const ImagePtr& image, const std::string& text) {
  const int w2 = gScreenW / 2;
  const int h2 = gScreenH / 2;
  const double l = level;
  Cls();
  for (int i = 255; i >= 40; i -= 40) {
    SetColor(Tint(l, 255), Tint(l, 255), Tint(l, i));
    DrawImageRect(imgStar, static_cast<float>(w2 - 8 * i), static_cast<float>(h2 - 8 * i),
                  static_cast<float>(16 * i), static_cast<float>(16 * i), 0);
  }
  SetColor(Tint(l, 255), Tint(l, 255), Tint(l, 255));
  DrawImage(image, static_cast<float>(w2), static_cast<float>(h2), 0);
  if (!text.empty()) DrawMyText(text, 0, 0, 1, 1, 1.0f, 1.0f, "FFFFFF", fnt_Large);
  Flip(-1);
  // A fade acts on no key or click, but closing the window ends the program at once.
  EndOnCloseRequest();
}

void LowerMusic(float& music, float step) {
  if (music <= 0) return;
  music = static_cast<float>(static_cast<double>(music) - step);
  if (music < 0) music = 0;
  SetChannelVolume(chn_Music, music);
}

}  // namespace

int DoFade(int direction, const ImagePtr& image, int waitMs, int fadeMusic, const std::string& text) {
  if (direction != 0 && direction != 1) return 0;
  float music = static_cast<float>(static_cast<double>(TScreen_Options::vol_Music) / 100);
  const int start = MilliSecs();
  if (direction == 1) {
    for (float level = 0; level <= 1; level = static_cast<float>(static_cast<double>(level) + 0.006f)) {
      FadePass(level, image, text);
      if (fadeMusic != 0) LowerMusic(music, 0.005f);
    }
  } else {
    for (float level = 1; level >= 0; level = static_cast<float>(static_cast<double>(level) - 0.02f)) {
      FadePass(level, image, text);
      if (waitMs > 0) {
        // Only the first pass holds; the wait is on the clock alone, drawing nothing.
        while (!(ClockDiff(MilliSecs(), start) > waitMs)) {
          Delay(1);
          EndOnCloseRequest();
        }
        waitMs = 0;
      }
      if (fadeMusic != 0) LowerMusic(music, 0.02f);
    }
  }
  return 0;
}
