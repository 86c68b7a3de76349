// Reading the skin: lookups by name and path, screen files, button links, the font list and
// the walk over the layout folders.
#include "gui_fixture.h"

using LayoutTest = GuiTest;

TEST_F(LayoutTest, PanelsOfAnUnregisteredRootAreTopLevelAndFoundByPath) {
  ParseLayoutMemory(R"(<root>
      <panel name="pan_a" x="1" y="2" w="100" h="50"><button name="btn_x" x="5" y="6" w="40" h="20"/></panel>
      <panel name="pan_b"/>
      <panel name="pan_c"><panel name="pan_inner" x="3" y="4"><label name="lbl" text="hi"/></panel></panel>
    </root>)");
  // The unregistered root makes no panel itself, while the nested pan_inner counts as a fourth
  // beside the three top ones.
  ASSERT_EQ(GuiPanels.size(), 4u);
  for (const char* name : {"pan_a", "pan_b", "pan_c", "pan_inner"}) EXPECT_NE(GetGadget(name), nullptr) << name;
  EXPECT_EQ(GetGadget("pan_a")->parent, nullptr);
  EXPECT_EQ(GetGadget("pan_inner")->parent, GetGadget("pan_c"));
  // Nested panels come after their parent; the nested one is reached by its own name too.
  EXPECT_EQ(GuiPanels[2]->gName, "pan_c");
  EXPECT_EQ(GuiPanels[3]->gName, "pan_inner");
  EXPECT_NE(GetGadget("pan_inner/lbl"), nullptr);

  TGadget* btn = GetGadget("pan_a/btn_x");
  ASSERT_NE(btn, nullptr);
  EXPECT_EQ(GetGadget("PAN_A/BTN_X"), btn);
  // The panel's position plus the button's own: 1 + 5 across and 2 + 6 down.
  EXPECT_EQ(btn->AbsoluteX(), 6);
  EXPECT_EQ(btn->AbsoluteY(), 8);
  // The caption label is a child named after the button.
  EXPECT_NE(GetGadget("pan_a/btn_x/btn_x:Label"), nullptr);

  // A path must name each step. lbl sits in pan_inner, so pan_c/lbl skips a level and finds
  // nothing. An empty part before or after the slash fails as well.
  struct Missing {
    const char* path;
  } missing[] = {{"pan_c/lbl"}, {"pan_a/"}, {""}, {"/btn_x"}, {"pan_z"}, {"pan_a/btn_x/nothing"}};
  for (const auto& m : missing) EXPECT_EQ(GetGadget(m.path), nullptr) << m.path;
}

TEST_F(LayoutTest, TheFirstOfTwoSameNamesWins) {
  ParseLayoutMemory(R"(<r><panel name="dup" x="1"/><panel name="DUP" x="2"/></r>)");
  ParseScreenMemory(R"(<screen name="s"><panel name="dup"/></screen>)");
  // Both panels are kept although their names clash. Lookups ignore case and stop at the first,
  // and so does the screen that names it.
  ASSERT_EQ(GuiPanels.size(), 2u);
  EXPECT_EQ(GetGadget("Dup")->gX, 1);
  EXPECT_EQ(GetGuiScreen("s")->panels.at(0), GuiPanels[0]);
}

