// Stand-in for the help pop-up until it is built: its panel is fetched by layout path and
// DoHelp records its call (shell/stub_calls.h).
#include "menus/help_screen.h"
#include "platform/gui/gui.h"
#include "shell/stub_calls.h"

TPanel* TScreen_Help::pan_HelpFore = nullptr;

int TScreen_Help::SetUp() {
  RecordStubCall("TScreen_Help.SetUp");
  pan_HelpFore = dynamic_cast<TPanel*>(GetGadget("pan_helpfore"));
  return 0;
}

int TScreen_Help::DoHelp() { RecordStubCall("TScreen_Help.DoHelp"); return 0; }
void TScreen_Help::ResetForTests() { pan_HelpFore = nullptr; }
