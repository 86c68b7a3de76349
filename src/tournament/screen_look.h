// What the tournament and match set-up screens share: their gadgets fetched from the skin's
// layouts, the title drawn on each screen's header canvas, and the red "<<" and green ">>"
// buttons. The layouts are files a user can edit, so a gadget that is missing or of another
// kind is logged and replaced by a stand-in that is never shown: the screen loses that part
// instead of the game crashing.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/gui/gui.h"

// Logs the gadget the layouts lack.
void LogMissingGadget(const std::string& path);

// The gadget at the layout path, or a hidden stand-in of the same kind that belongs to nothing.
template <class T>
T* FetchGadget(const std::string& path) {
  if (T* gadget = dynamic_cast<T*>(GetGadget(path))) return gadget;
  LogMissingGadget(path);
  T* standIn = AdoptGadget(std::make_unique<T>(path, 0.0f, 0.0f, 0.0f, 0.0f, nullptr));
  standIn->gHidden = 1;
  return standIn;
}

// The header canvas at the path, drawn by the callback over the panel (no clearing).
TCanvas* SetUpTitleCanvas(const std::string& path, std::function<int()> draw);
// A header's title: centred on (380, 25) of its canvas, white, in the default bitmap font.
void DrawScreenTitle(const std::string& text);

// The footer's way back ("<<" in red) and way on (">>" in green).
void MakeBackButton(TButton* button);
void MakeForwardButton(TButton* button);
