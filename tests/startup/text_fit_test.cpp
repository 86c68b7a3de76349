// Every text the menus show, in every language the game ships, measured in its real font
// against the room its gadget gives it: the layouts' labels, button captions and table
// headings, the texts the screens put into gadgets themselves, and the bitmap-font banners and
// titles drawn across the window. Nothing may be cut off or run past its gadget; a misfit is
// mended in the wording or the layout, never by clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/bitmap_fonts.h"
#include "core/folders.h"
#include "keynames/keynames.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/language.h"
#include "platform/text.h"
#include "nations/nation.h"
#include "team/formation.h"
#include "tournament/tactics_screen.h"
#include "startup/globals.h"
#include "startup/language.h"
#include "support/temp_dir.h"

namespace {

// The frame a button draws round its caption, on each side.
constexpr int kButtonFrame = 4;
// The longest name a replay gets from the game ("ABCvXYZ_01").
const char* kLongestReplay = "WWWvWWW_99";

struct Misfit {
  std::string where;
  std::string text;
  int width;
  int room;
};

std::ostream& operator<<(std::ostream& os, const Misfit& m) {
  return os << "\n  " << m.where << ": \"" << m.text << "\" is " << m.width << " px, room " << m.room;
}

class TextFit : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ResetStartupGlobals();
    ResetGui();
    ResetLocales();
    UseHeadlessGraphics(true);
    gAppLoc = CORVANE_BUNDLE_DIR "/Contents/Resources/Data/";
    gSaveLoc = save.path() + "/";
    CreateDir(gSaveLoc + "Settings");
    WriteText(gSaveLoc + "Settings/Settings.ini", std::string("language=") + GetParam() + "\r\n");
    // The launcher's own step: the language, its fonts and every layout built in it.
    SetUpLanguage();
    ASSERT_EQ(GetCurrentLocale(), GetParam());
  }
  void TearDown() override {
    ResetGui();
    ResetLocales();
    ResetStartupGlobals();
    gAppLoc.clear();
    gSaveLoc.clear();
  }

  // A label's text as the label lays it out: every line within the width, the lines within
  // the height. A button's caption must stand on one line inside the button's frame.
  void CheckLabel(TLabel* label, const std::string& where) {
    TGuiFont* font = label->Font();
    ASSERT_NE(font, nullptr) << where;
    const auto* button = dynamic_cast<TButton*>(label->parent);
    if (button) {
      const int room = static_cast<int>(button->gW) - 2 * kButtonFrame;
      const int width = font->TextWidth(label->gText);
      if (width > room) misfits.push_back({where, label->gText, width, room});
      return;
    }
    const int room = static_cast<int>(label->gW) - (label->gBackground ? 4 : 0);
    for (const std::string& line : label->gLines) {
      const int width = font->TextWidth(line);
      if (width > room) misfits.push_back({where, line, width, room});
    }
    const int lines = static_cast<int>(label->gLines.size());
    const int block = lines * (font->Height() + 3) - 3;
    if (lines > 0 && block > static_cast<int>(label->gH))
      misfits.push_back({where + " (height)", label->gText, block, static_cast<int>(label->gH)});
  }

  void CheckTable(TTable* table, const std::string& where) {
    TGuiFont* font = table->Font();
    ASSERT_NE(font, nullptr) << where;
    for (TTableColumn* column : table->gColumns) {
      const int width = font->TextWidth(column->heading);
      if (width > column->width - 6) misfits.push_back({where + " heading", column->heading, width, column->width - 6});
    }
  }

  // The room a drop-down list gives the chosen item's text: between its left inset and the arrow.
  void CheckComboText(TComboBox* box, const std::string& text, const std::string& where) {
    TGuiFont* font = box->Font();
    ASSERT_NE(font, nullptr) << where;
    int room = static_cast<int>(box->gW) - 6 - 7;
    if (GuiSkinImages.comboArrow) room -= ImageWidth(GuiSkinImages.comboArrow) + 6;
    if (box->gIconWidth > 0) room -= box->gIconWidth + 4;
    const int width = font->TextWidth(text);
    if (width > room) misfits.push_back({where, text, width, room});
  }

  void Walk(TGadget* gadget, const std::string& path) {
    const std::string where = path + "/" + (gadget->gName.empty() ? "(unnamed)" : gadget->gName);
    if (auto* label = dynamic_cast<TLabel*>(gadget)) CheckLabel(label, where);
    if (auto* table = dynamic_cast<TTable*>(gadget)) CheckTable(table, where);
    if (auto* box = dynamic_cast<TComboBox*>(gadget))
      for (const TComboItem& item : box->items) CheckComboText(box, item.text, where);
    for (TGadget* child : gadget->gChildren) Walk(child, where);
  }

  // Puts a text into a gadget as a screen does, and measures it there.
  void Place(const std::string& path, const std::string& text) {
    TGadget* gadget = GetGadget(path);
    ASSERT_NE(gadget, nullptr) << path;
    SCOPED_TRACE(path + ": " + text);
    if (auto* button = dynamic_cast<TButton*>(gadget)) {
      ASSERT_NE(button->gLabel, nullptr) << path;
      button->SetText(text);
      CheckLabel(button->gLabel, path);
    } else if (auto* label = dynamic_cast<TLabel*>(gadget)) {
      label->SetText(text);
      CheckLabel(label, path);
    } else if (auto* box = dynamic_cast<TComboBox*>(gadget)) {
      CheckComboText(box, text, path);
    } else {
      ADD_FAILURE() << path << " holds no text";
    }
  }

  void CheckBitmapText(TBitmapFont& font, const std::string& text, int room, const std::string& where) {
    const int width = font.GetTxtWidth(text);
    if (width > room) misfits.push_back({where, text, width, room});
  }

  // The names of the shipped nations, read from the bundle's table; the table is left empty.
  static std::vector<std::string> NationNames() {
    TNation::ResetForTests();
    TNation::LoadData();
    std::vector<std::string> names;
    for (const auto& n : TNation::list) names.push_back(n->name);
    TNation::ResetForTests();
    return names;
  }

  TempDir save;
  std::vector<Misfit> misfits;
};

