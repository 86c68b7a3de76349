// The shipped layouts of the screens before a match and of the groups and knock-out screens:
// every panel inside the 800x600 layout and clear of the others, every gadget inside its panel,
// and every text the screens put there (the longest nation names, pairings, fixtures, tree
// lines, titles, captions) fits without being cut; and every button of a screen can be reached
// with the direction keys.
#include <functional>

#include "screens_fixture.h"

namespace {

struct Box {
  float x, y, w, h;
};
Box Of(const TGadget* g) { return {static_cast<float>(g->AbsoluteX()), static_cast<float>(g->AbsoluteY()), g->gW, g->gH}; }
bool Inside(const Box& in, const Box& out, float inset) {
  return in.x >= out.x + inset && in.y >= out.y + inset && in.x + in.w <= out.x + out.w - inset &&
         in.y + in.h <= out.y + out.h - inset;
}
bool Overlap(const Box& a, const Box& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class ScreenLayoutsTest : public ScreensTest {
 protected:
  static int Width(const TGadget* g, const std::string& text) { return g->Font()->TextWidth(text); }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& n : TNation::list) names.push_back(n->name);
    return names;
  }
};

TEST_F(ScreenLayoutsTest, PanelsAndGadgetsStayInsideTheLayoutAndTheirPanels) {
  const Box layout{0, 0, 800, 600};
  for (const char* name : {"screen_choosenation", "screen_choosekits", "screen_tactics", "screen_groups",
                           "screen_knockout"}) {
    SCOPED_TRACE(name);
    const TGuiScreen* screen = GetGuiScreen(name);
    ASSERT_NE(screen, nullptr);
    for (const TPanel* panel : screen->panels) {
      SCOPED_TRACE(panel->gName);
      EXPECT_TRUE(Inside(Of(panel), layout, 0));
      for (const TPanel* other : screen->panels) {
        if (other != panel) {
          EXPECT_FALSE(Overlap(Of(panel), Of(other))) << other->gName;
        }
      }
      // Children are clipped 2 pixels inside their panel; the kit halves, the group canvases and
      // the knock-out tree's canvas fill theirs by design, and a table's scroll bar shows only
      // when its rows do not fit.
      const auto& groups = TScreen_Groups::can_Group;
      for (const TGadget* child : panel->gChildren) {
        const bool fills = panel == TScreen_ChooseKits::pan_Kits || child == TScreen_KnockOut::can_KnockOut ||
                           std::find(std::begin(groups), std::end(groups), child) != std::end(groups);
        if (!fills && !child->gHidden) {
          EXPECT_TRUE(Inside(Of(child), Of(panel), 2)) << child->gName;
        }
      }
    }
  }
  EXPECT_EQ(GetGuiScreen("screen_choosenation")->panels.size(), 10u);
  EXPECT_EQ(GetGuiScreen("screen_choosekits")->panels.size(), 3u);
  EXPECT_EQ(GetGuiScreen("screen_tactics")->panels.size(), 3u);
  EXPECT_EQ(GetGuiScreen("screen_groups")->panels.size(), 6u);
  EXPECT_EQ(GetGuiScreen("screen_knockout")->panels.size(), 3u);
  // The group canvases' flags (28x20 at x 10 and 348, y 163 and 183) lie inside their panels,
  // and the knock-out tree's lowest line (the round of 16's sixteenth, 408 down) in its canvas.
  for (const TPanel* panel : TScreen_Groups::pan_Group) {
    EXPECT_GE(panel->gW, 348 + 28 + 2);
    EXPECT_GE(panel->gH, 183 + 20 + 2);
  }
  EXPECT_GE(TScreen_KnockOut::can_KnockOut->gH, 408 + 20 + 2);
}

