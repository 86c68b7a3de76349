// The scoreboard over a match frame: clock, flags, scores and names; control hints that fade in
// at the quiet moments; the prompt to skip on; and the record of a penalty shoot-out.
#include "match/scoreboard.h"

#include <string>

#include "core/drawing.h"
#include "core/screen_message.h"
#include "match/engine_match.h"
#include "menus/options_store.h"
#include "platform/graphics.h"
#include "platform/language.h"
#include "platform/text.h"
#include "startup/globals.h"
#include "team/club.h"

namespace scoreboard {
float hintalpha = 0;
void ResetForTests() { hintalpha = 0; }
}  // namespace scoreboard

namespace {

using TEngine = TEngine_Match;

void Text(const std::string& text, float x, float y, int alignX, int alignY, float scale,
          float alpha, const char* colour = "FFFFFF") {
  DrawMyText(text, x, y, alignX, alignY, scale, alpha, colour, fnt_Medium);
}

void DrawFlags(float y1, float y2) {
  SetScale(0.3f, 0.3f);
  if (TEngine::club1) DrawImage(TEngine::club1->imgFlag, 30, y1, 0);
  if (TEngine::club2) DrawImage(TEngine::club2->imgFlag, 30, y2, 0);
  SetScale(1, 1);
}

void DrawTopLeft() {
  const std::string minutes = GetLocaleText("tla_minutes", "");
  Text(std::to_string(TEngine::matchmin) + " " + minutes, static_cast<float>(gScreenW / 2), 35, 1,
       1, 1.0f, 1.0f);
  DrawFlags(20, 50);
  Text(std::to_string(TEngine::scoreteam1), 70, 20, 1, 1, 0.5f, 1.0f);
  Text(std::to_string(TEngine::scoreteam2), 70, 50, 1, 1, 0.5f, 1.0f);
  if (TEngine::club1) Text(TEngine::club1->name, 85, 20, 0, 1, 0.5f, 1.0f);
  if (TEngine::club2) Text(TEngine::club2->name, 85, 50, 0, 1, 0.5f, 1.0f);
}

bool Quiet(int state) {
  return state == kStateTunnel || state == kStateCentre || state == kStateGoal ||
         state == kStateMatchOver;
}

// Once at the top the value falls a step and climbs back, so it stays within a step of 1.
void StepHintAlpha() {
  float& alpha = scoreboard::hintalpha;
  if (Quiet(TEngine::state) && alpha < 1)
    alpha = static_cast<float>(alpha + 0.025);
  else if (alpha > 0)
    alpha = static_cast<float>(alpha - 0.025);
}

// The first human's binding for his device; a device number the options file should not hold
// reads as the keyboard.
std::string Label(const int* bindings) {
  const int device = TScreen_Options::j_Control[0] == 1 ? 1 : 0;
  return TScreen_Options::GetButtonLabel(bindings[device], 0);
}

void DrawHints() {
  const float alpha = scoreboard::hintalpha;
  if (!(alpha > 0)) return;
  Text(GetLocaleText("Pause", "") + ": " + Label(TScreen_Options::j_Pause), 10, 80, 0, 1, 0.5f,
       alpha);
  Text(GetLocaleText("Replay", "") + ": " + Label(TScreen_Options::j_Replay), 10, 100, 0, 1, 0.5f,
       alpha);
  Text(GetLocaleText("Zoom", "") + ": + -", 10, 120, 0, 1, 0.5f, alpha);
}

void DrawSkipPrompt() {
  const int state = TEngine::state;
  if ((state != kStateTunnel && state != kStateMatchOver) || TScreenMessage::Count() != 0) return;
  Text(GetLocaleText("CMESSAGE_SKIPTOCONTINUE", ""), 0, 0, 1, 1, 1.0f, scoreboard::hintalpha);
}

// Side 1's kicks (odd) along the upper row, side 2's (even) under them, a column per pair.
void DrawShootOut() {
  if (TEngine::penshootoutnumber <= 0) return;
  const float h = static_cast<float>(gScreenH);
  Text(Upper(GetLocaleText("Penalties", "")), 10, h - 100, 0, 0, 0.5f, 1.0f);
  DrawFlags(h - 60, h - 30);
  const auto& record = TEngine::penshootoutrecord;
  for (int i = 1; i < TEngine::penshootoutnumber; ++i) {
    const float x = static_cast<float>(40 + 26 * ((i + 1) / 2));
    const float y = i % 2 == 1 ? h - 60 : h - 30;
    const bool scored = static_cast<size_t>(i) < record.size() && record[static_cast<size_t>(i)] == 1;
    Text(scored ? "1" : "0", x, y, 1, 1, 0.5f, 1.0f, scored ? "00FF00" : "FF0000");
  }
}

}  // namespace

int TEngine_Match::RenderScoreboard() {
  SetColor(255, 255, 255);
  DrawTopLeft();
  StepHintAlpha();
  DrawHints();
  DrawSkipPrompt();
  DrawShootOut();
  return 0;
}
