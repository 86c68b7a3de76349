// The knock-out screen: the round of 16, quarter-finals, semi-finals and final as four columns
// drawn from the fixture list on every refresh (a flag and a name a line, the score once
// played, a placeholder text for a side not yet known) beside the tournament logo. It shows the
// groups screen's footer.
#pragma once
#include <string>

#include "platform/image.h"

class TCanvas;
class TPanel;

struct TScreen_KnockOut {
  static TPanel* pan_KnockOut;
  static TCanvas* can_KnockOut;   // fills pan_KnockOut; draws the tree
  static TCanvas* can_Title;

  static int SetUp();
  static int SetUpScreen();
  static int DoKnockOutPanel();
  // One line of the tree: the flag stretched to 28x20, the text beside it.
  static int DrawTeamName(const std::string& text, int x, int y, const ImagePtr& flag);
  static int DoTitle();

  // Tests: every gadget reference back to null.
  static void ResetForTests();
};
