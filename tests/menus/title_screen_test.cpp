// The title menu through the shell's dispatch on the real layouts: its set-up, New Game with and
// without a saved tournament, Load Game dimmed, enabled, with its save gone and with a save
// that gives no tournament, Quick Game, Options and the exit button.
#include <sys/stat.h>
#include <unistd.h>

#include "core/screen_message.h"
#include "platform/language.h"
#include "title_fixture.h"
#include "nations/profile.h"

namespace {

using TitleMenuTest = TitleTest;

TEST_F(TitleMenuTest, SetUpKeepsTheExitButtonInTheCornerAndTheListClosed) {
  for (int width : {800, 1920}) {
    SCOPED_TRACE(width);
    gScreenW = width;
    TScreen_Start::SetUp();
    ASSERT_NE(TScreen_Start::pan_ExitGame, nullptr);
    EXPECT_EQ(TScreen_Start::pan_ExitGame->gX, width - 35);
    EXPECT_EQ(TScreen_Start::pan_ExitGame->gY, 5);
  }
  TButton* exit = TScreen_Start::btn_ExitGame;
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->parent, TScreen_Start::pan_ExitGame);
  EXPECT_EQ(exit->gX, 7);
  EXPECT_EQ(exit->gY, 7);
  EXPECT_EQ(exit->gW, 16);
  EXPECT_EQ(exit->gH, 16);
  ASSERT_TRUE(exit->gImage) << "Skin/Graphics/Buttons/QuitSmall.png";
  EXPECT_EQ(ImageWidth(exit->gImage), 16);
  EXPECT_EQ(ImageHeight(exit->gImage), 16);
  EXPECT_EQ(TScreen_Start::pan_Start->gAlpha, 0.0f);
  EXPECT_FALSE(ListOpen());
  EXPECT_EQ(TScreen_Start::btn_LoadUp->GetText(), "-");
  EXPECT_EQ(TScreen_Start::btn_LoadDown->GetText(), "+");
  for (TButton* b : {TScreen_Start::btn_NewGame, TScreen_Start::btn_LoadGame, TScreen_Start::btn_QuickGame,
                     TScreen_Start::btn_Replays, TScreen_Start::btn_StartOptions, TScreen_Start::btn_Load,
                     TScreen_Start::btn_Delete})
    EXPECT_NE(b, nullptr);
  EXPECT_NE(TScreen_Start::tbl_Load, nullptr);

  TScreen_Start::SetUpScreen();
  EXPECT_EQ(ScreenName(), "screen_start");
  EXPECT_FALSE(TNation::list.empty());   // the shipped nations, read afresh
  EXPECT_THROW(Press(exit), ProgramEnded);
}

// What each button of the menu leads to, by whether a saved tournament is there.
TEST_F(TitleMenuTest, EachButtonLeadsWhereItShould) {
  enum Save { kNone, kFile, kFolder };
  struct Case {
    const char* what;
    Save save;
    std::string button;                 // new, load, quick or options
    std::vector<std::string> answers;   // "yes" or "no" to the message box
    std::string screen;                 // the screen shown after the press
    float loadGameAlpha;
    std::string sound;
  };
  const std::string nations = "screen_choosenation";
  const std::string title = "screen_start";
  const Case cases[] = {
      {"new game, no save: no question", kNone, "new", {}, nations, 0.5f, "click"},
      {"new game over a save, yes", kFile, "new", {"yes"}, nations, 1.0f, "click"},
      {"new game over a save, no", kFile, "new", {"no"}, title, 1.0f, "click"},
      {"a folder named like the save is none", kFolder, "new", {}, nations, 0.5f, "click"},
      {"load game, dimmed", kNone, "load", {}, title, 0.5f, "cancel"},
      {"load game", kFile, "load", {}, "screen_groups", 1.0f, "click"},
      {"quick game", kFile, "quick", {}, nations, 1.0f, "click"},
      {"options", kNone, "options", {}, "screen_options", 0.5f, "click"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeleteFile(TProfile::SavePath());
    DeleteDir(TProfile::SavePath(), 1);
    if (c.save == kFile) {
      ASSERT_EQ(TProfile::Create(3)->Save(), 0);   // a new tournament saved
    }
    if (c.save == kFolder) CreateDir(TProfile::SavePath());
    gMyProfile.reset();
    TScreen_Start::SetUpScreen();
    EXPECT_EQ(TScreen_Start::btn_LoadGame->gAlpha, c.save == kFile ? 1.0f : 0.5f);
    Press(TScreen_Start::btn_Replays);   // every button but Replays closes the list
    ASSERT_TRUE(ListOpen());
    TScreenMessage::Create(10, 10, "a message", 100000, nullptr, nullptr, 1);
    StopChannel(chn_Interface);
    ClearEngineCalls();

    TButton* button = c.button == "new"    ? TScreen_Start::btn_NewGame
                      : c.button == "load" ? TScreen_Start::btn_LoadGame
                      : c.button == "quick" ? TScreen_Start::btn_QuickGame
                                            : TScreen_Start::btn_StartOptions;
    std::vector<TGadget*> answers;
    for (const std::string& a : c.answers) answers.push_back(a == "yes" ? Yes() : No());
    Press(button, answers);

    const bool left = c.screen != title;
    EXPECT_TRUE(EngineCalls().empty());   // none of the menu's buttons calls the match engine
    EXPECT_FALSE(ListOpen());
    EXPECT_EQ(ScreenName(), c.screen);
    EXPECT_EQ(TScreen_Start::btn_LoadGame->gAlpha, c.loadGameAlpha);
    // Leaving the menu clears the messages; staying keeps them.
    EXPECT_EQ(TScreenMessage::Count(), left ? 0 : 1);
    EXPECT_EQ(gMyProfile != nullptr, c.button == "load" && left);
    EXPECT_EQ(TMessageBox::bMessageBoxIsUp, 0);
    EXPECT_EQ(InterfaceSound(), c.sound);
    TScreenMessage::ClearAll();
  }
}

TEST_F(TitleMenuTest, LoadGameWhenTheSaveVanishedStaysAndDimsTheButton) {
  LogRecorder log;
  WriteText(TProfile::SavePath(), "3\r\n2\r\n//\r\n//\r\n");
  TScreen_Start::SetUpScreen();
  ASSERT_EQ(TScreen_Start::btn_LoadGame->gAlpha, 1.0f);
  DeleteFile(TProfile::SavePath());
  ClearEngineCalls();
  Press(TScreen_Start::btn_LoadGame);
  EXPECT_TRUE(EngineCalls().empty());
  EXPECT_EQ(gMyProfile, nullptr);
  EXPECT_EQ(ScreenName(), "screen_start");
  EXPECT_EQ(TScreen_Start::btn_LoadGame->gAlpha, 0.5f);
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(),
                      "Could not load the saved tournament: " + TProfile::SavePath()),
            log.lines.end());
  // Dimmed now, New Game no longer asks about a save that is gone.
  Press(TScreen_Start::btn_NewGame);
  EXPECT_EQ(TMessageBox::bMessageBoxIsUp, 0);
  EXPECT_EQ(ScreenName(), "screen_choosenation");
}

