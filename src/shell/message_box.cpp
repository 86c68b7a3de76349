/*
 * Shows a modal question or notice. DoMessage fills the skin's gadgets, opens them as pop-ups and
 * then draws menu frames and polls events itself until a button gives the answer, so its caller
 * waits meanwhile. SetUp has to look the gadgets up first; their pointers are shared static state,
 * null where the skin has no gadget of that name and type. The back layer opens before the box and
 * closes after it.
 */
#include "shell/message_box.h"

#include "assets/sound_catalogue.h"
#include "core/screen.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/log.h"
#include "platform/text.h"
#include "shell/shell.h"

TPanel* TMessageBox::pan_MessageBoxBack = nullptr;
TPanel* TMessageBox::pan_MessageBoxFore = nullptr;
TLabel* TMessageBox::lbl_MessageBox_Description = nullptr;
TButton* TMessageBox::btn_MessageBox_Yes = nullptr;
TButton* TMessageBox::btn_MessageBox_No = nullptr;
TTextField* TMessageBox::txt_MessageBox_Txt = nullptr;
int TMessageBox::bMessageBoxIsUp = 0;
std::function<void(int)> TMessageBox::passHook;

int TMessageBox::SetUp() {
  pan_MessageBoxBack = dynamic_cast<TPanel*>(GetGadget("pan_messageboxback"));
  pan_MessageBoxFore = dynamic_cast<TPanel*>(GetGadget("pan_messageboxfore"));
  lbl_MessageBox_Description = dynamic_cast<TLabel*>(GetGadget("pan_messageboxfore/lbl_Description"));
  btn_MessageBox_Yes = dynamic_cast<TButton*>(GetGadget("pan_messageboxfore/btn_yes"));
  btn_MessageBox_No = dynamic_cast<TButton*>(GetGadget("pan_messageboxfore/btn_no"));
  bMessageBoxIsUp = 0;
  txt_MessageBox_Txt = dynamic_cast<TTextField*>(GetGadget("pan_messageboxfore/txt_field"));
  return 0;
}

// Builds a new string and goes on searching behind each hit, so a replacement that contains the
// pattern is not replaced again. An empty pattern would match forever without moving on, hence the
// early return.
static std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  std::string out;
  size_t pos = 0;
  for (;;) {
    const size_t hit = text.find(from, pos);
    if (hit == std::string::npos) break;
    out.append(text, pos, hit - pos);
    out += to;
    pos = hit + from.size();
  }
  out.append(text, pos, std::string::npos);
  return out;
}

static void PlayInterface(const SoundPtr& sound) {
  if (!ChannelPlaying(chn_Interface)) PlaySound(sound, chn_Interface);
}

