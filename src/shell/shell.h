// The main loop and menu shell: engine modes, the game clock, the fixed-step engine frames,
// the menu frames and their event dispatch, menu navigation, fades, the music check, the
// credits ticker, the loading screen and the GUI's colouring and centring.
#pragma once
#include <string>

#include "core/game_clock.h"
#include "match/match_outcome.h"
#include "platform/image.h"
#include "run/engine_steps.h"

class TGadget;
class TButton;
struct TFixture;

// ---- main loop and frames ----
void SetUpScreens();
[[noreturn]] void MainLoop();
// One pass of the main loop (MainLoop runs it forever).
void MainLoopPass();
int MenuFrame();
// One frame of engine modes 1 to 3: the music check, the steps, then after a match's end what
// follows it (and nothing more of the match drawn), else the drawing and its flip and the
// pause check.
int EngineFrame();
// The engine frame's fixed steps (the frame driver's RunMatchSteps, run/engine_steps.h) with
// what the shell adds: the pause menu's events in engine mode 1, and around every step the
// zooms the match changed kept with the options and the settings handed over as they stand.
TEngineSteps RunEngineSteps();
int EngineRender(float tween);
// The engine frame's picture without its flip (a screenshot takes it before the flip): the
// frame driver's, with the pause menu in engine mode 1, held to its flip as a menu frame is
// (BeginBackdrop, platform/graphics.h).
void DrawEngineFrame(float tween);
[[noreturn]] void QuitGame();
// Shows the title menu: the hand-over for screens on lower floors than the title's.
int ShowTitleMenu();
// A match played from the menus: the options file read again (every match starts from the
// options as saved) and handed over, then the match started (StartMatch, run/engine_steps.h).
void PlayMatch(TFixture* fixture, int kitchoice1, int kitchoice2, int controller1,
               int controller2, int tactics1, int tactics2);
// What the shell does after the steps in which a match ended (or the pause menu's quit): the
// options written, then the screen that follows the match.
void FollowMatchEnd(const TMatchOutcome& outcome);
// What follows a match (its fixture with the result written, null after a replay file): the
// title menu after a quick match or a replay; after a tournament match the result goes into the
// tournament and the groups screen returns (from the round of 16 on, the knock-out screen).
void ShowScreenAfterMatch(TFixture* fixture);

// ---- menu events and navigation ----
int MenuEvents();
int ButtonSound(TGadget* gadget);
int MenuNavigate(TGadget* panel);
TButton* GetClosestButton(int x, int y, int direction, TGadget* panel);
int UseMouseMessage();

// ---- GUI colouring and centring ----
int SetGuiColour(const std::string& panel, const std::string& button, const std::string& text,
                 float alpha, const std::string& pointer);
int ColourGadgets(TGadget* gadget, const std::string& gadgetColour, const std::string& textColour,
                  float alpha);
int SetGuiResolution(int width, int height);

// ---- music, credits, fades, loading screen ----
void CheckMusicTrack();
void DoCredits();
int DoFade(int direction, const ImagePtr& image, int waitMs, int fadeMusic, const std::string& text);
int DrawLoadingScreen(int kind, int percent);
int DrawControlsHelp();

// Tests: every global and every kept state of the shell back to the start of the program.
void ResetShellGlobals();
