// The scoreboard over a match frame: clock, flags, scores and names; control hints that fade in
// at the quiet moments; the prompt to skip on; and the record of a penalty shoot-out. Every
// group stands on a dark translucent backing, so it reads over a bright crowd, a white roof or
// the boards as well as over the grass; the clock keeps to the top right corner, clear of the
// goal that stands at the top centre when the camera is at the top end.
#include "match/scoreboard.h"

#include <algorithm>
#include <string>

#include "core/drawing.h"
#include "core/screen_message.h"
#include "match/engine_match.h"
#include "match/match_settings.h"
#include "match/match_state.h"
#include "platform/graphics.h"
#include "platform/language.h"
#include "platform/text.h"
#include "core/screen.h"
#include "core/bitmap_fonts.h"
#include "core/game_clock.h"
#include "team/club.h"

namespace scoreboard {
float& hintalpha = gMatch.scoreboard.hintalpha;
}  // namespace scoreboard

namespace {

using TEngine = TEngine_Match;

void Text(const std::string& text, float x, float y, int alignX, int alignY, float scale,
          float alpha, const char* colour = "FFFFFF") {
  DrawMyText(text, x, y, alignX, alignY, scale, alpha, colour, fnt_Medium);
}

float TextWidth(const std::string& text, float scale) {
  return fnt_Medium ? static_cast<float>(fnt_Medium->GetTxtWidth(text)) * scale : 0.0f;
}

float TextHeight(float scale) {
  return fnt_Medium ? static_cast<float>(fnt_Medium->GetFontHeight()) * scale : 0.0f;
}

// The backing under a group of texts: the black of the screen messages' band, denser, so the
// crowd behind shows only faintly; faded with what it carries. Leaves the drawing state as the
// texts expect it.
constexpr float kBacking = 0.7f;
constexpr float kPad = 6;

void Backing(float left, float top, float right, float bottom, float alpha) {
  if (!fnt_Medium) return;   // no font, no texts to carry
  SetBlend(ALPHABLEND);
  SetScale(1, 1);
  SetColor(0, 0, 0);
  SetAlpha(kBacking * alpha);
  DrawRect(left, top, right - left, bottom - top);
  SetColor(255, 255, 255);
  SetAlpha(1);
}

void DrawFlags(float y1, float y2) {
  SetScale(0.3f, 0.3f);
  if (TEngine::club1) DrawImage(TEngine::club1->imgFlag, 30, y1, 0);
  if (TEngine::club2) DrawImage(TEngine::club2->imgFlag, 30, y2, 0);
  SetScale(1, 1);
}

// The minute at the top right corner, its right edge a pad inside the window.
void DrawClock() {
  const std::string clock = std::to_string(TEngine::matchmin) + " " + GetLocaleText("tla_minutes", "");
  const float right = static_cast<float>(gScreenW) - 2 * kPad;
  const float y = 35, h = TextHeight(1.0f);
  Backing(right - TextWidth(clock, 1.0f) - kPad, y - h / 2 - kPad, right + kPad, y + h / 2 + kPad, 1);
  Text(clock, right, y, 2, 1, 1.0f, 1.0f);
}

void DrawTopLeft() {
  const std::string name1 = TEngine::club1 ? TEngine::club1->name : "";
  const std::string name2 = TEngine::club2 ? TEngine::club2->name : "";
  const float names = std::max(TextWidth(name1, 0.5f), TextWidth(name2, 0.5f));
  Backing(kPad, 4, 85 + names + 2 * kPad, 66, 1);
  DrawFlags(20, 50);
  Text(std::to_string(TEngine::scoreteam1), 70, 20, 1, 1, 0.5f, 1.0f);
  Text(std::to_string(TEngine::scoreteam2), 70, 50, 1, 1, 0.5f, 1.0f);
  if (TEngine::club1) Text(name1, 85, 20, 0, 1, 0.5f, 1.0f);
  if (TEngine::club2) Text(name2, 85, 50, 0, 1, 0.5f, 1.0f);
}

bool Quiet(int state) {
  return state == kStateTunnel || state == kStateCentre || state == kStateGoal ||
         state == kStateMatchOver;
}

// Once at the top the value falls a step and climbs back, so it stays within a step of 1.
// Under the pause menu it stays at the top instead: the fall and climb, a flicker of a step that
// nobody sees, would make every paused frame differ from the one shown, and the paused frame is
// drawn again only when something in it changes.
void StepHintAlpha() {
  float& alpha = scoreboard::hintalpha;
  const bool quiet = Quiet(TEngine::state);
  if (quiet && alpha >= 1 && gEngineMode == 1) return;
  if (quiet && alpha < 1)
    alpha = static_cast<float>(alpha + 0.025);
  else if (alpha > 0)
    alpha = static_cast<float>(alpha - 0.025);
}

void DrawHints() {
  const float alpha = scoreboard::hintalpha;
  if (!(alpha > 0)) return;
  const std::string lines[3] = {GetLocaleText("Pause", "") + ": " + MatchSettings().pauseLabel,
                                GetLocaleText("Replay", "") + ": " + MatchSettings().replayLabel,
                                GetLocaleText("Zoom", "") + ": " + ZoomKeysText()};
  float widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, TextWidth(line, 0.5f));
  Backing(kPad, 70, 10 + widest + kPad, 130, alpha);
  for (int i = 0; i < 3; ++i) Text(lines[i], 10, static_cast<float>(80 + 20 * i), 0, 1, 0.5f, alpha);
}

void DrawSkipPrompt() {
  const int state = TEngine::state;
  if ((state != kStateTunnel && state != kStateMatchOver) || TScreenMessage::Count() != 0) return;
  const std::string prompt = GetLocaleText("CMESSAGE_SKIPTOCONTINUE", "");
  const float cx = static_cast<float>(gScreenW / 2), cy = static_cast<float>(gScreenH / 2);
  const float w = TextWidth(prompt, 1.0f), h = TextHeight(1.0f);
  Backing(cx - w / 2 - 2 * kPad, cy - h / 2 - kPad, cx + w / 2 + 2 * kPad, cy + h / 2 + kPad,
          scoreboard::hintalpha);
  Text(prompt, 0, 0, 1, 1, 1.0f, scoreboard::hintalpha);
}

// Side 1's kicks (odd) along the upper row, side 2's (even) under them, a column per pair.
void DrawShootOut() {
  if (TEngine::penshootoutnumber <= 0) return;
  const float h = static_cast<float>(gScreenH);
  const std::string heading = Upper(GetLocaleText("Penalties", ""));
  const float columns = static_cast<float>(40 + 26 * (TEngine::penshootoutnumber / 2) + 13);
  Backing(kPad, h - 106, std::max(10 + TextWidth(heading, 0.5f), columns) + kPad, h - 12, 1);
  Text(heading, 10, h - 100, 0, 0, 0.5f, 1.0f);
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
  DrawClock();
  DrawTopLeft();
  StepHintAlpha();
  DrawHints();
  DrawSkipPrompt();
  DrawShootOut();
  return 0;
}
