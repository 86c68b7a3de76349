// Input turned into events: one FIFO queue, buttons and links, the drop-down taking all input,
// sliders, tables, pop-ups, canvases and text fields.
#include "gui_fixture.h"

namespace {

// Every test starts on screen_one, which shows pan_main. pan_pop is parsed too but belongs to no
// screen, so it stays out of play until a test opens it as a pop-up.
class EventTest : public GuiTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first: it resets the GUI, registers the layout elements and loads
    // the skin and font that the layout below relies on.
    GuiTest::SetUp();
    // Gadget positions count from their panel, so with pan_main at 100,50 the button btn_a at
    // 10,10 lands at 110,60 in the window.
    ParseLayoutMemory(R"(<root>
      <panel name="pan_main" x="100" y="50" w="600" h="500">
        <button name="btn_a" x="10" y="10" w="100" h="30" text="A" link="screen_two"/>
        <button name="btn_dim" x="10" y="50" w="100" h="30" text="Dim" alpha="0.25"/>
        <combobox name="cmb" x="200" y="10" w="150" h="24" mh="100">
          <comboitem text="zero"/><comboitem text="one" data="11"/><comboitem text="two"/>
        </combobox>
        <button name="btn_under" x="200" y="60" w="150" h="30" text="Under the list"/>
        <slider name="sld" x="10" y="100" length="200" align="1" start="0" end="100" inc="1"/>
        <table name="tbl" x="10" y="150" w="200" h="110"/>
        <canvas name="can" x="300" y="150" w="100" h="80" events="true"/>
        <canvas name="can_quiet" x="300" y="250" w="100" h="80"/>
        <textfield name="txt" x="10" y="300" w="200" h="24" text="ab"/>
        <checkbox name="chk" x="300" y="350" text="Tick"/>
        <scrollbar name="scr" x="450" y="150" length="150" max="1000" range="100"/>
      </panel>
      <panel name="pan_pop" x="250" y="250" w="300" h="100">
        <button name="btn_pop" x="10" y="10" w="100" h="30" text="Pop"/>
      </panel>
    </root>)");
    ParseScreenMemory(R"(<screen name="screen_one"><panel name="pan_main"/></screen>)");
    ParseScreenMemory(R"(<screen name="screen_two"/>)");
    // btn_a was parsed before screen_two existed, so its link can only be tied to the screen once
    // both screens have been read.
    ResolveScreenLinks();
    SetScreen("screen_one", 0);
    // Drops whatever the set-up queued, so that a test sees its own events only.
    FlushGuiEvents();
  }
  // Gives null both for an unknown name and for a gadget of another type, since dynamic_cast
  // passes a null pointer through.
  template <class T>
  T* G(const char* name) {
    return dynamic_cast<T*>(GetGadget(std::string("pan_main/") + name));
  }
};

TEST_F(EventTest, QueueIsFirstInFirstOutAndPollGivesTheId) {
  EXPECT_EQ(PollEvent(), 0);
  TGadget* a = G<TGadget>("btn_a");
  TGuiEvent::Create(GadgetSelect, a, 5, 1, 2);
  // An event may have no source, and its number comes back unchanged from both PollEvent and
  // EventID.
  TGuiEvent::Create(77, nullptr);
  TGuiEvent::Create(GadgetAction, a);
  EXPECT_EQ(GuiEventCount(), 3);
  EXPECT_EQ(PollEvent(), GadgetSelect);
  EXPECT_EQ(EventSource(), a);
  EXPECT_EQ(EventData(), 5);
  EXPECT_EQ(EventX(), 1);
  EXPECT_EQ(EventY(), 2);
  EXPECT_EQ(PollEvent(), 77);
  EXPECT_EQ(EventID(), 77);
  EXPECT_EQ(PollEvent(), GadgetAction);
  EXPECT_EQ(PollEvent(), 0);
  // Polling the empty queue also clears the current source. Without that, the button of the last
  // event would still show here.
  EXPECT_EQ(EventSource(), nullptr);
}

TEST_F(EventTest, ClickOnLinkedButtonSelectsThenShowsTheScreen) {
  auto* a = G<TButton>("btn_a");
  ClickOn(a);
  ASSERT_EQ(PollEvent(), GadgetAction);
  EXPECT_EQ(EventSource(), a);
  ASSERT_EQ(PollEvent(), GadgetSelect);
  EXPECT_EQ(EventSource(), a);
  // The link is followed after the select, so a caller sees the click on the button before the
  // change of screen.
  ASSERT_EQ(PollEvent(), GuiEventSetScreen);
  EXPECT_EQ(EventExtra(), GetGuiScreen("screen_two"));
  EXPECT_EQ(PollEvent(), 0);
  EXPECT_EQ(ScreenName(), "screen_two");
}

