// A demo screen with one widget of every kind, drawn in a real window from the shipped skin
// and coloured as the engine file colours the game's menus; a scripted click on a linked
// button selects it and shows the linked screen. Screenshots are kept in the build folder.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/pixmap.h"

namespace {

// Draws two menus in a real window and checks sampled pixels, widget state and queued events. The
// fixture opens the window, or skips the test where it cannot; both tests then load the skin and
// fonts, load layouts, pick a screen and colour the gadget tree through ColourGui. Input is
// scripted: a mouse press takes effect in the RefreshGui that follows it, so those calls must keep
// their order. The gadget lists and the event queue are global, which is why the fixture calls
// ResetGui before and after a test.
const std::string kData = CORVANE_BUNDLE_DIR "/Contents/Resources/Data/";
const std::string kFonts = CORVANE_BUILD_DIR "/generated/Inc/";

// The engine file's colours as the game applies them: panels, gadgets, texts, table rows at
// nine tenths of the gadget colour.
void ColourTree(TGadget* g, const std::string& gadget, const std::string& text) {
  // Only children are coloured here, so the caller colours the root itself first. The recursion at
  // the end runs for each kind of child, tables and progress bars included.
  for (TGadget* c : g->gChildren) {
    // A progress bar gets black text and nothing else, so the fillcolour from its layout is not
    // touched here.
    if (dynamic_cast<TProgressBar*>(c)) {
      c->HexTextColour("000000");
    } else if (auto* t = dynamic_cast<TTable*>(c)) {
      int r = 0, gg = 0, b = 0;
      GuiHexColour(gadget, r, gg, b);
      for (TTableColumn* col : t->gColumns) {
        // The products are cut to whole numbers, not rounded: 2F6FD6 is 47, 111, 214 and gives 42,
        // 99, 192. Widening 0.9f instead of writing 0.9 matters for round values, where 100 gives
        // 89 and not 90.
        col->SetColour(static_cast<int>(r * static_cast<double>(0.9f)), static_cast<int>(gg * static_cast<double>(0.9f)),
                       static_cast<int>(b * static_cast<double>(0.9f)), 0);
        int tr = 0, tg = 0, tb = 0;
        GuiHexColour(text, tr, tg, tb);
        col->SetTextColour(tr, tg, tb, 0);
        col->SetAlpha(0.92f, 0);
      }
    } else {
      c->HexColour(gadget);
      c->HexTextColour(text);
    }
    ColourTree(c, gadget, text);
  }
}

void ColourGui() {
  const std::string panel = "16263A", gadget = "2F6FD6", text = "FFFFFF";
  for (TPanel* p : GuiPanels) {
    p->HexColour(panel);
    p->HexTextColour(text);
    p->SetAlpha(0.92f);
    ColourTree(p, gadget, text);
  }
  // Extras are treated as gadgets, not as panels: they take the gadget colour themselves and get
  // no alpha.
  for (TGadget* e : GuiExtras) {
    e->HexColour(gadget);
    e->HexTextColour(text);
    ColourTree(e, gadget, text);
  }
}

// A little pitch, drawn by the canvas's callback in canvas pixels.
int DrawPitch() {
  SetColor(40, 120, 52);
  DrawRect(0, 0, 180, 110);
  // Six stripes of 30 fill the width of 180; even ones are the lighter green, so the stripe at x 0
  // is light and the one at x 150 dark.
  for (int i = 0; i < 6; ++i) {
    SetColor(i % 2 ? 44 : 50, i % 2 ? 128 : 138, i % 2 ? 56 : 60);
    DrawRect(static_cast<float>(i * 30), 0, 30, 110);
  }
  SetColor(235, 245, 235);
  DrawRect(8, 8, 164, 2);
  DrawRect(8, 100, 164, 2);
  DrawRect(8, 8, 2, 94);
  DrawRect(170, 8, 2, 94);
  DrawRect(89, 8, 2, 94);
  // The centre circle is two filled ovals: the inner one, inset by 2 on each side and painted
  // green, leaves a ring 2 pixels wide. It comes after the halfway line because it also hides that
  // line inside the circle.
  DrawOval(75, 41, 30, 30);
  SetColor(40, 120, 52);
  DrawOval(77, 43, 26, 26);
  SetColor(255, 255, 255);
  DrawOval(86, 52, 8, 8);
  return 0;
}

// The raw string is closed and reopened around CORVANE_BUNDLE_DIR, as a macro is not expanded
// inside a literal; the compiler joins the pieces into one url. The tests click and sample at
// offsets taken from these positions and sizes, so moving a widget can break them.
const char* kDemo = R"(<root>
  <panel name="pan_demo" x="20" y="20" w="760" h="520">
    <label name="lbl_title" x="20" y="14" w="720" h="30" text="Every widget of the kit" font="Large" yalign="1"/>
    <button name="btn_play" x="20" y="60" w="160" h="38" text="Play now" link="screen_next"/>
    <button name="btn_dimmed" x="20" y="106" w="160" h="38" text="Dimmed" alpha="0.5"/>
    <imagebutton name="btn_flag" x="196" y="60" w="60" h="40" url=")" CORVANE_BUNDLE_DIR R"(/Contents/Resources/Data/Media/Images/Nations/NationIm_0.png"/>
    <label name="lbl_wrap" x="196" y="106" w="250" h="64" background="true" alpha="0.35"
           text="A label wraps its words at spaces so every line fits the width it is given."/>
    <textfield name="txt_name" x="20" y="160" w="160" h="26" text="Player one"/>
    <textfield name="txt_find" x="20" y="196" w="160" h="26" text="Search" search="true"/>
    <checkbox name="chk_radar" x="20" y="238" text="Radar" checked="true"/>
    <checkbox name="chk_rain" x="180" y="238" text="Rain" align="1"/>
    <progressbar name="prg_load" x="20" y="270" w="230" h="24" value="65" text="Loading 65%" fillcolour="F5C542"/>
    <slider name="sld_volume" x="20" y="308" length="230" align="1" start="0" end="100" inc="1"/>
    <slider name="sld_zoom" x="262" y="190" length="120" start="0" end="10"/>
    <scrollbar name="scr_h" x="20" y="340" length="230" align="1" max="400" range="100"/>
    <combobox name="cmb_detail" x="20" y="372" w="230" h="26" text="Choose detail">
      <comboitem text="High Detail"/><comboitem text="Low Detail"/><comboitem text="Custom"/>
    </combobox>
    <date name="dat_match" x="20" y="410" w="150" h="26" start="2020" end="2030"/>
    <searchbox name="sch_nation" x="20" y="448" w="230" h="26"/>
    <image name="img_logo" x="290" y="326" w="64" h="64" url="graphics/search.png" fit="false" xalign="1" yalign="1"/>
    <canvas name="can_pitch" x="460" y="60" w="180" h="110"/>
    <table name="tbl_group" x="300" y="190" w="150" h="130" heading="Nation" headcolour="0B1A2E" headtext="F5C542"
           selectcolour="F5C542" selecttext="10203A">
      <tablecolumn w="50" heading="Pld" centre="1"/>
      <tablecolumn w="50" heading="Pts" centre="1"/>
    </table>
    <scrollbar name="scr_v" x="660" y="60" length="140" max="300" range="100"/>
    <group name="grp_footer" x="380" y="460" w="360" h="40" xalign="2" yalign="1">
      <button name="btn_ok" w="100" h="36" text="OK"/>
      <button name="btn_back" w="100" h="36" text="Back"/>
    </group>
  </panel>
  <panel name="pan_next" x="200" y="200" w="400" h="200">
    <label name="lbl_next" x="0" y="0" w="400" h="200" xalign="1" yalign="1" text="The linked screen" font="Large"/>
  </panel>
</root>)";

