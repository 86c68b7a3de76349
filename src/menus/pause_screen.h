// The pause menu over a running match (type globals and type functions): the rule that pauses
// and resumes the match once per engine frame (pause key, joypad pause button, loss of focus),
// the frozen picture of the last match frame under the menu, and its five buttons: Quit (a
// forfeit after a Yes/No question), Options, Tactics, Help and Continue.
#pragma once
#include <string>

#include "platform/image.h"

class TButton;
class TPanel;

struct TScreen_Pause {
  static TPanel* pan_Paused;
  static TButton* btn_Quit;
  static TButton* btn_Options;
  static TButton* btn_Tactics;   // alpha 1.0 enabled, 0.5 when no side is human
  static TButton* btn_Help;
  static TButton* btn_Continue;
  static ImagePtr img_Pause;      // the match frame on screen when the match was paused
  static int enginemode;          // gEngineMode before the pause
  static std::string currentscreen;   // the GUI screen shown before the pause
  static int& pausetime;          // gGameTime when the match was paused (gPauseTime)

  static int SetUp();
  // Once per drawn engine frame of a match or the pause menu: pauses or resumes.
  static int CheckPause();
  // Whether CheckPause after this match frame will pause: what it reads, looked at without
  // being taken. Only such a frame needs keeping for the picture under the menu.
  static bool PauseMayFollow();
  // 1 pauses, 0 resumes (refused while another screen or a modal pop-up is over the menu).
  static int PauseEngine(int on);
  // The paused frame: the frozen picture, the match over it, the gadgets; they end the frame's
  // backdrop.
  static int RenderPause();
  static int Quit();
  static int Options();
  static void ResetForTests();
};