TEST_F(EventTest, PressAndReleaseCases) {
  auto* a = G<TButton>("btn_a");
  auto* dim = G<TButton>("btn_dim");
  // A dimmed button still sends its events.
  ClickOn(dim);
  EXPECT_EQ(Drain(), (std::vector<Ev>{{GadgetAction, dim}, {GadgetSelect, dim}}));
  // Pressed on the button, released elsewhere: no select.
  ScriptMouseMove(a->AbsoluteX() + 5, a->AbsoluteY() + 5);
  // A frame after each scripted step lets the GUI handle them one by one: the press over btn_a,
  // then the release at 5,5, which is outside pan_main.
  RefreshGui();
  ScriptMouseButton(1, true);
  RefreshGui();
  ScriptMouseMove(5, 5);
  RefreshGui();
  ScriptMouseButton(1, false);
  RefreshGui();
  // The action belongs to the press and the select to a release over the same gadget. With no
  // select the link is not followed either, so screen_one is still showing for the steps below.
  EXPECT_EQ(Drain(), (std::vector<Ev>{{GadgetAction, a}}));
  // A hidden button and a press on empty panel space send nothing.
  dim->gHidden = 1;
  Click(dim->AbsoluteX() + 5, dim->AbsoluteY() + 5);
  // This point is inside pan_main, which spans 100 to 700 across and 50 to 550 down, but no gadget
  // lies there.
  Click(650, 500);
  EXPECT_TRUE(Drain().empty());
  // A press and release between two frames still counts as a click.
  ScriptMouseMove(a->AbsoluteX() + 5, a->AbsoluteY() + 5);
  RefreshGui();
  ScriptMouseButton(1, true);
  ScriptMouseButton(1, false);
  RefreshGui();
  // The one frame has to handle the press before the release. This click also leaves screen_one,
  // so steps that need pan_main belong above it.
  EXPECT_EQ(DrainIds(), (std::vector<int>{GadgetAction, GadgetSelect, GuiEventSetScreen}));
}

TEST_F(EventTest, DropDownTakesAllInputWhileOpen) {
  auto* cmb = G<TComboBox>("cmb");
  auto* under = G<TButton>("btn_under");
  auto* a = G<TButton>("btn_a");
  ClickOn(cmb);
  EXPECT_TRUE(cmb->IsOpen());
  EXPECT_EQ(Drain(), (std::vector<Ev>{{GadgetOpen, cmb}}));
  TComboMenu* menu = cmb->gMenu;
  EXPECT_EQ(menu->AbsoluteY(), cmb->AbsoluteY() + 24);
  // Three items of 20 pixels plus 6 for the edges make 66. The clicks below count 3 of those edge
  // pixels above the first item.
  EXPECT_EQ(menu->gH, 3 * 20 + 6);
  // The list covers the button beneath: a click there picks the item, never the button.
  int itemTwoY = menu->AbsoluteY() + 3 + 2 * 20 + 10;
  // Guards the geometry the click depends on. The box starts at 60, so the list starts at 84 and
  // item two's middle is 84 + 3 + 40 + 10 = 137, within the button's 110 to 140.
  ASSERT_TRUE(itemTwoY >= under->AbsoluteY() && itemTwoY < under->AbsoluteY() + under->gH);
  Click(under->AbsoluteX() + 20, itemTwoY);
  EXPECT_EQ(Drain(), (std::vector<Ev>{{GadgetSelect, cmb}, {GadgetClose, cmb}}));
  EXPECT_EQ(cmb->SelectedItem(), 2);
  EXPECT_FALSE(cmb->IsOpen());

  // A click outside the open list only closes it.
  ClickOn(cmb);
  Drain();
  ClickOn(a);
  EXPECT_EQ(Drain(), (std::vector<Ev>{{GadgetClose, cmb}}));
  // btn_a links to screen_two, so an unchanged screen shows that the click did not reach it
  // through the open list.
  EXPECT_EQ(ScreenName(), "screen_one");

  // Choosing the chosen item again still selects.
  ClickOn(cmb);
  Click(cmb->AbsoluteX() + 20, cmb->gMenu->AbsoluteY() + 3 + 2 * 20 + 10);
  // The queue was not drained after the opening click, so the open event leads the list.
  EXPECT_EQ(Drain(), (std::vector<Ev>{{GadgetOpen, cmb}, {GadgetSelect, cmb}, {GadgetClose, cmb}}));
  // Keys typed while it is open go nowhere else.
  ClickOn(cmb);
  ScriptChar('x');
  RefreshGui();
  EXPECT_EQ(G<TTextField>("txt")->GetText(), "ab");
  // A second click on the box itself closes the list without choosing, hence no select among the
  // events.
  ClickOn(cmb);
  EXPECT_EQ(Drain(), (std::vector<Ev>{{GadgetOpen, cmb}, {GadgetClose, cmb}}));
}

