// The launcher panel built from the shipped layout, its lists, and scripted runs of its loop:
// acceptance, cancelling, a language choice, the joypad checks and the hand-over.
#include "launcher_fixture.h"

#include <algorithm>

#include "launcher/launcher_panel.h"
#include "platform/bitmapfont.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/log.h"
#include "platform/relaunch.h"
#include "platform/system.h"
#include "startup/language.h"

namespace {

// Builds the launcher panel on a headless display and drives its loop with scripts that act at
// chosen passes. SetUp supplies a small language file, three display modes, a fake clock and a
// hook that records restarts; BuildPanel then parses the layouts and fills the lists, and RunLoop
// feeds the script in through the pass hook. A run ends by returning, which means acceptance, or
// by ProgramEnded, and the tests then compare the settings file, the recorded restarts and the
// gadgets. Tests that build several panels must reset the GUI, the input and the launcher globals
// before each one.
const std::string kSkin = std::string(CORVANE_SOURCE_DIR) + "/data/Skin/";

class Launcher : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    ResetLocales();
    ResetGui();
    ResetInput();
    ClearRecordedDrawCalls();
    UseFakeClock(true, 5000);
    SetAppFileOverride("/opt/corvane/Corvane.app/Contents/MacOS/Corvane");
    // Records the restart instead of starting a process; returning true reports it as successful.
    SetRelaunchHook([this](const std::string& path, const std::vector<std::string>& args) {
      relaunches.push_back(path);
      relaunchArgs = args;
      return true;
    });
    WriteText(dir / "Languages.blf",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lang>\n"
              "<tag name=\"settings_Window\"><trans lang=\"en\">Window</trans><trans lang=\"de\">Fenster</trans></tag>\n"
              "<tag name=\"settings_FullScreen\"><trans lang=\"en\">Full screen</trans></tag>\n"
              "<tag name=\"settings_High\"><trans lang=\"en\">High</trans></tag>\n"
              "<tag name=\"settings_Low\"><trans lang=\"en\">Low</trans></tag>\n"
              "<tag name=\"settings_JOYFOUND\"><trans lang=\"en\">Joypad found</trans></tag>\n"
              "<tag name=\"settings_JOYNOTFOUND\"><trans lang=\"en\">No joypad</trans></tag>\n"
              "<tag name=\"1_NationId\"><trans lang=\"fr\">3</trans></tag>\n"
              "</lang>\n");
    // The codes come out sorted, not in file order, so item 0 is de, 1 is en and 2 is fr. French
    // is there only because of the 1_NationId tag.
    LoadLocaleFile(dir / "Languages.blf");   // locales de, en, fr
    SetCurrentLocale("en");
    // These become resolution items 0, 1 and 2 in this order, which the scripts below pick by
    // number.
    Modes({{1280, 1024, 32, 60}, {1024, 768, 32, 60}, {800, 600, 32, 60}});
    Graphics(600, 400, 0, 60, 0);
  }
  void TearDown() override {
    AppLogMode(0);
    ResetLogForTests();
    SetLauncherPassHook(nullptr);
    SetRelaunchHook(nullptr);
    SetAppFileOverride("");
    SetNotifyHandler(nullptr);
    UseFakeClock(false);
    ResetInput();
    ResetGui();
    ResetLocales();
    EndGraphics();
    LauncherTest::TearDown();
  }

  // The shipped launcher layout, or one given as text.
  void BuildPanel(const std::string& layout = "") {
    // The order matters: the element types must be known before a layout is parsed, and the panel
    // and screen must both be loaded before their links are resolved. SetUpLauncherPanel comes
    // last because it needs the finished gadgets and ends the program when one is missing.
    RegisterLayoutElements();
    if (layout.empty()) ParseLayoutFile(kSkin + "Panels/pan_settings.xml");
    else ParseLayoutMemory(layout);
    ParseScreenFile(kSkin + "Screens/screen_settings.xml");
    ResolveScreenLinks();
    SetScreen("screen_settings", 1);
    SetUpLauncherPanel();
  }

  // Runs the loop with a script called at each pass; true when it ended by acceptance,
  // false when it ended the program. Stops a run-away loop after 2000 passes.
  bool RunLoop(std::function<void(int)> script) {
    passes = 0;
    SetLauncherPassHook([this, script](int pass) {
      // Passes count from 0, so this holds the number of passes begun: a loop that ends in pass 5
      // leaves 6.
      passes = pass + 1;
      // This is not a ProgramEnded, so the catch below lets it through and the test fails instead
      // of taking it for a normal end.
      if (pass >= 2000) throw std::runtime_error("the launcher loop did not end");
      script(pass);
    });
    try {
      RunLauncherLoop();
      return true;
    } catch (const ProgramEnded& e) {
      endStatus = e.status;
      return false;
    }
  }

  // Mouse press and release on a gadget's centre over three passes from pass `at`.
  static void ClickAt(TGadget* g, int pass, int at) {
    // Meant to be called on every pass; it acts on three of them only. Move, press and release
    // fall in separate passes, so the loop sees each as a step of its own. With `at` = 2 the
    // release comes in pass 4.
    const int x = g->AbsoluteX() + static_cast<int>(g->gW) / 2;
    const int y = g->AbsoluteY() + static_cast<int>(g->gH) / 2;
    if (pass == at) ScriptMouseMove(x, y);
    if (pass == at + 1) ScriptMouseButton(1, true);
    if (pass == at + 2) ScriptMouseButton(1, false);
  }

  std::vector<std::string> relaunches;
  std::vector<std::string> relaunchArgs;
  int passes = 0;
  // 99 stands for "not ended by ProgramEnded"; the tests expect a real status of 0 or 1.
  int endStatus = 99;
};

