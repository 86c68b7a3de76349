// Layout and screen files are files a user can edit: broken or hostile ones are survived, the
// gadgets made before a fault stay, and what cannot be made is skipped with a log line.
#include "gui_fixture.h"

namespace {

using BrokenLayoutTest = GuiTest;

// Damaged XML is fed to the layout reader, from memory and from a skin's folders, and the tests
// check which gadgets exist afterwards. Nested builds panels inside each other, named n0 inwards,
// to exceed the reader's depth limit. Most cases look gadgets up by path, and the first test also
// puts the panels that were made on a screen and clicks there, so that half-read layouts are used
// and not just parsed. Others read the log or the loaded screens, fonts and skin images.
std::string Nested(int depth) {
  std::string xml;
  for (int i = 0; i < depth; ++i) xml += "<panel name=\"n" + std::to_string(i) + "\">";
  for (int i = 0; i < depth; ++i) xml += "</panel>";
  return xml;
}

TEST_F(BrokenLayoutTest, FilesThatMustNotCrash) {
  // A gadget is made when its opening tag has been read, so unclosed parents still exist, while a
  // tag cut off in the middle makes nothing. A skipped element does not pass its children up:
  // "orphan" must not appear at the top. Of the 2000 nested panels n40 is made and n60 is not, so
  // the depth limit lies between them.
  struct Case {
    std::string name;
    std::string xml;
    std::vector<std::string> found;    // paths that must exist afterwards
    std::vector<std::string> absent;   // paths that must not
  } cases[] = {
      {"empty", "", {}, {}},
      {"binary", std::string("\x00\xff\xfe<\x01", 5), {}, {}},
      {"truncated", R"(<r><panel name="p1"/><panel name="p2"><button name="b" text="x)", {"p1"}, {"p2/b"}},
      {"unclosed", R"(<panel name="p"><label name="l"><button name="b"/>)", {"p", "p/l", "p/l/b"}, {}},
      {"unknown elements", R"(<r><widget name="w"><button name="orphan"/></widget><panel name="p"/></r>)", {"p"}, {"w", "orphan"}},
      {"missing attributes", R"(<panel name="p"><button/><combobox/><table/><slider/><label/></panel>)", {"p"}, {}},
      {"not numbers", R"(<panel name="p" x="abc" y="1e999" w="--3" h="nan"><slider name="s" length="x" start="y" end="z"/></panel>)", {"p", "p/s"}, {}},
      {"absurd size", R"(<r><panel name="big" w="99999999" h="5"><button name="inside"/></panel><panel name="ok"/></r>)", {"ok"}, {"big"}},
      {"negative size", R"(<panel name="neg" w="-10" h="20"/>)", {}, {"neg"}},
      {"absurd position", R"(<panel name="far" x="-2147483648" y="2147483647"/>)", {}, {"far"}},
      {"huge lengths", R"(<panel name="p"><scrollbar name="s" length="2147483647" max="2147483647" range="-2147483648"/>)"
                       R"(<slider name="t" length="99999999" start="-2147483648" end="2147483647" inc="-2147483648"/>)"
                       R"(<combobox name="c" ih="999999999" mh="-5" mw="999999999"/></panel>)", {"p/s", "p/t", "p/c"}, {}},
      {"deep nesting", Nested(2000), {"n0", "n40"}, {"n60", "n1999"}},
      {"entity bomb", R"(<?xml version="1.0"?><!DOCTYPE r [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">)"
                      R"(<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">]>)"
                      R"(<r><panel name="p"><label name="l" text="&d;"/></panel></r>)", {}, {}},
      {"external entity", R"(<?xml version="1.0"?><!DOCTYPE r [<!ENTITY x SYSTEM "file:///etc/passwd">]>)"
                          R"(<r><panel name="p"><label name="l" text="&x;"/></panel></r>)", {}, {}},
      {"comboitem and column astray", R"(<r><comboitem text="a"/><tablecolumn w="5"/><panel name="p"><comboitem/><tablecolumn/></panel></r>)", {"p"}, {}},
      {"wrong nesting kinds", R"(<panel name="p"><label name="l"><comboitem text="x"/><tablecolumn w="4"/></label></panel>)", {"p/l"}, {}},
  };
  for (const Case& c : cases) {
    // Names such as "p" recur, so a gadget left from the case before could pass for one made here.
    ResetGui();
    RegisterLayoutElements();
    ASSERT_NE(AddGuiFontFile("Default", kTestFont, 14), nullptr);
    LogRecorder log;
    ParseLayoutMemory(c.xml);
    for (const auto& p : c.found) EXPECT_NE(GetGadget(p), nullptr) << c.name << ": " << p;
    for (const auto& p : c.absent) EXPECT_EQ(GetGadget(p), nullptr) << c.name << ": " << p;
    // Whatever was made can be drawn and clicked.
    std::string xml = "<screen name=\"s\">";
    // The screen is built from the panels that really exist, whatever the case managed to make.
    for (TPanel* p : GuiPanels) xml += "<panel name=\"" + p->gName + "\"/>";
    ParseScreenMemory(xml + "</screen>");
    SetScreen("s", 0);
    Click(10, 10);
    Click(400, 300);
    // Empties the queue so that no event refers to this case's gadgets after the next reset.
    FlushGuiEvents();
  }
}

