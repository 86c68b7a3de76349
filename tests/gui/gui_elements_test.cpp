// The eighteen layout elements: what each makes, its attributes and the values taken when an
// attribute is missing.
#include <climits>

#include "gui_fixture.h"

namespace {

// Each test parses a small piece of layout XML and checks the fields of the gadget it makes. Make
// wraps the element in a panel, parses it and returns the gadget as the wanted type, or null if it
// is absent or of another kind. Gadgets live in shared state, so a test that parses again first
// calls ResetGui and RegisterLayoutElements, and loads the font again where text is measured.
// Pointers from before a reset must not be used after it.
class ElementTest : public GuiTest {
 protected:
  // Reads one element inside a panel "p" and returns the gadget named "g" in it.
  template <class T>
  T* Make(const std::string& element) {
    ParseLayoutMemory("<panel name=\"p\" w=\"800\" h=\"600\">" + element + "</panel>");
    TGadget* g = GetGadget("p/g");
    return dynamic_cast<T*>(g);
  }
};

TEST_F(ElementTest, RegistrationOrder) {
  std::vector<std::string> names;
  for (const auto& t : gTypeList) names.push_back(t.gName);
  // The whole list is compared in order, so a new element has to be added here at its place.
  EXPECT_EQ(names, (std::vector<std::string>{"panel", "button", "imagebutton", "textfield", "scrollbar", "label",
                                             "checkbox", "progressbar", "combobox", "comboitem", "image", "table",
                                             "tablecolumn", "searchbox", "canvas", "date", "slider", "group"}));
}

TEST_F(ElementTest, RequiredNames) {
  // Label is the one element here that is made without a name. Element names are case-sensitive,
  // so Button with a capital makes nothing even with a name.
  struct Case {
    const char* element;
    bool made;
  } cases[] = {
      {R"(<button x="1"><label name="g"/></button>)", false},   // children of an unmade gadget get no parent
      {R"(<label x="1" text="no name"/>)", true},
      {R"(<textfield/>)", false}, {R"(<scrollbar/>)", false}, {R"(<checkbox/>)", false},
      {R"(<progressbar/>)", false}, {R"(<combobox/>)", false}, {R"(<image/>)", false},
      {R"(<table/>)", false}, {R"(<searchbox/>)", false}, {R"(<canvas/>)", false},
      {R"(<date/>)", false}, {R"(<slider/>)", false}, {R"(<group/>)", false},
      {R"(<imagebutton/>)", false}, {R"(<Button name="g"/>)", false},
  };
  for (const Case& c : cases) {
    ResetGui();
    RegisterLayoutElements();
    ASSERT_NE(AddGuiFontFile("Default", kTestFont, 14), nullptr);
    ParseLayoutMemory(std::string("<panel name=\"p\">") + c.element + "</panel>");
    // Children are counted because a gadget without a name cannot be looked up by path.
    EXPECT_EQ(GetGadget("p")->gChildren.size(), c.made ? 1u : 0u) << c.element;
  }
}

TEST_F(ElementTest, Panel) {
  // Only the exact word "false" turns a flag off. "False" and "0" leave it at its default of 1.
  struct Case {
    const char* attrs;
    int border, background;
  } cases[] = {{"", 1, 1}, {R"(border="false")", 0, 1}, {R"(background="false")", 1, 0},
               {R"(border="False" background="0")", 1, 1}};
  for (const Case& c : cases) {
    ResetGui();
    RegisterLayoutElements();
    ParseLayoutMemory(std::string(R"(<panel name="g" x="3" y="4" w="50" h="60" )") + c.attrs + "/>");
    auto* p = dynamic_cast<TPanel*>(GetGadget("g"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gBorder, c.border) << c.attrs;
    EXPECT_EQ(p->gBackground, c.background) << c.attrs;
    EXPECT_EQ(p->gX, 3);
    EXPECT_EQ(p->gH, 60);
  }
}

TEST_F(ElementTest, ButtonAndCaption) {
  auto* b = Make<TButton>(R"(<button name="g" x="10" y="20" w="100" h="30" text="Play" textcolour="102030"/>)");
  ASSERT_NE(b, nullptr);
  ASSERT_NE(b->gLabel, nullptr);
  // The caption is a child gadget named after the button, so its path holds the button's name
  // twice.
  EXPECT_EQ(GetGadget("p/g/g:Label"), b->gLabel);
  EXPECT_EQ(b->GetText(), "Play");
  // The caption takes the button's full width.
  EXPECT_EQ(b->gLabel->gW, 100);
  EXPECT_EQ(b->gLabel->gXAlign, 1);
  EXPECT_EQ(b->gLabel->gYAlign, 1);
  // The button hands its text colour to the caption.
  EXPECT_EQ(b->gLabel->gTextColour[2], 0x30);
  // A later change of colour must reach the caption too, not just the one read from the layout.
  b->HexTextColour("FFFFFF");
  EXPECT_EQ(b->gLabel->gTextColour[0], 255);
  EXPECT_EQ(b->gLink, nullptr);
  EXPECT_EQ(b->gBackground, 1);
}

TEST_F(ElementTest, ImageButton) {
  WriteSkinImage(dir.path() + "/pic.png", 24, 18);
  // A side that is not given comes from the 24 by 18 picture, so w="50" alone makes 50 by 18. A
  // circle measures twice its radius, 24 by 24 for 12, and ignores w. Without a picture the given
  // size stays.
  struct Case {
    std::string attrs;
    float w, h;
    bool image;
    int circle;
  } cases[] = {
      {R"(url=")" + dir.path() + R"(/pic.png")", 24, 18, true, 0},
      {R"(w="50" url=")" + dir.path() + R"(/pic.png")", 50, 18, true, 0},
      {R"(w="50" h="40" url="missing.png")", 50, 40, false, 0},
      {R"(circle="1" radius="12" w="99" url=")" + dir.path() + R"(/pic.png")", 24, 24, true, 1},
      {R"(circle="true" radius="12" w="7" h="8")", 7, 8, false, 0},
  };
  for (const Case& c : cases) {
    ResetGui();
    RegisterLayoutElements();
    ParseLayoutMemory("<panel name=\"p\"><imagebutton name=\"g\" " + c.attrs + "/></panel>");
    auto* b = dynamic_cast<TButton*>(GetGadget("p/g"));
    ASSERT_NE(b, nullptr) << c.attrs;
    EXPECT_EQ(b->gW, c.w) << c.attrs;
    EXPECT_EQ(b->gH, c.h) << c.attrs;
    EXPECT_EQ(b->gImage != nullptr, c.image) << c.attrs;
    EXPECT_EQ(b->gCircle, c.circle) << c.attrs;
    EXPECT_EQ(b->gBackground, 0);
    // Unlike a plain button, an image button has no caption, so code that uses gLabel must expect
    // null.
    EXPECT_EQ(b->gLabel, nullptr);
  }
  // A relative path starts from the folder of the layout file.
  ResetGui();
  RegisterLayoutElements();
  // The second argument is the folder that the relative address starts from.
  ParseLayoutMemory(R"(<panel name="p"><imagebutton name="g" url="pic.png"/></panel>)", dir.path());
  EXPECT_NE(dynamic_cast<TButton*>(GetGadget("p/g"))->gImage, nullptr);
}

TEST_F(ElementTest, TextField) {
  auto* t = Make<TTextField>(R"(<textfield name="g" x="1" y="2" w="150" h="22" text="hello"/>)");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetText(), "hello");
  EXPECT_EQ(t->gSearch, 0);
  EXPECT_EQ(t->gW, 150);
  ResetGui();
  RegisterLayoutElements();
  t = Make<TTextField>(R"(<textfield name="g" search="true"/>)");
  EXPECT_EQ(t->gSearch, 1);
}

TEST_F(ElementTest, ScrollBar) {
  // The bar is 15 thick and as long as `length`; w and h are ignored. An align of 1 or -3 lays it
  // flat, and a missing one stands it upright. A max or range below 1 is raised to 1, as -4 and 0
  // show.
  struct Case {
    const char* attrs;
    float w, h;
    int max, range;
  } cases[] = {
      {R"(align="1" length="200" w="5" h="90")", 200, 15, 1, 1},
      {R"(length="120" max="500" range="100")", 15, 120, 500, 100},
      {R"(align="-3" length="50" max="-4" range="0")", 50, 15, 1, 1},
      {R"()", 15, 0, 1, 1},
  };
  for (const Case& c : cases) {
    ResetGui();
    RegisterLayoutElements();
    auto* s = Make<TScrollBar>(std::string(R"(<scrollbar name="g" )") + c.attrs + "/>");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gW, c.w) << c.attrs;
    EXPECT_EQ(s->gH, c.h) << c.attrs;
    EXPECT_EQ(s->gMax, c.max) << c.attrs;
    EXPECT_EQ(s->gRange, c.range) << c.attrs;
  }
}

