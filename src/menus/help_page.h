// The help text shown in the help pop-up: one UTF-8 file per language and screen, read line by
// line, word-wrapped to the help canvas in the help font, cut into pages of a fixed number of
// line slots and drawn one page at a time. Four markers inside a line shape it: "c/" centres,
// "u/" underlines, "pagebreak/" ends the page, "blank/" takes a slot and shows nothing. The
// files are data a player may edit, so reading is bounded in size and safe on any bytes.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct THelpPage {
  static std::vector<std::string> l_page;   // the line slots of the loaded text, in order
  static int pagelength;    // line slots per page; 0 until the first load
  static int totalpages;    // index of the last page (pages - 1)
  static int currentpage;   // index of the page shown

  // Reads the help file of the current language and GUI screen (the English one when the
  // language has none): 1 when a text was loaded, 0 when neither file opens.
  static int LoadHelp();
  // Wraps one file line and appends its page lines, with fillers, to l_page.
  static int AddToPage(const std::string& line);
  // The help canvas's draw callback: the backdrop, the page label and the current page.
  static int DrawHelp();
  static int PagePrevious();
  static int PageNext();
  // Shows, dims or hides the page label and the two page buttons.
  static int UpdateHelpButtons();

  // The file read for a language and a screen; empty when either is no plain name (the
  // language comes from the settings file, the screen from the layouts: neither may steer
  // the path out of the help folder).
  static std::string HelpFilePath(const std::string& language, const std::string& screen);

  static void ResetForTests();
};

// A hostile file or layout cannot make the help large or slow: reading stops after the line
// that passes this many bytes (and the stream keeps at most kMaxTextLine bytes of a line), a
// page holds no more lines than the tallest screen shows, and the text keeps at most this many
// pages, and this many line slots in all, the rest dropped with a log line.
constexpr size_t kMaxHelpFileBytes = 256 * 1024;
constexpr size_t kMaxHelpPages = 100;
constexpr size_t kMaxHelpSlots = 16384;
