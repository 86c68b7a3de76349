// Keyboard and joypad navigation: the nearest-button search, pointer moves by keys, stick and
// joypad buttons, the fire click, and the refusal on the options screen's binding buttons.
#include "shell_fixture.h"
#include "support/temp_dir.h"

namespace {

class NavigationTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    panel = CreatePanel("pan_nav", 0, 0, 800, 600, nullptr);
    MakeScreen("screen_nav", {panel});
    SetScreen("screen_nav", 0);
  }
  // A 20 x 20 button centred on (cx, cy).
  TButton* At(int cx, int cy, TGadget* parent = nullptr) {
    return CreateButton("btn_" + std::to_string(++made), "", static_cast<float>(cx - 10),
                        static_cast<float>(cy - 10), 20, 20, parent ? parent : panel);
  }
  void Pointer(int x, int y) { MoveMouse(x, y); }
  TPanel* panel = nullptr;
  int made = 0;
};

TEST_F(NavigationTest, TheSearchHonoursDirectionColumnRowAndOrder) {
  TButton* above = At(400, 200);       // 100 straight up: counts 50
  TButton* diagonal = At(460, 240);    // 60 up, 60 right: about 84.85
  TButton* nearRow = At(440, 297);     // 3 up, 40 right: no target up, about 20.22 right
  TButton* left = At(300, 300);
  TButton* below = At(400, 420);
  EXPECT_EQ(GetClosestButton(400, 300, 1, nullptr), above);
  EXPECT_EQ(GetClosestButton(400, 300, 2, nullptr), nearRow);
  EXPECT_EQ(GetClosestButton(400, 300, 3, nullptr), below);
  EXPECT_EQ(GetClosestButton(400, 300, 4, nullptr), left);
  EXPECT_EQ(GetClosestButton(400, 300, 0, nullptr), nearRow);
  EXPECT_EQ(GetClosestButton(400, 300, 9, nullptr), nearRow);   // any other direction: none
  // Nothing further left: no target, not the nearest one the other way.
  EXPECT_EQ(GetClosestButton(300, 300, 4, nullptr), nullptr);
  // On a button's centre: moves skip it, the fire search picks it.
  for (int dir : {1, 2, 3, 4}) EXPECT_NE(GetClosestButton(460, 240, dir, nullptr), diagonal) << dir;
  EXPECT_EQ(GetClosestButton(460, 240, 0, nullptr), diagonal);
}

TEST_F(NavigationTest, OnlyVisibleButtonsOfTheSearchedPanelsCount) {
  TButton* first = At(100, 100);
  At(100, 100);                                            // same distance: the first stays
  At(120, 100)->Hide();                                    // hidden buttons are no candidates
  CreateCanvas("can_near", 95, 95, 10, 10, panel);         // nor other gadgets
  TPanel* inner = CreatePanel("pan_inner", 0, 0, 200, 200, panel);
  At(101, 101, inner);                                     // grandchildren are never searched
  TPanel* hidden = CreatePanel("pan_hidden", 0, 0, 800, 600, nullptr);
  At(102, 102, hidden);
  hidden->Hide();
  CurrentGuiScreen->panels.push_back(hidden);
  TPanel* popup = CreatePanel("pan_popup", 0, 0, 800, 600, nullptr);
  TButton* inPopup = At(103, 103, popup);
  OpenPopUp("pan_popup");
  EXPECT_EQ(GetClosestButton(103, 103, 0, nullptr), first);
  // With a panel, only that panel's own buttons, whether the panel is shown or not.
  EXPECT_EQ(GetClosestButton(0, 0, 0, popup), inPopup);
  EXPECT_EQ(GetClosestButton(0, 0, 0, CreatePanel("pan_empty", 0, 0, 1, 1, nullptr)), nullptr);
}

TEST_F(NavigationTest, KeysMoveThePointerToTheNearestButtonThatWay) {
  TButton* up = At(400, 200);
  Pointer(400, 300);
  ScriptKeyPress(TScreen_Options::j_Up[0]);
  MenuNavigate(nullptr);
  EXPECT_EQ(MouseX(), 400);
  EXPECT_EQ(MouseY(), 200);
  (void)up;
  // Up and right in one call, nothing to the right: the last search decides, so no move.
  Pointer(400, 300);
  ScriptKeyPress(TScreen_Options::j_Up[0]);
  ScriptKeyPress(TScreen_Options::j_Right[0]);
  MenuNavigate(nullptr);
  EXPECT_EQ(MouseX(), 400);
  EXPECT_EQ(MouseY(), 300);
  EXPECT_EQ(GuiEventCount(), 0);
}