TEST_P(TextFit, EveryLayoutTextFitsItsGadget) {
  ASSERT_FALSE(GuiPanels.empty());
  int measured = 0;
  for (TPanel* panel : GuiPanels) {
    Walk(panel, "");
    ++measured;
  }
  EXPECT_GE(measured, 30);
  EXPECT_TRUE(misfits.empty()) << ::testing::PrintToString(misfits);
}

TEST_P(TextFit, TextsTheScreensSetFitTheirGadgets) {
  auto text = [](const char* key) { return GetLocaleText(key, ""); };
  auto question = [&](const char* key) { return Replace(text(key), "$item", kLongestReplay); };
  const struct {
    const char* path;
    std::vector<std::string> texts;
  } cases[] = {
      {"pan_settings/lbl_joypad", {text("settings_JOYFOUND"), text("settings_JOYNOTFOUND")}},
      {"pan_settings/cmb_screen", {text("settings_Window"), text("settings_FullScreen")}},
      {"pan_settings/cmb_detail", {text("settings_High"), text("settings_Low")}},
      {"pan_settings/cmb_language", {GetLanguage("en", 1), GetLanguage("de", 1)}},
      {"pan_messageboxfore/lbl_Description",
       {question("CMESSAGE_OVERWRITESAVE"), question("CMESSAGE_DELETE"), question("CMESSAGE_QUIT"),
        question("CMESSAGE_SAVEFAILED"), question("CMESSAGE_NOHELP"), question("CMESSAGE_LEAVEUNSAVED"),
        question("CMESSAGE_OPTIONSSAVEFAILED"), question("CMESSAGE_TACTICSSAVEFAILED"),
        question("CMESSAGE_DELETEREFUSED"), question("CMESSAGE_LOADREFUSED")}},
      {"pan_messageboxfore/btn_yes", {text("Yes"), text("OK")}},
      {"pan_messageboxfore/btn_no", {text("No")}},
      {"pan_footerkits/btn_player1", {text("CPU"), text("tla_Player1")}},
      {"pan_footerkits/btn_player2", {text("CPU"), text("tla_Player1"), text("tla_Player2")}},
      {"pan_footergroups/btn_exit", {text("Save and Exit"), text("Exit")}},
      {"pan_nations8/lbl_title", {text("Group") + " 8"}},
      {"pan_footernations/lbl_footer", {text("Team") + " 1 v " + text("Team") + " 2"}},
      {"pan_helpfore/lbl_page", {text("Page") + " 10/10"}},
  };
  for (const auto& c : cases)
    for (const std::string& t : c.texts) Place(c.path, t);

  // Every key and joypad name on the narrowest of the options screen's control buttons.
  SetUpKeyStrings();
  std::vector<std::string> controls(keystring.begin(), keystring.end());
  for (const char* pad : {"JoyLeft", "JoyRight", "JoyUp", "JoyDown"}) controls.push_back(text(pad));
  controls.push_back(text("JoyButton") + " 16");
  for (const std::string& name : controls)
    if (!name.empty()) Place("pan_options/btn_up0", name);
  EXPECT_TRUE(misfits.empty()) << ::testing::PrintToString(misfits);
}