// Choosing from code queues the same select event as a click, but no open or close. An index
// outside the items changes nothing and queues nothing.
TEST_F(EventTest, ComboSelectionByProgram) {
  auto* cmb = G<TComboBox>("cmb");
  struct Case {
    int index;
    int selected;
    bool event;
  } cases[] = {{1, 1, true}, {1, 1, true}, {3, 1, false}, {-1, 1, false}, {0, 0, true}};
  // The cases share one combo box, so each starts from the choice the last one left: 3 and -1 both
  // keep item 1, chosen just before.
  for (const Case& c : cases) {
    cmb->SelectItem(c.index);
    EXPECT_EQ(cmb->SelectedItem(), c.selected) << c.index;
    std::vector<Ev> expected;
    if (c.event) expected.push_back({GadgetSelect, cmb});
    EXPECT_EQ(Drain(), expected) << c.index;
  }
  // Item zero has no data attribute and reads as 0.
  EXPECT_EQ(cmb->SelectedData(), 0);
  cmb->SelectItem(1);
  PollEvent();
  // The select event carries the data of the chosen item, not its index: item 1 was given 11.
  EXPECT_EQ(EventData(), 11);
}

TEST_F(EventTest, SliderSetByProgramAndMovedByTheUser) {
  auto* s = G<TSlider>("sld");
  // Values are held within the slider's start and end, so 150 becomes 100 and -20 becomes 0.
  struct Case {
    int value, expected;
  } cases[] = {{50, 50}, {150, 100}, {-20, 0}, {0, 0}};
  for (const Case& c : cases) {
    s->SetValue(c.value);
    EXPECT_EQ(s->GetValue(), c.expected);
    // Setting always queues an action, even without a change.
    EXPECT_EQ(Drain(), (std::vector<Ev>{{GadgetAction, s}})) << c.value;
  }
  // A press at the track's middle moves the thumb there; dragging moves it on.
  int x0 = s->AbsoluteX(), y = s->AbsoluteY() + 7;
  ScriptMouseMove(x0 + 100, y);
  RefreshGui();
  ScriptMouseButton(1, true);
  RefreshGui();
  // The track is 200 pixels long for the values 0 to 100, so 100 pixels along is about 50. One
  // unit either way allows for rounding.
  EXPECT_NEAR(s->GetValue(), 50, 1);
  // The pointer goes 100 pixels past the end of the track. The drag carries on outside the slider
  // and the value stops at 100.
  ScriptMouseMove(x0 + 300, y);
  RefreshGui();
  ScriptMouseButton(1, false);
  RefreshGui();
  EXPECT_EQ(s->GetValue(), 100);
  auto events = Drain();
  // The press and the drag account for one action each; the release adds neither an action nor a
  // select.
  ASSERT_EQ(events.size(), 2u);
  for (const Ev& e : events) EXPECT_EQ(e, (Ev{GadgetAction, s}));
  // The wheel steps it.
  ScriptMouseMove(x0 + 50, y);
  RefreshGui();
  ScriptMouseWheel(-3);
  RefreshGui();
  // Three notches down with inc at 1 take 100 to 97. The pointer's place on the track, a quarter
  // of the way along, has no say in it.
  EXPECT_EQ(s->GetValue(), 97);
}

