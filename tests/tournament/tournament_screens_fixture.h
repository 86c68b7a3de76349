// Common ground of the tests of the tournament's own screens (groups, knock-out) and its driver,
// on top of the screens' fixture: a bitmap font whose every glyph is an image of its own so
// drawn texts can be read back, presses of ">>" through the real dispatch, the user's match
// ended the way a match ends one, and a goalless script for every simulated fixture.
#pragma once
#include <string>
#include <vector>

#include "assets/assets.h"
#include "core/screen_message.h"
#include "screens_fixture.h"
#include "shell/message_box.h"
#include "support/glyph_font.h"

// Every simulated fixture ends 0-0 after 90 minutes; a knock-out one goes to penalties at 3-3
// and the home side takes the sudden death. Nations of equal points then stand by id.
inline int GoallessDraw(int lo, int hi) { return lo == 1 && hi == 30 ? 30 : lo; }

// The user's match ends as a match ends: the score written, then the shell acting on the end
// after the step, as its engine frame does.
inline void EndUserMatch(TFixture* f, int score1, int score2, int pen1 = 0, int pen2 = 0) {
  TEngine_Match::fixture = f;
  TEngine_Match::scoreteam1 = score1;
  TEngine_Match::scoreteam2 = score2;
  TEngine_Match::penscore1 = pen1;
  TEngine_Match::penscore2 = pen2;
  gEngineMode = 2;
  TEngine_Match::EndMatch(0);
  FollowMatchEnd(TakeUpMatchOutcome());
}

class TournamentScreensTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    TScreenMessage::ResetForTests();
    fnt_Medium = fnt_Large = glyphFont.font;
    SetDrawRecording(true);
    ClearRecordedDrawCalls();
  }

  void TearDown() override {
    ScriptRand(nullptr);
    SetDrawRecording(false);
    TScreenMessage::ResetForTests();
    fnt_Medium.reset();
    fnt_Large.reset();
    ScreensTest::TearDown();
  }

  // A new tournament for the nation, shown as the nation choice shows it.
  static void NewTournament(int nationid) {
    gMyProfile = TProfile::Create(nationid);
    TScreen_Groups::SetUpScreen(-1);
  }

  // One press of ">>". Returns the fixture the kit screen was opened for, if one was.
  static TFixture* PressOK() {
    TScreen_ChooseKits::fixture = nullptr;
    Press(TScreen_Groups::btn_OK);
    TFixture* f = TScreen_ChooseKits::fixture;
    return f && f->result == 0 ? f : nullptr;
  }

  // The user wins each of his matches by the given score (home view), until the stage is
  // reached or the presses run out.
  static void PlayUntilStage(int stage, int userGoals = 1, int otherGoals = 0) {
    for (int press = 0; press < 200 && gMyProfile->stage < stage; ++press) {
      TFixture* f = PressOK();
      if (!f) continue;
      const bool home = f->hometeam == gMyProfile->mynationid;
      EndUserMatch(f, home ? userGoals : otherGoals, home ? otherGoals : userGoals);
    }
    ASSERT_EQ(gMyProfile->stage, stage);
  }

  static int Played() {
    int n = 0;
    for (const auto& f : TFixture::list) n += f->result != 0 ? 1 : 0;
    return n;
  }

  static TFixture* FixtureById(int id) {
    for (const auto& f : TFixture::list)
      if (f->id == id) return f.get();
    return nullptr;
  }

  // The texts drawn by the calls recorded so far.
  std::vector<TDrawnText> DrawnTexts() const { return glyphFont.Texts(); }

  // Draws of the image by the calls recorded so far.
  static std::vector<TDrawCall> DrawsOf(const ImagePtr& image) {
    std::vector<TDrawCall> out;
    for (const TDrawCall& c : RecordedDrawCalls())
      if (image && c.image == image.get()) out.push_back(c);
    return out;
  }

  // The texts of the screen messages queued now.
  static std::vector<std::string> Messages() {
    std::vector<std::string> out;
    if (const auto* list = TScreenMessage::List())
      for (const TScreenMessage& m : *list) out.push_back(m.message);
    return out;
  }

  TGlyphFont glyphFont;
};
