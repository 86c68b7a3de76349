// The help pages with a font of fixed metrics (8 pixels a character, 14 high, so a line step
// of 16): word wrap, paging with its fillers, drawing a page, turning pages, and loading a file
// into pages.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "core/bitmap_fonts.h"
#include "core/folders.h"
#include "launcher/launcher.h"
#include "menus/help_page.h"
#include "menus/help_screen.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/language.h"
#include "support/temp_dir.h"

namespace {

using Lines = std::vector<std::string>;

constexpr int kSlots = 4;   // line slots per page of the test canvas

// One run of text as it reached the screen. The defaulted comparison lets whole vectors of these
// be checked in a single EXPECT_EQ.
struct Drawn {
  int x, y;
  std::string text;
  bool operator==(const Drawn&) const = default;
};
// Lets the test framework print position and text when a comparison fails, in place of raw bytes.
std::ostream& operator<<(std::ostream& os, const Drawn& d) {
  return os << "{" << d.x << ", " << d.y << ", \"" << d.text << "\"}";
}

// Builds the least of the help screen that paging and drawing need: a font, a backdrop, a canvas,
// a label and two buttons. Each glyph gets an image of its own, so a recorded draw call can be
// turned back into the character it drew.
class HelpPageTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetGui();
    ResetLocales();   // the page label's word stays "@Page"
    TScreen_Help::ResetForTests();
    auto font = std::make_shared<TBitmapFont>();
    // Printable ASCII only. A character outside 32 to 126, such as \x01 in the wrap cases, has no
    // glyph here.
    for (int c = 32; c < 127; ++c) {
      auto glyph = std::make_shared<TBitMapChar>();
      glyph->Charwidth = glyph->DrawWidth = 8;
      glyph->DrawHeight = 14;
      glyph->Image = CreateImage(8, 14, 1, 0);
      // Keyed by the raw image pointer. The glyph owns the image and the font owns the glyph, so a
      // key stays unique for as long as fnt_Small holds this font.
      glyphs[glyph->Image.get()] = static_cast<char>(c);
      font->Face[static_cast<size_t>(c)] = glyph;
    }
    fnt_Small = font;
    imgHelp = CreateImage(600, 400, 1, 0);
    TPanel* panel = CreatePanel("pan_helpfore", 0, 0, 604, 404, nullptr);
    // The size decides the paging: 600 wide less 40 leaves 560 pixels for text, and 204 high less
    // 140 leaves 64, which is four line steps of 16.
    TScreen_Help::can_Help = CreateCanvas("can_help", 2, 2, 600, 140 + 16 * kSlots, panel);
    TScreen_Help::lbl_Help_PageNo = CreateLabel("lbl_page", "", 0, 0, 100, 20, panel);
    TScreen_Help::btn_Help_Prev = CreateButton("btn_prev", "", 0, 0, 50, 20, panel);
    TScreen_Help::btn_Help_Next = CreateButton("btn_next", "", 0, 0, 50, 20, panel);
    // Set by hand because Paged calls AddToPage directly, without the LoadHelp call that would
    // work it out from the canvas.
    THelpPage::pagelength = kSlots;
  }
  void TearDown() override {
    TScreen_Help::ResetForTests();
    fnt_Small.reset();
    imgHelp.reset();
    ResetGui();
  }

  // Feeds lines through AddToPage as if they came from a file and returns every slot. AddToPage
  // appends to the shared l_page, so the list is emptied first or an earlier case would shift the
  // page boundaries.
  static Lines Paged(const Lines& fileLines) {
    THelpPage::l_page.clear();
    for (const std::string& line : fileLines) THelpPage::AddToPage(line);
    return THelpPage::l_page;
  }

  // The texts the last drawing put down, one per run of glyphs on a line, with the pen's start.
  std::vector<Drawn> DrawnTexts() {
    // Calls for images that are not glyphs, such as the backdrop, are skipped. A new entry starts
    // whenever y changes, so x is that of the first glyph on the line, and a line that draws no
    // glyph leaves no entry.
    std::vector<Drawn> out;
    for (const TDrawCall& call : RecordedDrawCalls()) {
      auto glyph = glyphs.find(call.image);
      if (call.op != DrawOp::Image || glyph == glyphs.end()) continue;
      const int x = static_cast<int>(call.x), y = static_cast<int>(call.y);
      if (out.empty() || out.back().y != y) out.push_back({x, y, ""});
      out.back().text += glyph->second;
    }
    return out;
  }
  std::vector<TDrawCall> DrawnLines() {
    std::vector<TDrawCall> out;
    for (const TDrawCall& call : RecordedDrawCalls())
      if (call.op == DrawOp::Line) out.push_back(call);
    return out;
  }
  // Puts the slots straight into l_page, past wrapping and paging, so a case can hold entries that
  // AddToPage would have changed. The recorded calls are cleared first, so the result covers this
  // drawing alone.
  std::vector<Drawn> Draw(const Lines& page) {
    THelpPage::l_page = page;
    THelpPage::currentpage = 0;
    ClearRecordedDrawCalls();
    THelpPage::DrawHelp();
    return DrawnTexts();
  }

  // Glyph image to character, filled in SetUp. The pointers are only compared, never followed.
  std::map<const TImage*, char> glyphs;
};