// A group table's columns hold every value a tournament can give them: three matches a nation,
// each side's score 0 to 99, so goals 0 to 297, goal difference -297 to 297 and points 0 to 9;
// and the name of every shipped nation. Cells are cut to their column less 3 pixels a side.
TEST_P(TextFit, GroupTablesHoldEveryValueTheirColumnsCanShow) {
  const std::vector<std::string> names = NationNames();
  ASSERT_EQ(names.size(), 32u);
  auto values = [](int from, int to) {
    std::vector<std::string> texts;
    for (int v = from; v <= to; ++v) texts.push_back(std::to_string(v));
    return texts;
  };
  // Team, played, won, drawn, lost, for, against, difference, points.
  const std::vector<std::string> columns[] = {names,           values(0, 3),      values(0, 3),
                                              values(0, 3),    values(0, 3),      values(0, 297),
                                              values(0, 297),  values(-297, 297), values(0, 9)};
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(k);
    const std::string path = std::string("pan_group").append(n).append("/tbl_group").append(n);
    auto* table = dynamic_cast<TTable*>(GetGadget(path));
    ASSERT_NE(table, nullptr) << path;
    ASSERT_EQ(table->gColumns.size(), std::size(columns)) << path;
    TGuiFont* font = table->Font();
    ASSERT_NE(font, nullptr) << path;
    for (size_t c = 0; c < std::size(columns); ++c) {
      const TTableColumn* column = table->gColumns[c];
      const int room = column->width - 6 - (column->imageWidth > 0 ? column->imageWidth + 3 : 0);
      // The widest text of the column tells; the others fit where it does.
      std::string widest;
      int width = -1;
      for (const std::string& text : columns[c]) {
        if (const int w = font->TextWidth(text); w > width) {
          widest = text;
          width = w;
        }
      }
      if (width > room) misfits.push_back({path + " column " + std::to_string(c), widest, width, room});
    }
  }
  EXPECT_TRUE(misfits.empty()) << ::testing::PrintToString(misfits);
}

// Match and stage banners (upper-cased, large font) and the screens' titles (medium font) are
// drawn centred across the 800-pixel layout.
TEST_P(TextFit, BannersAndTitlesFitTheWindow) {
  ASSERT_TRUE(fnt_Large && fnt_Medium);
  const int room = 800 - 40;
  for (const char* key : {"Kick Off", "Throw In", "Free Kick", "Corner", "Goal Kick", "Penalty!", "Penalties",
                          "Goal!", "Half Time", "Full Time", "Yellow Card!", "Second Yellow!", "Red Card!", "Offside",
                          "Quarter Finals", "Semi Finals", "Final", "Winner", "Loading", "Controls"})
    CheckBitmapText(*fnt_Large, Upper(GetLocaleText(key, "")), room, key);
  CheckBitmapText(*fnt_Large, Upper(GetLocaleText("fixtures_Round", "")) + " 3", room, "fixtures_Round");
  CheckBitmapText(*fnt_Large, Upper(GetLocaleText("replay_Saved", "") + ": " + kLongestReplay), room, "replay_Saved");
  for (const char* key : {"Choose Nation", "Choose Nations", "Choose Kits", "Groups", "Knock Out",
                          "CMESSAGE_SKIPTOCONTINUE", "CMESSAGE_GETKEY", "CMESSAGE_USEMOUSE", "title_ReplayUnreadable",
                          "replay_ReplaySaved", "replay_SaveFailed"})
    CheckBitmapText(*fnt_Medium, GetLocaleText(key, ""), room, key);
  // The tactics screen's title, for every nation and tactic, across its header's canvas.
  auto* title = dynamic_cast<TCanvas*>(GetGadget("pan_headertactics/can_title"));
  ASSERT_NE(title, nullptr);
  const std::vector<std::string> names = NationNames();
  ASSERT_EQ(names.size(), 32u);
  for (const std::string& nation : names)
    for (int tactic = 1; tactic <= 14; ++tactic)
      CheckBitmapText(*fnt_Medium, TScreen_Tactics::TitleText(nation, TFormation::GetStringTacticName(tactic)),
                      static_cast<int>(title->gW), "tactics title");
  EXPECT_TRUE(misfits.empty()) << ::testing::PrintToString(misfits);
}

// German letters in every font the game draws text with: the three bitmap fonts and the GUI's
// fonts of this language (the two languages between them use both TrueType files).
TEST_P(TextFit, EveryFontHoldsTheGermanLetters) {
  const std::u32string letters = U"\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc\u00df";
  for (const auto& [name, font] : {std::pair{"HelpFont", fnt_Small}, std::pair{"MatchFontM", fnt_Medium},
                                   std::pair{"MatchFontL", fnt_Large}}) {
    ASSERT_TRUE(font) << name;
    for (char32_t c : letters) {
      SCOPED_TRACE(std::string(name) + " " + Utf8FromCodePoint(c));
      ASSERT_TRUE(font->Face[c]);
      EXPECT_TRUE(font->Face[c]->Image);
      EXPECT_GT(font->Face[c]->Charwidth, 0);
    }
  }
  for (const char* name : {"Small", "Default", "Medium", "Large", "Bold"}) {
    TGuiFont* font = GetGuiFont(name);
    ASSERT_NE(font, nullptr) << name;
    for (char32_t c : letters) {
      SCOPED_TRACE(std::string(name) + " " + Utf8FromCodePoint(c));
      const TGuiFont::Glyph& glyph = font->GetGlyph(c);
      EXPECT_TRUE(glyph.ok);
      EXPECT_GT(glyph.w * glyph.h, 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, TextFit, ::testing::Values("en", "de"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