// Has the same keys, order and line ends as the file the launcher writes, so tests can compare the
// whole text. It preselects resolution item 1 and language item 2.
const char* kSaved = "screenw=1024\r\nscreenh=768\r\nfullscreen=0\r\ndetail=0\r\nlanguage=fr\r\ndebug=0\r\n";

}  // namespace

TEST_F(Launcher, ListsAreFilledAndPreselected) {
  Settings("screenw=1024\r\nscreenh=768\r\nfullscreen=1\r\ndetail=1\r\nlanguage=fr\r\n");
  BuildPanel();
  ASSERT_EQ(locales, (std::vector<std::string>{"de", "en", "fr"}));
  ASSERT_EQ(cmb_Language->CountItems(), 3);
  EXPECT_EQ(cmb_Language->GetText(0), GetLanguage("de", 1));
  EXPECT_EQ(cmb_Language->GetText(1), GetLanguage("en", 1));
  EXPECT_EQ(cmb_Language->SelectedItem(), 2);
  ASSERT_EQ(cmb_Screen->CountItems(), 2);
  // The captions follow the current locale, en, although the file preselects French in the
  // language list.
  EXPECT_EQ(cmb_Screen->GetText(0), "Window");
  EXPECT_EQ(cmb_Screen->GetText(1), "Full screen");
  EXPECT_EQ(cmb_Screen->SelectedItem(), 1);
  ASSERT_EQ(cmb_Res->CountItems(), 3);
  EXPECT_EQ(cmb_Res->GetText(1), "1024 x 768");
  EXPECT_EQ(cmb_Res->SelectedItem(), 1);
  EXPECT_EQ(cmb_Detail->GetText(1), "Low");
  EXPECT_EQ(cmb_Detail->SelectedItem(), 1);
  EXPECT_EQ(gLowDetail, 1);
  EXPECT_TRUE(MouseHidden());
}

TEST_F(Launcher, EnterAcceptsAndTheHandOverOpensTheChosenWindow) {
  // debug=2 and the hertz line are there to be normalised: the hand-over below writes debug=1 and
  // leaves hertz out.
  Settings("screenw=800\r\nscreenh=600\r\nfullscreen=0\r\ndetail=0\r\nlanguage=fr\r\ndebug=2\r\nhertz=75\r\n");
  BuildPanel();
  EXPECT_TRUE(RunLoop([](int pass) {
    if (pass == 3) {
      cmb_Res->SelectItem(0);      // the user picks 1280 x 1024 and low detail
      cmb_Detail->SelectItem(1);
    }
    if (pass == 5) ScriptKeyPress(KEY_ENTER);
  }));
  EXPECT_EQ(passes, 6);
  EXPECT_EQ(gDebugMode, 1);
  // The loop has only accepted so far; this call saves the choices and opens the game window.
  LauncherHandOver();
  EXPECT_EQ(SettingsText(),
            "screenw=1280\r\nscreenh=1024\r\nfullscreen=0\r\ndetail=1\r\nlanguage=fr\r\ndebug=1\r\n");
  EXPECT_EQ(gLowDetail, 0);   // the new detail level applies from the next start
  EXPECT_EQ(gLanguageStr, "fr");
  EXPECT_EQ(credits, (std::vector<std::string>{"Test credits", "", "Line three"}));
  EXPECT_EQ(GraphicsWidth(), 1280);
  EXPECT_EQ(GraphicsHeight(), 1024);
  EXPECT_EQ(GuiScreenWidth(), 1280);
  // (1280 - 800) / 2 = 240 across and (1024 - 600) / 2 = 212 down.
  EXPECT_EQ(pan_Settings->gX, 240);   // the 800x600 layouts centred in the larger window
  EXPECT_EQ(pan_Settings->gY, 212);
  EXPECT_TRUE(relaunches.empty());
}