TEST_F(EventTest, TableRowsSelectionAndScrolling) {
  auto* t = G<TTable>("tbl");
  // The header takes 20 of the 110 pixels, and the remaining 90 hold four whole rows of 20.
  EXPECT_EQ(t->VisibleRows(), 4);
  for (int i = 0; i < 10; ++i) t->AddItem("row " + std::to_string(i), i * 10);
  EXPECT_EQ(t->CountItems(), 10);
  // Ten rows do not fit into four lines, so the scroll bar has to be showing.
  EXPECT_EQ(t->gScroll->gHidden, 0);
  // Row 1 is the second line under the header.
  Click(t->AbsoluteX() + 20, t->AbsoluteY() + 20 + 20 + 5);
  EXPECT_EQ(Drain(), (std::vector<Ev>{{GadgetSelect, t}}));
  EXPECT_EQ(t->SelectedItem(), 1);
  // The header is no row.
  Click(t->AbsoluteX() + 20, t->AbsoluteY() + 5);
  EXPECT_TRUE(Drain().empty());
  // Selecting a row out of view scrolls it in.
  t->SelectItem(8);
  // The view moves just far enough: with four lines, rows 5 to 8 are visible and row 8 is the last
  // of them.
  EXPECT_EQ(t->gTop, 5);
  EXPECT_EQ(Drain(), (std::vector<Ev>{{GadgetSelect, t}}));
  // Valid rows are 0 to 9, so both calls are ignored: row 8 stays selected and no event is queued.
  t->SelectItem(10);
  t->SelectItem(-2);
  EXPECT_EQ(t->SelectedItem(), 8);
  EXPECT_TRUE(Drain().empty());
  // The wheel over the table scrolls it.
  ScriptMouseMove(t->AbsoluteX() + 20, t->AbsoluteY() + 50);
  RefreshGui();
  ScriptMouseWheel(2);
  RefreshGui();
  // A positive wheel value moves towards the top, one row a notch, so the first visible row goes
  // from 5 to 3.
  EXPECT_EQ(t->gTop, 3);
  EXPECT_EQ(t->GetText(3), "row 3");
  // A column or row that does not exist reads as an empty text.
  EXPECT_EQ(t->GetText(3, 4), "");
  EXPECT_EQ(t->GetText(99), "");
  t->ClearItems();
  EXPECT_EQ(t->SelectedItem(), -1);
  EXPECT_EQ(t->gScroll->gHidden, 1);
  // With no rows left even index 0 is out of range, so the selection stays at -1.
  t->SelectItem(0);
  EXPECT_EQ(t->SelectedItem(), -1);
}

TEST_F(EventTest, CanvasEventsCarryThePointerInCanvasPixels) {
  auto* can = G<TCanvas>("can");
  // The canvas starts at 400,200 in the window, so the press falls at 407,209 and must be reported
  // as 7,9.
  Click(can->AbsoluteX() + 7, can->AbsoluteY() + 9);
  ASSERT_EQ(PollEvent(), GadgetAction);
  EXPECT_EQ(EventSource(), can);
  EXPECT_EQ(EventX(), 7);
  EXPECT_EQ(EventY(), 9);
  ASSERT_EQ(PollEvent(), GadgetSelect);
  EXPECT_EQ(EventY(), 9);
  EXPECT_EQ(PollEvent(), 0);
  // This canvas lacks events="true", so the same click queues nothing.
  ClickOn(G<TCanvas>("can_quiet"));
  EXPECT_EQ(PollEvent(), 0);
}

TEST_F(EventTest, CanvasCallbackRunsWithOriginAndViewportOfTheCanvas) {
  auto* can = G<TCanvas>("can");
  // No expected result is -1, so a callback that never ran would fail the checks below.
  float ox = -1, oy = -1, alpha = -1;
  int vx = -1, vy = -1, vw = -1, vh = -1;
  can->SetAlpha(0.5f);
  can->SetDraw([&] {
    GetOrigin(ox, oy);
    GetViewport(vx, vy, vw, vh);
    alpha = GetAlpha();
    // The callback leaves its own origin and scale behind. The checks after the frame expect 0 and
    // 1 again, so drawing one canvas must not shift what is drawn later.
    SetOrigin(5, 5);
    SetScale(3, 3);
    return 0;
  });
  SetScale(1, 1);
  // The callback runs while this frame is drawn, so the captured values can be checked only
  // afterwards.
  RefreshGui();
  EXPECT_EQ(ox, can->AbsoluteX());
  EXPECT_EQ(oy, can->AbsoluteY());
  EXPECT_EQ(vx, can->AbsoluteX());
  EXPECT_EQ(vy, can->AbsoluteY());
  EXPECT_EQ(vw, 100);
  EXPECT_EQ(vh, 80);
  EXPECT_FLOAT_EQ(alpha, 0.5f);
  float x, y;
  GetOrigin(x, y);
  EXPECT_EQ(x, 0);
  GetScale(x, y);
  EXPECT_EQ(x, 1);
}

