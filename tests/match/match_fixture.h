// Common ground of the match engine's tests: headless drawing, silent audio, a fake clock, the
// default bindings, a standard pitch, no sides, balls or players, and the engine's trace of
// its steps switched on.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ball/ball.h"
#include "core/screen_message.h"
#include "launcher/launcher.h"
#include "match/engine_match.h"
#include "menus/options_store.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/draw_list.h"
#include "presentation/pitch.h"
#include "presentation/pitch_mark.h"
#include "presentation/weather.h"
#include "shell/shell.h"
#include "match/call_record.h"
#include "startup/globals.h"
#include "support/new_match.h"
#include "team/club.h"
#include "support/match_settings_edit.h"
#include "shell/match_handover.h"

class MatchTest : public testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessGraphics(true);
    UseSilentAudio(true);
    UseFakeClock(true, 100000);
    ResetDrawingStateForTests();
    ResetInput();
    ResetShellGlobals();
    ResetStartupGlobals();
    TScreenMessage::ResetForTests();
    TScreen_Options::ResetForTests();
    HandOverMatchSettings();
    NewTestMatch();
    SetMatchSetting(&TMatchSettings::lowDetail, 0);
    SetMatchSetting(&TMatchSettings::debugMode, 0);
    SetMatchSetting(&TMatchSettings::joyCount, 0);
    gScreenW = 800;
    gScreenH = 600;
    gUpdateTime = 16;
    StandardPitch();
    ClearEngineCalls();
    SetEngineCallHook(nullptr);
  }
  void TearDown() override {
    SetMatchTraceLevel(0);
    SetEngineCallHook(nullptr);
    NewTestMatch();
    SetMatchTraceLevel(0);
    TScreenMessage::ResetForTests();
    UseFakeClock(false);
  }

  static void StandardPitch() {
    TPitch::pitchscale = 7.5f;
    TPitch::sideline = 340;
    TPitch::goalline = 525;
    TPitch::goalpost = 30;
    TPitch::penboxside = 165;
    TPitch::penboxd = 390;
    TPitch::penspoty = 435;
    TPitch::sixyardside = 75;
  }

  // The calls recorded since the last clear, without the given entry call.
  static std::vector<std::string> Steps(const std::string& entry) {
    std::vector<std::string> out;
    for (const std::string& s : EngineCalls())
      if (s != entry) out.push_back(s);
    return out;
  }
};