// A save Load Game cannot play on is told in a message box, and its file stays as it was; the
// reason goes to standard error even with logging off. A save from a tournament whose nations
// file gave a rank of 45 loads.
TEST_F(TitleMenuTest, LoadGameWithASaveThatGivesNoTournamentSaysSoAndKeepsTheFile) {
  ResetLocales();
  LoadLocaleFile(kData + "Languages/Languages.blf");
  SetCurrentLocale("en");
  gMyProfile = TProfile::Create(3);
  TNation::GetNationById(5)->rank = 45;
  ASSERT_EQ(gMyProfile->Save(), 0);
  const std::string sound = ReadText(TProfile::SavePath());
  const std::string stage8 = "3\r\n8\r\n" + sound.substr(6);   // nothing played
  struct Case {
    const char* what;
    std::string save;
    bool unreadable;
    std::string reason;   // what standard error says, empty when it loads
  };
  const Case cases[] = {
      {"stage 8 with nothing played", stage8, false, "Saved tournament refused: fixture 1 is unplayed at stage 8"},
      {"no tournament at all", "x\r\n", false, "Saved tournament refused: stage 0"},
      {"a file that cannot be opened", sound, true,
       "Saved tournament could not be opened: " + TProfile::SavePath()},
      {"a rank of 45", sound, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.unreadable && geteuid() == 0) continue;   // nothing is closed to root
    WriteText(TProfile::SavePath(), c.save);
    if (c.unreadable) chmod(TProfile::SavePath().c_str(), 0);
    gMyProfile.reset();
    TScreen_Start::SetUpScreen();
    ASSERT_EQ(TScreen_Start::btn_LoadGame->gAlpha, 1.0f);
    std::vector<std::string> told;
    TMessageBox::passHook = [&told](int pass) {
      if (pass == 0) told.push_back(TMessageBox::lbl_MessageBox_Description->GetText());
    };
    testing::internal::CaptureStderr();
    Press(TScreen_Start::btn_LoadGame, {Yes()});
    const std::string errors = testing::internal::GetCapturedStderr();
    TMessageBox::passHook = nullptr;
    if (c.unreadable) chmod(TProfile::SavePath().c_str(), 0644);
    if (c.reason.empty()) {
      EXPECT_EQ(ScreenName(), "screen_groups");
      ASSERT_TRUE(gMyProfile);
      EXPECT_EQ(TNation::GetNationById(5)->rank, 45);
      EXPECT_TRUE(told.empty());
      continue;
    }
    EXPECT_EQ(told, std::vector<std::string>{"The saved tournament could not be read. Its file is kept as it is."});
    EXPECT_EQ(ScreenName(), "screen_start");
    EXPECT_EQ(gMyProfile, nullptr);
    EXPECT_EQ(TMessageBox::bMessageBoxIsUp, 0);
    EXPECT_EQ(TScreen_Start::btn_LoadGame->gAlpha, 1.0f);   // the save is still there
    EXPECT_NE(errors.find(c.reason + "\n"), std::string::npos) << errors;
    EXPECT_EQ(ReadText(TProfile::SavePath()), c.save);
    EXPECT_EQ(ReadDir(save / "Save"), std::vector<std::string>{"SaveFile.sav"});
  }
  // The same notice in German.
  SetCurrentLocale("de");
  WriteText(TProfile::SavePath(), stage8);
  std::string told;
  TMessageBox::passHook = [&told](int pass) {
    if (pass == 0) told = TMessageBox::lbl_MessageBox_Description->GetText();
  };
  Press(TScreen_Start::btn_LoadGame, {Yes()});
  TMessageBox::passHook = nullptr;
  ResetLocales();
  EXPECT_EQ(told, "Das gespeicherte Turnier konnte nicht gelesen werden. Seine Datei bleibt, wie sie ist.");
}

}  // namespace
