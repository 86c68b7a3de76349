// Common ground of the tournament screens' tests: the headless backend with the game's own data
// (nations, fixtures, flags, English texts, the skin's layouts from the built bundle), a user
// folder of its own, a bitmap font whose every glyph is an image of its own so drawn texts can
// be read back, and helpers that press the footer's buttons through the real dispatch and play
// the user's match to a chosen result the way the match ends one.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/bitmap_fonts.h"
#include "core/screen_message.h"
#include "platform/files.h"
#include "platform/language.h"
#include "shell/shell_fixture.h"
#include "support/glyph_font.h"
#include "support/temp_dir.h"
#include "tournament/profile.h"

// Every simulated fixture ends 0-0 after 90 minutes; a knock-out one goes to penalties at 3-3
// and the home side takes the sudden death. Nations of equal points then stand by id.
inline int GoallessDraw(int lo, int hi) { return lo == 1 && hi == 30 ? 30 : lo; }

class ScreensTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    TScreenMessage::ResetForTests();
    TNation::ResetForTests();
    TFixture::ResetForTests();
    TScreen_Options::ResetStoreForTests();
    gMyProfile.reset();
    gAppLoc = kData;
    CreateDir(save / "Save");
    CreateDir(save / "Settings");
    gSaveLoc = save.path() + "/";
    ResetLocales();
    LoadLocaleFile(kData + "Languages/Languages.blf");
    SetCurrentLocale("en");
    SetGuiTextLookup([](const std::string& key) { return GetLocaleText(key, ""); });
    RegisterLayoutElements();
    LoadSkin(kData + "Skin");
    LoadLayouts();
    fnt_Medium = fnt_Large = glyphFont.font;
    TMessageBox::SetUp();
    TScreen_ChooseKits::SetUp();
    TScreen_Groups::SetUp();
    TScreen_KnockOut::SetUp();
    SetDrawRecording(true);
    ClearRecordedDrawCalls();
  }

  void TearDown() override {
    ScriptRand(nullptr);
    SetDrawRecording(false);
    gMyProfile.reset();
    TFixture::ResetForTests();
    TNation::ResetForTests();
    TScreenMessage::ResetForTests();
    TEngine_Match::ResetForTests();
    fnt_Medium.reset();
    fnt_Large.reset();
    ResetLocales();
    gAppLoc.clear();
    gSaveLoc.clear();
    ShellTest::TearDown();
  }
  // A new tournament for the nation, shown as the nation choice shows it.
  void NewTournament(int nationid) {
    gMyProfile = TProfile::Create(nationid);
    TScreen_Groups::SetUpScreen(-1);
  }

  // A release of the button as the GUI kit posts it, through the shell's dispatch.
  static void Release(TGadget* button) {
    TGuiEvent::Create(GadgetSelect, button);
    MenuEvents();
  }

  // One press of ">>". Returns the fixture the kit screen was opened for, if one was.
  static TFixture* Press() {
    TScreen_ChooseKits::fixture = nullptr;
    Release(TScreen_Groups::btn_OK);
    TFixture* f = TScreen_ChooseKits::fixture;
    return f && f->result == 0 ? f : nullptr;
  }

  // The user's match ends as a match ends: the score written, the shell shown the result.
  static void EndUserMatch(TFixture* f, int score1, int score2, int pen1 = 0, int pen2 = 0) {
    TEngine_Match::matchended = ShowScreenAfterMatch;
    TEngine_Match::fixture = f;
    TEngine_Match::scoreteam1 = score1;
    TEngine_Match::scoreteam2 = score2;
    TEngine_Match::penscore1 = pen1;
    TEngine_Match::penscore2 = pen2;
    gEngineMode = 2;
    TEngine_Match::EndMatch(0);
  }

  // The user wins each of his matches by the given score (home view), until the stage is
  // reached or the presses run out.
  void PlayUntilStage(int stage, int userGoals = 1, int otherGoals = 0) {
    for (int press = 0; press < 200 && gMyProfile->stage < stage; ++press) {
      TFixture* f = Press();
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

  const std::string kData = CORVANE_BUNDLE_DIR "/Contents/Resources/Data/";
  TempDir save;
  TGlyphFont glyphFont;
};