TEST_F(LayoutTest, ScreenFiles) {
  ParseLayoutMemory(R"(<r><panel name="p1"/><panel name="p2"/><panel name="p3"/></r>)");
  // Each row gives the screen expected and how many panels it keeps. Unknown panels are skipped,
  // so "ok" has 2 of 3. A separate closing panel tag ends the list, so "tags" loses p2, and a file
  // that breaks off keeps what was complete. A comment before the root, a missing name or another
  // root element makes no screen.
  struct Case {
    const char* xml;
    const char* screen;   // null: no screen is made
    size_t panels;
  } cases[] = {
      {R"(<screen name="ok" family="fam"><panel name="p1"/><panel name="p3"/><panel name="none"/></screen>)", "ok", 2},
      {R"(<!-- note --><screen name="commented"><panel name="p1"/></screen>)", nullptr, 0},
      {R"(<screen name="tags"><panel name="p1"></panel><panel name="p2"/></screen>)", "tags", 1},
      {R"(<screen><panel name="p1"/></screen>)", nullptr, 0},
      {R"(<other name="x"/>)", nullptr, 0},
      {R"(<screen name="broken"><panel name="p1"/><panel name="p2")", "broken", 1},
  };
  for (const Case& c : cases) {
    // Screens pile up from case to case, so each case is judged by how the count changes.
    size_t before = GuiScreens.size();
    ParseScreenMemory(c.xml);
    if (!c.screen) {
      EXPECT_EQ(GuiScreens.size(), before) << c.xml;
      continue;
    }
    ASSERT_EQ(GuiScreens.size(), before + 1) << c.xml;
    EXPECT_EQ(GuiScreens.back()->name, c.screen);
    EXPECT_EQ(GuiScreens.back()->panels.size(), c.panels) << c.xml;
  }
  EXPECT_EQ(GetGuiScreen("OK")->family, "fam");
  // The unknown name leaves no gap: p3 directly follows p1.
  EXPECT_EQ(GetGuiScreen("ok")->panels[1]->gName, "p3");
}

TEST_F(LayoutTest, SetScreenSwitchesByNameAndQueuesItsEvent) {
  ParseScreenMemory(R"(<screen name="screen_a"/>)");
  ParseScreenMemory(R"(<screen name="screen_b"/>)");
  SetScreen("SCREEN_B", 1);
  EXPECT_EQ(ScreenName(), "screen_b");
  // An unknown name leaves the current screen as it was, but still queues an event.
  SetScreen("nowhere", 1);
  EXPECT_EQ(ScreenName(), "screen_b");
  SetScreen("screen_a", 0);
  EXPECT_EQ(ScreenName(), "screen_a");
  // Three calls queue two events: the first carries screen_b, the second is for "nowhere" and so
  // carries no screen. The last call passes 0 and queues none.
  ASSERT_EQ(PollEvent(), GuiEventSetScreen);
  EXPECT_EQ(EventExtra(), GetGuiScreen("screen_b"));
  ASSERT_EQ(PollEvent(), GuiEventSetScreen);
  EXPECT_EQ(EventExtra(), nullptr);
  EXPECT_EQ(PollEvent(), 0);
}

TEST_F(LayoutTest, LinksResolveAfterEveryScreenIsRead) {
  CreateDir(skin + "/Panels");
  CreateDir(skin + "/Screens");
  // The first button links to a screen that is defined only in z.xml, the last of the screen files
  // by name, so its link cannot be tied while the panel is being read.
  WriteText(skin + "/Panels/a.xml",
            R"(<panel name="pan_a"><button name="btn_go" link="screen_later" w="50" h="20"/>)"
            R"(<button name="btn_nowhere" link="screen_missing"/></panel>)");
  WriteText(skin + "/Screens/a.xml", R"(<screen name="screen_first"><panel name="pan_a"/></screen>)");
  WriteText(skin + "/Screens/z.xml", R"(<screen name="screen_later"/>)");
  LoadLayouts();
  auto* go = dynamic_cast<TButton*>(GetGadget("pan_a/btn_go"));
  auto* nowhere = dynamic_cast<TButton*>(GetGadget("pan_a/btn_nowhere"));
  ASSERT_TRUE(go && nowhere);
  EXPECT_EQ(go->gLink, GetGuiScreen("screen_later"));
  // A link to a screen that no file defines stays null and does not stop the loading.
  EXPECT_EQ(nowhere->gLink, nullptr);
}