TEST_F(ElementTest, Label) {
  // Width 0 means no wrapping, so seven words stay on one line. A single word wider than the label
  // is kept whole, and empty text gives no lines at all. "TRUE" in capitals does not switch the
  // background on.
  struct Case {
    const char* attrs;
    int xalign, yalign, background;
    int lines;   // -1: several
  } cases[] = {
      {R"(text="one two three four five six seven" w="0")", 0, 0, 0, 1},
      {R"(text="one two three four five six seven" w="60")", 0, 0, 0, -1},
      {R"(text="one two three four five six seven" w="60" xalign="2" yalign="1" background="true")", 2, 1, 1, -1},
      {R"(text="" w="60" background="TRUE")", 0, 0, 0, 0},
      {R"(text="unbreakablewordthatiswide" w="20")", 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    ResetGui();
    RegisterLayoutElements();
    ASSERT_NE(AddGuiFontFile("Default", kTestFont, 14), nullptr);
    auto* l = Make<TLabel>(std::string(R"(<label name="g" h="40" )") + c.attrs + "/>");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->gXAlign, c.xalign) << c.attrs;
    EXPECT_EQ(l->gYAlign, c.yalign) << c.attrs;
    EXPECT_EQ(l->gBackground, c.background) << c.attrs;
    if (c.lines >= 0) EXPECT_EQ(static_cast<int>(l->gLines.size()), c.lines) << c.attrs;
    else EXPECT_GT(l->gLines.size(), 1u) << c.attrs;
    std::string joined;
    for (const auto& line : l->gLines) joined += (joined.empty() ? "" : " ") + line;
    // Wrapping may drop only the space at each break: joined by single spaces, the lines must give
    // back the full text.
    EXPECT_EQ(joined, l->gText);
    for (const auto& line : l->gLines) {
      // A line of one word may be too wide, since it cannot be broken, so only lines with a space
      // are held to the width.
      if (l->gW > 0 && line.find(' ') != std::string::npos) {
        // A background takes 4 off the usable width: a label of 60 wraps at 56.
        EXPECT_LE(GetGuiFont("default")->TextWidth(line), l->gW - (l->gBackground ? 4 : 0)) << line;
      }
    }
  }
}