class GuiDemoWindow : public testing::Test {
 protected:
  void SetUp() override {
    ResetGui();
    UseHeadlessGraphics(false);
    // A failed open restores headless mode and skips the test body. gtest still runs TearDown
    // after a skip, so headless mode is on again either way.
    if (!Graphics(800, 600, 0, 60)) {
      UseHeadlessGraphics(true);
      GTEST_SKIP() << "no display";
    }
  }
  void TearDown() override {
    ResetGui();
    EndGraphics();
    UseHeadlessGraphics(true);
  }
  // Returns null if the grab failed, so a caller asserts the result before reading pixels. The
  // grab comes before Flip so that it reads the frame just drawn. The RefreshGui inside also
  // counts as a step in a scripted mouse sequence.
  static PixmapPtr Frame(const std::string& file) {
    SetClsColor(12, 20, 34);
    Cls();
    // A soft vignette behind the menu so the panel's transparency shows.
    for (int i = 0; i < 12; ++i) {
      SetColor(24 + i * 2, 44 + i * 3, 70 + i * 4);
      SetAlpha(0.08f);
      // The ovals shrink around the window's centre at (400, 300): i 0 gives 960 by 720 from (-80,
      // -60), i 11 gives 80 by 60 from (360, 270). They overlap, so the faint layers add up
      // towards the middle.
      DrawOval(400 - 40.0f * (12 - i), 300 - 30.0f * (12 - i), 80.0f * (12 - i), 60.0f * (12 - i));
    }
    SetAlpha(1);
    RefreshGui();
    PixmapPtr shot = GrabPixmap(0, 0, 800, 600);
    Flip(0);
    if (shot) SavePixmapPNG(shot, CORVANE_BUILD_DIR "/" + file);
    return shot;
  }
};

