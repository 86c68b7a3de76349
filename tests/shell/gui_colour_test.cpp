// Colouring the GUI from the engine file's colours, and centring the layouts in the window.
#include "shell_fixture.h"

namespace {

// The gadgets form two trees: pan_a holds a button, bar, table and nested panel with its own
// label, while menu_a has no parent and is listed in GuiExtras. Each test makes one colouring or
// centring call, then reads the fields of these gadgets.
class GuiColourTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    panel = CreatePanel("pan_a", 10, 20, 400, 300, nullptr);
    button = CreateButton("btn_a", "A", 5, 5, 50, 20, panel);
    // This alpha and the 0.7 of menu_a differ from the 0.4 passed to SetGuiColour, so an
    // overwritten alpha would show.
    button->SetAlpha(0.5f);
    bar = AdoptGadget(std::make_unique<TProgressBar>("prg_a", 5, 40, 100, 10, panel));
    table = AdoptGadget(std::make_unique<TTable>("tbl_a", 5, 60, 100, 20, panel));
    column = table->AddColumn(50, "H", nullptr, 0, 0);
    nested = CreatePanel("pan_nested", 5, 200, 100, 50, panel);
    inner = CreateLabel("lbl_inner", "x", 1, 1, 10, 10, nested);
    extra = AdoptGadget(std::make_unique<TGadget>("menu_a", 0, 0, 50, 50, nullptr));
    extra->SetAlpha(0.7f);
    GuiExtras.push_back(extra);
    extraChild = CreateButton("btn_extra", "", 0, 0, 10, 10, extra);
  }
  // Copies the three components into a vector, because EXPECT_EQ on the raw arrays would compare
  // addresses.
  static std::vector<int> C(const int* c) { return {c[0], c[1], c[2]}; }
  TPanel* panel = nullptr;
  TButton* button = nullptr;
  TProgressBar* bar = nullptr;
  TTable* table = nullptr;
  TTableColumn* column = nullptr;
  TPanel* nested = nullptr;
  TLabel* inner = nullptr;
  TGadget* extra = nullptr;
  TButton* extraChild = nullptr;
};

TEST_F(GuiColourTest, EveryKindGetsItsColours) {
  // The arguments are panel, gadget and text colour, panel alpha, then pointer colour. Hex digits
  // may be in either case: 0A0B0C reads as 10, 11, 12.
  SetGuiColour("102030", "ffffff", "0A0B0C", 0.4f, "ff0000");
  using V = std::vector<int>;
  EXPECT_EQ(C(PointerColour), (V{255, 0, 0}));
  EXPECT_EQ(C(panel->gColour), (V{16, 32, 48}));
  EXPECT_EQ(C(panel->gTextColour), (V{10, 11, 12}));
  EXPECT_EQ(panel->gAlpha, 0.4f);
  EXPECT_EQ(C(button->gColour), (V{255, 255, 255}));
  EXPECT_EQ(C(button->gTextColour), (V{10, 11, 12}));
  EXPECT_EQ(button->gAlpha, 0.5f);   // a gadget keeps its own alpha
  // The bar's text is black, not the 10, 11, 12 its sibling button gets.
  EXPECT_EQ(C(bar->gTextColour), (V{0, 0, 0}));
  // Tables keep their own colours; their columns' unselected rows take nine tenths.
  EXPECT_EQ(C(table->partColour[0]), (V{255, 255, 255}));
  ASSERT_TRUE(column->hasColour[0]);
  // 255 * 0.9 is 229.5, and the fraction is dropped.
  EXPECT_EQ(C(column->colour[0]), (V{229, 229, 229}));
  EXPECT_EQ(C(column->textColour[0]), (V{10, 11, 12}));
  EXPECT_EQ(column->alpha[0], 0.4f);
  EXPECT_FALSE(column->hasColour[1]);
  // A nested panel is coloured as a child first, then as a panel: the panel's colouring wins.
  EXPECT_EQ(C(nested->gColour), (V{16, 32, 48}));
  EXPECT_EQ(nested->gAlpha, 0.4f);
  EXPECT_EQ(C(inner->gColour), (V{255, 255, 255}));
  // Drop-down menus take the gadget colour and keep their alpha.
  EXPECT_EQ(C(extra->gColour), (V{255, 255, 255}));
  EXPECT_EQ(extra->gAlpha, 0.7f);
  EXPECT_EQ(C(extraChild->gTextColour), (V{10, 11, 12}));
}

