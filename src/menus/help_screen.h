// The help pop-up over the screen on view (type globals and type functions).
#pragma once

class TPanel;

struct TScreen_Help {
  static TPanel* pan_HelpFore;
  static int SetUp();
  static int DoHelp();
  static void ResetForTests();
};
