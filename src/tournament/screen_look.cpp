/*
 * Gives the screens their shared title and footer buttons: a screen hands SetUpTitleCanvas a
 * callback, which in turn calls DrawScreenTitle with its text.
 */
#include "tournament/screen_look.h"

#include "core/drawing.h"
#include "platform/log.h"

void LogMissingGadget(const std::string& path) {
  AppLog("Layout gadget missing or of another kind: " + path);
}

TCanvas* SetUpTitleCanvas(const std::string& path, std::function<int()> draw) {
  TCanvas* canvas = FetchGadget<TCanvas>(path);
  canvas->SetBackground(0);
  // Taken by value, the callback can be moved on instead of copied again.
  canvas->SetDraw(std::move(draw));
  return canvas;
}

void DrawScreenTitle(const std::string& text) {
  DrawMyText(text, 380, 25, 1, 1, 1.0f, 1.0f, "FFFFFF", nullptr);
}

void MakeBackButton(TButton* button) {
  button->SetText("<<");
  button->SetColour(255, 0, 0);
}

void MakeForwardButton(TButton* button) {
  button->SetText(">>");
  button->SetColour(0, 255, 0);
}
