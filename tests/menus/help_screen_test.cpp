// The help pop-up driven as the player drives it: the pause menu's Help button through the menu
// dispatch, pages turned and the pop-up closed by posted button releases, Escape and a close
// request; the missing-page notice; and hostile help files, each shown sanely and quickly. The
// real layout, help font, backdrop, language file and English page come from the built bundle.
#include <chrono>
#include <functional>
#include <numeric>

#include "core/bitmap_fonts.h"
#include "core/folders.h"
#include "menus/help_page.h"
#include "platform/files.h"
#include "platform/language.h"
#include "platform/text.h"
#include "shell/shell_fixture.h"
#include "support/temp_dir.h"

namespace {

const std::string kData = CORVANE_BUNDLE_DIR "/Contents/Resources/Data/";

class HelpScreenTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ResetLocales();
    LoadLocaleFile(kData + "Languages/Languages.blf");
    SetGuiTextLookup([](const std::string& key) { return GetLocaleText(key); });
    RegisterLayoutElements();
    for (const char* panel : {"pan_helpfore", "pan_messageboxback", "pan_messageboxfore"})
      ParseLayoutFile(kData + "Skin/Panels/" + panel + ".xml");
    TPanel* paused = CreatePanel("pan_paused", 0, 0, 800, 600, nullptr);
    CreateButton("btn_help", "Help", 300, 300, 200, 38, paused);
    MakeScreen("screen_paused", {paused});
    SetScreen("screen_paused", 0);
    fnt_Small = std::make_shared<TBitmapFont>();
    fnt_Small->Load(kData + "Media/Fonts/HelpFont.fmf");
    imgHelp = LoadImage(kData + "Media/Images/Interface/Help.png");
    ASSERT_TRUE(imgHelp);
    TScreen_Help::SetUp();
    TMessageBox::SetUp();
    TScreen_Pause::SetUp();
    ASSERT_TRUE(TScreen_Help::can_Help && TScreen_Pause::btn_Help);
    gAppLoc = kData;
    gLanguageStr = "en";
    gEngineMode = 1;
    // Every frame of the pop-up: note the page label as drawn, then run the next step.
    TScreen_Help::can_Help->SetDraw([this] {
      THelpPage::DrawHelp();
      labels.push_back(TScreen_Help::lbl_Help_PageNo->GetText());
      if (labels.size() <= steps.size()) {
        steps[labels.size() - 1]();
      } else {
        // A pop-up that outlives its script would hang the test: fail and let it go.
        ADD_FAILURE() << "help still open after its script";
        TMessageBox::bMessageBoxIsUp = 0;
      }
      return 0;
    });
    FlushGuiEvents();
  }
  void TearDown() override {
    gAppLoc.clear();
    fnt_Small.reset();
    imgHelp.reset();
    ResetLocales();
    ShellTest::TearDown();
  }

  // The player presses Help on the pause menu; the steps run one a frame while help is up.
  void PressHelp(std::vector<std::function<void()>> script) {
    steps = std::move(script);
    labels.clear();
    TGuiEvent::Create(GadgetSelect, TScreen_Pause::btn_Help);
    MenuEvents();
  }
  static std::function<void()> Release(TButton* button) {
    return [button] { TGuiEvent::Create(GadgetSelect, button); };
  }
  std::string Label(int page) const {
    return "Page " + std::to_string(page) + "/" + std::to_string(THelpPage::totalpages + 1);
  }
  int HelpBackdropDraws() const {
    int n = 0;
    for (const TDrawCall& c : RecordedDrawCalls())
      if (c.image == imgHelp.get()) ++n;
    return n;
  }
  bool Closed() const {
    return GuiPopUps.empty() && TMessageBox::bMessageBoxIsUp == 0 && GuiEventCount() == 0;
  }

  std::vector<std::function<void()>> steps;
  std::vector<std::string> labels;
};

TEST_F(HelpScreenTest, HelpFromThePauseMenuPagesForwardAndBackThenOkCloses) {
  TButton* prev = TScreen_Help::btn_Help_Prev;
  float prevAlphaOnFirstPage = 0;
  PressHelp({[&] {
               prevAlphaOnFirstPage = prev->gAlpha;
               Release(prev)();   // dimmed on the first page: clicks, turns nothing
             },
             Release(TScreen_Help::btn_Help_Next), Release(TScreen_Help::btn_Help_Next),
             Release(prev), Release(TScreen_Help::btn_Help_Ok)});
  ASSERT_GE(THelpPage::totalpages, 2) << "the English page fills several pages";
  EXPECT_EQ(labels, (std::vector<std::string>{Label(1), Label(1), Label(2), Label(3), Label(2)}));
  EXPECT_EQ(prevAlphaOnFirstPage, 0.25f);
  // Centred in the window, over the invisible layer, its own face not drawn.
  EXPECT_EQ(TScreen_Help::pan_HelpFore->gX, 400 - 302);
  EXPECT_EQ(TScreen_Help::pan_HelpFore->gY, 300 - 202);
  EXPECT_EQ(TScreen_Help::pan_HelpFore->gAlpha, 0.0f);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(ScreenName(), "screen_paused");
  EXPECT_EQ(InterfaceSound(), "click");
}

