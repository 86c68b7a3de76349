// The scoreboard read back from the recorded draw calls through a font whose every glyph is its
// own image: clock, flags, scores and names; the hints' fade per drawn frame; the prompt to skip
// on; the labels of the first human's device; and the shoot-out record's columns and colours.
#include <algorithm>

#include "core/game_clock.h"
#include "keynames/keynames.h"
#include "match/scoreboard.h"
#include "match_fixture.h"
#include "platform/bitmapfont.h"
#include "platform/language.h"
#include "support/glyph_font.h"
#include "support/match_settings_edit.h"
#include "shell/match_handover.h"

namespace {

constexpr int kGlyph = TDrawnText::kGlyph;

class ScoreboardTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    savedFont = fnt_Medium;
    savedKeys = keystring;
    fnt_Medium = glyphFont.font;
    keystring.assign(300, "");
    keystring[27] = "Esc";
    keystring[112] = "F1";
    ResetLocales();
    LoadLocaleFile(CORVANE_SOURCE_DIR "/data/Languages/Languages.blf");
    SetCurrentLocale("en");
    // The hints name the controls as the shell hands them over, in these key names.
    HandOverMatchSettings();

    TEngine_Match::club1 = std::make_unique<TClub>();
    TEngine_Match::club1->name = "Home";
    TEngine_Match::club1->imgFlag = flag1 = CreateImage(84, 60, 1);
    TEngine_Match::club2 = std::make_unique<TClub>();
    TEngine_Match::club2->name = "Away";
    TEngine_Match::club2->imgFlag = flag2 = CreateImage(84, 60, 1);
    TEngine_Match::state = kStateInPlay;
    SetDrawRecording(true);
    ClearRecordedDrawCalls();
  }
  void TearDown() override {
    SetDrawRecording(false);
    fnt_Medium = savedFont;
    keystring = savedKeys;
    ResetLocales();
    MatchTest::TearDown();
  }

  // One drawn frame's texts.
  std::vector<TDrawnText> Frame() {
    ClearRecordedDrawCalls();
    TEngine_Match::RenderScoreboard();
    return glyphFont.Texts();
  }
  static const TDrawnText* Find(const std::vector<TDrawnText>& texts, const std::string& text) {
    for (const TDrawnText& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  static std::vector<TDrawCall> Flags(const ImagePtr& flag) {
    std::vector<TDrawCall> out;
    for (const TDrawCall& c : RecordedDrawCalls())
      if (c.image == flag.get()) out.push_back(c);
    return out;
  }

  TGlyphFont glyphFont;
  BitmapFontPtr savedFont;
  std::vector<std::string> savedKeys;
  ImagePtr flag1, flag2;
};

TEST_F(ScoreboardTest, ClockFlagsScoresAndNames) {
  TEngine_Match::matchmin = 67;
  TEngine_Match::scoreteam1 = 12;
  TEngine_Match::scoreteam2 = 3;
  const auto texts = Frame();
  // x is where the text's left edge (0), centre (1) or right edge (2) stands. The clock keeps
  // to the top right corner, its right edge 12 pixels in.
  struct Want { const char* text; float x, y, scale; int align; } want[] = {
      {"67 min", 788, 35, 1, 2}, {"12", 70, 20, 0.5f, 1}, {"3", 70, 50, 0.5f, 1},
      {"Home", 85, 20, 0.5f, 0}, {"Away", 85, 50, 0.5f, 0},
  };
  for (const Want& w : want) {
    const TDrawnText* t = Find(texts, w.text);
    ASSERT_NE(t, nullptr) << w.text;
    const float right = t->x + t->scale * kGlyph * static_cast<float>(t->text.size());
    EXPECT_EQ(w.align == 0 ? t->x : w.align == 1 ? t->CentreX() : right, w.x) << w.text;
    EXPECT_EQ(t->CentreY(), w.y) << w.text;
    EXPECT_EQ(t->scale, w.scale) << w.text;
    EXPECT_EQ(t->alpha, 1.0f) << w.text;
    EXPECT_EQ(t->r + t->g + t->b, 3 * 255) << w.text;
  }
  const auto f1 = Flags(flag1), f2 = Flags(flag2);
  ASSERT_EQ(f1.size(), 1u);
  ASSERT_EQ(f2.size(), 1u);
  EXPECT_EQ(f1[0].x, 30);
  EXPECT_EQ(f1[0].y, 20);
  EXPECT_EQ(f2[0].y, 50);
  EXPECT_EQ(f1[0].sx, 0.3f);
  // In play, no hints, no prompt, no shoot-out.
  EXPECT_EQ(texts.size(), 5u);
}

// Every glyph and flag of the scoreboard lies on a dark backing drawn before it, at least half
// as opaque as the glyph, so it reads over a bright crowd, a white roof or the boards; and the
// clock keeps out of the top centre, where the top goal stands when the camera is at that end.
TEST_F(ScoreboardTest, EveryTextStandsOnADarkBackingAndTheClockKeepsClearOfTheTopCentre) {
  TEngine_Match::club1->name = "A much longer name";
  TEngine_Match::penshootoutnumber = 9;
  struct Case { int width, height, state; float hints; } cases[] = {
      {800, 600, kStateTunnel, 1.0f}, {1920, 1080, kStateMatchOver, 0.4f}, {1024, 768, kStateInPlay, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    gScreenW = c.width;
    gScreenH = c.height;
    TEngine_Match::state = c.state;
    scoreboard::hintalpha = c.hints;
    const auto texts = Frame();
    ASSERT_GE(texts.size(), 7u);
    std::vector<TDrawCall> backings;
    int glyphCount = 0;
    for (const TDrawCall& d : RecordedDrawCalls()) {
      if (d.op == DrawOp::Rect && d.r + d.g + d.b == 0) backings.push_back(d);
      const char ch = glyphFont.GlyphOf(d.image);
      const bool glyph = ch != 0;
      const bool flag = d.image == flag1.get() || d.image == flag2.get();
      if (d.op != DrawOp::Image || (!glyph && !flag) || !(d.alpha > 0)) continue;
      glyphCount += glyph;
      // A glyph from its top-left corner; a flag (84 x 60) about its centre.
      const float w = (glyph ? kGlyph : 84) * d.sx, h = (glyph ? kGlyph : 60) * d.sy;
      const float left = glyph ? d.x : d.x - w / 2, top = glyph ? d.y : d.y - h / 2;
      bool backed = false;
      for (const TDrawCall& b : backings) {
        backed = backed || (b.x <= left && b.y <= top && left + w <= b.x + b.w && top + h <= b.y + b.h &&
                            b.alpha >= 0.5f * d.alpha);
      }
      EXPECT_TRUE(backed) << (glyph ? std::string(1, ch) : "flag") << " at " << left
                          << ", " << top;
    }
    EXPECT_GT(glyphCount, 0);
    const TDrawnText* clock = Find(texts, "0 min");
    ASSERT_NE(clock, nullptr);
    EXPECT_GT(clock->x, 0.75f * static_cast<float>(c.width));
  }
}

TEST_F(ScoreboardTest, HintsFadeInOverFortyDrawnFramesAndOutOverForty) {
  TEngine_Match::state = kStateTunnel;
  TScreenMessage::Create(0, 0, "X", 100000, nullptr, nullptr, 1);   // keeps the prompt away
  float alpha = 0;
  for (int frame = 1; frame <= 40; ++frame) {
    const auto texts = Frame();
    const TDrawnText* pause = Find(texts, "Pause: Esc");
    ASSERT_NE(pause, nullptr) << frame;
    EXPECT_GT(pause->alpha, alpha) << frame;
    alpha = pause->alpha;
  }
  EXPECT_NEAR(alpha, 1.0f, 1e-5);
  EXPECT_NEAR(scoreboard::hintalpha, 1.0f, 1e-5);
  // At the top it stays within a step of 1, a step over it and back.
  for (int frame = 0; frame < 4; ++frame) {
    Frame();
    EXPECT_NEAR(scoreboard::hintalpha, 1.0f, 0.0251f);
  }
  // Play starts: the hints fade out step by step and are gone after 40 frames.
  EXPECT_NEAR(scoreboard::hintalpha, 1.0f, 1e-5);
  TEngine_Match::state = kStateInPlay;
  for (int frame = 1; frame <= 41; ++frame) {
    const auto texts = Frame();
    const TDrawnText* pause = Find(texts, "Pause: Esc");
    if (frame < 40) {
      ASSERT_NE(pause, nullptr) << frame;
      EXPECT_NEAR(pause->alpha, 1 - 0.025 * frame, 1e-5) << frame;
    } else if (pause) {
      EXPECT_LT(pause->alpha, 1e-5) << frame;   // what float steps leave of it
    }
  }
  EXPECT_LE(scoreboard::hintalpha, 0);
  // A goal, a kick-off and the end bring them back; other stops do not.
  struct Case { int state; bool up; } cases[] = {
      {kStateGoal, true},     {kStateCentre, true},    {kStateMatchOver, true},
      {kStateTunnel, true},   {kStateCorner, false},   {kStatePenalty, false},
      {kStateShootOut, false}, {kStateFreeKick, false},
  };
  for (const Case& c : cases) {
    scoreboard::hintalpha = 0.5f;
    TEngine_Match::state = c.state;
    Frame();
    EXPECT_FLOAT_EQ(scoreboard::hintalpha, c.up ? 0.525f : 0.475f) << c.state;
  }
}

// Under the pause menu the hints still fade in and out, but at the top they stay where they are,
// so the paused frame repeats; a running match keeps falling a step and climbing back.
TEST_F(ScoreboardTest, UnderThePauseMenuTheHintsStayAtTheTop) {
  const int savedMode = gEngineMode;
  TScreenMessage::Create(0, 0, "X", 100000, nullptr, nullptr, 1);   // keeps the prompt away
  struct Case {
    const char* name;
    int mode, state;
    float start;
    float after[3];   // the value after each of three drawn frames
  } cases[] = {
      {"paused at the top of a kick-off", 1, kStateCentre, 1.0f, {1.0f, 1.0f, 1.0f}},
      {"paused a step over the top", 1, kStateTunnel, 1.025f, {1.025f, 1.025f, 1.025f}},
      {"paused a step under the top", 1, kStateGoal, 0.975f, {1.0f, 1.0f, 1.0f}},
      {"paused while fading in", 1, kStateMatchOver, 0.5f, {0.525f, 0.55f, 0.575f}},
      {"paused while fading out", 1, kStateInPlay, 0.5f, {0.475f, 0.45f, 0.425f}},
      {"paused with the hints gone", 1, kStateInPlay, 0.0f, {0.0f, 0.0f, 0.0f}},
      {"playing at the top", 2, kStateCentre, 1.0f, {0.975f, 1.0f, 0.975f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gEngineMode = c.mode;
    TEngine_Match::state = c.state;
    scoreboard::hintalpha = c.start;
    for (float want : c.after) {
      const auto texts = Frame();
      EXPECT_NEAR(scoreboard::hintalpha, want, 1e-5);
      // The hints are drawn at the value stepped to.
      const TDrawnText* pause = Find(texts, "Pause: Esc");
      EXPECT_EQ(pause != nullptr, want > 0);
      if (pause) {
        EXPECT_NEAR(pause->alpha, std::min(want, 1.0f), 1e-5);
      }
    }
  }
  gEngineMode = savedMode;
}

// The zoom keys are named by their place on the language's keyboard, whatever the device (the
// test font has no German letters: their German names are checked in the text the hint shows).
TEST_F(ScoreboardTest, HintLabelsFollowTheFirstHumansDevice) {
  TEngine_Match::state = kStateCentre;
  scoreboard::hintalpha = 0.5f;
  struct Case { const char* language; int device; const char *pause, *replay; } cases[] = {
      {"en", 0, "Pause: Esc", "Replay: F1"},
      {"en", 1, "Pause: Button 4", "Replay: Button 5"},
      {"de", 0, "Pause: Esc", "Wiederholung: F1"},
      {"de", 1, "Pause: Taste 4", "Wiederholung: Taste 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " device " + std::to_string(c.device));
    SetCurrentLocale(c.language);
    TScreen_Options::j_Control[0] = c.device;
    HandOverMatchSettings();
    const auto texts = Frame();
    const TDrawnText* pause = Find(texts, c.pause);
    const TDrawnText* replay = Find(texts, c.replay);
    EXPECT_EQ(ZoomKeysText(), std::string(c.language) == "en" ? "- =" : "\u00df \u00b4");
    const TDrawnText* zoom = nullptr;
    for (const TDrawnText& t : texts)
      if (t.text.rfind("Zoom: ", 0) == 0) zoom = &t;
    ASSERT_TRUE(pause && replay && zoom);
    if (std::string(c.language) == "en") {
      EXPECT_EQ(zoom->text, "Zoom: - =");
    }
    EXPECT_EQ(pause->x, 10);
    EXPECT_EQ(pause->CentreY(), 80);
    EXPECT_EQ(replay->CentreY(), 100);
    EXPECT_EQ(zoom->CentreY(), 120);
    EXPECT_EQ(zoom->scale, 0.5f);
  }
  // A device number the options file should never hold indexes no binding past the tables.
  SetCurrentLocale("en");
  TScreen_Options::j_Control[0] = 7;
  HandOverMatchSettings();
  const auto texts = Frame();
  ASSERT_NE(Find(texts, "Zoom: - ="), nullptr);
}

TEST_F(ScoreboardTest, SkipPromptOnlyInTheTunnelAndAtTheEndWithNoMessageQueued) {
  const std::string prompt = GetLocaleText("CMESSAGE_SKIPTOCONTINUE");
  ASSERT_NE(prompt, "CMESSAGE_SKIPTOCONTINUE");
  struct Case { int state; bool message; bool shown; } cases[] = {
      {kStateTunnel, false, true},    {kStateMatchOver, false, true},
      {kStateTunnel, true, false},    {kStateMatchOver, true, false},
      {kStateCentre, false, false},   {kStateGoal, false, false},
      {kStateInPlay, false, false},   {kStateShootOut, false, false},
  };
  for (const Case& c : cases) {
    TScreenMessage::ClearAll();
    if (c.message) TScreenMessage::Create(0, 0, "X", 100000, nullptr, nullptr, 1);
    TEngine_Match::state = c.state;
    scoreboard::hintalpha = 0;   // the prompt does not wait for the hints
    const auto texts = Frame();
    const TDrawnText* t = Find(texts, prompt);
    ASSERT_EQ(t != nullptr, c.shown) << c.state << " " << c.message;
    if (!t) continue;
    EXPECT_EQ(t->CentreX(), 400);
    EXPECT_EQ(t->CentreY(), 300);
    EXPECT_EQ(t->scale, 1.0f);
    EXPECT_FLOAT_EQ(t->alpha, 0.025f);   // the hints' alpha after this frame's step
  }
}

TEST_F(ScoreboardTest, ShootOutRecordInColumnsOfPairs) {
  using E = TEngine_Match;
  // Before the first kick: the heading and both flags, no marks.
  E::penshootoutnumber = 1;
  auto texts = Frame();
  const TDrawnText* heading = Find(texts, "PENALTIES");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->x, 10);
  EXPECT_EQ(heading->y, 500);
  EXPECT_EQ(Flags(flag1).size(), 2u);
  EXPECT_EQ(Flags(flag1)[1].y, 540);
  EXPECT_EQ(Flags(flag2)[1].y, 570);
  EXPECT_EQ(texts.size(), 6u);   // the five of the top left and the heading

  // Kicks 1..5 taken (2 and 5 missed), kick 6 waiting.
  E::penshootoutnumber = 6;
  for (int i : {1, 3, 4}) E::penshootoutrecord[size_t(i)] = 1;
  texts = Frame();
  struct Want { const char* mark; float x, y; int r, g; } want[] = {
      {"1", 66, 540, 0, 255}, {"0", 66, 570, 255, 0}, {"1", 92, 540, 0, 255},
      {"1", 92, 570, 0, 255}, {"0", 118, 540, 255, 0},
  };
  std::vector<TDrawnText> marks;
  for (const TDrawnText& t : texts)
    if (t.y > 500 && (t.text == "0" || t.text == "1")) marks.push_back(t);
  ASSERT_EQ(marks.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(marks[i].text, want[i].mark) << "kick " << i + 1;
    EXPECT_EQ(marks[i].CentreX(), want[i].x) << "kick " << i + 1;
    EXPECT_EQ(marks[i].CentreY(), want[i].y) << "kick " << i + 1;
    EXPECT_EQ(marks[i].r, want[i].r) << "kick " << i + 1;
    EXPECT_EQ(marks[i].g, want[i].g) << "kick " << i + 1;
    EXPECT_EQ(marks[i].b, 0) << "kick " << i + 1;
    EXPECT_EQ(marks[i].scale, 0.5f) << "kick " << i + 1;
  }

  // A sudden death longer than the record reads the kicks past it as missed.
  E::penshootoutnumber = 120;
  texts = Frame();
  int shown = 0;
  for (const TDrawnText& t : texts) shown += t.y > 500 && (t.text == "0" || t.text == "1");
  EXPECT_EQ(shown, 119);
}

}  // namespace
