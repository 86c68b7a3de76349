// The credits lines shown by the title screen's ticker, read from the text carried inside the
// executable.
#include "launcher/launcher.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/system.h"

void LoadCreditsFile(const std::string& path) {
  AppLog("LoadCredits");
  StreamPtr s = ReadFile(path);
  if (!s) RuntimeError("Could not open file: Credits.txt");
  // The end test comes before each read: a final line end gives no extra empty line.
  while (!s->Eof()) credits.push_back(s->ReadLine());
  CloseStream(s);
  AppLog("CreditsLoaded");
}

void LoadCredits() { LoadCreditsFile("incbin::Inc/Credits.txt"); }