TEST_F(Launcher, WaysToEndTheLoop) {
  struct Case {
    const char* name;
    std::function<void(int)> script;
    bool accepted;
  };
  const Case cases[] = {
      {"Escape", [](int p) { if (p == 2) ScriptKeyPress(KEY_ESCAPE); }, false},
      {"close request", [](int p) { if (p == 2) ScriptCloseWindow(); }, false},
      {"Enter and Escape in one pass", [](int p) {
         // Acceptance wins over leaving when both arrive in one pass, even with Escape pressed
         // first.
         if (p == 2) { ScriptKeyPress(KEY_ESCAPE); ScriptKeyPress(KEY_ENTER); } }, true},
      {"OK and a close request in one pass", [](int p) {
         if (p == 2) { TGuiEvent::Create(GadgetSelect, btn_ok); ScriptCloseWindow(); } }, true},
      {"OK clicked with the mouse", [](int p) { ClickAt(btn_ok, p, 2); }, true},
      {"Escape over an open list closes the list, the next Escape leaves", [](int p) {
         // The click takes passes 1 to 3, so the list is open by pass 5. The first Escape must
         // only close it; the second, in pass 7, ends the loop after 8 passes.
         ClickAt(cmb_Res, p, 1);
         if (p == 5) { EXPECT_TRUE(cmb_Res->IsOpen()); ScriptKeyPress(KEY_ESCAPE); }
         if (p == 7) { EXPECT_FALSE(cmb_Res->IsOpen()); ScriptKeyPress(KEY_ESCAPE); } }, false},
      {"other lists' choices", [](int p) {
         // Only a language choice restarts the game; choices in these lists neither end the loop
         // nor reach the file when the user then leaves.
         if (p == 1) { cmb_Screen->SelectItem(1); cmb_Res->SelectItem(2); }
         if (p == 3) ScriptKeyPress(KEY_ESCAPE); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture object, so whatever the previous panel left in the GUI, the
    // input queue and the globals must go before the next is built.
    ResetGui();
    ResetInput();
    ResetLauncherGlobals();
    Graphics(600, 400, 0, 60, 0);
    Settings(kSaved);
    BuildPanel();
    // RunLoop writes this only when the program ends, so an old 0 would otherwise carry over into
    // the next case.
    endStatus = 99;
    EXPECT_EQ(RunLoop(c.script), c.accepted);
    if (std::string(c.name).find("open list") != std::string::npos) {
      EXPECT_EQ(passes, 8);   // not ended by the first Escape
    }
    EXPECT_EQ(ok, c.accepted ? 1 : 0);
    if (!c.accepted) {
      EXPECT_EQ(endStatus, 0);
    }
    EXPECT_EQ(SettingsText(), kSaved);   // the loop itself never writes the file
    EXPECT_TRUE(relaunches.empty());
  }
}

TEST_F(Launcher, ALanguageChoiceSavesAndStartsTheGameAgain) {
  struct Case {
    const char* name;
    std::function<void(int)> script;
    const char* language;
  };
  // Choosing a language restarts the game even when it is the one already selected, and it beats
  // an OK in the same pass whichever of the two came first.
  const Case cases[] = {
      {"another language", [](int p) { if (p == 2) cmb_Language->SelectItem(0); }, "de"},
      {"the language already chosen", [](int p) { if (p == 2) cmb_Language->SelectItem(2); }, "fr"},
      {"OK first, then a language", [](int p) {
         if (p == 2) { TGuiEvent::Create(GadgetSelect, btn_ok); cmb_Language->SelectItem(1); } }, "en"},
      {"a language, then OK", [](int p) {
         if (p == 2) { cmb_Language->SelectItem(1); TGuiEvent::Create(GadgetSelect, btn_ok); } }, "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGui();
    ResetInput();
    ResetLauncherGlobals();
    // The hook only appends, and each case expects exactly one restart.
    relaunches.clear();
    Graphics(600, 400, 0, 60, 0);
    Settings(kSaved);
    BuildPanel();
    endStatus = 99;
    EXPECT_FALSE(RunLoop(c.script));
    EXPECT_EQ(endStatus, 0);
    EXPECT_EQ(passes, 3);
    // Only the language value differs from the saved text; the other choices are written back as
    // they were.
    EXPECT_EQ(SettingsText(), std::string("screenw=1024\r\nscreenh=768\r\nfullscreen=0\r\ndetail=0\r\nlanguage=") +
                                  c.language + "\r\ndebug=0\r\n");
    ASSERT_EQ(relaunches.size(), 1u);
    EXPECT_EQ(relaunches[0], "/opt/corvane/Corvane.app/Contents/MacOS/Corvane");
    EXPECT_FALSE(relaunchArgs.empty());   // this process's own arguments
  }
}

TEST_F(Launcher, AFailedRestartStillEndsTheProgramWithTheChoiceSaved) {
  // Replaces the hook from SetUp with one that reports failure. The program still ends with status
  // 0, and the new language is already in the file.
  SetRelaunchHook([](const std::string&, const std::vector<std::string>&) { return false; });
  Settings(kSaved);
  BuildPanel();
  EXPECT_FALSE(RunLoop([](int p) { if (p == 1) cmb_Language->SelectItem(1); }));
  EXPECT_EQ(endStatus, 0);
  EXPECT_NE(SettingsText().find("language=en\r\n"), std::string::npos);
}

TEST_F(Launcher, PreselectionIsNeverTakenForALanguageChoice) {
  Settings(kSaved);
  BuildPanel();
  // These events are still waiting when the loop starts. Were the one from the language list taken
  // for a user's choice, the loop would end in a restart and RunLoop would return false.
  EXPECT_GE(GuiEventCount(), 4);   // the screen and the four preselections
  EXPECT_TRUE(RunLoop([](int p) { if (p == 3) ScriptKeyPress(KEY_ENTER); }));
  EXPECT_TRUE(relaunches.empty());
  EXPECT_EQ(SettingsText(), kSaved);
}

TEST_F(Launcher, JoypadIsCountedAboutOnceASecondUntilFound) {
  Settings(kSaved);
  BuildPanel();
  lbl_Joypad = dynamic_cast<TLabel*>(GetGadget("pan_settings/lbl_joypad"));
  ASSERT_NE(lbl_Joypad, nullptr);
  // A text the launcher never sets, so any change shows that a joypad check has run.
  lbl_Joypad->SetText("layout text");
  std::vector<std::string> labels;
  // Each pass takes 250 ms. A joypad appears after 2.6 s, its button is pressed at once
  // (before it is counted) and released later.
  EXPECT_TRUE(RunLoop([&](int p) {
    // Pass 0 does not advance the clock, so pass p runs p * 250 ms after the start.
    if (p > 0) AdvanceFakeClock(250);
    // Read before this pass does its own check, so a new text shows up one pass later: the check
    // in pass 5 is seen in labels[6].
    labels.push_back(lbl_Joypad->GetText());
    // Pass 11 is at 2750 ms, just after the check at 2500 ms. At 3500 ms exactly 1000 ms have gone
    // by, which is not enough, so the next check waits for 3750 ms.
    if (p == 11) {
      ScriptJoyCount(1);
      ScriptJoyButton(0, 0, true);
    }
    if (p == 20) ScriptJoyButton(0, 0, false);
  }));
  // Passes 0-4 run at 0..1000 ms: no check yet (strictly more than 1000 ms is needed).
  for (int p = 0; p <= 5; ++p) EXPECT_EQ(labels[p], "layout text") << p;
  EXPECT_EQ(labels[6], "No joypad");    // checked in pass 5 at 1250 ms
  EXPECT_EQ(labels[11], "No joypad");   // checked again at 2500 ms
  EXPECT_EQ(gJoyCount, 1);
  // The press waited while no joypad was counted; the check at 3750 ms (pass 15) counts it
  // and the same pass accepts.
  EXPECT_EQ(passes, 16);
  EXPECT_EQ(lbl_Joypad->GetText(), "Joypad found");
}

TEST_F(Launcher, AMissingGadgetStopsWithANoticeNamingIt) {
  std::vector<std::string> notices;
  SetNotifyHandler([&](const std::string& text, bool) { notices.push_back(text); });
  Settings(kSaved);
  try {
    // can_title exists here but as a label, not a canvas, so a gadget of the wrong type counts as
    // missing. The lists are absent too, yet only one notice is expected, because the first
    // failure stops the program.
    BuildPanel("<panel name=\"pan_settings\" x=\"0\" y=\"0\" w=\"600\" h=\"400\">"
               "<button name=\"btn_ok\" x=\"0\" y=\"0\" w=\"10\" h=\"10\"/>"
               "<label name=\"can_title\" x=\"0\" y=\"0\" w=\"10\" h=\"10\"/></panel>");
    ADD_FAILURE() << "went on without a title canvas";
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.status, 1);
  }
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("\"pan_settings/can_title\""), std::string::npos) << notices[0];
}

TEST_F(Launcher, FlagCanvasDrawsAFramedFlagOrNothing) {
  imgLang.reset();
  ClearRecordedDrawCalls();
  DrawSettingsLanguage();
  EXPECT_TRUE(RecordedDrawCalls().empty());

  imgLang = CreateImage(60, 40);
  DrawSettingsLanguage();
  const auto& calls = RecordedDrawCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].op, "rect");
  // Two overlapping rectangles, 62x44 at (1, 0) and 64x42 at (0, 1), make a 64x44 frame without
  // its four corner pixels. The 60x40 flag at (2, 2) leaves a border of 2 on each side.
  EXPECT_EQ(std::make_tuple(calls[0].x, calls[0].y, calls[0].w, calls[0].h), std::make_tuple(1.f, 0.f, 62.f, 44.f));
  EXPECT_EQ(std::make_tuple(calls[0].r, calls[0].g, calls[0].b), std::make_tuple(0, 0, 0));
  EXPECT_EQ(std::make_tuple(calls[1].x, calls[1].y, calls[1].w, calls[1].h), std::make_tuple(0.f, 1.f, 64.f, 42.f));
  EXPECT_EQ(calls[2].op, "image");
  EXPECT_EQ(std::make_tuple(calls[2].x, calls[2].y), std::make_tuple(2.f, 2.f));
  // The colour must be back to white after the black frame, or the flag would be drawn tinted.
  EXPECT_EQ(std::make_tuple(calls[2].r, calls[2].g, calls[2].b), std::make_tuple(255, 255, 255));
  // The image is a global, so it is released here rather than left for the next test.
  imgLang.reset();
}

