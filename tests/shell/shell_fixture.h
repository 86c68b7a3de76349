// Common ground of the shell's tests: headless drawing, a fake clock, silent audio, an empty
// GUI, the engine's call record cleared and every kept state of the shell reset.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "assets/sound_catalogue.h"
#include "launcher/launcher.h"
#include "match/engine_match.h"
#include "menus/menu_screens.h"
#include "menus/options_store.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/system.h"
#include "shell/message_box.h"
#include "shell/shell.h"
#include "match/call_record.h"
#include "startup/globals.h"
#include "support/new_match.h"
#include "tournament/tournament_screens.h"

inline std::string SoundPath(const std::string& name) {
  return std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/Media/Sounds/" + name + ".ogg";
}

inline int SoundMs(const SoundPtr& s) {
  return static_cast<int>(static_cast<double>(SoundFrames(s)) * 1000 / SoundSampleRate(s)) + 1;
}

class ShellTest : public testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessGraphics(true);
    UseSilentAudio(true);
    UseFakeClock(true, 100000);
    ResetDrawingStateForTests();
    ResetInput();
    ResetGui();
    ResetShellGlobals();
    ClearEngineCalls();
    SetEngineCallHook(nullptr);
    TScreen_Options::ResetForTests();
    TScreen_Start::ResetForTests();
    TScreen_Pause::ResetForTests();
    TScreen_Help::ResetForTests();
    ResetTournamentScreensForTests();
    NewTestMatch();
    ResetLauncherGlobals();
    gScreenW = 800;
    gScreenH = 600;
    gOffSetY = 0;
    gFlip = 0;
    chn_Music = AllocChannel();
    chn_Interface = AllocChannel();
    chn_FX = AllocChannel();
    // Three interface sounds told apart by how long they sound: the click is the shortest,
    // the open sound longer, the cancel sound never ends.
    snd_Click = LoadSound(SoundPath("Click"));
    snd_Open = LoadSound(SoundPath("Achievement"));
    snd_Cancel = LoadSound(SoundPath("Cancel"), SOUND_LOOP);
    snd_Music.clear();
    ClearRecordedDrawCalls();
  }

  void TearDown() override {
    SetEngineCallHook(nullptr);
    // Channels must go before the mixer's own list does at exit.
    ResetSoundCatalogue();
    UseFakeClock(false);
    ResetGui();
  }

  // Which interface sound the channel plays: "click", "open", "cancel" or "" when silent.
  // Moves the silent mixer on, so call it once, at the end of what it checks.
  std::string InterfaceSound() {
    if (!ChannelPlaying(chn_Interface)) return "";
    AdvanceSilentAudio(SoundMs(snd_Click) + 2);
    if (!ChannelPlaying(chn_Interface)) return "click";
    AdvanceSilentAudio(SoundMs(snd_Open) + 2);
    if (!ChannelPlaying(chn_Interface)) return "open";
    return "cancel";
  }

  int CountCalls(const std::string& call) const {
    return static_cast<int>(std::count(EngineCalls().begin(), EngineCalls().end(), call));
  }

  // A screen of its own panels, made current.
  TGuiScreen* MakeScreen(const std::string& name, std::vector<TPanel*> panels) {
    auto s = std::make_unique<TGuiScreen>();
    s->name = name;
    s->panels = std::move(panels);
    TGuiScreen* raw = s.get();
    GuiScreens.push_back(std::move(s));
    return raw;
  }

  int CountDraws(const std::string& op) const {
    int n = 0;
    for (const TDrawCall& c : RecordedDrawCalls())
      if (c.op == op) ++n;
    return n;
  }
};