TEST_F(LayoutTest, FolderWalkReadsLowerCaseXmlInEverySubfolder) {
  CreateDir(skin + "/Panels");
  CreateDir(skin + "/Panels/sub");
  CreateDir(skin + "/Panels/sub/deeper");
  WriteText(skin + "/Panels/top.xml", R"(<panel name="pan_top"/>)");
  WriteText(skin + "/Panels/sub/deeper/low.xml", R"(<panel name="pan_low"/>)");
  // The ending is matched in lower case only, so CAPS.XML is passed over.
  WriteText(skin + "/Panels/CAPS.XML", R"(<panel name="pan_caps"/>)");
  WriteText(skin + "/Panels/notes.xml.txt", R"(<panel name="pan_txt"/>)");
  // Not XML at all: it adds no panel and must not keep the walk from reading the other files.
  WriteText(skin + "/Panels/broken.xml", "\x01\x02 not xml");
  ParseLayoutDir(skin + "/Panels");
  EXPECT_NE(GetGadget("pan_top"), nullptr);
  EXPECT_NE(GetGadget("pan_low"), nullptr);
  EXPECT_EQ(GetGadget("pan_caps"), nullptr);
  EXPECT_EQ(GetGadget("pan_txt"), nullptr);
  // A missing folder reads nothing.
  ParseLayoutDir(skin + "/NoSuchFolder");
  // Only pan_top and pan_low count, which also rules out a panel from the broken file.
  EXPECT_EQ(GuiPanels.size(), 2u);
}

TEST_F(LayoutTest, FontList) {
  CreateDir(skin + "/Fonts");
  // Each row lists the fonts expected beyond the default one. A separate closing font tag ends the
  // list, so B is lost in the second row. A lone font element works without a list around it, and
  // a missing or empty name is skipped.
  struct Case {
    const char* xml;
    std::vector<std::string> added;
  } cases[] = {
      {R"(<fonts><!-- c --><font name="A" url="testfont.ttf" size="12"/> <font name="B" url="testfont.ttf"/></fonts>)", {"A", "B"}},
      {R"(<fonts><font name="A" url="testfont.ttf"></font><font name="B" url="testfont.ttf"/></fonts>)", {"A"}},
      {R"(<font name="Solo" url="testfont.ttf" size="9"/>)", {"Solo"}},
      {R"(<fonts><font url="testfont.ttf"/><font name="" url="testfont.ttf"/></fonts>)", {}},
      // Only embedded files can be named: a path leads nowhere.
      {R"(<fonts><font name="Path" url="../../../usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"/></fonts>)", {}},
  };
  for (const Case& c : cases) {
    // Fonts are global, so each case starts from an empty list holding only the default font.
    ResetGui();
    ASSERT_NE(AddGuiFontFile("Default", kTestFont, 14), nullptr);
    WriteText(skin + "/Fonts/Fonts.xml", c.xml);
    ParseFontsFile(skin + "/Fonts/Fonts.xml");
    std::vector<std::string> added;
    // Index 0 is the default font added above, so the fonts from the file begin at 1.
    for (size_t i = 1; i < GuiFonts.size(); ++i) added.push_back(GuiFonts[i]->name);
    EXPECT_EQ(added, c.added) << c.xml;
  }
  // The last case added nothing, so the font read next must land at index 1.
  ASSERT_EQ(GuiFonts.size(), 1u);
  WriteText(skin + "/Fonts/Fonts.xml", R"(<font name="Sized" url="testfont.ttf" size="9"/>)");
  ParseFontsFile(skin + "/Fonts/Fonts.xml");
  ASSERT_EQ(GuiFonts.size(), 2u);
  EXPECT_EQ(GuiFonts[1]->size, 9);
  // A font that had loaded without usable glyphs could not measure the longer text as wider.
  EXPECT_GT(GuiFonts[1]->TextWidth("Wide text"), GuiFonts[1]->TextWidth("W"));
}

TEST_F(LayoutTest, TheDefaultFontIsTheFirstRegistered) {
  TGuiFont* first = GetGuiFont("default");
  ASSERT_NE(first, nullptr);
  // A second font of the same name is accepted but does not replace the first, whatever its size.
  ASSERT_NE(AddGuiFontFile("Default", kTestFont, 30), nullptr);
  EXPECT_EQ(GetGuiFont("DEFAULT"), first);
  ParseLayoutMemory(R"(<label name="l" text="x"/>)");
  ParseLayoutMemory(R"(<panel name="p"><label name="l" text="x"/></panel>)");
  // A label with no font attribute gets the default font, and again the first one registered.
  EXPECT_EQ(GetGadget("p/l")->gFont, first);
  EXPECT_EQ(GetGuiFont(""), nullptr);
}

