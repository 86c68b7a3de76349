// The pause menu over a running match (type globals and type functions).
#pragma once
#include "platform/image.h"

class TButton;

struct TScreen_Pause {
  static TButton* btn_Quit;
  static TButton* btn_Options;
  static TButton* btn_Tactics;
  static TButton* btn_Help;
  static TButton* btn_Continue;
  static int pausetime;      // gGameTime when the match was paused
  static ImagePtr img_Pause; // the match frame grabbed when pausing

  static int SetUp();
  static int CheckPause();
  static int PauseEngine(int on);
  static int RenderPause();
  static int Options();
  static int Quit();
  static void ResetForTests();
};
