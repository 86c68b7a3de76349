// The menu event dispatcher: the window's close request, the keyboard and joypad navigation,
// then every queued GUI event with its sound and the handler of its button.
#include <functional>

#include "assets/sound_catalogue.h"
#include "menus/menu_screens.h"
#include "menus/options_store.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "shell/shell.h"
#include "tournament/tournament_screens.h"

namespace {

using Options = TScreen_Options;

// Binding capture of player p into the array of a binding button. The entry is read before the
// capture starts; a device outside keyboard and joypad (the options file admits more) has no
// entry, so nothing is captured or stored for it.
void CaptureBinding(int* bindings, int player, int device) {
  if (device == 0 || device == 1) {
    // Each player owns two neighbouring entries, the key first and the joypad button second:
    // player index 1 on device 1 gives 1 * 2 + 1 = 3.
    const int entry = player * 2 + device;
    bindings[entry] = Options::GetNewControl(player);
  }
  // Clears the hits left over from the capture, so that the newly bound key is not taken by the
  // next MenuNavigate as a move or a fire.
  FlushKeys();
  FlushJoy();
  // Runs whether or not something was captured, so the panel is set up again in both cases.
  Options::SetUpPanel_Options();
}

// Runs the handler of the first row whose gadget is the source; false when no row matches.
bool Dispatch(TGadget* source) {
  struct Row {
    // The address of the screen's static button pointer, not its value: the tables are built once,
    // at the first call, and must still see a pointer that is assigned later.
    TButton* const* gadget;
    std::function<void()> action;
  };
  // The rows are tried in order, as one if/else-if chain; a null reference never matches.
  static const Row rows[] = {
      {&TScreen_Start::btn_ExitGame, [] { QuitGame(); }},
      {&TScreen_Start::btn_NewGame, [] { TScreen_Start::NewGame(); }},
      {&TScreen_Start::btn_LoadGame, [] { TScreen_Start::LoadGame(); }},
      {&TScreen_Start::btn_QuickGame, [] { TScreen_Start::QuickGame(); }},
      {&TScreen_Start::btn_StartOptions, [] { TScreen_Start::ButtonStartOptions(); }},
      {&TScreen_Start::btn_Replays, [] { TScreen_Start::ButtonReplays(); }},
      {&TScreen_Start::btn_LoadUp, [] { TScreen_Start::ButtonLoadUp(); }},
      {&TScreen_Start::btn_LoadDown, [] { TScreen_Start::ButtonLoadDown(); }},
      {&TScreen_Start::btn_Load, [] { TScreen_Start::ButtonLoad(); }},
      {&TScreen_Start::btn_Delete, [] { TScreen_Start::ButtonDelete(); }},
      {&Options::btn_Options_Difficulty1, [] { Options::ButtonDifficulty(1); }},
      {&Options::btn_Options_Difficulty2, [] { Options::ButtonDifficulty(2); }},
      {&Options::btn_Options_Difficulty3, [] { Options::ButtonDifficulty(3); }},
      {&Options::btn_Options_Radar1, [] { Options::ButtonRadar(0); }},
      {&Options::btn_Options_Radar2, [] { Options::ButtonRadar(1); }},
      {&Options::btn_Options_Radar3, [] { Options::ButtonRadar(2); }},
      {&Options::btn_Options_GameSpeed1, [] { Options::ButtonGameSpeed(1); }},
      {&Options::btn_Options_GameSpeed2, [] { Options::ButtonGameSpeed(2); }},
      {&Options::btn_Options_GameSpeed3, [] { Options::ButtonGameSpeed(3); }},
      {&Options::btn_Options_MatchLength3, [] { Options::ButtonMatchLength(3); }},
      {&Options::btn_Options_MatchLength5, [] { Options::ButtonMatchLength(5); }},
      {&Options::btn_Options_MatchLength7, [] { Options::ButtonMatchLength(7); }},
  };
  for (const Row& row : rows) {
    if (*row.gadget && *row.gadget == source) {
      // The first match ends the search, so a handler that changes the screen is not followed by
      // further comparisons.
      row.action();
      return true;
    }
  }

  // Each player's device button and five binding buttons, player 1's first.
  for (int p = 0; p < 2; ++p) {
    if (Options::btn_Options_Joy[p] && Options::btn_Options_Joy[p] == source) {
      Options::ButtonChangeJoy(p);
      return true;
    }
    struct Binding {
      TButton* button;
      int* array;
    };
    // Built anew for each player, because it copies the button pointers as they are now, unlike
    // the static rows, which hold addresses. The arrays are passed whole; CaptureBinding picks the
    // entry from the player and his device.
    const Binding bindings[] = {{Options::btn_Options_Left[p], Options::j_Left},
                                {Options::btn_Options_Right[p], Options::j_Right},
                                {Options::btn_Options_Up[p], Options::j_Up},
                                {Options::btn_Options_Down[p], Options::j_Down},
                                {Options::btn_Options_Shoot[p], Options::j_Button}};
    for (const Binding& b : bindings) {
      if (b.button && b.button == source) {
        CaptureBinding(b.array, p, Options::j_Control[p]);
        return true;
      }
    }
  }

  // Pause and replay bindings: player 1's device picks the entry (0 key, 1 joypad button).
  if (Options::btn_Options_Pause && Options::btn_Options_Pause == source) {
    CaptureBinding(Options::j_Pause, 0, Options::j_Control[0]);
    return true;
  }
  if (Options::btn_Options_Replay && Options::btn_Options_Replay == source) {
    CaptureBinding(Options::j_Replay, 0, Options::j_Control[0]);
    return true;
  }

  // The chain is split into several tables wherever a button needs a test of its own or an index
  // from a loop; the order of the tries runs on through all of them.
  static const Row rows2[] = {
      {&Options::btn_Options_OK, [] { Options::ButtonOptionsOK(); }},
      {&TScreen_Pause::btn_Quit, [] { TScreen_Pause::Quit(); }},
      {&TScreen_Pause::btn_Options, [] { TScreen_Pause::Options(); }},
  };
  for (const Row& row : rows2) {
    if (*row.gadget && *row.gadget == source) {
      row.action();
      return true;
    }
  }
  // The Tactics button's alpha is its enabled state: only exactly 1.0 opens the tactics.
  if (TScreen_Pause::btn_Tactics && TScreen_Pause::btn_Tactics == source) {
    if (TScreen_Pause::btn_Tactics->gAlpha == 1.0f) TScreen_Tactics::SetUpScreen(1);
    // A disabled Tactics button still counts as handled: the search ends here and nothing opens.
    return true;
  }

  static const Row rows3[] = {
      {&TScreen_Pause::btn_Help, [] { TScreen_Help::DoHelp(); }},
      {&TScreen_Pause::btn_Continue, [] { TScreen_Pause::PauseEngine(0); }},
      {&TScreen_ChooseNation::btn_Cancel, [] { TScreen_ChooseNation::ButtonCancel(); }},
      {&TScreen_ChooseNation::btn_OK, [] { TScreen_ChooseNation::ButtonOK(); }},
  };
  for (const Row& row : rows3) {
    if (*row.gadget && *row.gadget == source) {
      row.action();
      return true;
    }
  }
  for (int i = 0; i < 32; ++i) {
    // The button's place in the array is the team index handed on, 0 to 31.
    if (TScreen_ChooseNation::btn_Team[i] && TScreen_ChooseNation::btn_Team[i] == source) {
      TScreen_ChooseNation::ChooseTeam(i);
      return true;
    }
  }

  static const Row rows4[] = {
      {&TScreen_ChooseKits::btn_P1, [] { TScreen_ChooseKits::ButtonP1(); }},
      {&TScreen_ChooseKits::btn_P2, [] { TScreen_ChooseKits::ButtonP2(); }},
      {&TScreen_ChooseKits::btn_ChangeKits, [] { TScreen_ChooseKits::ButtonChangeKit(); }},
      {&TScreen_ChooseKits::btn_Cancel, [] { TScreen_ChooseKits::ButtonCancel(); }},
      {&TScreen_ChooseKits::btn_OK, [] { TScreen_ChooseKits::ButtonOK(); }},
      {&TScreen_Tactics::btn_Cancel, [] { TScreen_Tactics::ButtonCancel(); }},
      {&TScreen_Tactics::btn_OK, [] { TScreen_Tactics::ButtonOK(); }},
  };
  for (const Row& row : rows4) {
    if (*row.gadget && *row.gadget == source) {
      row.action();
      return true;
    }
  }
  for (int i = 0; i < 14; ++i) {
    if (TScreen_Tactics::btn_Tactics[i] && TScreen_Tactics::btn_Tactics[i] == source) {
      // ButtonTactics counts from 1: the first button passes 1 and the last, at index 13, passes
      // 14.
      TScreen_Tactics::ButtonTactics(i + 1);
      return true;
    }
  }

  static const Row rows5[] = {
      {&TScreen_Groups::btn_Groups1, [] { TScreen_Groups::SetUpScreen(0); }},
      {&TScreen_Groups::btn_Groups2, [] { TScreen_Groups::SetUpScreen(1); }},
      {&TScreen_Groups::btn_KnockOut, [] { TScreen_KnockOut::SetUpScreen(); }},
      {&TScreen_Groups::btn_Exit, [] { TScreen_Groups::ButtonExit(); }},
      {&TScreen_Groups::btn_OK, [] { TScreen_Groups::ButtonOK(); }},
  };
  for (const Row& row : rows5) {
    if (*row.gadget && *row.gadget == source) {
      row.action();
      return true;
    }
  }
  // Reached by a select from a gadget that has no row here. MenuEvents ignores the result, so such
  // a select has its sound and no other effect.
  return false;
}

}  // namespace

