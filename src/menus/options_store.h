// The options store and the options screen (type globals and type functions of
// TScreen_Options). Only what the main loop and menu shell use is declared so far.
#pragma once
#include <string>

class TButton;
class TSlider;

struct TScreen_Options {
  static float vol_SoundFX;   // 0..100, effects and interface
  static float vol_Music;     // 0..100
  static int matchlength;     // 3, 5 or 7 real minutes for 90 match minutes
  // Device of each player: 0 keyboard, 1 joypad.
  static int j_Control[2];
  // Bindings indexed player * 2 + device: a key code, or for a joypad a button number or a
  // stick direction (-1 left, -2 right, -3 up, -4 down).
  static int j_Up[4];
  static int j_Down[4];
  static int j_Left[4];
  static int j_Right[4];
  static int j_Button[4];
  // Indexed by player 1's device.
  static int j_Pause[4];
  static int j_Replay[4];

  static TSlider* sld_Options_SoundFX;
  static TSlider* sld_Options_Music;
  static TButton* btn_Options_Difficulty1;
  static TButton* btn_Options_Difficulty2;
  static TButton* btn_Options_Difficulty3;
  static TButton* btn_Options_Radar1;
  static TButton* btn_Options_Radar2;
  static TButton* btn_Options_Radar3;
  static TButton* btn_Options_GameSpeed1;
  static TButton* btn_Options_GameSpeed2;
  static TButton* btn_Options_GameSpeed3;
  static TButton* btn_Options_MatchLength3;
  static TButton* btn_Options_MatchLength5;
  static TButton* btn_Options_MatchLength7;
  static TButton* btn_Options_Joy[2];
  static TButton* btn_Options_Left[2];
  static TButton* btn_Options_Right[2];
  static TButton* btn_Options_Up[2];
  static TButton* btn_Options_Down[2];
  static TButton* btn_Options_Shoot[2];
  static TButton* btn_Options_Pause;
  static TButton* btn_Options_Replay;
  static TButton* btn_Options_OK;

  static int SetUp();
  static int SetUpScreen();
  static int SetUpPanel_Options();
  static int UpdateChannels();
  // Writes the options file from the store.
  static int SaveOptions();
  static int ButtonDifficulty(int level);
  static int ButtonRadar(int mode);
  static int ButtonGameSpeed(int speed);
  static int ButtonMatchLength(int minutes);
  static int ButtonChangeJoy(int player);
  static int ButtonOptionsOK();
  // Modal capture of one binding on the player's device; 0 after 5000 ms without input.
  static int GetNewControl(int player);
  // The display text of a binding for the player's current device.
  static std::string GetButtonLabel(int code, int player);

  // Stub only: what the next GetNewControl answers.
  static int stubNextControl;
  // Tests: the store back to its defaults and every gadget reference null.
  static void ResetForTests();
};