TEST_F(ElementTest, CheckBox) {
  TGuiFont* f = GetGuiFont("default");
  // Measured once before the loop, because the resets there end the life of the font. The number
  // stays valid, as each case loads the same font at the same size.
  int caption = f->TextWidth("Sound");
  // The size comes from the content, 15 for the box, 5 for the gap and then the caption, so w and
  // h are ignored. With align 1 the given x is the right edge and the gadget moves left by its
  // whole width. Only checked="true" ticks it; "1" does not.
  struct Case {
    const char* attrs;
    float x;
    int checked;
  } cases[] = {
      {R"(x="100" y="5" text="Sound")", 100, 0},
      {R"(x="100" y="5" text="Sound" align="5" checked="true")", 100, 1},
      {R"(x="100" y="5" text="Sound" align="1" checked="1")", static_cast<float>(100 - (15 + 5 + caption)), 0},
  };
  for (const Case& c : cases) {
    ResetGui();
    RegisterLayoutElements();
    ASSERT_NE(AddGuiFontFile("Default", kTestFont, 14), nullptr);
    WriteFixtureSkin(skin);
    ASSERT_TRUE(LoadSkin(skin));
    auto* b = Make<TCheckBox>(std::string(R"(<checkbox name="g" w="500" h="300" )") + c.attrs + "/>");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->gW, 15 + 5 + caption) << c.attrs;
    EXPECT_EQ(b->gH, 15) << c.attrs;
    EXPECT_EQ(b->gX, c.x) << c.attrs;
    EXPECT_EQ(b->gY, 5);
    EXPECT_EQ(b->IsChecked(), c.checked) << c.attrs;
  }
}