TEST_F(BrokenLayoutTest, SkippedGadgetsAreLogged) {
  struct Case {
    std::string xml;
    std::string logged;
  } cases[] = {
      {R"(<panel name="huge" w="100000000"/>)", "huge"},
      {Nested(100), "nested too deeply"},
  };
  for (const Case& c : cases) {
    ResetGui();
    RegisterLayoutElements();
    // Started after registration, so the recorded lines come from the parsing alone.
    LogRecorder log;
    ParseLayoutMemory(c.xml);
    bool seen = false;
    for (const auto& line : log.lines) seen = seen || line.find(c.logged) != std::string::npos;
    EXPECT_TRUE(seen) << c.logged;
  }
}

TEST_F(BrokenLayoutTest, EntitiesAreNeverExpanded) {
  ParseLayoutMemory(R"(<?xml version="1.0"?><!DOCTYPE r [<!ENTITY x SYSTEM "file:///etc/passwd"><!ENTITY y "inner">]>)"
                    R"(<r><panel name="p"><label name="l1" text="&x;"/><label name="l2" text="a&y;b"/></panel></r>)");
  for (const char* path : {"p/l1", "p/l2"}) {
    // The cast gives null for a missing gadget as well, so one check covers both.
    auto* l = dynamic_cast<TLabel*>(GetGadget(path));
    if (!l) continue;   // a label whose attribute the reader refuses is simply not made
    // The password file contains "root:", so finding it would mean the external entity had been
    // read from disk.
    EXPECT_EQ(l->gText.find("root:"), std::string::npos);
  }
}

TEST_F(BrokenLayoutTest, BrokenFilesInTheFolders) {
  CreateDir(skin + "/Panels");
  CreateDir(skin + "/Screens");
  CreateDir(skin + "/Fonts");
  // The button links to a screen that in turn lists this panel, so the two files need each other
  // whichever is read first.
  WriteText(skin + "/Panels/a.xml", R"(<panel name="pan_good"><button name="b" link="screen_good"/></panel>)");
  // The length is given because a plain C string would end at the first zero byte.
  WriteText(skin + "/Panels/b.xml", std::string("\0\0\0", 3));
  WriteText(skin + "/Panels/c.xml", R"(<panel name="pan_half"><button name="x")");
  WriteText(skin + "/Screens/a.xml", R"(<screen name="screen_good"><panel name="pan_good"/><panel name="pan_half"/></screen>)");
  WriteText(skin + "/Screens/b.xml", "garbage");
  // A panel entry with no name and one with an empty name both add nothing, yet the screen itself
  // is kept.
  WriteText(skin + "/Screens/c.xml", R"(<screen name="screen_nopanels"><panel/><panel name=""/>)");
  WriteText(skin + "/Fonts/Fonts.xml", R"(<fonts><font name="F" url="nosuchfont.ttf" size="-5"/><font name="G")");
  LoadLayouts();
  ASSERT_NE(GetGuiScreen("screen_good"), nullptr);
  // The count of two includes pan_half, whose file breaks off inside its button.
  EXPECT_EQ(GetGuiScreen("screen_good")->panels.size(), 2u);
  EXPECT_NE(GetGuiScreen("screen_nopanels"), nullptr);
  EXPECT_EQ(GetGuiScreen("screen_nopanels")->panels.size(), 0u);
  EXPECT_EQ(dynamic_cast<TButton*>(GetGadget("pan_good/b"))->gLink, GetGuiScreen("screen_good"));
  EXPECT_EQ(GetGuiFont("F"), nullptr);
}

TEST_F(BrokenLayoutTest, SkinImagesThatAreNotImages) {
  WriteText(skin + "/graphics/menu.png", "not a png");
  WriteText(skin + "/graphics/cursors/caret.png", "");
  LogRecorder log;
  // False reports a failed image, but loading is not all or nothing: the images that can be read
  // are still in place.
  EXPECT_FALSE(LoadSkin(skin));
  // The rest of the skin still loads and the kit still draws.
  EXPECT_NE(GuiSkinImages.panel[0], nullptr);
  ParseLayoutMemory(R"(<panel name="p" w="200" h="200"><combobox name="c" w="100" h="20"><comboitem text="a"/></combobox></panel>)");
  ShowPanels("s", {"p"});
  // The combo box has to open its menu even though menu.png could not be read.
  ClickOn(GetGadget("p/c"));
  EXPECT_TRUE(dynamic_cast<TComboBox*>(GetGadget("p/c"))->IsOpen());
}

}  // namespace
