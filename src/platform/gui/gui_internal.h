// Shared state and helpers of the GUI kit's own files.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/gui.h"

namespace gui {
extern std::vector<std::unique_ptr<TGadget>> allGadgets;
extern int screenW;
extern int screenH;
extern std::function<std::string(const std::string&)> textLookup;

struct ScreenLink {
  TButton* button;
  std::string screen;
};
extern std::vector<ScreenLink> pendingLinks;

// Names are compared without regard to case; an empty name finds nothing.
bool SameName(const std::string& a, const std::string& b);
void ResetInputState();
// Gives the typed keys to a text field (none: to nobody).
void SetFocus(TGadget* gadget);

// Drawing helpers: colour channels and alpha in one call.
void Tint(const int colour[3], float alpha);
void TintRGB(int r, int g, int b, float alpha);
void Text(TGuiFont* font, const std::string& text, float x, float y, const int colour[3], float alpha);
void FillRect(float x, float y, float w, float h, const int colour[3], float alpha);
// Words joined into lines no wider than width (0: one line).
std::vector<std::string> WrapText(TGuiFont* font, const std::string& text, int width);
// The text cut to fit a width, ending in "..." when cut.
std::string FitText(TGuiFont* font, const std::string& text, int width);
}  // namespace gui