TEST_F(EventTest, PopUpsTakeTheInputFromTheScreen) {
  auto* a = G<TButton>("btn_a");
  auto* pop = dynamic_cast<TButton*>(GetGadget("pan_pop/btn_pop"));
  // Panel names match in any case. An unknown name opens nothing, which is why only one pop-up is
  // counted.
  OpenPopUp("PAN_POP");
  OpenPopUp("pan_nothing");
  ASSERT_EQ(GuiPopUps.size(), 1u);
  // btn_a lies well clear of the pop-up's area, yet gets nothing: an open pop-up blocks the whole
  // screen, not just what it covers.
  ClickOn(a);
  EXPECT_TRUE(Drain().empty());
  ClickOn(pop);
  EXPECT_EQ(Drain(), (std::vector<Ev>{{GadgetAction, pop}, {GadgetSelect, pop}}));
  ClosePopUp("pan_pop");
  EXPECT_TRUE(GuiPopUps.empty());
  ClickOn(a);
  // Action, select and screen change: the linked button works in full again.
  EXPECT_EQ(Drain().size(), 3u);
}

TEST_F(EventTest, TextFieldEditing) {
  auto* t = G<TTextField>("txt");
  ClickOn(t);
  EXPECT_EQ(GuiFocus(), t);
  // Puts the caret behind "ab" wherever the click left it, so that the typed characters are added
  // at the end.
  t->caret = Len(t->GetText());
  // Code 8 is a backspace, so the text goes from "abc" to "abcd" and back to "abc". Code 0xE9 is
  // then stored as its two UTF-8 bytes, C3 A9.
  for (int c : {int('c'), int('d'), 8, 0xE9}) ScriptChar(c);
  RefreshGui();
  EXPECT_EQ(t->GetText(), "abc\xC3\xA9");
  ScriptKeyPress(KEY_HOME);
  // Delete takes the character after the caret, so Home must be handled first for the "a" to go.
  ScriptKeyPress(KEY_DELETE);
  RefreshGui();
  EXPECT_EQ(t->GetText(), "bc\xC3\xA9");
  EXPECT_EQ(t->caret, 0);
  // Typing stops once another gadget takes the press.
  Click(650, 500);
  EXPECT_EQ(GuiFocus(), nullptr);
  ScriptChar('z');
  RefreshGui();
  EXPECT_EQ(t->GetText(), "bc\xC3\xA9");
  // The queue was not drained before, so this covers the whole test: neither focus nor typing
  // queues an event.
  EXPECT_TRUE(Drain().empty());
}

TEST_F(EventTest, CheckBoxAndScrollBar) {
  auto* chk = G<TCheckBox>("chk");
  ClickOn(chk);
  EXPECT_EQ(chk->IsChecked(), 1);
  // Unlike a button, a check box sends a select without an action before it.
  EXPECT_EQ(Drain(), (std::vector<Ev>{{GadgetSelect, chk}}));
  auto* scr = G<TScrollBar>("scr");
  // The lower arrow steps by the small step; the track below the thumb by the big one.
  scr->SetSteps(10, 100);
  // The bar is 150 pixels long: 5 from its end is on the arrow, 20 from its end is already on the
  // track.
  Click(scr->AbsoluteX() + 7, scr->AbsoluteY() + 150 - 5);
  EXPECT_EQ(scr->GetValue(), 10);
  Click(scr->AbsoluteX() + 7, scr->AbsoluteY() + 150 - 20);
  EXPECT_EQ(scr->GetValue(), 110);
  scr->SetValue(5000);
  // The highest value is max less range, 1000 - 100 = 900, so 5000 is cut to that.
  EXPECT_EQ(scr->GetValue(), 900);
  EXPECT_EQ(Drain(), (std::vector<Ev>{{GadgetAction, scr}, {GadgetAction, scr}, {GadgetAction, scr}}));
}

TEST_F(EventTest, HideAndShowQueueTheirEvents) {
  auto* a = G<TButton>("btn_a");
  a->Hide();
  a->Show();
  // Both events are queued by the calls themselves, as no frame is run here.
  EXPECT_EQ(Drain(), (std::vector<Ev>{{GadgetHide, a}, {GadgetShow, a}}));
}

}  // namespace

