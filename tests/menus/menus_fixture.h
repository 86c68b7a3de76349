// Common ground of the options screen's and the pause menu's tests: the game's own language
// file, skin and layouts from the built bundle, a user data folder of the test's own, headless
// drawing, silent audio and the fake clock; buttons are pressed through the shell's real
// dispatch, and a match is set up directly on a quick-match fixture.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "assets/assets.h"
#include "assets/sound_catalogue.h"
#include "ball/ball.h"
#include "core/screen_message.h"
#include "keynames/keynames.h"
#include "launcher/launcher.h"
#include "match/engine_match.h"
#include "match/match_stats.h"
#include "menus/menu_screens.h"
#include "menus/options_store.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/draw_list.h"
#include "presentation/pitch.h"
#include "presentation/pitch_mark.h"
#include "presentation/weather.h"
#include "shell/message_box.h"
#include "shell/shell.h"
#include "match/call_record.h"
#include "startup/fonts.h"
#include "startup/globals.h"
#include "startup/startup.h"
#include "support/new_match.h"
#include "support/temp_dir.h"
#include "team/club.h"
#include "nations/fixture.h"
#include "nations/nation.h"
#include "tournament/tournament_screens.h"

class MenusTest : public testing::Test {
 protected:
  static inline const std::string kData = CORVANE_BUNDLE_DIR "/Contents/Resources/Data/";
  // A test in a real window sets these before SetUp runs.
  bool realWindow = false;
  int windowW = 800, windowH = 600;

  void SetUp() override {
    UseHeadlessGraphics(!realWindow);
    UseSilentAudio(true);
    UseFakeClock(true, 100000);
    ResetDrawingStateForTests();
    ResetInput();
    ResetWorld();
    gScreenW = windowW;
    gScreenH = windowH;
    gOffSetY = 0;
    gFlip = 0;
    if (realWindow) {
      ASSERT_TRUE(Graphics(gScreenW, gScreenH, 0, 60, 0)) << "no display: run under Xvfb";
    }
    gAppLoc = kData;
    gSaveLoc = save.path() + "/";
    CreateDir(save / "Settings");
    LoadLocaleFile(kData + "Languages/Languages.blf");
    SetCurrentLocale("en");
    SetUpKeyStrings();
    chn_Music = AllocChannel();
    chn_Interface = AllocChannel();
    chn_FX = AllocChannel();
    imgJoyDirecs = LoadImage(kData + "Media/Images/Interface/JoyDirecs.png");
    BuildGui();
    gStartTime = MilliSecs();
  }

  void TearDown() override {
    if (gEngineMode != 0 && TEngine_Match::fixture) {
      TEngine_Match::EndMatch(0);
      TakeUpMatchOutcome();
    }
    ResetWorld();
    TNation::list.clear();
    imgJoyDirecs.reset();
    ResetSoundCatalogue();
    ResetLocales();
    UseFakeClock(false);
    if (realWindow) EndGraphics();
    UseHeadlessGraphics(true);
  }

  // The GUI as the start-up builds it (coloured from the engine file and centred in the
  // window), and the one-time set-ups of the screens tested here; run again, it stands for the
  // next start of the game.
  void BuildGui() {
    ResetGui();
    TScreen_Options::ResetForTests();
    TScreen_Pause::ResetForTests();
    TMessageBox::ResetForTests();
    SetUpEngineSettings();
    gFlip = 0;   // frames as fast as they come
    SetGuiTextLookup([](const std::string& key) { return GetLocaleText(key, ""); });
    RegisterLayoutElements();
    ASSERT_TRUE(LoadSkin(kData + "Skin"));
    SetUpFonts();
    LoadLayouts();
    SetGuiColour(CDEFCOL1, CDEFCOL2, CDEFCOL3, OpPanelAlpha, CDEFCOL4);
    ButtonDesignImage = nullptr;
    SetGuiResolution(gScreenW, gScreenH);
    TMessageBox::SetUp();
    TScreen_Start::SetUp();
    TScreen_Pause::SetUp();
    TScreen_Options::SetUp();
    TScreen_Tactics::SetUp();
    // A tournament match that is quit returns to the tournament's screens.
    TScreen_Groups::SetUp();
    TScreen_KnockOut::SetUp();
    FlushGuiEvents();
  }

  // A release of the button as the GUI kit posts it, handled by the shell's dispatcher.
  static void Press(TGadget* button) {
    ASSERT_TRUE(button);
    TGuiEvent::Create(GadgetSelect, button);
    MenuEvents();
  }

  // A slider dragged to the value, handled by the dispatcher.
  static void Slide(TSlider* slider, int value) {
    ASSERT_TRUE(slider);
    slider->SetValue(value);
    MenuEvents();
  }

  static void ShowTitle() {
    SetScreen("screen_start", 1);
    FlushGuiEvents();
  }

  // A match of the first two nations set up directly, as the tactics screen's OK does, on a
  // match world as fresh as at the start of the game, so the same controls play the same match.
  void StartMatch(int controller1, int controller2, int matchtype = TFixture::MATCH_QUICK) {
    ResetMatchWorld();
    gStartTime = MilliSecs();
    TNation::LoadData();
    fixture.hometeam = TNation::list[0]->id;
    fixture.awayteam = TNation::list[1]->id;
    fixture.matchtype = matchtype;
    fixture.result = 0;
    // What the kit screen leaves behind for the tactics screen and the pause menu.
    TScreen_ChooseKits::fixture = &fixture;
    TScreen_ChooseKits::nation1 = TNation::list[0].get();
    TScreen_ChooseKits::nation2 = TNation::list[1].get();
    TScreen_ChooseKits::p1 = controller1;
    TScreen_ChooseKits::p2 = controller2;
    TEngine_Match::SetUp();
    SeedRnd(7);
    PlayMatch(&fixture, 0, 1, controller1, controller2, 0, 0);
    // No rain: the frames are the same whatever the seed drew.
    TWeather::SetWeatherTimes(250, 250);
  }

  // Engine frames as the main loop runs them, ms of real time apart; the silent sound channels
  // play on with them unless asked not to.
  static void Frames(int count, int ms = 16, bool soundsPlayOn = true) {
    for (int i = 0; i < count; ++i) {
      AdvanceFakeClock(ms);
      if (soundsPlayOn) AdvanceSilentAudio(ms);
      EngineFrame();
    }
  }

  // Engine frames until the players have come out of the tunnel and `until` holds, pressing
  // the kick control whenever the match waits for it; false when it never gets there.
  static bool PlayUntil(const std::function<bool()>& until) {
    for (int i = 0; i < 20000 && gEngineMode == 2; ++i) {
      if (TEngine_Match::state != kStateTunnel && TEngine_Match::canskip == 0 && until()) return true;
      if (TEngine_Match::canskip == 1) ScriptKeyPress(TScreen_Options::j_Button[0]);
      Frames(1);
    }
    return false;
  }
  static bool PlayToKickOff() {
    return PlayUntil([] { return true; });
  }

  TempDir save;
  TFixture fixture;

 private:
  static void ResetMatchWorld() {
    NewTestMatch();
    SetMatchTraceLevel(0);
    TScreenMessage::ResetForTests();
  }

  static void ResetWorld() {
    ResetShellGlobals();
    ClearEngineCalls();
    SetEngineCallHook(nullptr);
    TScreen_Options::ResetForTests();
    TScreen_Start::ResetForTests();
    TScreen_Pause::ResetForTests();
    TScreen_Help::ResetForTests();
    ResetTournamentScreensForTests();
    ResetMatchWorld();
    ResetLauncherGlobals();
    ResetGui();
  }
};