TEST_F(ElementTest, ProgressBar) {
  // Values are held between 0 and 100, so 150 becomes 100 and -5 becomes 0. The fill is red unless
  // given, and a colour of five digits instead of six gives black.
  struct Case {
    const char* attrs;
    int value;
    int fill[3];
  } cases[] = {
      {R"()", 0, {255, 0, 0}},
      {R"(value="150")", 100, {255, 0, 0}},
      {R"(value="-5" fillcolour="00FF00")", 0, {0, 255, 0}},
      {R"(value="42" fillcolour="12345")", 42, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    ResetGui();
    RegisterLayoutElements();
    auto* b = Make<TProgressBar>(std::string(R"(<progressbar name="g" text="Load" w="100" h="20" )") + c.attrs + "/>");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetValue(), c.value) << c.attrs;
    // The arrays are copied into vectors because comparing them directly would compare addresses.
    EXPECT_EQ(std::vector<int>(b->gFill, b->gFill + 3), std::vector<int>(c.fill, c.fill + 3)) << c.attrs;
    EXPECT_EQ(b->gText, "Load");
    // The value is always set, which queues an action event for the bar.
    ASSERT_EQ(PollEvent(), GadgetAction);
    // The source belongs to the event just polled, so it is read after PollEvent.
    EXPECT_EQ(EventSource(), b);
  }
}

TEST_F(ElementTest, ComboBoxAndItems) {
  // The prefix shows which texts went through the lookup: the combo box's own text and those of
  // its items.
  SetGuiTextLookup([](const std::string& k) { return "T:" + k; });
  auto* c = Make<TComboBox>(R"(<combobox name="g" x="5" y="5" w="140" h="24" text="choose">
      <comboitem text="a" data="7"/><comboitem text="b"/><comboitem text="c" data="$10"/></combobox>
      <comboitem text="stray"/>)");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->gText, "T:choose");
  // The item written after the closing tag belongs to no combo box and must not be counted.
  ASSERT_EQ(c->CountItems(), 3);
  EXPECT_EQ(c->GetText(0), "T:a");
  EXPECT_EQ(c->items[0].data, 7);
  EXPECT_EQ(c->items[1].data, 0);
  // A leading $ marks a hexadecimal number, so $10 is 16. An item without data gets 0.
  EXPECT_EQ(c->items[2].data, 16);
  EXPECT_EQ(c->SelectedItem(), -1);
  ASSERT_NE(c->gMenu, nullptr);
  EXPECT_EQ(c->gMenu->gName, "g:Menu");
  EXPECT_EQ(c->gMenu->itemHeight, 20);
  // Without mw the menu is as wide as the combo box; the other defaults are 20 for the item height
  // and 200 for the greatest height.
  EXPECT_EQ(c->gMenu->gW, 140);
  EXPECT_EQ(c->gMenu->maxHeight, 200);
  // The menu is also registered in GuiExtras, where it is the last entry after this layout.
  EXPECT_EQ(GuiExtras.back(), c->gMenu);
  EXPECT_EQ(c->gIconWidth, 0);

  ResetGui();
  RegisterLayoutElements();
  c = Make<TComboBox>(R"(<combobox name="g" w="140" ih="25" mw="300" mh="90" iconwidth="16"/>)");
  EXPECT_EQ(c->gMenu->itemHeight, 25);
  EXPECT_EQ(c->gMenu->gW, 300);
  EXPECT_EQ(c->gMenu->maxHeight, 90);
  EXPECT_EQ(c->gIconWidth, 16);
  ResetGui();
  RegisterLayoutElements();
  c = Make<TComboBox>(R"(<combobox name="g" iconwidth="-3"/>)");
  // A negative icon width becomes 0, the same as none.
  EXPECT_EQ(c->gIconWidth, 0);
}

