// The modal message box: its placing, captions and text, its answers, and a skin without its
// buttons.
#include "shell_fixture.h"
#include "support/temp_dir.h"

namespace {

class MessageBoxTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    MakeScreen("screen_start", {CreatePanel("pan_start", 0, 0, 800, 600, nullptr)});
    SetScreen("screen_start", 0);
    back = CreatePanel("pan_messageboxback", 0, 0, 100, 100, nullptr);
    fore = CreatePanel("pan_messageboxfore", 0, 0, 401, 201, nullptr);
    label = CreateLabel("lbl_Description", "", 10, 10, 380, 100, fore);
    yes = CreateButton("btn_yes", "", 40, 150.7f, 100, 30, fore);
    no = CreateButton("btn_no", "", 290, 150, 100, 30, fore);
    field = AdoptGadget(std::make_unique<TTextField>("txt_field", "kept", 10, 120, 380, 20, fore, 0));
    TMessageBox::SetUp();
    FlushGuiEvents();
  }
  // Answers through the joypad's fire button, which the box does not flush: the button nearest
  // the pointer is clicked in the box's first pass.
  int AnswerByFire(int mode, int pointerX, int pointerY, const std::string& yesText = "",
                   const std::string& noText = "") {
    gJoyCount = 1;
    ScriptJoyCount(1);
    MoveMouse(pointerX, pointerY);
    ScriptJoyButton(0, TScreen_Options::j_Button[1], true);
    ScriptJoyButton(0, TScreen_Options::j_Button[1], false);
    return TMessageBox::DoMessage("CMESSAGE_QUIT", mode, "", yesText, noText, "", 0);
  }
  TPanel* back = nullptr;
  TPanel* fore = nullptr;
  TLabel* label = nullptr;
  TButton* yes = nullptr;
  TButton* no = nullptr;
  TTextField* field = nullptr;
};

TEST_F(MessageBoxTest, SetUpFindsTheGadgetsByTheirPaths) {
  EXPECT_EQ(TMessageBox::pan_MessageBoxBack, back);
  EXPECT_EQ(TMessageBox::pan_MessageBoxFore, fore);
  EXPECT_EQ(TMessageBox::lbl_MessageBox_Description, label);
  EXPECT_EQ(TMessageBox::btn_MessageBox_Yes, yes);
  EXPECT_EQ(TMessageBox::btn_MessageBox_No, no);
  EXPECT_EQ(TMessageBox::txt_MessageBox_Txt, field);
  EXPECT_EQ(TMessageBox::bMessageBoxIsUp, 0);
}

TEST_F(MessageBoxTest, TheBoxIsCentredOverAnInvisibleLayer) {
  struct Case {
    int w, h;
    float foreW, foreH;
    float x, y;
  };
  const Case cases[] = {
      {1024, 768, 401, 201, 311, 283},
      {1025, 769, 401, 201, 311, 283},    // the window is halved as an integer first
      {800, 600, 1001, 201, -100, 199},   // -100.5 truncates toward zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    gScreenW = c.w;
    gScreenH = c.h;
    fore->SetDimensions(c.foreW, c.foreH);
    TGuiEvent::Create(GadgetSelect, yes);
    EXPECT_EQ(TMessageBox::DoMessage("CMESSAGE_QUIT", 1, "", "", "", "", 0), 1);
    EXPECT_EQ(fore->gX, c.x);
    EXPECT_EQ(fore->gY, c.y);
    EXPECT_EQ(fore->gAlpha, 1.0f);
    EXPECT_EQ(back->gX, -10);
    EXPECT_EQ(back->gY, -10);
    EXPECT_EQ(back->gW, static_cast<float>(c.w + 20));
    EXPECT_EQ(back->gH, static_cast<float>(c.h + 20));
    EXPECT_EQ(back->gAlpha, 0.0f);
  }
}