TEST_F(HelpScreenTest, EscapeClosesAndIsUsedUpButAnEarlierPressIsNot) {
  ScriptKeyPress(KEY_ESCAPE);   // pressed before Help: flushed as the pop-up opens
  PressHelp({[] {}, [] { ScriptKeyPress(KEY_ESCAPE); }});
  EXPECT_EQ(labels.size(), 2u);
  EXPECT_TRUE(Closed());
  // The pause check after the pop-up does not see the press that closed it.
  EXPECT_EQ(KeyHit(KEY_ESCAPE), 0);
}

TEST_F(HelpScreenTest, ClosingTheWindowWhileHelpIsUpEndsTheProgram) {
  EXPECT_THROW(PressHelp({[] { ScriptCloseWindow(); }}), ProgramEnded);
  EXPECT_EQ(labels.size(), 1u);
}

TEST_F(HelpScreenTest, WithoutAPageInAnyLanguageANoticeShowsAndNoEmptyPopUp) {
  TempDir app;
  gAppLoc = app.path() + "/";
  gLanguageStr = "de";
  LogRecorder log;
  // The notice's OK, released as the kit would once the box is up.
  TGuiEvent::Create(GadgetSelect, TScreen_Pause::btn_Help);
  TGuiEvent::Create(GadgetSelect, TMessageBox::btn_MessageBox_Yes);
  ClearRecordedDrawCalls();
  MenuEvents();
  EXPECT_EQ(TMessageBox::lbl_MessageBox_Description->GetText(), GetLocaleText("CMESSAGE_NOHELP"));
  EXPECT_NE(GetLocaleText("CMESSAGE_NOHELP")[0], '@');
  EXPECT_EQ(HelpBackdropDraws(), 0);
  EXPECT_TRUE(labels.empty());
  EXPECT_TRUE(Closed());
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Could not open file: screen_paused.txt"),
            log.lines.end());
}

TEST_F(HelpScreenTest, HostileFilesShowSomethingSaneWithBoundedSizeAndTime) {
  TempDir app;
  gAppLoc = app.path() + "/";
  CreateDir(app / "Languages/en/Help", 1);
  std::string prose;
  while (prose.size() < 10u * 1024 * 1024) prose += "Some words that wrap. c/A heading\nAnd a line.\n";
  std::string garbage;
  for (uint32_t i = 0, x = 12345; i < 70000; ++i) garbage.push_back(static_cast<char>((x = x * 1103515245u + 12345u) >> 24));
  struct Case {
    const char* name;
    std::string bytes;
    int minPages;
  };
  const Case cases[] = {
      {"empty", "", 1},
      {"10 MB of text", prose, 20},
      {"100,000 characters without a space", std::string(100000, 'W'), 1},
      {"invalid UTF-8", garbage, 1},
      {"markers without their text", "c/\nu/\nc/u/\nu/c/\npagebreak/\nblank/\nc/pagebreak/\nu/\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteText(app / "Languages/en/Help/screen_paused.txt", c.bytes);
    const auto start = std::chrono::steady_clock::now();
    ClearRecordedDrawCalls();
    PressHelp({Release(TScreen_Help::btn_Help_Next), Release(TScreen_Help::btn_Help_Ok)});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 10.0);   // generous for the sanitizers; a bounded read takes far less
    EXPECT_TRUE(Closed());
    EXPECT_EQ(labels.size(), 2u);
    EXPECT_GE(THelpPage::totalpages + 1, c.minPages);
    size_t bytes = 0;
    for (const std::string& entry : THelpPage::l_page) {
      bytes += entry.size();
      EXPECT_LE(entry.size(), 3 * kMaxTextLine);   // each byte at most one U+FFFD
      EXPECT_EQ(Utf8FromUntrustedBytes(entry), entry);   // only sound UTF-8 reaches the font
    }
    EXPECT_LE(bytes, 3 * (kMaxHelpFileBytes + kMaxTextLine));
    EXPECT_LE(THelpPage::l_page.size(), kMaxHelpFileBytes);
    // Markers alone underline nothing.
    for (const TDrawCall& call : RecordedDrawCalls()) EXPECT_NE(call.op, DrawOp::Line);
  }
}

}  // namespace
