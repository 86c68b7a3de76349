// A user folder of its own for each launcher test, the headless display and clean launcher
// globals.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/display_modes.h"
#include "launcher/launcher.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "startup/globals.h"
#include "support/temp_dir.h"

class LauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStartupGlobals();
    ResetLauncherGlobals();
    gSaveLoc = dir.path() + "/";
    CreateDir(gSaveLoc + "Settings");
    UseHeadlessGraphics(true);
    SetHeadlessGraphicsModes({});
  }
  void TearDown() override {
    ResetLauncherGlobals();
    ResetStartupGlobals();
  }
  static void Modes(const std::vector<TGraphicsMode>& modes) { SetHeadlessGraphicsModes(modes); }
  void Settings(const std::string& text) { WriteText(SettingsFilePath(), text); }
  std::string SettingsText() { return ReadText(SettingsFilePath()); }

  TempDir dir;
};

// The display of most tests: small modes, one size at several depths and rates.
inline std::vector<TGraphicsMode> TypicalModes() {
  return {{640, 480, 32, 60},   {800, 600, 32, 60},    {1024, 768, 16, 60}, {1024, 768, 32, 60},
          {1024, 768, 32, 75},  {1280, 1024, 32, 60},  {1280, 600, 32, 60}};
}