TEST_F(MessageBoxTest, NoticeThenQuestionSetTheirButtons) {
  // A notice: OK centred in the box, No hidden, so fire clicks OK wherever the pointer is.
  EXPECT_EQ(AnswerByFire(0, 790, 590), 1);
  EXPECT_EQ(yes->gX, 150);
  EXPECT_EQ(yes->gY, 150);
  EXPECT_EQ(yes->GetText(), "@OK");
  EXPECT_NE(no->gHidden, 0);
  EXPECT_NE(field->gHidden, 0);
  // A question after it: Yes back at x 10, No shown, captions given as they are.
  const int answer = AnswerByFire(1, no->AbsoluteX() + 50, no->AbsoluteY() + 15, "Yes", "Nope");
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(yes->gX, 10);
  EXPECT_EQ(no->gHidden, 0);
  EXPECT_EQ(yes->GetText(), "Yes");
  EXPECT_EQ(no->GetText(), "Nope");
  EXPECT_EQ(InterfaceSound(), "click");   // No clicks like Yes
  // Empty captions take the language texts.
  EXPECT_EQ(AnswerByFire(1, yes->AbsoluteX(), yes->AbsoluteY()), 1);
  EXPECT_EQ(yes->GetText(), "@Yes");
  EXPECT_EQ(no->GetText(), "@No");
}

TEST_F(MessageBoxTest, TheTextTakesItemAndAmountAndLosesItsAtSigns) {
  LogRecorder log;
  TGuiEvent::Create(GadgetSelect, yes);
  TMessageBox::DoMessage("$item and $amount", 1, "x$amount@", "", "", "5", 1);
  EXPECT_EQ(label->GetText(), "x5 and 5");
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "@x5@ and 5"), log.lines.end());
  EXPECT_EQ(field->gHidden, 0);
  EXPECT_EQ(field->GetText(), "kept");
}

TEST_F(MessageBoxTest, TheLastSelectionOfADrainDecidesAndNothingIsLeftBehind) {
  TButton* outside = CreateButton("btn_other", "", 0, 0, 10, 10, GetGuiPanel("pan_start"));
  TGuiEvent::Create(GadgetSelect, outside);   // answers nothing
  TGuiEvent::Create(GadgetSelect, yes);
  TGuiEvent::Create(GadgetSelect, no);
  EXPECT_EQ(TMessageBox::DoMessage("CMESSAGE_QUIT", 1, "", "", "", "", 0), 0);
  EXPECT_EQ(GuiEventCount(), 0);
  EXPECT_TRUE(GuiPopUps.empty());
  EXPECT_EQ(TMessageBox::bMessageBoxIsUp, 0);
  EXPECT_TRUE(EngineCalls().empty());   // the box never runs the dispatcher
}

// Closing the window while the box waits ends the program with status 0, the box unanswered.
TEST_F(MessageBoxTest, ACloseRequestEndsTheProgram) {
  ScriptCloseWindow();
  int status = -1;
  try {
    TMessageBox::DoMessage("CMESSAGE_QUIT", 1, "", "", "", "", 0);
  } catch (const ProgramEnded& e) {
    status = e.status;
  }
  EXPECT_EQ(status, 0);
}

TEST_F(MessageBoxTest, ASkinWithoutTheButtonsAnswersNo) {
  LogRecorder log;
  struct Case {
    bool dropYes, dropNo;
    int mode;
    bool answersNoAtOnce;
  };
  const Case cases[] = {{true, false, 1, true}, {false, true, 1, true}, {true, false, 0, true},
                        {false, true, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dropYes << c.dropNo << c.mode);
    TMessageBox::SetUp();
    if (c.dropYes) TMessageBox::btn_MessageBox_Yes = nullptr;
    if (c.dropNo) TMessageBox::btn_MessageBox_No = nullptr;
    log.lines.clear();
    if (!c.answersNoAtOnce) TGuiEvent::Create(GadgetSelect, yes);
    EXPECT_EQ(TMessageBox::DoMessage("CMESSAGE_QUIT", c.mode, "", "", "", "", 0), c.answersNoAtOnce ? 0 : 1);
    const bool logged = std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& l) {
      return l.find("Message box gadget missing") != std::string::npos;
    });
    EXPECT_EQ(logged, c.answersNoAtOnce);
    EXPECT_EQ(TMessageBox::bMessageBoxIsUp, 0);
  }
}

}  // namespace
