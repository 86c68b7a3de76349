// The title menu on the real layouts of the built bundle (its three panels, the message box's
// and the screen file, with the nation choice and the groups screen it leads to), driven
// through the shell's dispatch: a released button is a
// GadgetSelect event with the button as its source, taken by MenuEvents.
#pragma once
#include <string>
#include <vector>

#include "platform/files.h"
#include "shell/shell_fixture.h"
#include "support/temp_dir.h"
#include "tournament/choose_nation.h"
#include "nations/fixture.h"
#include "tournament/groups_screen.h"
#include "tournament/knockout_screen.h"
#include "nations/profile.h"
#include "nations/nation.h"

class TitleTest : public ShellTest {
 protected:
  static inline const std::string kData = CORVANE_BUNDLE_DIR "/Contents/Resources/Data/";

  void SetUp() override {
    ShellTest::SetUp();
    gAppLoc = kData;
    gSaveLoc = save.path() + "/";
    for (const char* sub : {"Settings", "Save", "Replays", "Tactics"}) CreateDir(save / sub);
    RegisterLayoutElements();
    for (const char* panel : {"pan_start", "pan_load", "pan_exitgame", "pan_messageboxback",
                              "pan_messageboxfore"})
      ParseLayoutFile(kData + "Skin/Panels/" + panel + ".xml");
    // New Game and Quick Game lead to the nation choice.
    for (const char* panel : {"pan_headernations", "pan_nations1", "pan_nations2", "pan_nations3",
                              "pan_nations4", "pan_nations5", "pan_nations6", "pan_nations7",
                              "pan_nations8", "pan_footernations"})
      ParseLayoutFile(kData + "Skin/Panels/" + panel + ".xml");
    // Options leads to the options screen.
    ParseLayoutFile(kData + "Skin/Panels/pan_options.xml");
    ParseScreenFile(kData + "Skin/Screens/screen_options.xml");
    // Load Game leads to the groups screen.
    for (const char* panel : {"pan_headergroups", "pan_group1", "pan_group2", "pan_group3", "pan_group4",
                              "pan_footergroups"})
      ParseLayoutFile(kData + "Skin/Panels/" + panel + ".xml");
    ParseScreenFile(kData + "Skin/Screens/screen_start.xml");
    ParseScreenFile(kData + "Skin/Screens/screen_choosenation.xml");
    ParseScreenFile(kData + "Skin/Screens/screen_groups.xml");
    ResolveScreenLinks();
    TMessageBox::SetUp();
    TScreen_Start::SetUp();
    TScreen_ChooseNation::SetUp();
    TScreen_Options::SetUp();
    TScreen_Groups::SetUp();
    TScreen_KnockOut::SetUp();
    FlushGuiEvents();
  }
  void TearDown() override {
    gMyProfile.reset();
    TFixture::ResetForTests();
    TNation::ResetForTests();
    ShellTest::TearDown();
  }

  // Releases a button as the GUI kit reports it and lets the shell dispatch it; answers are the
  // message box's buttons released after it, taken by the box's own loop.
  void Press(TGadget* button, std::vector<TGadget*> answers = {}) {
    ASSERT_NE(button, nullptr);
    TGuiEvent::Create(GadgetSelect, button);
    for (TGadget* answer : answers) TGuiEvent::Create(GadgetSelect, answer);
    MenuEvents();
  }
  static TGadget* Yes() { return TMessageBox::btn_MessageBox_Yes; }
  static TGadget* No() { return TMessageBox::btn_MessageBox_No; }

  // The replay list's rows, top to bottom.
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int i = 0; i < TScreen_Start::tbl_Load->CountItems(); ++i)
      rows.push_back(TScreen_Start::tbl_Load->GetText(i, 0));
    return rows;
  }
  static int Selected() { return TScreen_Start::tbl_Load->SelectedItem(); }
  static bool ListOpen() { return TScreen_Start::pan_Load->gHidden == 0; }

  void WriteReplayFolder(const std::vector<std::string>& names) {
    for (const std::string& name : names) WriteText(save / ("Replays/" + name), "x");
  }

  TempDir save;
};
