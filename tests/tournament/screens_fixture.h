// Common ground of the tests of the screens before a match: the shipped bundle's data, language
// file, skin, fonts and layouts on the headless backend at 800x600, coloured and centred as the
// game window does it; a user data folder of its own with the three custom tactics; every screen
// set up by the shell's one-time set-up. Buttons are pressed as the GUI kit reports them (a
// GadgetSelect event with the button as its source, handled by the shell's MenuEvents).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/sound_catalogue.h"
#include "core/bitmap_fonts.h"
#include "core/folders.h"
#include "core/screen.h"
#include "match/engine_match.h"
#include "menus/menu_screens.h"
#include "launcher/launcher.h"
#include "menus/options_store.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/kit.h"
#include "ball/ball.h"
#include "shell/shell.h"
#include "match/call_record.h"
#include "startup/fonts.h"
#include "startup/globals.h"
#include "startup/startup.h"
#include "support/new_match.h"
#include "support/temp_dir.h"
#include "team/club.h"
#include "team/formation.h"
#include "nations/fixture.h"
#include "nations/profile.h"
#include "tournament/tournament_screens.h"

class ScreensTest : public testing::Test {
 protected:
  // A test in a real window sets these before SetUp runs.
  bool realWindow = false;
  int windowW = 800, windowH = 600;

  void SetUp() override {
    UseHeadlessGraphics(!realWindow);
    UseSilentAudio(true);
    UseFakeClock(true, 100000);
    ResetDrawingStateForTests();
    ResetInput();
    ResetGui();
    ResetShellGlobals();
    ResetStartupGlobals();
    ClearEngineCalls();
    SetEngineCallHook(nullptr);
    TScreen_Options::ResetForTests();
    TScreen_Start::ResetForTests();
    TScreen_Pause::ResetForTests();
    TScreen_Help::ResetForTests();
    ResetTournamentScreensForTests();
    NewTestMatch();
    SetMatchTraceLevel(0);
    TNation::ResetForTests();
    TFixture::ResetForTests();
    gMyProfile.reset();

    gAppLoc = std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/";
    gSaveLoc = save.path() + "/";
    for (const char* folder : {"Settings", "Save", "Replays", "Tactics"}) CreateDir(save / folder);
    for (int n = 1; n <= 3; ++n)
      CopyFile(gAppLoc + "Media/Tactics/4-4-2 A.tac", CustomTacticPath(n));
    gScreenW = windowW;
    gScreenH = windowH;
    gDebugMode = 1;   // no splash fade
    ASSERT_TRUE(Graphics(gScreenW, gScreenH, 0, 60, 0)) << "no display: run under Xvfb";

    // The start-up's GUI steps, then the game window's colouring and the centring.
    SetUpEngineSettings();
    LoadLocaleFile(gAppLoc + "Languages/Languages.blf");
    SetCurrentLocale("en");
    SetGuiTextLookup([](const std::string& key) { return GetLocaleText(key, ""); });
    RegisterLayoutElements();
    ASSERT_TRUE(LoadSkin(gAppLoc + "Skin"));
    SetUpFonts();
    LoadLayouts();
    SetGuiColour(CDEFCOL1, CDEFCOL2, CDEFCOL3, OpPanelAlpha, CDEFCOL4);
    ButtonDesignImage = nullptr;
    SetGuiResolution(gScreenW, gScreenH);

    chn_Interface = AllocChannel();
    chn_Music = AllocChannel();
    chn_FX = AllocChannel();
    // The interface sounds told apart by their lengths.
    snd_Click = Silence(kClickMs);
    snd_Open = Silence(kOpenMs);
    snd_Cancel = Silence(kCancelMs);
    snd_SelectActivity = Silence(kSelectMs);
    snd_Music.clear();

    SetUpScreens();
    SetUpGameClock();
    TScreen_Options::matchlength = 3;
    ClearEngineCalls();
  }

  void TearDown() override {
    SetEngineCallHook(nullptr);
    if (gEngineMode != 0 || TEngine_Match::club1) TEngine_Match::EndMatch(0);
    NewTestMatch();
    ResetTournamentScreensForTests();
    gMyProfile.reset();
    TFixture::ResetForTests();
    TNation::ResetForTests();
    ResetSoundCatalogue();
    if (realWindow) EndGraphics();
    UseHeadlessGraphics(true);
    ResetGui();
    ResetLocales();
    UseFakeClock(false);
    gAppLoc.clear();
    gSaveLoc.clear();
  }

  static constexpr int kClickMs = 10, kOpenMs = 30, kCancelMs = 60, kSelectMs = 100;

  static SoundPtr Silence(int ms) {
    return CreateSound(std::vector<float>(static_cast<size_t>(ms) * 44, 0.0f), 1, 44000);
  }

  // Which interface sound plays: "click", "open", "cancel", "select" or "" when silent. Plays
  // it out, so the next press starts on a quiet channel.
  static std::string Heard() {
    int ms = 0;
    while (ChannelPlaying(chn_Interface) && ms < 1000) {
      AdvanceSilentAudio(1);
      ++ms;
    }
    if (ms == 0) return "";
    if (ms <= kClickMs + 1) return "click";
    if (ms <= kOpenMs + 1) return "open";
    if (ms <= kCancelMs + 1) return "cancel";
    return "select";
  }

  // A press of the button as the GUI kit reports it, handled by the menu dispatcher.
  static void Press(TGadget* button) {
    ASSERT_NE(button, nullptr);
    StopChannel(chn_Interface);
    TGuiEvent::Create(GadgetSelect, button);
    MenuEvents();
  }

  // One menu frame: the GUI refreshed, its canvases drawn.
  static void Frame() { MenuFrame(); }

  static int CountCalls(const std::string& call) {
    int n = 0;
    for (const std::string& c : EngineCalls()) n += c == call;
    return n;
  }

  std::string CustomTacticPath(int n) const { return save / ("Tactics/Custom " + std::to_string(n) + ".tac"); }

  static TNation* Nation(const std::string& code) { return TNation::GetNationByTLA(code); }
  static int Id(const std::string& code) { return Nation(code) ? Nation(code)->id : 0; }
  // The flag button of the nation with that code.
  static TButton* Flag(const std::string& code) { return TScreen_ChooseNation::btn_Team[Id(code) - 1]; }

  static int Players(const TFormation& f) {
    int n = 0;
    for (int cell : f.m_TacPos) n += cell;
    return n;
  }

  TempDir save;
};
