// Stand-in for the knock-out screen until it is built: gadget references fetched
// by layout path, handlers that record their calls (shell/stub_calls.h).
#include <string>

#include "platform/gui/gui.h"
#include "shell/stub_calls.h"
#include "tournament/knockout_screen.h"

int TScreen_KnockOut::SetUp() { RecordStubCall("TScreen_KnockOut.SetUp"); return 0; }
int TScreen_KnockOut::SetUpScreen() { RecordStubCall("TScreen_KnockOut.SetUpScreen"); return 0; }