TEST_F(ScreenLayoutsTest, EveryTextFitsWhereTheScreensPutIt) {
  // Nation names beside their flags, and the longest pairing in the footer.
  std::vector<std::string> names = Names();
  ASSERT_EQ(names.size(), 32u);
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return TScreen_ChooseNation::lbl_Footer->Font()->TextWidth(a) >
           TScreen_ChooseNation::lbl_Footer->Font()->TextWidth(b);
  });
  for (const TLabel* label : TScreen_ChooseNation::lbl_Team)
    for (const std::string& name : names) EXPECT_LE(Width(label, name), label->gW) << name;
  for (const TLabel* label : TScreen_ChooseNation::lbl_Group)
    EXPECT_LE(Width(label, label->GetText()), label->gW) << label->GetText();
  const TLabel* footer = TScreen_ChooseNation::lbl_Footer;
  const std::string pairing = names[0] + " " + GetLocaleText("tla_versus") + " " + names[1];
  EXPECT_LE(Width(footer, pairing), footer->gW) << pairing;

  // Button captions.
  std::vector<std::pair<const TButton*, std::string>> captions = {
      {TScreen_ChooseKits::btn_ChangeKits, TScreen_ChooseKits::btn_ChangeKits->GetText()},
  };
  for (const TButton* b : {TScreen_ChooseKits::btn_P1, TScreen_ChooseKits::btn_P2})
    for (const char* key : {"tla_Player1", "tla_Player2", "CPU"}) captions.emplace_back(b, GetLocaleText(key));
  for (const TButton* b : TScreen_Tactics::btn_Tactics) captions.emplace_back(b, b->GetText());
  for (const char* key : {"Save and Exit", "Exit"})
    captions.emplace_back(TScreen_Groups::btn_Exit, GetLocaleText(key));
  for (const TButton* b : {TScreen_Groups::btn_Groups1, TScreen_Groups::btn_Groups2, TScreen_Groups::btn_KnockOut})
    captions.emplace_back(b, b->GetText());
  for (const auto& [button, text] : captions) {
    EXPECT_FALSE(text.empty() || text[0] == '@') << button->gName;
    EXPECT_LE(Width(button, text) + 8, button->gW) << text;
  }

  // The groups' tables and fixture labels: the longest name in the first column, the longest
  // played fixture.
  const TTable* table = TScreen_Groups::tbl_Group[0];
  ASSERT_EQ(table->gColumns.size(), 9u);
  for (const std::string& name : names) EXPECT_LE(Width(table, name) + 6, table->gColumns[0]->width) << name;
  const std::string played = names[0] + " p 10 - 10 " + names[1];
  for (const TLabel* label : TScreen_Groups::lbl_Fix2) EXPECT_LE(Width(label, played), label->gW) << played;
  // A line of the knock-out tree, at half the bitmap font's size, ends before the next column
  // (the round of 16 at 20, the quarter-finals at 250, the semi-finals at 420, the final at 590
  // with the canvas's edge after it).
  const std::string line = "10 " + names[0] + " p";
  const std::string placeholder = GetLocaleText("Group") + " 8 (" + GetLocaleText("2nd") + ")";
  for (const std::string& text : {line, placeholder, GetLocaleText("Qtr Final") + " 4", GetLocaleText("Semi Final") + " 2"})
    EXPECT_LE(50 + fnt_Medium->GetTxtWidth(text) / 2, 250 - 4) << text;
  EXPECT_LE(620 + fnt_Medium->GetTxtWidth(line) / 2, static_cast<int>(TScreen_KnockOut::can_KnockOut->gW)) << line;

  // The titles, in the bitmap font, across their canvas; the longest tactics title.
  const int titleWidth = static_cast<int>(TScreen_Tactics::can_Title->gW);
  for (const std::string& title : {GetLocaleText("Choose Nation"), GetLocaleText("Choose Nations"),
                                   GetLocaleText("Choose Kits"), GetLocaleText("Groups"), GetLocaleText("Knock Out"),
                                   TScreen_Tactics::TitleText(names[0], "Custom 3")})
    EXPECT_LE(fnt_Medium->GetTxtWidth(title), titleWidth) << title;

  // A kit half holds the name, the flag, the player and the kit's name one below the other.
  const TCanvas* half = TScreen_ChooseKits::can_Kit1;
  EXPECT_EQ(half->gW * 2, TScreen_ChooseKits::pan_Kits->gW);
  for (const std::string& name : names) EXPECT_LE(fnt_Medium->GetTxtWidth(name), half->gW) << name;
  const int flagH = ImageHeight(TNation::list[0]->imgFlag);
  TFixture* fixture = TFixture::New();
  fixture->hometeam = 1;
  fixture->awayteam = 2;
  TScreen_ChooseKits::SetUpScreen(fixture, 1, 0);
  ASSERT_NE(TScreen_ChooseKits::imgKit1, nullptr);
  EXPECT_LE(flagH + 185 + ImageHeight(TScreen_ChooseKits::imgKit1) / 2,
            static_cast<int>(half->gH) - 20 - fnt_Medium->GetFontHeight() / 4);
}

TEST_F(ScreenLayoutsTest, TheDirectionKeysReachEveryButtonOfEachScreen) {
  TFixture* fixture = TFixture::New();
  fixture->hometeam = 1;
  fixture->awayteam = 2;
  struct Case {
    const char* screen;
    std::function<void()> show;
    size_t buttons;
  };
  const Case cases[] = {
      {"screen_choosenation", [] { TScreen_ChooseNation::SetUpScreen(1); }, 34},
      {"screen_choosekits", [&] { TScreen_ChooseKits::SetUpScreen(fixture, 1, 0); }, 5},
      {"screen_tactics", [] { TScreen_Tactics::SetUpScreen(1); }, 16},
      {"screen_groups", [] { TScreen_Groups::SetUpScreen(0); }, 5},
      {"screen_knockout", [] { TScreen_KnockOut::SetUpScreen(); }, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    c.show();
    ASSERT_EQ(ScreenName(), c.screen);
    // Every button the keys lead to from the first one, one push at a time.
    std::vector<TButton*> reached;
    for (TPanel* panel : CurrentGuiScreen->panels)
      for (TGadget* g : panel->gChildren)
        if (auto* b = dynamic_cast<TButton*>(g); b && reached.empty()) reached.push_back(b);
    for (size_t i = 0; i < reached.size(); ++i) {
      const TButton* from = reached[i];
      const int x = static_cast<int>(from->AbsoluteX() + from->gW / 2);
      const int y = static_cast<int>(from->AbsoluteY() + from->gH / 2);
      for (int direction = 1; direction <= 4; ++direction) {
        TButton* next = GetClosestButton(x, y, direction, nullptr);
        if (next && std::find(reached.begin(), reached.end(), next) == reached.end()) reached.push_back(next);
      }
    }
    EXPECT_EQ(reached.size(), c.buttons);
  }
}

TEST_F(ScreenLayoutsTest, AFlagIsPickedWithTheKeyboard) {
  TScreen_ChooseNation::SetUpScreen(1);
  const TButton* brazil = Flag("BRA");
  ScriptMouseMove(brazil->AbsoluteX() + 20, brazil->AbsoluteY() + 15);
  ScriptKeyPress(TScreen_Options::j_Down[0]);
  MenuEvents();
  ScriptKeyPress(TScreen_Options::j_Right[0]);
  MenuEvents();
  ScriptKeyPress(TScreen_Options::j_Button[0]);
  MenuEvents();
  EXPECT_EQ(TScreen_ChooseNation::teamid1, Id("URU"));   // below Brazil is Croatia, right of it Uruguay
}

}  // namespace