TEST_F(ElementTest, Image) {
  WriteSkinImage(skin + "/logo.png", 30, 20);
  // By default the picture fills the given box. With fit="false" the gadget shrinks to the
  // picture's 30 by 20 and is aligned inside the box: 2 puts it at the far side, so y is 10 + 100
  // - 20 = 90 and x is 10 + 100 - 30 = 80, and 1 centres it. Without a picture the box stays as
  // given.
  struct Case {
    const char* attrs;
    float x, y, w, h;
    bool image;
  } cases[] = {
      {R"(url="logo.png")", 10, 10, 100, 100, true},
      {R"(url="logo.png" fit="false")", 10, 10, 30, 20, true},
      {R"(url="logo.png" fit="false" yalign="2")", 10, 90, 30, 20, true},
      {R"(url="logo.png" fit="false" xalign="1" yalign="1")", 10 + 50 - 15, 10 + 50 - 10, 30, 20, true},
      {R"(url="logo.png" fit="false" xalign="2")", 80, 10, 30, 20, true},
      {R"(url="none.png" fit="false" xalign="2")", 10, 10, 100, 100, false},
  };
  for (const Case& c : cases) {
    ResetGui();
    RegisterLayoutElements();
    // The skin is loaded first because the relative address is looked up in its folder.
    ASSERT_TRUE(LoadSkin(skin));
    auto* g = Make<TImageGadget>(std::string(R"(<image name="g" x="10" y="10" w="100" h="100" )") + c.attrs + "/>");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->gX, c.x) << c.attrs;
    EXPECT_EQ(g->gY, c.y) << c.attrs;
    EXPECT_EQ(g->gW, c.w) << c.attrs;
    EXPECT_EQ(g->gH, c.h) << c.attrs;
    EXPECT_EQ(g->gImage != nullptr, c.image) << c.attrs;
  }
}

TEST_F(ElementTest, TableAndColumns) {
  SetGuiTextLookup([](const std::string& k) { return "T:" + k; });
  auto* t = Make<TTable>(R"(<table name="g" x="10" y="20" w="120" h="200" heading="Team" imagewidth="16"
        colour="102030" textcolour="405060" alpha="0.5" textalpha="0.75"
        headcolour="AA0000" headtext="00BB00" headalpha="0.3" headtextalpha="0.4"
        selectcolour="0000CC" selecttext="DDDDDD" selectalpha="0.6" selecttextalpha="0.7">
      <tablecolumn w="40" heading="Pts" centre="1" colour="FFFFFF"/>
      <tablecolumn w="30" headcolour="010203" selecttext="040506" textalpha="0.2"/>
    </table>)");
  ASSERT_NE(t, nullptr);
  // The table's own attributes make the first column, so two tablecolumn elements give three
  // columns.
  ASSERT_EQ(t->gColumns.size(), 3u);
  EXPECT_EQ(t->gColumns[0]->width, 120);
  EXPECT_EQ(t->gColumns[0]->heading, "T:Team");
  EXPECT_EQ(t->gColumns[0]->imageWidth, 16);
  EXPECT_EQ(t->gColumns[1]->heading, "T:Pts");
  EXPECT_EQ(t->gColumns[1]->centre, 1);
  EXPECT_EQ(t->gColumns[2]->heading, "");
  // 120 from the table itself plus 40 and 30.
  EXPECT_EQ(t->TotalWidth(), 190);
  EXPECT_EQ(t->gItemHeight, 20);
  EXPECT_EQ(t->gHeader, 1);
  // The common colours go to the first column's rows only.
  EXPECT_TRUE(t->gColumns[0]->hasColour[0]);
  EXPECT_EQ(t->gColumns[0]->colour[0][0], 0x10);
  EXPECT_EQ(t->gColumns[0]->textColour[0][2], 0x60);
  EXPECT_FLOAT_EQ(t->gColumns[0]->alpha[0], 0.5f);
  EXPECT_FLOAT_EQ(t->gColumns[0]->textAlpha[0], 0.75f);
  // The table's own default colour stays white although a colour was given, because that went to
  // the first column.
  EXPECT_EQ(t->gColour[0], 255);
  EXPECT_FALSE(t->gColumns[2]->hasColour[0]);
  // Whether a column has its own colour is kept apart from the value: FFFFFF equals the table's
  // default and still counts as set.
  EXPECT_TRUE(t->gColumns[1]->hasColour[0]);
  // Header and selected row for all columns, then a column's own.
  EXPECT_EQ(t->partColour[2][0], 0xAA);
  EXPECT_EQ(t->partTextColour[2][1], 0xBB);
  EXPECT_FLOAT_EQ(t->partAlpha[2], 0.3f);
  EXPECT_FLOAT_EQ(t->partTextAlpha[2], 0.4f);
  EXPECT_EQ(t->partColour[1][2], 0xCC);
  EXPECT_EQ(t->partTextColour[1][0], 0xDD);
  EXPECT_FLOAT_EQ(t->partAlpha[1], 0.6f);
  EXPECT_FLOAT_EQ(t->partTextAlpha[1], 0.7f);
  // headcolour on a tablecolumn overrides the header colour of this column alone, and selecttext
  // does the same for its selected row.
  EXPECT_TRUE(t->gColumns[2]->hasColour[2]);
  EXPECT_EQ(t->gColumns[2]->colour[2][2], 3);
  EXPECT_TRUE(t->gColumns[2]->hasTextColour[1]);
  EXPECT_FLOAT_EQ(t->gColumns[2]->textAlpha[0], 0.2f);
  // Its scroll bar stands beside it in the table's parent.
  ASSERT_NE(t->gScroll, nullptr);
  // The bar is found under the panel and not under the table, so moving or removing a table
  // concerns a second gadget as well.
  EXPECT_EQ(GetGadget("p/g:Scroll"), t->gScroll);
  EXPECT_EQ(t->gScroll->gSmallStep, 22);
  // Ten small steps of 22, for rows 20 high.
  EXPECT_EQ(t->gScroll->gBigStep, 220);
}