TEST_F(GuiDemoWindow, EveryWidgetFromTheShippedSkinAndALinkedClick) {
  RegisterLayoutElements();
  ASSERT_TRUE(LoadSkin(kData + "Skin"));
  ASSERT_NE(AddGuiFontFile("Default", kFonts + "trebucbd.ttf", 14), nullptr);
  ASSERT_NE(AddGuiFontFile("Large", kFonts + "erasdemi.ttf", 26), nullptr);
  ParseLayoutMemory(kDemo);
  ParseScreenMemory(R"(<screen name="screen_demo"><panel name="pan_demo"/></screen>)");
  ParseScreenMemory(R"(<screen name="screen_next"><panel name="pan_next"/></screen>)");
  // The play button names screen_next as its link, so links are resolved only once both screens
  // have been parsed.
  ResolveScreenLinks();
  SetScreen("screen_demo", 0);
  ButtonDesignImage = nullptr;   // as the launcher leaves it
  ColourGui();

  auto* table = dynamic_cast<TTable*>(GetGadget("pan_demo/tbl_group"));
  ASSERT_NE(table, nullptr);
  const char* rows[][3] = {{"Corvania", "3", "7"}, {"Nordmark", "3", "6"}, {"Vespera", "3", "3"},
                           {"Ostland", "3", "1"}, {"Lusitara", "3", "0"}, {"Kaldera", "3", "0"}};
  for (auto& r : rows) {
    // AddItem fills column 0, the Nation column of the table itself; the two tablecolumn elements
    // are columns 1 and 2 of the returned row.
    int i = table->AddItem(r[0]);
    table->SetItemText(i, 1, r[1]);
    table->SetItemText(i, 2, r[2]);
  }
  table->SelectItem(0);
  dynamic_cast<TSlider*>(GetGadget("pan_demo/sld_volume"))->SetValue(70);
  dynamic_cast<TSlider*>(GetGadget("pan_demo/sld_zoom"))->SetValue(6);
  dynamic_cast<TScrollBar*>(GetGadget("pan_demo/scr_h"))->SetValue(120);
  dynamic_cast<TCanvas*>(GetGadget("pan_demo/can_pitch"))->SetDraw(DrawPitch);
  auto* search = dynamic_cast<TSearchBox*>(GetGadget("pan_demo/sch_nation"));
  for (auto& r : rows) search->AddItem(r[0]);
  search->Choose(1);
  dynamic_cast<TDate*>(GetGadget("pan_demo/dat_match"))->SetDate(14, 6, 2026);
  auto* combo = dynamic_cast<TComboBox*>(GetGadget("pan_demo/cmb_detail"));
  combo->SelectItem(0);
  FlushGuiEvents();

  // The pointer rests on the play button.
  auto* play = dynamic_cast<TButton*>(GetGadget("pan_demo/btn_play"));
  ScriptMouseMove(play->AbsoluteX() + 40, play->AbsoluteY() + 20);
  PixmapPtr shot = Frame("gui_demo_window.png");
  ASSERT_TRUE(shot);
  // The panel is drawn in its colour, the button in the gadget colour, the table's header in
  // its own.
  auto near = [&](int x, int y, int r, int g, int b, int tol) {
    uint32_t px = shot->Pixel(x, y);
    int pr = (px >> 16) & 255, pg = (px >> 8) & 255, pb = px & 255;
    return std::abs(pr - r) <= tol && std::abs(pg - g) <= tol && std::abs(pb - b) <= tol;
  };
  // Point (400, 400) inside the panel is clear of widgets. The tolerance is needed because at
  // alpha 0.92 some of the backdrop shows through.
  EXPECT_TRUE(near(20 + 400, 20 + 400, 0x16, 0x26, 0x3A, 24));
  uint32_t btn = shot->Pixel(play->AbsoluteX() + 8, play->AbsoluteY() + 25);
  // The gadget colour has blue 214 against red 47, a gap of 167, so asking for 60 leaves room for
  // shading by the skin.
  EXPECT_GT(static_cast<int>(btn & 255), static_cast<int>((btn >> 16) & 255) + 60);   // blue
  // The header must keep the layout's headcolour: the column colour set by ColourTree has blue
  // 192, far outside 46 plus or minus 20.
  EXPECT_TRUE(near(table->AbsoluteX() + 100, table->AbsoluteY() + 3, 0x0B, 0x1A, 0x2E, 20));

  // An open drop-down over the rest.
  ScriptMouseMove(combo->AbsoluteX() + 30, combo->AbsoluteY() + 10);
  RefreshGui();
  ScriptMouseButton(1, true);
  RefreshGui();
  ScriptMouseButton(1, false);
  // Aims at the third item: 26 for the box, 3 more, two rows of 20, then 8 into the next row, 77
  // below the top of the combo box.
  ScriptMouseMove(combo->AbsoluteX() + 30, combo->AbsoluteY() + 26 + 3 + 2 * 20 + 8);
  ASSERT_TRUE(combo->IsOpen());
  // This call makes the only refresh between the release above and the next press, so the picture
  // cannot be dropped without putting a RefreshGui in its place.
  Frame("gui_demo_window_dropdown.png");
  // Choosing the third item.
  ScriptMouseButton(1, true);
  RefreshGui();
  ScriptMouseButton(1, false);
  RefreshGui();
  // Item 0 was selected during setup, so index 2 can only come from the click.
  EXPECT_EQ(combo->SelectedItem(), 2);
  // The event list is compared exactly below, so events left from the drop-down must go first.
  FlushGuiEvents();

  // The scripted click on the linked button.
  ScriptMouseMove(play->AbsoluteX() + 40, play->AbsoluteY() + 20);
  RefreshGui();
  ScriptMouseButton(1, true);
  RefreshGui();
  ScriptMouseButton(1, false);
  RefreshGui();
  std::vector<int> ids;
  bool selected = false;
  // An id of 0 means the queue is empty and ends the loop. EventSource is read inside it, while it
  // still belongs to the event just polled.
  while (int id = PollEvent()) {
    ids.push_back(id);
    if (id == GadgetSelect && EventSource() == play) selected = true;
  }
  EXPECT_TRUE(selected);
  EXPECT_EQ(ids, (std::vector<int>{GadgetAction, GadgetSelect, GuiEventSetScreen}));
  EXPECT_EQ(ScreenName(), "screen_next");
  PixmapPtr next = Frame("gui_demo_window_linked.png");
  ASSERT_TRUE(next);
  // The demo panel is gone; the linked panel shows.
  uint32_t oldPanel = next->Pixel(60, 560);
  EXPECT_LT(static_cast<int>((oldPanel >> 16) & 255) + static_cast<int>(oldPanel & 255), 140);
}

