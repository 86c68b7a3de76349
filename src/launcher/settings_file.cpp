#include "launcher/launcher.h"
#include "platform/files.h"
#include "startup/globals.h"

void WriteNewIni() {
  StreamPtr s = WriteFile(gSaveLoc + "Settings/Settings.ini");
  if (!s) return;
  s->WriteLine("screenw=800");
  s->WriteLine("screenh=600");
  s->WriteLine("fullscreen=1");
  s->WriteLine("detail=0");
  s->WriteLine("language=en");
  s->WriteLine("debug=0");
  CloseStream(s);
}
