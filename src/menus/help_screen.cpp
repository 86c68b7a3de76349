/*
 * Shows help in a modal pop-up laid over the screen on view. SetUp looks the gadgets up and hooks
 * the canvas to THelpPage::DrawHelp, so it has to run before DoHelp, which returns at once without
 * the panel and canvas. DoHelp places the panels, has THelpPage load the text, opens the panels
 * and stays in RunModalLoop. There the page buttons turn pages in THelpPage, and OK clears
 * TMessageBox::bMessageBoxIsUp, the flag that keeps the loop running.
 */
#include "menus/help_screen.h"

#include <string>

#include "assets/sound_catalogue.h"
#include "core/screen.h"
#include "menus/help_page.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/log.h"
#include "shell/message_box.h"
#include "shell/shell.h"

TPanel* TScreen_Help::pan_HelpFore = nullptr;
TLabel* TScreen_Help::lbl_Help_PageNo = nullptr;
TButton* TScreen_Help::btn_Help_Prev = nullptr;
TButton* TScreen_Help::btn_Help_Ok = nullptr;
TButton* TScreen_Help::btn_Help_Next = nullptr;
TCanvas* TScreen_Help::can_Help = nullptr;

namespace {

template <class T>
T* Fetch(const std::string& path) {
  return dynamic_cast<T*>(GetGadget(path));
}

void PlayInterface(const SoundPtr& sound) {
  // A sound still playing on the channel is left to finish, so a quick run of events does not
  // restart it.
  if (!ChannelPlaying(chn_Interface)) PlaySound(sound, chn_Interface);
}

// The invisible layer over the whole window that keeps clicks off the screen beneath.
void PlaceBackLayer() {
  TPanel* back = TMessageBox::pan_MessageBoxBack;
  if (!back) return;
  back->SetAlpha(0);
  // The extra 20 and the offset of -10 leave a margin of 10 on each side: a window 1280 wide is
  // covered from -10 to 1290.
  back->SetDimensions(static_cast<float>(gScreenW + 20), static_cast<float>(gScreenH + 20));
  back->PositionGadget(-10, -10);
}

// The pop-up centred in the window; its own face is not drawn, only its gadgets.
void PlaceForePanel() {
  TPanel* fore = TScreen_Help::pan_HelpFore;
  fore->SetAlpha(0);
  // A panel 600 wide in a window 1280 wide starts at 640 - 300 = 340; the cast keeps it on whole
  // pixels.
  const int x = static_cast<int>((gScreenW / 2) - static_cast<double>(fore->gW) / 2);
  const int y = static_cast<int>((gScreenH / 2) - static_cast<double>(fore->gH) / 2);
  fore->PositionGadget(static_cast<float>(x), static_cast<float>(y));
}

// A button missing from the layout is null, so without the first test an event with no source
// would match it.
bool Is(TGadget* source, TGadget* button) { return source != nullptr && source == button; }

void HandleEvents() {
  while (PollEvent() != 0) {
    switch (EventID()) {
      case GadgetOpen:
      case GadgetClose:
        PlayInterface(snd_Open);
        break;
      case GadgetSelect: {
        PlayInterface(snd_Click);
        TGadget* source = EventSource();
        if (Is(source, TScreen_Help::btn_Help_Ok)) {
          TMessageBox::bMessageBoxIsUp = 0;
          AppLog("Done");
        } else if (Is(source, TScreen_Help::btn_Help_Prev)) {
          THelpPage::PagePrevious();
        } else if (Is(source, TScreen_Help::btn_Help_Next)) {
          THelpPage::PageNext();
        }
        break;
      }
      default:
        break;
    }
  }
}

void RunModalLoop() {
  do {
    MenuFrame();
    // Closing the window ends the game here as anywhere else.
    if (AppTerminate()) QuitGame();
    MenuNavigate(TScreen_Help::pan_HelpFore);
    PollSystem();
    HandleEvents();
  } while (KeyHit(KEY_ESCAPE) == 0 && TMessageBox::bMessageBoxIsUp != 0);
}

}  // namespace

int TScreen_Help::SetUp() {
  pan_HelpFore = Fetch<TPanel>("pan_helpfore");
  lbl_Help_PageNo = Fetch<TLabel>("pan_helpfore/lbl_page");
  btn_Help_Prev = Fetch<TButton>("pan_helpfore/btn_prev");
  btn_Help_Ok = Fetch<TButton>("pan_helpfore/btn_ok");
  btn_Help_Next = Fetch<TButton>("pan_helpfore/btn_next");
  can_Help = Fetch<TCanvas>("pan_helpfore/can_help");
  if (can_Help) {
    can_Help->SetBackground(0);
    can_Help->SetDraw([] { return THelpPage::DrawHelp(); });
  }
  return 0;
}

int TScreen_Help::DoHelp() {
  // Without its panel and canvas the pop-up could show nothing: the press does nothing.
  if (!pan_HelpFore || !can_Help) {
    AppLog(std::string("Help gadget missing: ") + (pan_HelpFore ? "pan_helpfore/can_help" : "pan_helpfore"));
    return 0;
  }
  // Drops earlier key presses: a pending Escape would end the loop after its first pass.
  FlushKeys();
  TMessageBox::bMessageBoxIsUp = 1;
  PlaceBackLayer();
  PlaceForePanel();
  if (THelpPage::LoadHelp() == 0) {
    // No page in any language: say so, and never open an empty pop-up.
    TMessageBox::DoMessage("CMESSAGE_NOHELP", 0, "", "", "", "", 0);
    // The flag went up before the load, so this path has to lower it too.
    TMessageBox::bMessageBoxIsUp = 0;
    return 0;
  }
  OpenPopUp("pan_messageboxback");
  OpenPopUp("pan_helpfore");
  RunModalLoop();
  // Escape leaves the loop with the flag still at 1.
  TMessageBox::bMessageBoxIsUp = 0;
  ClosePopUp("pan_helpfore");
  ClosePopUp("pan_messageboxback");
  // Empties the event queue so that the screen beneath does not act on what was left from the
  // pop-up.
  while (PollEvent() != 0) {
  }
  return 0;
}

void TScreen_Help::ResetForTests() {
  pan_HelpFore = nullptr;
  lbl_Help_PageNo = nullptr;
  btn_Help_Prev = btn_Help_Ok = btn_Help_Next = nullptr;
  can_Help = nullptr;
  THelpPage::ResetForTests();
}