int TMessageBox::DoMessage(const std::string& key, int mode, const std::string& item,
                           const std::string& yes, const std::string& no, const std::string& amount,
                           int withTextField) {
  // A skin without the buttons the box needs could never be answered: answer the safe choice.
  const char* missing = nullptr;
  if (!pan_MessageBoxFore) missing = "pan_messageboxfore";
  else if (!btn_MessageBox_Yes) missing = "pan_messageboxfore/btn_yes";
  else if (mode == 1 && !btn_MessageBox_No) missing = "pan_messageboxfore/btn_no";
  // Leaves before the flag is raised or a pop-up opened, so nothing has to be undone. A notice
  // also returns 0 here, not the 1 of its OK.
  if (missing) {
    AppLog(std::string("Message box gadget missing: ") + missing + " (answered No)");
    return 0;
  }

  // Drops key hits from before the box; a waiting fire key could otherwise answer it at the first
  // pass.
  FlushKeys();
  bMessageBoxIsUp = 1;

  if (pan_MessageBoxBack) {
    pan_MessageBoxBack->SetAlpha(0, 0, 0);
    // Overlaps the window by 10 on every side: at a width of 1024 the layer is 1044 wide and runs
    // from -10 to 1034.
    pan_MessageBoxBack->SetDimensions(static_cast<float>(gScreenW + 20), static_cast<float>(gScreenH + 20));
    pan_MessageBoxBack->PositionGadget(-10, -10);
  }
  TPanel* fore = pan_MessageBoxFore;
  fore->SetAlpha(1, 0, 0);
  // Centred and cut to a whole pixel: a window 1024 wide and a box 301 wide give 512 - 150.5 =
  // 361.5, so 361.
  const int foreX = static_cast<int>((gScreenW / 2) - static_cast<double>(fore->gW) / 2);
  const int foreY = static_cast<int>((gScreenH / 2) - static_cast<double>(fore->gH) / 2);
  fore->PositionGadget(static_cast<float>(foreX), static_cast<float>(foreY));

  if (txt_MessageBox_Txt) {
    // Hidden first, because an earlier box may have left the field showing.
    txt_MessageBox_Txt->Hide();
    if (withTextField != 0) txt_MessageBox_Txt->Show();
  }

  TButton* yesButton = btn_MessageBox_Yes;
  TButton* noButton = btn_MessageBox_No;
  // Back to the left edge each time, since a notice moves this same button to the middle.
  yesButton->PositionGadget(10, static_cast<float>(static_cast<int>(yesButton->gY)));
  if (mode == 1) {
    yesButton->SetText(yes.empty() ? GetLocaleText("Yes") : yes);
    noButton->SetText(no.empty() ? GetLocaleText("No") : no);
    yesButton->Show();
    noButton->Show();
  } else if (mode == 0) {
    yesButton->SetText(GetLocaleText("OK"));
    // The notice uses the Yes button as its OK: 100 wide in a box of 400, it stands at 200 - 50 =
    // 150.
    const int x = static_cast<int>(static_cast<double>(fore->gW) / 2 - static_cast<double>(yesButton->gW) / 2);
    yesButton->PositionGadget(static_cast<float>(x), static_cast<float>(static_cast<int>(yesButton->gY)));
    yesButton->Show();
    if (noButton) noButton->Hide();
  }

  std::string text = GetLocaleText(key);
  text = ReplaceAll(text, "$item", item);
  text = ReplaceAll(text, "$amount", amount);
  // The log gets the text with its @ signs; the label is shown without them.
  AppLog(text);
  text = ReplaceAll(text, "@", "");
  if (lbl_MessageBox_Description) lbl_MessageBox_Description->SetText(text);

  OpenPopUp("pan_messageboxback");
  OpenPopUp("pan_messageboxfore");

  int answer = -1;
  for (int pass = 0; answer == -1; ++pass) {
    if (passHook) passHook(pass);
    MenuFrame();
    // The frame polled the system: a close request ends the program, the box unanswered.
    if (AppTerminate()) QuitGame();
    // Limited to the box's own children, so keys and joypad cannot reach the buttons behind it.
    MenuNavigate(fore);
    while (PollEvent() != 0) {
      switch (EventID()) {
        case GadgetOpen:
        case GadgetClose:
          PlayInterface(snd_Open);
          break;
        case GadgetSelect:
          PlayInterface(snd_Click);
          // A select from another gadget clicks but leaves the answer at -1, and the box stays up.
          if (EventSource() == yesButton) answer = 1;
          else if (noButton && EventSource() == noButton) answer = 0;
          break;
        default:
          break;
      }
    }
  }

  ClosePopUp("pan_messageboxfore");
  ClosePopUp("pan_messageboxback");
  // Drops what is left in the queue, so the caller's event loop does not act on events from the
  // closed box.
  while (PollEvent() != 0) {
  }
  bMessageBoxIsUp = 0;
  return answer;
}

void TMessageBox::ResetForTests() {
  pan_MessageBoxBack = pan_MessageBoxFore = nullptr;
  lbl_MessageBox_Description = nullptr;
  btn_MessageBox_Yes = btn_MessageBox_No = nullptr;
  txt_MessageBox_Txt = nullptr;
  bMessageBoxIsUp = 0;
  passHook = nullptr;
}
