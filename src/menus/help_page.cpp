#include "menus/help_page.h"

#include <algorithm>
#include <cctype>

#include "assets/assets.h"
#include "core/bitmap_fonts.h"
#include "core/drawing.h"
#include "core/folders.h"
#include "core/formatting.h"
#include "launcher/launcher.h"
#include "menus/help_screen.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/language.h"
#include "platform/log.h"
#include "platform/text.h"

std::vector<std::string> THelpPage::l_page;
int THelpPage::pagelength = 0;
int THelpPage::totalpages = 0;
int THelpPage::currentpage = 0;

namespace {

// Every language falls back to this one's pages.
const char* const kFallbackLanguage = "en";

// Lines are drawn from here, the page's first at the top margin; centred lines about x 300.
constexpr int kTopMargin = 10;
constexpr int kLeftMargin = 10;
constexpr int kCentreX = 300;
// Canvas height kept free of text at the bottom, and canvas width not used by the wrap.
constexpr int kBottomReserve = 140;
constexpr int kWrapMargin = 40;

bool IsPlainName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
  });
}

bool IsHeading(const std::string& line) { return Contains(line, "c/") || Contains(line, "u/"); }

// A canvas taller than the tallest screen (8K) shows no more lines than that screen does.
constexpr double kTallestWindow = 4320;

// Slots per page, at least 1 however the layout sizes the canvas or the font its glyphs.
int PageLengthFor(float canvasHeight, int fontHeight) {
  const int step = std::max(1, fontHeight + 2);
  const double height = std::min(static_cast<double>(canvasHeight), kTallestWindow);
  const double length = (height - kBottomReserve) / step;
  if (length >= 1) return static_cast<int>(length);
  AppLog("Help canvas too small for a line: one line a page");
  return 1;
}

// The slots a help text may fill: whole pages, at most kMaxHelpPages of them and no more than
// kMaxHelpSlots in all (a page of a tall canvas and a tiny font holds thousands).
size_t SlotLimit(int pagelength) {
  const size_t length = static_cast<size_t>(std::max(1, pagelength));
  const size_t pages = std::clamp<size_t>(kMaxHelpSlots / length, 1, kMaxHelpPages);
  return pages * length;
}

// The page lines of one file line: words (split at every single space) join a line while it
// stays within the wrap width; a word wider than the width stands alone, unbroken. The line's
// width grows word by word, so a long line of narrow words costs one pass.
std::vector<std::string> WrapLine(const std::string& line, int wrapWidth) {
  std::vector<std::string> out;
  std::string current;
  TBitmapFont::TTextWidth width;   // of current
  for (const std::string& word : SplitString(line, " ")) {
    if (!current.empty()) {
      TBitmapFont::TTextWidth joined = width;
      fnt_Small->MeasureMore(joined, " ");
      fnt_Small->MeasureMore(joined, word);
      if (fnt_Small->WidthOf(joined) <= wrapWidth) {
        current += ' ';
        current += word;
        width = joined;
        continue;
      }
      out.push_back(current);
    }
    current = word;
    width = {};
    fnt_Small->MeasureMore(width, word);
  }
  out.push_back(current);
  return out;
}

StreamPtr OpenHelp(const std::string& language, const std::string& screen) {
  const std::string path = THelpPage::HelpFilePath(language, screen);
  return path.empty() ? nullptr : ReadFile(path);
}

// The current language's page, else the English one.
StreamPtr OpenHelpForScreen(const std::string& screen) {
  const std::string language = IsPlainName(gLanguageStr) ? gLanguageStr : kFallbackLanguage;
  StreamPtr stream = OpenHelp(language, screen);
  if (!stream && language != kFallbackLanguage) {
    stream = OpenHelp(kFallbackLanguage, screen);
    if (stream) AppLog("No help page in " + language + ": the English one is shown");
  }
  return stream;
}

void ReadLines(TStream& stream) {
  const size_t limit = SlotLimit(THelpPage::pagelength);
  const size_t pages = limit / static_cast<size_t>(std::max(1, THelpPage::pagelength));
  while (!stream.Eof()) {
    if (stream.LineBytesRead() >= kMaxHelpFileBytes) {
      AppLog("Help file cut after " + std::to_string(kMaxHelpFileBytes) + " bytes");
      break;
    }
    if (THelpPage::l_page.size() >= limit) {
      AppLog("Help text cut after " + std::to_string(pages) + " pages");
      break;
    }
    THelpPage::AddToPage(stream.ReadLine());
  }
}

void DrawUnderline(float x, float y, int width) {
  // An underlined marker without text has nothing to underline.
  if (width - 4 <= 2) return;
  DrawLine(x + 2, y, x + static_cast<float>(width) - 4, y);
}