TEST_F(Launcher, TitleCanvasDrawsThreeWhiteLinesAndTheVersionHalfSizeInGrey) {
  fnt_Medium.reset();
  ClearRecordedDrawCalls();
  DrawSettingsTitle();   // no font: nothing
  EXPECT_TRUE(RecordedDrawCalls().empty());

  fnt_Medium = std::make_shared<TBitmapFont>();
  fnt_Medium->Load(CORVANE_BUNDLE_DIR "/Contents/Resources/Data/Media/Fonts/MatchFontM.fmf");
  ASSERT_EQ(fnt_Medium->FontLoaded, 1);
  DrawSettingsTitle();
  int white = 0, grey = 0;
  // Starting from reversed extremes, the first white glyph sets both ends.
  float whiteLeft = 1e9f, whiteRight = -1e9f;
  // Colour alone tells the two groups apart: white for the title lines, 0xAA grey for the version.
  for (const TDrawCall& c : RecordedDrawCalls()) {
    if (c.r == 255 && c.g == 255 && c.b == 255) {
      ++white;
      EXPECT_EQ(c.sx, 1.0f);
      EXPECT_EQ(c.alpha, 1.0f);
      whiteLeft = std::min(whiteLeft, c.x);
      whiteRight = std::max(whiteRight, c.x);
    } else if (c.r == 0xAA && c.g == 0xAA && c.b == 0xAA) {
      ++grey;
      EXPECT_EQ(c.sx, 0.5f);
      EXPECT_GE(c.x, 380.0f);
    }
  }
  // The three words have 7 + 8 + 10 = 25 letters and the version has 5 characters; the bounds
  // leave some slack below both counts.
  EXPECT_GT(white, 20);   // "Corvane", "Football", "Tournament"
  EXPECT_GT(grey, 3);     // "v1.02"
  // The middle is taken from glyph positions without their widths, hence the wide tolerance of 30.
  EXPECT_NEAR((whiteLeft + whiteRight) / 2, 300.0f, 30.0f);   // centred on x = 300
  fnt_Medium.reset();
}