TEST_F(GuiColourTest, NineTenthsOfTheGadgetColourAsTheRowsAlwaysHadIt) {
  struct Case {
    const char* gadget;
    const char* text;
    std::vector<int> rows, rowText, buttonText;
  };
  // Exact products come out one lower: 10 gives 8 and 100 gives 89, while 128 gives 115 from
  // 115.2. Integer arithmetic such as c * 9 / 10 would give 9 and 90 and fail here. With the bad
  // text colour the rows' text takes the gadget colour, but the button's text turns black.
  const Case cases[] = {
      {"0a8064", "000000", {8, 115, 89}, {0, 0, 0}, {0, 0, 0}},       // 10, 128, 100
      {"336699", "ab", {45, 91, 137}, {51, 102, 153}, {0, 0, 0}},      // a bad text colour
      {"", "", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},                       // keys missing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gadget);
    // White beforehand, so the last check of the loop proves that the call left the pointer colour
    // alone.
    PointerColour[0] = PointerColour[1] = PointerColour[2] = 255;
    SetGuiColour("", c.gadget, c.text, 0, "");
    EXPECT_EQ(C(column->colour[0]), c.rows);
    EXPECT_EQ(C(column->textColour[0]), c.rowText);
    EXPECT_EQ(C(button->gTextColour), c.buttonText);
    EXPECT_EQ(C(panel->gColour), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(C(PointerColour), (std::vector<int>{255, 255, 255}));
  }
}

TEST_F(GuiColourTest, ColouringTwiceChangesNothing) {
  SetGuiColour("102030", "405060", "708090", 0.6f, "a0b0c0");
  const std::vector<int> first = C(column->colour[0]);
  SetGuiColour("102030", "405060", "708090", 0.6f, "a0b0c0");
  // The rows must be worked out from the argument, not from their stored colour: 64 gives 57 both
  // times, where compounding would give 51.
  EXPECT_EQ(C(column->colour[0]), first);
  EXPECT_EQ(C(panel->gColour), (std::vector<int>{16, 32, 48}));
}

TEST_F(GuiColourTest, CentringMovesEveryPanelByTheHalfMargins) {
  struct Case {
    int w, h;
    float dx, dy;
  };
  // Each axis is centred separately against 800 x 600: (1280 - 800) / 2 = 240 and (768 - 600) / 2
  // = 84. One spare pixel halves to 0, and a smaller window gives 0, not a negative shift.
  const Case cases[] = {{800, 600, 0, 0}, {801, 601, 0, 0}, {1280, 768, 240, 84}, {640, 480, 0, 0},
                        {1024, 500, 112, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    // Positions are put back for each case because SetGuiResolution adds to the current ones.
    panel->gX = 10;
    panel->gY = 20;
    nested->gX = 5;
    nested->gY = 200;
    SetGuiResolution(c.w, c.h);
    EXPECT_EQ(panel->gX, 10 + c.dx);
    EXPECT_EQ(panel->gY, 20 + c.dy);
    EXPECT_EQ(nested->gX, 5 + c.dx);   // every panel of the list, nested ones too
    EXPECT_EQ(GuiScreenWidth(), c.w);
    EXPECT_EQ(GuiScreenHeight(), c.h);
    SetGuiResolution(c.w, c.h);   // a second call moves them again
    EXPECT_EQ(panel->gX, 10 + 2 * c.dx);
  }
}

}  // namespace