TEST_F(NavigationTest, TheStickMovesOncePerPushAndMustComeBackToTheCentre) {
  gJoyCount = 1;
  ScriptJoyCount(1);
  At(500, 300);
  At(600, 300);
  At(400, 200);
  Pointer(400, 300);
  struct Step {
    float x, y;
    int expectX, expectY;
  };
  const Step steps[] = {
      {0.8f, 0.0f, 500, 300},    // a push right moves once
      {0.9f, 0.0f, 500, 300},    // held: no repeat
      {0.5f, 0.0f, 500, 300},    // exactly 0.5 neither pushes nor re-arms
      {0.8f, 0.0f, 500, 300},
      {0.3f, 0.0f, 500, 300},    // back inside: armed again
      {0.8f, 0.8f, 600, 300},    // a diagonal push moves once, horizontally
      {0.0f, 0.0f, 600, 300},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.x << "," << s.y);
    ScriptJoyAxes(0, s.x, s.y);
    MenuNavigate(nullptr);
    EXPECT_EQ(MouseX(), s.expectX);
    EXPECT_EQ(MouseY(), s.expectY);
  }
  // Without a joypad the stick is not read at all.
  gJoyCount = 0;
  ScriptJoyAxes(0, -0.9f, 0);
  MenuNavigate(nullptr);
  EXPECT_EQ(MouseX(), 600);
}

TEST_F(NavigationTest, JoypadButtonsActAsDirectionsWhenLeftIsAButton) {
  gJoyCount = 1;
  ScriptJoyCount(1);
  TScreen_Options::j_Left[1] = 4;
  TScreen_Options::j_Up[1] = 5;
  At(300, 300);
  At(400, 200);
  Pointer(400, 300);
  ScriptJoyAxes(0, 0.9f, 0);   // the stick does nothing in this mode
  ScriptJoyButton(0, 4, true);
  ScriptJoyButton(0, 4, false);
  MenuNavigate(nullptr);
  EXPECT_EQ(MouseX(), 300);
  ScriptJoyButton(0, 5, true);
  ScriptJoyButton(0, 5, false);
  MenuNavigate(nullptr);
  EXPECT_EQ(MouseX(), 400);
  EXPECT_EQ(MouseY(), 200);
}

TEST_F(NavigationTest, FireClicksTheNearestButtonOncePerPress) {
  gJoyCount = 1;
  ScriptJoyCount(1);
  TButton* b = At(200, 200);
  Pointer(230, 215);
  ScriptKeyPress(TScreen_Options::j_Button[0]);
  ScriptJoyButton(0, TScreen_Options::j_Button[1], true);
  ScriptJoyButton(0, TScreen_Options::j_Button[1], false);
  MenuNavigate(nullptr);
  EXPECT_EQ(MouseX(), 200);
  EXPECT_EQ(MouseY(), 200);
  ASSERT_EQ(PollEvent(), GadgetSelect);
  EXPECT_EQ(EventSource(), b);
  EXPECT_EQ(PollEvent(), 0);
  MenuNavigate(nullptr);   // the joypad's press comes next time
  ASSERT_EQ(PollEvent(), GadgetSelect);
  EXPECT_EQ(EventSource(), b);
  MenuNavigate(nullptr);
  EXPECT_EQ(PollEvent(), 0);
}

TEST_F(NavigationTest, BindingButtonsRefuseTheFireClickOnTheOptionsScreen) {
  LogRecorder log;
  TPanel* options = CreatePanel("pan_options", 0, 0, 800, 600, nullptr);
  MakeScreen("screen_options", {options});
  SetScreen("screen_options", 0);
  TScreen_Options::btn_Options_Shoot[1] = At(100, 100, options);
  TScreen_Options::btn_Options_OK = At(700, 500, options);
  Pointer(110, 104);
  ScriptKeyPress(TScreen_Options::j_Button[0]);
  MenuNavigate(nullptr);
  EXPECT_EQ(GuiEventCount(), 0);
  EXPECT_EQ(MouseX(), 110);   // the pointer stays
  EXPECT_EQ(InterfaceSound(), "cancel");
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Create message: @CMESSAGE_USEMOUSE"), log.lines.end());
  // The OK button is clicked as usual.
  Pointer(690, 500);
  ScriptKeyPress(TScreen_Options::j_Button[0]);
  MenuNavigate(nullptr);
  ASSERT_EQ(PollEvent(), GadgetSelect);
  EXPECT_EQ(EventSource(), TScreen_Options::btn_Options_OK);
}

TEST_F(NavigationTest, NothingIsReadWhileSuspendedAndOddBindingsAreIgnored) {
  At(400, 200);
  Pointer(400, 300);
  ScriptSuspend(true);
  ScriptKeyPress(TScreen_Options::j_Up[0]);
  MenuNavigate(nullptr);
  EXPECT_EQ(MouseY(), 300);
  ScriptSuspend(false);
  MenuNavigate(nullptr);   // the hit was kept for this call
  EXPECT_EQ(MouseY(), 200);

  // Bindings from an edited options file outside the input tables read as no press.
  gJoyCount = 1;
  ScriptJoyCount(1);
  for (int* a : {TScreen_Options::j_Up, TScreen_Options::j_Down, TScreen_Options::j_Left,
                 TScreen_Options::j_Right, TScreen_Options::j_Button}) {
    a[0] = 9999;
    a[1] = -9999;
  }
  EXPECT_NO_THROW(MenuNavigate(nullptr));
  TScreen_Options::j_Button[1] = 31;
  EXPECT_NO_THROW(MenuNavigate(nullptr));
  EXPECT_EQ(GuiEventCount(), 0);
}

}  // namespace