TEST_F(GuiDemoWindow, ShippedLauncherPanel) {
  // Replaces the fixture's 800 by 600 window; the grab below uses the same 600 by 400.
  ASSERT_TRUE(Graphics(600, 400, 0, 60));
  RegisterLayoutElements();
  ASSERT_TRUE(LoadSkin(kData + "Skin"));
  ASSERT_NE(AddGuiFontFile("Default", kFonts + "trebucbd.ttf", 14), nullptr);
  LoadLayouts();
  SetScreen("screen_settings", 0);
  ButtonDesignImage = nullptr;
  ColourGui();
  // Overrides the 0.92 that ColourGui gave the panel, so it has to come after that call.
  GetGadget("pan_settings")->SetAlpha(1.0f);
  // A failed ASSERT_NE returns from the lambda only, so the test carries on with the next box.
  auto fill = [](const char* path, std::vector<std::string> items) {
    auto* c = dynamic_cast<TComboBox*>(GetGadget(path));
    ASSERT_NE(c, nullptr) << path;
    for (const auto& i : items) c->AddItem(i);
    c->SelectItem(0);
  };
  // The literal is split after the two UTF-8 bytes because a hex escape takes in each hex digit
  // that follows, and the a of "ais" would be one.
  fill("pan_settings/cmb_language", {"English", "Deutsch", "Fran\xC3\xA7" "ais"});
  fill("pan_settings/cmb_screen", {"Window", "Full Screen"});
  fill("pan_settings/cmb_res", {"800 x 600", "1024 x 768", "1280 x 720"});
  fill("pan_settings/cmb_detail", {"High Detail", "Low Detail"});
  dynamic_cast<TLabel*>(GetGadget("pan_settings/lbl_joypad"))->SetText("No joypad found");
  FlushGuiEvents();
  auto* ok = GetGadget("pan_settings/btn_ok");
  ScriptMouseMove(ok->AbsoluteX() + 30, ok->AbsoluteY() + 15);
  SetClsColor(0, 0, 0);
  Cls();
  RefreshGui();
  PixmapPtr shot = GrabPixmap(0, 0, 600, 400);
  Flip(0);
  ASSERT_TRUE(shot);
  SavePixmapPNG(shot, CORVANE_BUILD_DIR "/gui_launcher_panel.png");
  uint32_t px = shot->Pixel(ok->AbsoluteX() + 8, ok->AbsoluteY() + 20);
  EXPECT_GT(static_cast<int>(px & 255), static_cast<int>((px >> 16) & 255) + 60);
}

}  // namespace