TEST_F(HelpPageTest, LinesWrapAtTheCanvasWidthLessForty) {
  // 560 pixels: 70 characters.
  const std::string a30(30, 'a'), b39(39, 'b'), long100(100, 'x'), a33(33, 'a'), b34(34, 'b');
  struct Case {
    const char* name;
    std::string line;
    Lines pageLines;
  };
  // 30 + 1 + 39 characters make 70, or 560 pixels, and just fit; one more b makes 568 and wraps.
  // Markers are measured as text: c/ with 33 + 1 + 34 characters is again 70, while c/u/ makes it
  // 72. In the last case the \x01 words add nothing but their spaces do: 8 + 240 + 8 is 256, and a
  // space with b39 adds 320, giving 576.
  const Case cases[] = {
      {"an exact fit stays on one line", a30 + " " + b39, {a30 + " " + b39}},
      {"one pixel over wraps", a30 + " " + b39 + "b", {a30, b39 + "b"}},
      {"a word wider than the line stands alone, unbroken", "x " + long100 + " y", {"x", long100, "y"}},
      {"leading spaces vanish", "   lead", {"lead"}},
      {"a run of spaces inside a line stays", "a   b", {"a   b"}},
      {"a line of spaces is one empty line", "     ", {""}},
      {"an empty line is one empty line", "", {""}},
      {"markers count toward the width", "c/" + a33 + " " + b34, {"c/" + a33 + " " + b34}},
      {"a heading that wraps keeps its markers on its first line", "c/u/" + a33 + " " + b34,
       {"c/u/" + a33, b34}},
      // Measured as the whole line would be: the space is then the last glyph, at its width.
      {"a word without glyphs still needs its space", a30 + " " + b39 + " \x01\x01",
       {a30 + " " + b39, "\x01\x01"}},
      {"glyphless words take no width", "\x01 " + a30 + " \x01 " + b39, {"\x01 " + a30 + " \x01", b39}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Paged({c.line}), c.pageLines);
  }
}

