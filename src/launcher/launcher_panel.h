// The launcher's settings panel: its gadgets, its draw callbacks, its loop and the hand-over
// to the game window.
#pragma once
#include <functional>

#include "platform/gui/gui.h"

extern TPanel* pan_Settings;
extern TButton* btn_ok;
extern TCanvas* can_Title;
extern TCanvas* can_Lang;
extern TComboBox* cmb_Language;
extern TComboBox* cmb_Screen;
extern TComboBox* cmb_Res;
extern TComboBox* cmb_Detail;
extern TLabel* lbl_Joypad;
extern int ok;             // 1 once the launcher is accepted
extern int joyCheckTime;   // when the joypads were last counted, from the loop's start

// Canvas callbacks: the title texts and the current language's flag. Return 0.
int DrawSettingsTitle();
int DrawSettingsLanguage();
// Takes every queued GUI event: the OK button accepts, a language choice saves the settings
// and starts the game again. Returns 0.
int CheckSettingsInput();

// The stretches of RunLauncher, in order.
void OpenLauncherWindow();    // the 600x400 window, the language and the GUI
void SetUpLauncherPanel();    // gadgets, callbacks, the lists filled and preselected
void RunLauncherLoop();       // returns once accepted; cancelling ends the program
void LauncherHandOver();      // settings file, language, credits, game window, centred GUI

// Tests: called at the start of every pass of the launcher loop with the pass number (0, 1,
// ...), to script input and move the clock.
void SetLauncherPassHook(std::function<void(int pass)> hook);
// Tests: the panel's globals back to null.
void ResetLauncherPanel();