namespace {

TEST_F(EventTest, SearchBoxFiltersAsTheUserTypesAndChoosesAResult) {
  ParseLayoutMemory(R"(<panel name="pan_s" x="0" y="0" w="400" h="400"><searchbox name="sch" x="10" y="10" w="200" h="24" null="-1"/></panel>)");
  // pan_s is on no screen yet, and clicks reach only gadgets that are showing.
  ShowPanels("screen_s", {"pan_s"});
  auto* s = dynamic_cast<TSearchBox*>(GetGadget("pan_s/sch"));
  ASSERT_NE(s, nullptr);
  for (const char* n : {"Corvania", "Nordmark", "Kaldera", "Ostland"}) s->AddItem(n, 0);
  ClickOn(s);
  EXPECT_FALSE(s->gPanel->gHidden);
  // Opening gives the search field the focus, so the typing below needs no second click. Until
  // something is typed all four items are listed.
  EXPECT_EQ(GuiFocus(), s->gSearch);
  EXPECT_EQ(s->gResults->CountItems(), 4);
  for (int c : {int('O'), int('R')}) ScriptChar(c);
  RefreshGui();
  ASSERT_EQ(s->gResults->CountItems(), 2);   // cORvania and nORdmark, in either case
  TTable* r = s->gResults;
  // Clicks the first result, just under the table's 20-pixel header.
  Click(r->AbsoluteX() + 20, r->AbsoluteY() + 20 + 5);
  EXPECT_EQ(s->gChosen, 1);
  EXPECT_TRUE(s->gPanel->gHidden);
  // Only the search box itself appears as a source. The typing and the click on its inner table
  // show no events of their own.
  EXPECT_EQ(Drain(), (std::vector<Ev>{{GadgetOpen, s}, {GadgetSelect, s}, {GadgetClose, s}}));
  // "None" clears the choice back to the null value.
  ClickOn(s);
  ClickOn(s->gNull);
  // Both the choice and its data take the value of the null attribute, here -1.
  EXPECT_EQ(s->gChosen, -1);
  EXPECT_EQ(s->gData, -1);
}

}  // namespace

namespace {

TEST_F(EventTest, DateFieldPicksADayFromItsCalendar) {
  // Translates one key and marks all others with a leading "@", so the test can tell a translated
  // month from a missing one.
  SetGuiTextLookup([](const std::string& k) { return k == "tla_June" ? std::string("Juin") : "@" + k; });
  ParseLayoutMemory(R"(<panel name="pan_d" w="400" h="400"><date name="dat" x="10" y="10" w="120" h="24" start="2020" end="2030"/></panel>)");
  ShowPanels("screen_d", {"pan_d"});
  auto* d = dynamic_cast<TDate*>(GetGadget("pan_d/dat"));
  ASSERT_NE(d, nullptr);
  // The calendar opens on the month of the field's date, so this fixes which days the cells hold.
  d->SetDate(14, 6, 2026);
  ClickOn(d);
  ASSERT_FALSE(d->gPanel->gHidden);
  EXPECT_EQ(d->gMonthLabel->gText, "Juin 2026");
  // 1 June 2026 is a Monday, so the first cell of the grid is the 1st.
  TGadget* first = d->gPanel->FindChild("dat:Day0");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(dynamic_cast<TButton*>(first)->GetText(), "1");
  // Cells count from 0 and this month begins in the first one, so Day2 is the 3rd.
  ClickOn(d->gPanel->FindChild("dat:Day2"));
  int day, month, year;
  d->date.GetDate(day, month, year);
  EXPECT_EQ(day, 3);
  EXPECT_EQ(month, 6);
  EXPECT_EQ(year, 2026);
  EXPECT_TRUE(d->gPanel->gHidden);
  // Here the close comes before the select, the other way round from the combo box and the search
  // box.
  EXPECT_EQ(Drain(), (std::vector<Ev>{{GadgetOpen, d}, {GadgetClose, d}, {GadgetSelect, d}}));
  // Other months' labels fall back to the built-in short names.
  ClickOn(d);
  ClickOn(d->gPanel->FindChild("dat:Next"));
  // The "@" answer for a missing key must not reach the label.
  EXPECT_EQ(d->gMonthLabel->gText, "Jul 2026");
}

}  // namespace