TEST_F(HelpPageTest, HeadingsNeverEndAPageAndPageBreaksFillTheirPage) {
  struct Case {
    const char* name;
    Lines file;
    Lines slots;
  };
  // With four slots a page, a heading that would be the fourth entry is pushed on by a " " filler.
  // A page break pads with blank/ and takes the page's last slot itself: after one line come two
  // fillers and then the marker, so the next line opens page 2. With nothing before it, a break is
  // not padded, and the text after it stays on the same page.
  const Case cases[] = {
      {"a heading due in the last slot opens the next page", {"1", "2", "3", "c/H", "4"},
       {"1", "2", "3", " ", "c/H", "4"}},
      {"an underlined line too", {"1", "2", "3", "u/H"}, {"1", "2", "3", " ", "u/H"}},
      {"a heading in the last slot but one stays", {"1", "2", "c/H", "3"}, {"1", "2", "c/H", "3"}},
      {"a heading opening the text stays", {"c/H", "1"}, {"c/H", "1"}},
      {"a page break mid-page ends the page", {"1", "pagebreak/", "2"},
       {"1", "blank/", "blank/", "pagebreak/", "2"}},
      {"a page break at the top of a page makes a whole empty page", {"1", "2", "3", "4", "pagebreak/", "5"},
       {"1", "2", "3", "4", "blank/", "blank/", "blank/", "pagebreak/", "5"}},
      {"a page break as the first line takes one slot", {"pagebreak/", "1"}, {"pagebreak/", "1"}},
      {"a page break in the last slot needs no filler", {"1", "2", "3", "pagebreak/", "4"},
       {"1", "2", "3", "pagebreak/", "4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Paged(c.file), c.slots);
  }
}

// A text keeps at most kMaxHelpPages whole pages: what comes after is dropped, fillers and
// page breaks never run past the last page.
TEST_F(HelpPageTest, TheTextKeepsWholePagesUpToItsLimit) {
  const size_t limit = kMaxHelpPages * kSlots;
  auto times = [](size_t n, const std::string& line) { return Lines(n, line); };
  // Takes the first list by value, so it can append to its own copy and return that.
  auto then = [](Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
  };
  struct Case {
    const char* name;
    Lines file;
    std::string last;   // the last slot's entry
  };
  // The last two cases work at the edge. After limit - 1 lines one slot is left: the filler takes
  // it, and the heading, which would open a page too many, is dropped with the line after it.
  // After limit - 3 lines three slots are left, which two fillers and the break use up exactly.
  const Case cases[] = {
      {"page breaks fill their pages up to the last one", times(1000, "pagebreak/"), "pagebreak/"},
      {"lines past the last page are dropped", times(limit + 5, "x"), "x"},
      {"a heading due in the last slot leaves its filler there", then(times(limit - 1, "x"), {"c/H", "y"}), " "},
      {"a page break in the last page fills it", then(times(limit - 3, "x"), {"pagebreak/", "y"}), "pagebreak/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Lines slots = Paged(c.file);
    // Fatal on a mismatch, so back() is not called on an empty list.
    ASSERT_EQ(slots.size(), limit);
    EXPECT_EQ(slots.back(), c.last);
  }
}

TEST_F(HelpPageTest, APageDrawsItsLinesDownFromTheTopMargin) {
  struct Case {
    const char* name;
    Lines page;
    std::vector<Drawn> drawn;
  };
  // The pen starts at 10, 10 and each line moves it 16 down. An empty entry between two lines
  // still takes its step, so the third line lands at 10 + 2 * 16 = 42. A centred line starts at
  // 300 less half its width: 300 - 24 / 2 = 288 for three characters, 300 - 32 / 2 = 284 for four.
  const Case cases[] = {
      {"lines step by the font height plus 2", {"ab", "cd"}, {{10, 10, "ab"}, {10, 26, "cd"}}},
      {"an empty first line takes no height", {"", "ab"}, {{10, 10, "ab"}}},
      {"an empty line further down does", {"ab", "", "cd"}, {{10, 10, "ab"}, {10, 42, "cd"}}},
      {"blank/ and pagebreak/ show nothing and take no height", {"ab", "blank/", "pagebreak/", "cd"},
       {{10, 10, "ab"}, {10, 26, "cd"}}},
      // Centred about x 300 by the width without its markers (3 characters: 24 pixels).
      {"a centred line", {"c/abc"}, {{288, 10, "abc"}}},
      {"centred and underlined", {"c/u/abcd"}, {{284, 10, "abcd"}}},
      {"markers anywhere in the line", {"xc/yu/z"}, {{288, 10, "xyz"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Draw(c.page), c.drawn);
  }
  // The backdrop goes down first, at the canvas's corner.
  Draw({"ab"});
  ASSERT_FALSE(RecordedDrawCalls().empty());
  // Recorded positions count from the canvas's own corner: the canvas sits at 2, 2 in its panel,
  // yet the backdrop is expected at 0, 0.
  EXPECT_EQ(RecordedDrawCalls()[0].image, imgHelp.get());
  EXPECT_EQ(RecordedDrawCalls()[0].x, 0);
  EXPECT_EQ(RecordedDrawCalls()[0].y, 0);
  // Text is black.
  EXPECT_EQ(RecordedDrawCalls()[1].r + RecordedDrawCalls()[1].g + RecordedDrawCalls()[1].b, 0);
}

TEST_F(HelpPageTest, UnderlinesRunUnderTheTextAndMarkersAloneDrawNone) {
  // The two middle entries have no text once their markers are gone. At width 0 a stroke would run
  // from 12 back to 10 - 4 = 6, so only the first and last lines may have one.
  Draw({"u/abcdefgh", "u/", "c/u/", "u/ab"});
  const std::vector<TDrawCall> lines = DrawnLines();
  ASSERT_EQ(lines.size(), 2u);
  // From x + 2 to x + width - 4, at the font's height under the line's top.
  EXPECT_EQ(lines[0].x, 12);
  // Eight characters are 64 pixels wide from x 10, so the stroke ends at 10 + 64 - 4 = 70. For the
  // two characters of the last line it ends at 10 + 16 - 4 = 22.
  EXPECT_EQ(lines[0].x2, 70);
  EXPECT_EQ(lines[0].y, 24);
  EXPECT_EQ(lines[0].y2, 24);
  // Empty underlined lines take their height but draw no backwards stroke.
  EXPECT_EQ(lines[1].y, 10 + 3 * 16 + 14);
  EXPECT_EQ(lines[1].x, 12);
  EXPECT_EQ(lines[1].x2, 22);
}

TEST_F(HelpPageTest, PagesTurnWithinBoundsAndDimTheButtonAtEachEnd) {
  Paged({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
  // totalpages holds the index of the last page, not a count: nine entries at four a page fill
  // three pages, so it is 2. It is set by hand because nothing was loaded from a file.
  THelpPage::totalpages = 2;
  THelpPage::currentpage = 0;
  TButton* prev = TScreen_Help::btn_Help_Prev;
  TButton* next = TScreen_Help::btn_Help_Next;
  struct Step {
    int (*turn)();
    int page;
    float prevAlpha, nextAlpha;
  };
  // A turn past either end leaves the page where it is and keeps that button dimmed at 0.25;
  // coming back to the middle page must restore both to 1. Both values are exact in binary, so the
  // alphas can be compared with EXPECT_EQ.
  const Step steps[] = {
      {THelpPage::PagePrevious, 0, 0.25f, 1.0f}, {THelpPage::PageNext, 1, 1.0f, 1.0f},
      {THelpPage::PageNext, 2, 1.0f, 0.25f},     {THelpPage::PageNext, 2, 1.0f, 0.25f},
      {THelpPage::PagePrevious, 1, 1.0f, 1.0f},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(n++);
    s.turn();
    EXPECT_EQ(THelpPage::currentpage, s.page);
    EXPECT_EQ(prev->gAlpha, s.prevAlpha);
    EXPECT_EQ(next->gAlpha, s.nextAlpha);
    EXPECT_EQ(prev->gHidden, 0);
  }
  // The drawn page is the current one, its label counting from 1.
  THelpPage::DrawHelp();
  EXPECT_EQ(TScreen_Help::lbl_Help_PageNo->GetText(), "@Page 2/3");
  // Page index 1 covers slots 4 to 7, which hold the fifth to the eighth line.
  EXPECT_EQ(DrawnTexts(), (std::vector<Drawn>{{10, 10, "5"}, {10, 26, "6"}, {10, 42, "7"}, {10, 58, "8"}}));
}

// Adds what LoadHelp reads from: a current screen, whose name gives the file name, a language
// code, and a temporary folder standing as the application's. Each test has its own folder, so no
// help file carries over.
class HelpLoadTest : public HelpPageTest {
 protected:
  void SetUp() override {
    // The base set-up resets the GUI, so it has to come before the screen is added.
    HelpPageTest::SetUp();
    auto screen = std::make_unique<TGuiScreen>();
    screen->name = "screen_paused";
    GuiScreens.push_back(std::move(screen));
    SetScreen("screen_paused", 0);
    // Paths are made by plain joining, so the folder must end in a slash.
    gAppLoc = app.path() + "/";
    gLanguageStr = "en";
    CreateDir(app / "Languages/en/Help", 1);
  }
  void TearDown() override {
    gAppLoc.clear();
    gLanguageStr.clear();
    HelpPageTest::TearDown();
  }
  void WriteHelp(const std::string& bytes, const std::string& language = "en") {
    CreateDir(app / ("Languages/" + language + "/Help"), 1);
    WriteText(app / ("Languages/" + language + "/Help/screen_paused.txt"), bytes);
  }
  TempDir app;
};

TEST_F(HelpLoadTest, ThePageCountFollowsTheSlotsAndHidesThePageButtonsForOnePage) {
  struct Case {
    std::string file;
    int totalpages;
    bool buttonsShown;
  };
  // A final newline does not add an entry, so four lines that end in one still fit a single page.
  // In the CR LF case the heading is due in the fourth slot, and its filler moves it to page 2.
  const Case cases[] = {
      {"", 0, false},                        // an empty file: one page, the backdrop alone
      {"1\n2\n3\n4\n", 0, false},            // exactly a page
      {"1\n2\n3\n4\n5", 1, true},            // one entry more
      {"1\r\n2\r\n3\r\nc/H\r\n", 1, true},   // CR LF; the heading opens page 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteHelp(c.file);
    // A stale page number, to show that loading goes back to the first page.
    THelpPage::currentpage = 3;
    ASSERT_EQ(THelpPage::LoadHelp(), 1);
    EXPECT_EQ(THelpPage::pagelength, kSlots);
    EXPECT_EQ(THelpPage::totalpages, c.totalpages);
    EXPECT_EQ(THelpPage::currentpage, 0);
    EXPECT_EQ(TScreen_Help::lbl_Help_PageNo->gHidden == 0, c.buttonsShown);
    EXPECT_EQ(TScreen_Help::btn_Help_Prev->gHidden == 0, c.buttonsShown);
    EXPECT_EQ(TScreen_Help::btn_Help_Next->gHidden == 0, c.buttonsShown);
  }
  // One page more, then the label reads 1/2 and 2/2.
  WriteHelp("1\n2\n3\n4\n5");
  THelpPage::LoadHelp();
  THelpPage::DrawHelp();
  EXPECT_EQ(TScreen_Help::lbl_Help_PageNo->GetText(), "@Page 1/2");
  THelpPage::PageNext();
  THelpPage::DrawHelp();
  EXPECT_EQ(TScreen_Help::lbl_Help_PageNo->GetText(), "@Page 2/2");
}

TEST_F(HelpLoadTest, AMissingPageFallsBackToEnglishAndNoneAnywhereKeepsTheCounters) {
  WriteHelp("english");
  gLanguageStr = "de";
  ASSERT_EQ(THelpPage::LoadHelp(), 1);
  EXPECT_EQ(THelpPage::l_page, Lines{"english"});
  WriteHelp("deutsch", "de");
  ASSERT_EQ(THelpPage::LoadHelp(), 1);
  EXPECT_EQ(THelpPage::l_page, Lines{"deutsch"});
  // A code that could steer the path reads the English page.
  gLanguageStr = "../en";
  ASSERT_EQ(THelpPage::LoadHelp(), 1);
  EXPECT_EQ(THelpPage::l_page, Lines{"english"});

  // No page in either language: nothing loaded, the counters as they were.
  DeleteFile(app / "Languages/en/Help/screen_paused.txt");
  gLanguageStr = "fr";
  // Values no load here would produce, so any write to the counters would show. The list, unlike
  // the counters, is emptied even when the load fails, so a caller must go by the returned 0 and
  // not by the counters.
  THelpPage::totalpages = 5;
  THelpPage::currentpage = 2;
  EXPECT_EQ(THelpPage::LoadHelp(), 0);
  EXPECT_TRUE(THelpPage::l_page.empty());
  EXPECT_EQ(THelpPage::totalpages, 5);
  EXPECT_EQ(THelpPage::currentpage, 2);
}

TEST_F(HelpLoadTest, OnlyPlainNamesMakeAPath) {
  struct Case {
    const char* language;
    const char* screen;
    bool made;
  };
  // Letters, digits, hyphens and underscores pass. A dot, slash or space in either name, or an
  // empty name, yields an empty path instead of a cleaned-up one.
  const Case cases[] = {
      {"en", "screen_paused", true},  {"pt-br", "screen-x1", true}, {"", "screen_paused", false},
      {"..", "screen_paused", false}, {"en/..", "screen_paused", false}, {"en", "../../Settings/x", false},
      {"en", "", false},              {"e n", "screen_paused", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + "|" + c.screen);
    const std::string path = THelpPage::HelpFilePath(c.language, c.screen);
    EXPECT_EQ(!path.empty(), c.made);
  }
  EXPECT_EQ(THelpPage::HelpFilePath("en", "screen_paused"),
            "UTF8::" + gAppLoc + "Languages/en/Help/screen_paused.txt");
}

// A user's layout may make the canvas as tall as it likes: a page holds what the tallest
// screen shows, and a file of nothing but page breaks fills a bounded number of slots.
TEST_F(HelpLoadTest, ATallCanvasAndAFileOfPageBreaksStayWithinTheirBounds) {
  std::string breaks;
  while (breaks.size() < kMaxHelpFileBytes) breaks += "pagebreak/\n";
  std::string lines;
  while (lines.size() < kMaxHelpFileBytes) lines += "x\n";
  struct Case {
    const char* name;
    float height;
    std::string file;
    int pagelength;
    int pages;
  };
  // 4180 / 16 is 261 whole lines. The 32768 pixels of the canvas alone would give (32768 - 140) /
  // 16 = 2039.
  const int tall = (4320 - 140) / 16;   // an 8K screen's lines
  // Two limits meet here. On long pages the slot limit decides, rounded down to whole pages; on
  // four-line pages the page limit does.
  const Case cases[] = {
      {"tall canvas, page breaks", 32768, breaks, tall, static_cast<int>(kMaxHelpSlots) / tall},
      {"tall canvas, short lines", 32768, lines, tall, static_cast<int>(kMaxHelpSlots) / tall},
      {"canvas of four lines, page breaks", 140 + 16 * kSlots, breaks, kSlots, static_cast<int>(kMaxHelpPages)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The size must change before LoadHelp, which works out the page length from it.
    TScreen_Help::can_Help->SetDimensions(600, c.height);
    WriteHelp(c.file);
    LogRecorder log;
    ASSERT_EQ(THelpPage::LoadHelp(), 1);
    EXPECT_EQ(THelpPage::pagelength, c.pagelength);
    EXPECT_EQ(THelpPage::l_page.size(), static_cast<size_t>(c.pagelength) * static_cast<size_t>(c.pages));
    EXPECT_EQ(THelpPage::totalpages, c.pages - 1);
    EXPECT_TRUE(Logged(log, "Help text cut after " + std::to_string(c.pages) + " pages"));
    // The last page is reached and drawn like any other.
    THelpPage::currentpage = THelpPage::totalpages - 1;
    // Starting one page short of the end makes the last step go through PageNext and its bounds
    // check.
    THelpPage::PageNext();
    EXPECT_EQ(THelpPage::currentpage, c.pages - 1);
    THelpPage::DrawHelp();
  }
}

TEST_F(HelpLoadTest, ACanvasTooSmallForALineStillPagesOneLineAPage) {
  // Both measures fall below zero: 20 - 40 for the width and 100 - 140 for the height. The page
  // length is held at 1.
  TScreen_Help::can_Help->SetDimensions(20, 100);
  WriteHelp("c/H\npagebreak/\nlast words");
  ASSERT_EQ(THelpPage::LoadHelp(), 1);
  EXPECT_EQ(THelpPage::pagelength, 1);
  // Narrower than the margins: every word on a line of its own.
  EXPECT_EQ(THelpPage::l_page, (Lines{"c/H", "pagebreak/", "last", "words"}));
  // With one slot a page, neither the heading nor the break gets a filler, so four entries make
  // four pages and the last index is 3.
  EXPECT_EQ(THelpPage::totalpages, 3);
}

}  // namespace