TEST_F(ElementTest, TableDefaultsAndFlags) {
  auto* t = Make<TTable>(R"(<table name="g" w="100" h="100"/>)");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->gItemHeight, 20);
  EXPECT_EQ(t->gBackground, 1);
  EXPECT_EQ(t->gHeadBackground, 1);
  EXPECT_EQ(std::vector<int>(t->partColour[0], t->partColour[0] + 3), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(std::vector<int>(t->partColour[1], t->partColour[1] + 3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(std::vector<int>(t->partTextColour[1], t->partTextColour[1] + 3), (std::vector<int>{255, 255, 255}));
  // -1 means that no row is selected.
  EXPECT_EQ(t->SelectedItem(), -1);
  ResetGui();
  RegisterLayoutElements();
  // A table accepts "0" for its background flags, while a panel leaves its background on for the
  // same text.
  t = Make<TTable>(R"(<table name="g" w="100" h="100" ih="30" header="false" background="0" headbackground="0" highlight="1"/>)");
  EXPECT_EQ(t->gItemHeight, 30);
  EXPECT_EQ(t->gHeader, 0);
  EXPECT_EQ(t->gBackground, 0);
  EXPECT_EQ(t->gHeadBackground, 0);
  // Without a header the full height of 100 is free for rows, and three whole rows of 30 fit.
  EXPECT_EQ(t->VisibleRows(), 3);
}

TEST_F(ElementTest, SearchBox) {
  auto* s = Make<TSearchBox>(R"(<searchbox name="g" w="150" h="22" null="-1"/>)");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gPanel->gW, 150);
  EXPECT_EQ(s->gPanel->gH, 200);
  EXPECT_EQ(s->gResults->gItemHeight, 20);
  // The `null` attribute is the data held while nothing is chosen; gChosen is -1 then.
  EXPECT_EQ(s->gData, -1);
  EXPECT_EQ(s->gChosen, -1);
  // The parts are named after the search box, so two boxes with different names do not clash.
  EXPECT_EQ(s->gPanel->gName, "g:Panel");
  EXPECT_EQ(s->gNull->gName, "g:Null");
  EXPECT_EQ(s->gSearch->gName, "g:Search");
  EXPECT_EQ(s->gResults->gName, "g:Results");
  ResetGui();
  RegisterLayoutElements();
  s = Make<TSearchBox>(R"(<searchbox name="g" w="150" pw="220" ph="300" ih="24" iconwidth="12"/>)");
  // pw and ph size the panel apart from the field. Without them, as above, it is as wide as the
  // field and 200 high.
  EXPECT_EQ(s->gPanel->gW, 220);
  EXPECT_EQ(s->gPanel->gH, 300);
  EXPECT_EQ(s->gResults->gItemHeight, 24);
  EXPECT_EQ(s->gIconWidth, 12);
}

TEST_F(ElementTest, Canvas) {
  // Both flags go by whole words: "0" and "1" change neither default, which are background on and
  // events off.
  struct Case {
    const char* attrs;
    int background, events;
  } cases[] = {{"", 1, 0}, {R"(background="false" events="true")", 0, 1}, {R"(background="0" events="1")", 1, 0}};
  for (const Case& c : cases) {
    ResetGui();
    RegisterLayoutElements();
    auto* v = Make<TCanvas>(std::string(R"(<canvas name="g" w="10" h="10" )") + c.attrs + "/>");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->gBackground, c.background) << c.attrs;
    EXPECT_EQ(v->gEvents, c.events) << c.attrs;
  }
}

