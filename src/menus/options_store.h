// The options store and the options screen (type globals and type functions of
// TScreen_Options). The store holds every game option; it is read from and written to
// Settings/Options.ini in the user data folder (written with its defaults when missing at
// start, read at start and at every match start, saved when the options screen closes with OK
// and at every match end). The rest of the game reads and writes the store's globals directly.
#pragma once
#include <functional>
#include <string>

class TButton;
class TCanvas;
class TLabel;
class TPanel;
class TSlider;

struct TScreen_Options {
  static float vol_SoundFX;   // 0..100, effects and interface
  static float vol_Music;     // 0..100
  // Device of each player: 0 keyboard, 1 joypad.
  static int j_Control[2];
  // Bindings indexed player * 2 + device: a key code, or for a joypad a button number or a
  // stick direction (-1 left, -2 right, -3 up, -4 down).
  static int j_Up[4];
  static int j_Down[4];
  static int j_Left[4];
  static int j_Right[4];
  static int j_Button[4];
  // Indexed by device: entry 0 a key code, entry 1 a joypad button; in a match both act at
  // once. Entries 2 and 3 are never read or written.
  static int j_Pause[4];
  static int j_Replay[4];
  static int difficulty;       // 1 easy, 2 normal, 3 hard
  static int radar;            // 0 none, 1 small, 2 twice that size
  static int gamespeed;        // 1 slow, 2 normal, 3 fast: the simulation rate
  static int matchlength;      // 3, 5 or 7 real minutes for 90 match minutes
  static float matchscale;     // camera zoom in a match, 1..3 as read
  static float replayscale;    // camera zoom in an action replay, 1..3 as read
  static std::string currentscreen;   // the screen the options screen returns to

  static TPanel* pan_Options;
  static TSlider* sld_Options_SoundFX;
  static TSlider* sld_Options_Music;
  static TLabel* lbl_Options_SoundFX;
  static TLabel* lbl_Options_Music;
  static TCanvas* can_OptionsDirecs[2];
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
  // The effects volume onto the interface and effects channels and the match's channels.
  static int UpdateChannels();
  // The default options file. Nothing happens when it cannot be written.
  static int WriteNewOptionsIni();
  // The whole store into the options file, through a temporary file so a failed write never
  // leaves a half-written one. On failure (-1) the old file stays, a log line says so and a
  // message box tells the player; 0 when saved.
  static int SaveOptions();
  // Reads the options file into the store with each value's range and corrections, then
  // applies the volumes, the game speed and the match length. A file that cannot be read
  // leaves the store as it was and says so in the log.
  static int LoadOptions();
  // The options-file steps of SetUp: the default file written when there is none (the
  // program ends with a notice when even that fails), then LoadOptions.
  static int SetUpOptionsFile();
  // The options file's path: gSaveLoc + "Settings/Options.ini".
  static std::string OptionsPath();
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
  // The draw callback of both direction canvases.
  static int DrawJoyDirecs();

  // Tests: called at each pass of the capture's loop, before its input is read, with the
  // pass's number from 0 (to press keys and move the clock while the capture waits).
  static std::function<void(int pass)> capturePassHook;
  // Tests: the store back to its defaults (the default file's values) and every gadget
  // reference null.
  static void ResetForTests();
  static void ResetStoreForTests();
};
