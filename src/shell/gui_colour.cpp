// Colouring the whole GUI from the engine file's colours, and centring the 800x600 layouts in
// a larger window.
#include "platform/gui/gui.h"
#include "shell/shell.h"

int SetGuiColour(const std::string& panelColour, const std::string& gadgetColour,
                 const std::string& textColour, float alpha, const std::string& pointerColour) {
  GuiHexColour(pointerColour, PointerColour[0], PointerColour[1], PointerColour[2]);
  for (TPanel* panel : GuiPanels) {
    if (!panel) continue;
    panel->HexColour(panelColour, 0, 0);
    panel->HexTextColour(textColour, 0, 0);
    panel->SetAlpha(alpha, 0, 0);
    ColourGadgets(panel, gadgetColour, textColour, alpha);
  }
  for (TGadget* extra : GuiExtras) {
    if (!extra) continue;
    extra->HexColour(gadgetColour, 0, 0);
    extra->HexTextColour(textColour, 0, 0);
    ColourGadgets(extra, gadgetColour, textColour, alpha);
  }
  return 0;
}

// Nine tenths of a channel as the darkening of the tables' rows has always computed it: the
// factor held as a 32-bit float, so 10 gives 8 and 255 gives 229.
static int NineTenths(int channel) {
  return static_cast<int>(static_cast<double>(channel) * static_cast<double>(0.9f));
}

int ColourGadgets(TGadget* gadget, const std::string& gadgetColour, const std::string& textColour,
                  float alpha) {
  if (!gadget) return 0;
  for (TGadget* child : gadget->gChildren) {
    if (!child) continue;
    if (dynamic_cast<TProgressBar*>(child)) {
      child->HexTextColour("000000", 0, 0);
    } else if (auto* table = dynamic_cast<TTable*>(child)) {
      for (TTableColumn* column : table->gColumns) {
        if (!column) continue;
        int r = 0, g = 0, b = 0;
        GuiHexColour(gadgetColour, r, g, b);
        column->SetColour(NineTenths(r), NineTenths(g), NineTenths(b), 0);
        GuiHexColour(textColour, r, g, b);
        column->SetTextColour(r, g, b, 0);
        column->SetAlpha(alpha, 0);
      }
    } else {
      child->HexColour(gadgetColour, 0, 0);
      child->HexTextColour(textColour, 0, 0);
    }
    ColourGadgets(child, gadgetColour, textColour, alpha);
  }
  return 0;
}

int SetGuiResolution(int width, int height) {
  SetGuiScreenSize(width, height, 0);
  const int dx = width > 800 ? (width - 800) / 2 : 0;
  const int dy = height > 600 ? (height - 600) / 2 : 0;
  for (TPanel* panel : GuiPanels) {
    if (!panel) continue;
    panel->gX = panel->gX + static_cast<float>(dx);
    panel->gY = panel->gY + static_cast<float>(dy);
  }
  return 0;
}