TEST_F(ElementTest, Date) {
  auto* d = Make<TDate>(R"(<date name="g" w="100" h="22" start="2000" end="1990"/>)");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->startYear, 2000);
  // An end before the start is raised to the start, so the range is never reversed.
  EXPECT_EQ(d->endYear, 2000);
  EXPECT_EQ(d->gPanel->gName, "g:Panel");
  ResetGui();
  RegisterLayoutElements();
  d = Make<TDate>(R"(<date name="g"/>)");
  // Without years both ends are 0.
  EXPECT_EQ(d->startYear, 0);
  EXPECT_EQ(d->endYear, 0);
}

TEST_F(ElementTest, Slider) {
  // As with the scroll bar, length and a thickness of 15 set the size, and w and h are ignored. An
  // end of 5 below a start of 10 is raised to 10, and a step of -3 becomes 3. The value begins at
  // the lower end.
  struct Case {
    const char* attrs;
    float w, h;
    int min, max, inc, value;
  } cases[] = {
      {R"(length="200" align="1" start="0" end="100" inc="5")", 200, 15, 0, 100, 5, 0},
      {R"(length="90" start="10" end="5" inc="-3")", 15, 90, 10, 10, 3, 10},
      {R"()", 15, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ResetGui();
    RegisterLayoutElements();
    auto* s = Make<TSlider>(std::string(R"(<slider name="g" w="3" h="4" )") + c.attrs + "/>");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gW, c.w) << c.attrs;
    EXPECT_EQ(s->gH, c.h) << c.attrs;
    EXPECT_EQ(s->gMin, c.min) << c.attrs;
    EXPECT_EQ(s->gMaxValue, c.max) << c.attrs;
    EXPECT_EQ(s->gInc, c.inc) << c.attrs;
    EXPECT_EQ(s->GetValue(), c.value) << c.attrs;
  }
}