// One entry of the page at y; y moves down by a line unless the entry shows nothing.
void DrawEntry(const std::string& entry, int& y, int fontHeight) {
  std::string text = entry;
  const bool centred = Contains(text, "c/");
  if (centred) text = Replace(text, "c/", "");
  const bool underlined = Contains(text, "u/");
  if (underlined) text = Replace(text, "u/", "");
  if (Contains(text, "blank/") || Contains(text, "pagebreak/")) return;
  const int width = fnt_Small->GetTxtWidth(text);
  const int x = centred ? kCentreX - width / 2 : kLeftMargin;
  SetColor(0, 0, 0);
  if (underlined) DrawUnderline(static_cast<float>(x), static_cast<float>(y + fontHeight), width);
  fnt_Small->DrawText(text, static_cast<float>(x), static_cast<float>(y), 1);
  y += fontHeight + 2;
}

void ShowGadget(TGadget* gadget, bool shown) {
  if (!gadget) return;
  if (shown) gadget->Show();
  else gadget->Hide();
}

void SetButtonAlpha(TButton* button, float alpha) {
  if (button) button->SetAlpha(alpha);
}

}  // namespace

std::string THelpPage::HelpFilePath(const std::string& language, const std::string& screen) {
  if (!IsPlainName(language) || !IsPlainName(screen)) return "";
  return "UTF8::" + gAppLoc + "Languages/" + language + "/Help/" + screen + ".txt";
}

int THelpPage::LoadHelp() {
  l_page.clear();
  const std::string screen = ScreenName();
  TCanvas* canvas = TScreen_Help::can_Help;
  StreamPtr stream = canvas && fnt_Small ? OpenHelpForScreen(screen) : nullptr;
  if (!stream) {
    AppLog("Could not open file: " + screen + ".txt");
    return 0;
  }
  pagelength = PageLengthFor(canvas->gH, fnt_Small->GetFontHeight());
  ReadLines(*stream);
  stream->Close();
  totalpages = l_page.empty() ? 0 : static_cast<int>((l_page.size() - 1) / static_cast<size_t>(pagelength));
  currentpage = 0;
  UpdateHelpButtons();
  return 1;
}

int THelpPage::AddToPage(const std::string& line) {
  if (!fnt_Small) return 0;
  const int wrapWidth = TScreen_Help::can_Help ? static_cast<int>(TScreen_Help::can_Help->gW - kWrapMargin) : 0;
  const size_t slots = static_cast<size_t>(std::max(1, pagelength));
  // The limit is whole pages, so the fillers below never pass it; what does not fit is dropped.
  const size_t limit = SlotLimit(pagelength);
  for (const std::string& pageLine : WrapLine(line, wrapWidth)) {
    if (l_page.size() >= limit) break;
    if (!l_page.empty()) {
      // A heading never takes a page's last slot: a filler pushes it to the next page.
      if (IsHeading(pageLine) && l_page.size() % slots == slots - 1) l_page.emplace_back(" ");
      // A page break fills its page and takes the page's last slot itself.
      if (Contains(pageLine, "pagebreak/")) {
        while (l_page.size() % slots < slots - 1) l_page.emplace_back("blank/");
      }
    }
    if (l_page.size() >= limit) break;
    l_page.push_back(pageLine);
  }
  return 0;
}

int THelpPage::DrawHelp() {
  ResetDrawing("FFFFFF", 1, 1, 0, 3);
  if (imgHelp) DrawImage(imgHelp, 0, 0, 0);
  if (TScreen_Help::lbl_Help_PageNo) {
    TScreen_Help::lbl_Help_PageNo->SetText(GetLocaleText("Page") + " " + std::to_string(currentpage + 1) +
                                           "/" + std::to_string(totalpages + 1));
  }
  if (!fnt_Small || pagelength < 1) return 0;
  const int fontHeight = fnt_Small->GetFontHeight();
  const size_t first = static_cast<size_t>(currentpage) * static_cast<size_t>(pagelength);
  const size_t end = std::min(l_page.size(), first + static_cast<size_t>(pagelength));
  int y = kTopMargin;
  for (size_t i = first; i < end; ++i) {
    // A page never opens with an empty line.
    if (i == first && l_page[i].empty()) continue;
    DrawEntry(l_page[i], y, fontHeight);
  }
  ResetDrawing("FFFFFF", 1, 1, 0, 3);
  return 0;
}

int THelpPage::PagePrevious() {
  if (currentpage > 0) --currentpage;
  UpdateHelpButtons();
  return 0;
}

int THelpPage::PageNext() {
  if (static_cast<long long>(l_page.size()) < pagelength) {
    AppLog("No more pages");
    return 0;
  }
  if (currentpage < totalpages) ++currentpage;
  UpdateHelpButtons();
  return 0;
}

int THelpPage::UpdateHelpButtons() {
  TLabel* label = TScreen_Help::lbl_Help_PageNo;
  TButton* prev = TScreen_Help::btn_Help_Prev;
  TButton* next = TScreen_Help::btn_Help_Next;
  const bool paged = totalpages != 0;
  ShowGadget(label, paged);
  ShowGadget(prev, paged);
  ShowGadget(next, paged);
  SetButtonAlpha(prev, currentpage == 0 ? 0.25f : 1.0f);
  SetButtonAlpha(next, currentpage == totalpages ? 0.25f : 1.0f);
  return 0;
}

void THelpPage::ResetForTests() {
  l_page.clear();
  pagelength = totalpages = currentpage = 0;
}
