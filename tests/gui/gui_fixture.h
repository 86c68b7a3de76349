// A GUI kit built over a small fixture skin: plain images of the sizes the kit reads, a
// TrueType font from the system's DejaVu package, headless drawing and scripted input.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/text.h"
#include "support/temp_dir.h"

// Set-up asserts that this font loads, so every test built on GuiTest needs the file installed.
constexpr const char* kTestFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// ASSERT_TRUE needs a void function and returns from this one only, so a caller goes on after a
// failed write.
inline void WriteSkinImage(const std::string& path, int w, int h, uint32_t argb = 0xFFC8C8C8u) {
  PixmapPtr p = CreatePixmap(w, h);
  for (auto& px : p->pixels) px = argb;
  ASSERT_TRUE(SavePixmapPNG(p, path)) << path;
}

// Every image of the skin table at its least size.
inline void WriteFixtureSkin(const std::string& skin) {
  CreateDir(skin);
  CreateDir(skin + "/graphics");
  CreateDir(skin + "/graphics/cursors");
  const std::string g = skin + "/graphics/";
  // These are cut into three by three tiles, so 30 pixels give tiles of 10.
  for (const char* f : {"panel.png", "button.png", "combobox.png", "menu.png", "progress.png"})
    WriteSkinImage(g + f, 30, 30);
  WriteSkinImage(g + "textfield.png", 15, 15);
  // Two frames of 15 pixels side by side.
  WriteSkinImage(g + "checkbox.png", 30, 15);
  // The 7 pixels split into ends of 3 and a middle of 1; the horizontal bar does the same
  // sideways.
  WriteSkinImage(g + "vscrollbar.png", 15, 7);
  WriteSkinImage(g + "hscrollbar.png", 7, 15);
  for (const char* f : {"scrollback.png", "scrollup.png", "scrolldown.png", "scrollleft.png",
                        "scrollright.png", "combobox arrow.png", "search.png", "design.png",
                        "progress_design.png", "cursors/normal.png", "cursors/mouseover.png",
                        "cursors/mousedown.png", "cursors/caret.png"})
    WriteSkinImage(g + f, 12, 12);
}

class GuiTest : public testing::Test {
 public:
  // Compares number and source only. Data and position have to be read straight after PollEvent.
  struct Ev {
    int id;
    TGadget* source;
    bool operator==(const Ev& o) const { return id == o.id && source == o.source; }
  };

 protected:
  TempDir dir;
  std::string skin;

  void SetUp() override {
    // GUI state is global, so it is reset before and after each test.
    ResetGui();
    ASSERT_TRUE(Graphics(800, 600));
    skin = dir.path() + "/Skin";
    // The images must be on disk before LoadSkin reads them.
    WriteFixtureSkin(skin);
    RegisterLayoutElements();
    ASSERT_TRUE(LoadSkin(skin));
    ASSERT_NE(AddGuiFontFile("Default", kTestFont, 14), nullptr);
  }
  void TearDown() override {
    ResetGui();
    ClearRecordedDrawCalls();
  }

  // A press and a release at a point, each followed by a GUI frame.
  static void Click(int x, int y) {
    ScriptMouseMove(x, y);
    // The pointer gets a frame of its own, so the press finds the gadget already under it.
    RefreshGui();
    ScriptMouseButton(1, true);
    RefreshGui();
    ScriptMouseButton(1, false);
    RefreshGui();
  }
  static void ClickOn(TGadget* g) {
    ASSERT_NE(g, nullptr);
    Click(g->AbsoluteX() + static_cast<int>(g->gW) / 2, g->AbsoluteY() + static_cast<int>(g->gH) / 2);
  }
  // EventSource belongs to the event polled last, so it is read before the next poll. The 0 of an
  // empty queue ends the loop.
  static std::vector<Ev> Drain() {
    std::vector<Ev> out;
    while (int id = PollEvent()) out.push_back({id, EventSource()});
    return out;
  }
  static std::vector<int> DrainIds() {
    std::vector<int> out;
    while (int id = PollEvent()) out.push_back(id);
    return out;
  }
  // The panels must be parsed beforehand, as a screen skips names it does not know. Passing 0 to
  // SetScreen keeps a screen event out of the queue.
  void ShowPanels(const std::string& screen, const std::vector<std::string>& panels) {
    std::string xml = "<screen name=\"" + screen + "\">";
    for (const auto& p : panels) xml += "<panel name=\"" + p + "\"/>";
    xml += "</screen>";
    ParseScreenMemory(xml);
    SetScreen(screen, 0);
  }
};

// Lets a failed comparison print the events by gadget name.
inline std::ostream& operator<<(std::ostream& os, const GuiTest::Ev& e) {
  return os << "{" << e.id << "," << (e.source ? e.source->gName : std::string("none")) << "}";
}