// Layouts are user files: a slider spanning the whole int range, or an icon column wider than
// any screen, must draw and react without overflowing.
TEST_F(ElementTest, SliderAndIconFieldExtremesStayInRange) {
  // The step of -2147483648 is a case of its own, because its positive counterpart does not fit in
  // an int. The last slider has its ends reversed, which leaves a range of a single value.
  for (const char* attrs : {R"(align="1" start="-2147483648" end="2147483647" inc="-2147483648")",
                            R"(align="0" start="-2147483648" end="2147483647" inc="1")",
                            R"(align="1" start="2147483647" end="-2147483648")"}) {
    SCOPED_TRACE(attrs);
    ResetGui();
    RegisterLayoutElements();
    auto* s = Make<TSlider>(std::string(R"(<slider name="g" length="214" )") + attrs + "/>");
    ASSERT_NE(s, nullptr);
    // For the last slider most of these values lie outside the range, and the thumb must still
    // stay on its track.
    for (int value : {INT_MIN, -1, 0, 1, INT_MAX}) {
      s->SetValue(value);
      const int pos = s->ThumbPos();
      // A length of 214 leaves 7 free at each end, so the thumb moves over 200 positions from 7 to
      // 207.
      EXPECT_GE(pos, 7);
      EXPECT_LE(pos, 207);
      s->Draw(0, 0);
      s->MouseWheel(1);
      // Many steps at once, because the number of steps times a huge increment would not fit in an
      // int.
      s->MouseWheel(-1000);
      s->MouseWheel(1000);
    }
    // 0 lies before the track and 300 beyond the whole slider, so positions outside must be
    // brought back into the range.
    for (int along : {0, 7, 100, 207, 300}) {
      // A flat slider reads the x position and an upright one the y position.
      const int v = s->gAlign ? s->ValueAt(along, 0) : s->ValueAt(0, along);
      EXPECT_GE(v, s->gMin);
      EXPECT_LE(v, s->gMaxValue);
    }
  }
  // The ends of a full-range slider land on the ends of the track.
  ResetGui();
  RegisterLayoutElements();
  auto* s = Make<TSlider>(R"(<slider name="g" length="214" align="1" start="-2147483648" end="2147483647"/>)");
  s->SetValue(INT_MIN);
  EXPECT_EQ(s->ThumbPos(), 7);
  s->SetValue(INT_MAX);
  EXPECT_EQ(s->ThumbPos(), 207);
  // The distance between the ends is 4294967295, more than an int can hold, so a correct end value
  // here needs wider arithmetic.
  EXPECT_EQ(s->ValueAt(7 + 200, 0), INT_MAX);
  EXPECT_EQ(s->ValueAt(0, 0), INT_MIN);

  for (const char* element : {R"(<combobox name="g" w="140" h="24" iconwidth="2147483647"/>)",
                              R"(<searchbox name="g" w="140" h="24" iconwidth="2147483647"/>)"}) {
    SCOPED_TRACE(element);
    ResetGui();
    RegisterLayoutElements();
    // Asking for the base type lets one loop serve both kinds; the casts below pick the checks for
    // each.
    TGadget* g = Make<TGadget>(element);
    ASSERT_NE(g, nullptr);
    if (auto* c = dynamic_cast<TComboBox*>(g)) {
      // The width is cut to a fixed limit, so later sums with it stay within an int.
      EXPECT_EQ(c->gIconWidth, kMaxIconWidth);
      c->AddItem("item");
      // With an item selected, the drawing below has an item to show beside the icon column.
      c->SelectItem(0);
    }
    if (auto* b = dynamic_cast<TSearchBox*>(g)) {
      EXPECT_EQ(b->gIconWidth, kMaxIconWidth);
    }
    g->Draw(0, 0);
  }
}

TEST_F(ElementTest, GroupLinesUpItsVisibleChildren) {
  // Three visible buttons of 40 by 20 stand in a group of 200 by 100, and the hidden one takes no
  // place. Alignment 0 steps by 40 + 5 from the near edge, and 2 starts at 200 - 40 = 160 and
  // steps back by 45. Alignment 1 centres each by itself at (200 - 40) / 2 = 80, so along that
  // axis they coincide. The gap stays 5 although the layout says xgap="9".
  struct Case {
    int xalign, yalign;
    std::vector<float> xs, ys;
  } cases[] = {
      {0, 0, {0, 45, 90}, {0, 25, 50}},
      {2, 2, {160, 115, 70}, {80, 55, 30}},
      {1, 1, {80, 80, 80}, {40, 40, 40}},
  };
  for (const Case& c : cases) {
    ResetGui();
    RegisterLayoutElements();
    auto* g = Make<TGroup>("<group name=\"g\" w=\"200\" h=\"100\" xalign=\"" + std::to_string(c.xalign) +
                           "\" yalign=\"" + std::to_string(c.yalign) +
                           "\" xgap=\"9\"><button name=\"a\" w=\"40\" h=\"20\"/><button name=\"h\" w=\"40\" h=\"20\" hide=\"true\"/>"
                           "<button name=\"b\" w=\"40\" h=\"20\"/><button name=\"c\" w=\"40\" h=\"20\"/></group>");
    ASSERT_NE(g, nullptr);
    // No inset, so children placed right at the group's edges are not cut off.
    EXPECT_EQ(g->ClipInset(), 0);
    std::vector<float> xs, ys;
    for (const char* n : {"a", "b", "c"}) {
      xs.push_back(g->FindChild(n)->gX);
      ys.push_back(g->FindChild(n)->gY);
    }
    EXPECT_EQ(xs, c.xs) << c.xalign;
    EXPECT_EQ(ys, c.ys) << c.yalign;
  }
}

}  // namespace