// The null test comes first because the Cancel pointers can be null themselves: without it, a null
// gadget would equal one of them and get the cancel sound instead of the click.
int ButtonSound(TGadget* gadget) {
  const bool cancel = gadget != nullptr && (gadget == TScreen_ChooseNation::btn_Cancel ||
                                            gadget == TScreen_ChooseKits::btn_Cancel ||
                                            gadget == TScreen_Tactics::btn_Cancel);
  PlaySound(cancel ? snd_Cancel : snd_Click, chn_Interface);
  return 0;
}

// One pass of menu input, run after each menu frame and, through the pauseStep hook, in the steps
// of a paused match. MenuNavigate comes before the event loop because its fire control creates a
// GadgetSelect event, which the loop can then handle in the same pass. The loop runs until no
// event is left.
int MenuEvents() {
  if (AppTerminate()) QuitGame();
  // With no panel given, navigation reaches the buttons of the whole current screen.
  MenuNavigate(nullptr);
  while (PollEvent() != 0) {
    switch (EventID()) {
      case GadgetOpen:
      case GadgetClose:
        // Gives way to a sound already on the interface channel, so the click that opened a pop-up
        // is not replaced by the opening sound.
        if (!ChannelPlaying(chn_Interface)) PlaySound(snd_Open, chn_Interface);
        break;
      case GadgetSelect: {
        TGadget* source = EventSource();
        // The sound starts before the handler runs, since a handler may hold this loop for a long
        // time in a modal loop of its own, such as a key capture.
        if (!ChannelPlaying(chn_Interface)) ButtonSound(source);
        // A handler that opens a message box empties this same event queue, so events that stood
        // behind this one may be gone when the loop goes on.
        if (source) Dispatch(source);
        break;
      }
      case GadgetAction: {
        TGadget* source = EventSource();
        if (!source) break;
        // The source is known to be non-null here, so a slider pointer that is still null cannot
        // match. Actions of other gadgets are dropped.
        if (source == Options::sld_Options_SoundFX) {
          Options::vol_SoundFX = static_cast<float>(Options::sld_Options_SoundFX->GetValue());
          Options::SetUpPanel_Options();
        } else if (source == Options::sld_Options_Music) {
          // Kept as a percentage: CheckMusicTrack divides it by 100, so 70 becomes a target volume
          // of 0.7.
          Options::vol_Music = static_cast<float>(Options::sld_Options_Music->GetValue());
          Options::SetUpPanel_Options();
        }
        break;
      }
      default:
        break;
    }
  }
  return 0;
}