TEST_F(LayoutTest, TextsAreLanguageKeys) {
  // Unknown keys come back with a leading "@", so a text that went through the lookup can be told
  // from one that did not.
  SetGuiTextLookup([](const std::string& key) { return key == "known" ? std::string("Known text") : "@" + key; });
  ParseLayoutMemory(R"(<panel name="p"><button name="b" text="known"/><label name="l" text="unknown"/>)"
                    R"(<button name="e"/></panel>)");
  EXPECT_EQ(dynamic_cast<TButton*>(GetGadget("p/b"))->GetText(), "Known text");
  EXPECT_EQ(dynamic_cast<TLabel*>(GetGadget("p/l"))->gText, "@unknown");
  // A button without a text stays empty. The lookup would have turned an empty key into "@", so
  // its answer must not be used here.
  EXPECT_EQ(dynamic_cast<TButton*>(GetGadget("p/e"))->GetText(), "");
}

TEST_F(LayoutTest, CommonAttributes) {
  ParseLayoutMemory(R"(<panel name="p">
      <label name="c1" colour="FF8000" textcolour="00ff10" alpha="0.5" textalpha="0.25"/>
      <label name="c2" colour="#FF8000" textcolour="FFF"/>
      <label name="c3" colour="" hide="True"/>
      <label name="c4" hide="true" font="nosuchfont"/>
      <label name="c5" colour="zz10ZZ"/>
    </panel>)");
  auto g = [](const char* n) { return GetGadget(std::string("p/") + n); };
  // Two hex digits to a channel, in either case: FF, 80 and 00 give 255, 128 and 0.
  EXPECT_EQ(std::vector<int>(g("c1")->gColour, g("c1")->gColour + 3), (std::vector<int>{255, 128, 0}));
  EXPECT_EQ(std::vector<int>(g("c1")->gTextColour, g("c1")->gTextColour + 3), (std::vector<int>{0, 255, 16}));
  EXPECT_FLOAT_EQ(g("c1")->gAlpha, 0.5f);
  EXPECT_FLOAT_EQ(g("c1")->gTextAlpha, 0.25f);
  // A colour must be exactly six characters long. The leading # makes seven and FFF has three, so
  // both come out black.
  EXPECT_EQ(std::vector<int>(g("c2")->gColour, g("c2")->gColour + 3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(std::vector<int>(g("c2")->gTextColour, g("c2")->gTextColour + 3), (std::vector<int>{0, 0, 0}));
  // An empty colour counts as not given and stays white.
  EXPECT_EQ(std::vector<int>(g("c3")->gColour, g("c3")->gColour + 3), (std::vector<int>{255, 255, 255}));
  // Only the lower-case "true" hides a gadget.
  EXPECT_EQ(g("c3")->gHidden, 0);
  EXPECT_EQ(g("c4")->gHidden, 1);
  // An unknown font name leaves no font at all; the default is not put in its place.
  EXPECT_EQ(g("c4")->gFont, nullptr);
  // Pairs are read up to the first non-hex digit.
  EXPECT_EQ(std::vector<int>(g("c5")->gColour, g("c5")->gColour + 3), (std::vector<int>{0, 16, 0}));
  // Hiding queues a hide event for the gadget.
  ASSERT_EQ(PollEvent(), GadgetHide);
  EXPECT_EQ(EventSource(), g("c4"));
}

TEST_F(LayoutTest, LoadSkinCutsTheTilesAndReportsMissingImages) {
  TGuiSkin& s = GuiSkinImages;
  // A 30-pixel image is cut into three tiles each way, so the middle one is 10 wide.
  EXPECT_EQ(ImageWidth(s.panel[4]), 10);
  EXPECT_EQ(ImageWidth(s.comboSmall[8]), 5);
  EXPECT_EQ(ImageWidth(s.textfield[0]), 5);
  EXPECT_EQ(ImageFrameCount(s.checkbox), 2);
  // The thumb image is 7 pixels high and is cut into 3, 1 and 3, leaving a single row as the
  // middle.
  EXPECT_EQ(ImageHeight(s.vthumb[0]), 3);
  EXPECT_EQ(ImageHeight(s.vthumb[1]), 1);
  EXPECT_EQ(ImageWidth(s.hthumb[2]), 3);
  // The tiles come from the right places of the source.
  PixmapPtr p = CreatePixmap(30, 30);
  // Paints each block of 10 by 10 with its own number, row times 3 plus column. The pixel at 25,12
  // lies in row 1, column 2 and gets 5.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) p->Pixel(x, y) = 0xFF000000u | static_cast<uint32_t>((y / 10) * 3 + x / 10);
  ASSERT_TRUE(SavePixmapPNG(p, skin + "/graphics/button.png"));
  // The tiles in memory still come from the plain image, so the skin has to be loaded again.
  ASSERT_TRUE(LoadSkin(skin));
  // Pixel 4,4 is well inside every tile, and its low byte must equal the tile's index.
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(ReadPixel(LockImage(s.button[i]), 4, 4) & 0xFF, i) << i;

  LogRecorder log;
  // Two different faults: panel.png is too narrow at 20 pixels, and search.png is gone.
  WriteSkinImage(skin + "/graphics/panel.png", 20, 30);
  DeleteFile(skin + "/graphics/search.png");
  EXPECT_FALSE(LoadSkin(skin));
  int named = 0;
  for (const auto& line : log.lines)
    if (line.find("panel.png") != std::string::npos || line.find("search.png") != std::string::npos) ++named;
  // One line for each faulty image, so the loading must go on past the first fault and report the
  // second too.
  EXPECT_EQ(named, 2);
}

TEST_F(LayoutTest, ShippedSkinDefinesEveryScreenAndTheLauncherPanel) {
  // Set-up loaded the small fixture skin. After the reset, the elements and the default font are
  // registered again before the shipped files are read.
  ResetGui();
  RegisterLayoutElements();
  ASSERT_NE(AddGuiFontFile("Default", kTestFont, 14), nullptr);
  // The macro must expand to a string literal, as it is joined to the path at compile time.
  const std::string shipped = CORVANE_BUNDLE_DIR "/Contents/Resources/Data/Skin";
  LogRecorder log;
  ASSERT_TRUE(LoadSkin(shipped));
  LoadLayouts();
  for (const char* s : {"screen_settings", "screen_start", "screen_options", "screen_paused", "screen_choosenation",
                        "screen_choosekits", "screen_tactics", "screen_groups", "screen_knockout"})
    EXPECT_NE(GetGuiScreen(s), nullptr) << s;
  ASSERT_EQ(GetGuiScreen("screen_settings")->panels.size(), 1u);
  // The screen holds the same panel object that a lookup by name finds, not a copy.
  EXPECT_EQ(GetGuiScreen("screen_settings")->panels[0], GetGadget("pan_settings"));
  // The casts check the kind as well as the name: a gadget of another type gives null, just like a
  // missing one.
  EXPECT_NE(dynamic_cast<TPanel*>(GetGadget("pan_settings")), nullptr);
  EXPECT_NE(dynamic_cast<TButton*>(GetGadget("pan_settings/btn_ok")), nullptr);
  EXPECT_NE(dynamic_cast<TLabel*>(GetGadget("pan_settings/lbl_joypad")), nullptr);
  for (const char* c : {"pan_settings/can_title", "pan_settings/can_lang"})
    EXPECT_NE(dynamic_cast<TCanvas*>(GetGadget(c)), nullptr) << c;
  for (const char* c : {"pan_settings/cmb_language", "pan_settings/cmb_screen", "pan_settings/cmb_res", "pan_settings/cmb_detail"})
    EXPECT_NE(dynamic_cast<TComboBox*>(GetGadget(c)), nullptr) << c;
  // The title canvas reaches past the version text at x 380.
  EXPECT_GT(GetGadget("pan_settings/can_title")->gW, 500);
}
