// The GUI kit's registries, gadget tree, lookups, screens, pop-ups and event queue.
#include <algorithm>
#include <deque>

#include "platform/gui/gui.h"
#include "platform/gui/gui_internal.h"
#include "platform/text.h"

// Keeps the GUI kit's shared lists and the functions that search and change them. Gadgets enter
// through AdoptGadgetRaw, which stores the owning pointer and hangs the gadget under its parent;
// the panel, pop-up and extras lists hold plain pointers to the same objects. Lookups walk these
// lists by name, and the screen and pop-up functions build on them. Hide, Show and SetScreen
// report through one event queue, whose oldest entry PollEvent copies aside for the Event
// accessors to read. ResetGui empties all of this again, and the date arithmetic of GuiDate sits
// here too.
std::vector<TPanel*> GuiPanels;
std::vector<std::unique_ptr<TGuiScreen>> GuiScreens;
std::vector<TGadget*> GuiExtras;
std::vector<TPanel*> GuiPopUps;
TGuiScreen* CurrentGuiScreen = nullptr;
int PointerColour[3] = {255, 255, 255};
ImagePtr ButtonDesignImage;
std::string GuiSkin;
std::vector<std::unique_ptr<TGuiFont>> GuiFonts;

namespace gui {
// Sole owner of adopted gadgets. Child lists and the panel registries only point into it, so
// nothing else may delete a gadget.
std::vector<std::unique_ptr<TGadget>> allGadgets;
int screenW = 800;
int screenH = 600;
std::function<std::string(const std::string&)> textLookup;
}  // namespace gui

namespace {
std::deque<TGuiEvent> queue;
TGuiEvent current;
}  // namespace

// ---------------------------------------------------------------- events

void TGuiEvent::Create(int id, TGadget* source, int data, int x, int y, void* extra) {
  TGuiEvent e;
  e.id = id;
  e.source = source;
  e.data = data;
  e.x = x;
  e.y = y;
  e.extra = extra;
  queue.push_back(e);
}

int PollEvent() {
  if (queue.empty()) {
    // Clearing the current event keeps the accessors from returning the previous source or extra
    // once the queue has run dry.
    current = TGuiEvent{};
    return 0;
  }
  current = queue.front();
  queue.pop_front();
  return current.id;
}

int EventID() { return current.id; }
TGadget* EventSource() { return current.source; }
int EventData() { return current.data; }
int EventX() { return current.x; }
int EventY() { return current.y; }
void* EventExtra() { return current.extra; }
// Drops only waiting events; the one taken by the last PollEvent stays readable.
void FlushGuiEvents() { queue.clear(); }
int GuiEventCount() { return static_cast<int>(queue.size()); }

// ---------------------------------------------------------------- names

bool gui::SameName(const std::string& a, const std::string& b) {
  // An empty name matches nothing, not even another empty name, so unnamed gadgets can't be found
  // by lookup. Comparing sizes first avoids lower-casing names that can't match.
  return !a.empty() && a.size() == b.size() && Lower(a) == Lower(b);
}

void GuiHexColour(const std::string& text, int& r, int& g, int& b) {
  if (text.size() != 6) return;
  int out[3];
  for (int i = 0; i < 3; ++i) {
    // Digits up to the first other character; none gives 0.
    int v = 0;
    // Each pair stands alone: "80ff1g" gives 8 * 16 + 0 = 128, then 255, then 1, because the g
    // ends the last pair after one digit.
    for (int k = 0; k < 2; ++k) {
      char c = text[i * 2 + k];
      int d;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else break;
      v = v * 16 + d;
    }
    out[i] = v;
  }
  r = out[0];
  g = out[1];
  b = out[2];
}

void SetGuiTextLookup(std::function<std::string(const std::string&)> lookup) {
  gui::textLookup = std::move(lookup);
}

std::string GuiText(const std::string& key) {
  if (key.empty()) return key;
  return gui::textLookup ? gui::textLookup(key) : key;
}

// ---------------------------------------------------------------- gadget base

TGadget::TGadget(const std::string& name, float x, float y, float w, float h, TGadget* parentGadget)
    : gName(name), gX(x), gY(y), gW(w), gH(h), parent(parentGadget) {
  // The font is looked up once, at construction, so a "default" font registered later doesn't
  // reach this gadget, and without one gFont is null.
  gFont = GetGuiFont("default");
}

int TGadget::AbsoluteX() const {
  double x = 0;
  // Offsets are summed in full and cut to a whole pixel once at the end: 10.5 inside 10.5 gives
  // 21, where cutting each level would give 20.
  for (const TGadget* g = this; g; g = g->parent) x += g->gX;
  return static_cast<int>(x);
}

int TGadget::AbsoluteY() const {
  double y = 0;
  for (const TGadget* g = this; g; g = g->parent) y += g->gY;
  return static_cast<int>(y);
}

static int Channel(int v) { return std::clamp(v, 0, 255); }

void TGadget::SetColour(int r, int g, int b, int, int) {
  gColour[0] = Channel(r);
  gColour[1] = Channel(g);
  gColour[2] = Channel(b);
}

void TGadget::SetTextColour(int r, int g, int b, int, int) {
  gTextColour[0] = Channel(r);
  gTextColour[1] = Channel(g);
  gTextColour[2] = Channel(b);
}

void TGadget::SetAlpha(float alpha, int, int) { gAlpha = alpha; }
void TGadget::SetTextAlpha(float alpha, int, int) { gTextAlpha = alpha; }

void TGadget::HexColour(const std::string& text, int part, int unused) {
  int r = 0, g = 0, b = 0;
  GuiHexColour(text, r, g, b);
  // Goes through the virtual SetColour, so gadgets that colour their parts separately still
  // receive the part number.
  SetColour(r, g, b, part, unused);
}

void TGadget::HexTextColour(const std::string& text, int part, int unused) {
  int r = 0, g = 0, b = 0;
  GuiHexColour(text, r, g, b);
  SetTextColour(r, g, b, part, unused);
}

void TGadget::SetFont(TGuiFont* font) {
  gFont = font;
  // Refresh is virtual and lays out from the stored font, so the font must be assigned first.
  Refresh();
}

void TGadget::SetDimensions(float w, float h) {
  gW = w;
  gH = h;
  Refresh();
}

void TGadget::PositionGadget(float x, float y) {
  gX = x;
  gY = y;
}

void TGadget::Hide() {
  // The event is queued even if the gadget was already hidden. Code that writes gHidden directly
  // queues nothing.
  gHidden = 1;
  TGuiEvent::Create(GadgetHide, this);
}

void TGadget::Show() {
  gHidden = 0;
  TGuiEvent::Create(GadgetShow, this);
}

bool TGadget::Visible() const {
  for (const TGadget* g = this; g; g = g->parent)
    if (g->gHidden) return false;
  return true;
}

TGadget* TGadget::FindChild(const std::string& name) const {
  // Searches direct children only; among equal names the one adopted first wins.
  for (TGadget* c : gChildren)
    if (gui::SameName(c->gName, name)) return c;
  return nullptr;
}

bool TGadget::HitTest(int mx, int my) const {
  int x = AbsoluteX(), y = AbsoluteY();
  // Left and top edges count as inside, right and bottom do not: x 10 with width 20 covers 10 to
  // 29, so touching neighbours never share a pixel. Hidden state is not considered here.
  return mx >= x && my >= y && mx < x + static_cast<int>(gW) && my < y + static_cast<int>(gH);
}

TGuiFont* TGadget::Font() const { return gFont; }

void AdoptGadgetRaw(TGadget* gadget) {
  // Adopt a gadget exactly once, since a second entry would delete it twice. A null parent leaves
  // it without a place in any child list.
  gui::allGadgets.emplace_back(gadget);
  if (gadget->parent) gadget->parent->gChildren.push_back(gadget);
}

// ---------------------------------------------------------------- lookups

TPanel* GetGuiPanel(const std::string& name) {
  for (TPanel* p : GuiPanels)
    if (gui::SameName(p->gName, name)) return p;
  return nullptr;
}

TGuiScreen* GetGuiScreen(const std::string& name) {
  for (auto& s : GuiScreens)
    if (gui::SameName(s->name, name)) return s.get();
  return nullptr;
}

TGuiFont* GetGuiFont(const std::string& name) {
  for (auto& f : GuiFonts)
    if (gui::SameName(f->name, name)) return f.get();
  return nullptr;
}

TGadget* GetGadget(const std::string& path, TGadget* start) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (true) {
    size_t slash = path.find('/', from);
    // At least one part is pushed even for an empty path, so parts[0] below exists. A trailing
    // slash adds an empty part, which matches nothing and makes the whole lookup null.
    parts.push_back(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  TGadget* g = start ? start->FindChild(parts[0]) : GetGuiPanel(parts[0]);
  for (size_t i = 1; g && i < parts.size(); ++i) g = g->FindChild(parts[i]);
  return g;
}

void SetScreen(const std::string& name, int postEvent) {
  TGuiScreen* s = GetGuiScreen(name);
  if (s && s != CurrentGuiScreen) {
    // A drop-down list left open would float over the new screen.
    for (TGadget* e : GuiExtras) e->gHidden = 1;
  }
  // An unknown name keeps the current screen, but the event below is still queued with a null
  // extra, so its readers must allow for that.
  if (s) CurrentGuiScreen = s;
  if (postEvent) TGuiEvent::Create(GuiEventSetScreen, nullptr, 0, 0, 0, s);
}

std::string ScreenName() { return CurrentGuiScreen ? CurrentGuiScreen->name : std::string(); }

void OpenPopUp(const std::string& name) {
  TPanel* p = GetGuiPanel(name);
  if (!p) return;
  // A panel is listed once; opening it again keeps its place in the order.
  if (std::find(GuiPopUps.begin(), GuiPopUps.end(), p) == GuiPopUps.end()) GuiPopUps.push_back(p);
}

void ClosePopUp(const std::string& name) {
  TPanel* p = GetGuiPanel(name);
  if (!p) return;
  GuiPopUps.erase(std::remove(GuiPopUps.begin(), GuiPopUps.end(), p), GuiPopUps.end());
}

void SetGuiScreenSize(int w, int h, int) {
  gui::screenW = w > 0 ? w : 800;
  gui::screenH = h > 0 ? h : 600;
}

int GuiScreenWidth() { return gui::screenW; }
int GuiScreenHeight() { return gui::screenH; }

// ---------------------------------------------------------------- made by code

TPanel* CreatePanel(const std::string& name, float x, float y, float w, float h, TGadget* parent) {
  TPanel* p = AdoptGadget(std::make_unique<TPanel>(name, x, y, w, h, parent));
  // Registered even when it has a parent, so a nested panel can also start a GetGadget path.
  GuiPanels.push_back(p);
  return p;
}

TButton* CreateButton(const std::string& name, const std::string& text, float x, float y, float w,
                      float h, TGadget* parent) {
  TButton* b = AdoptGadget(std::make_unique<TButton>(name, x, y, w, h, parent));
  // The caption is a child at 0,0 with the button's size, so it moves along with the button.
  b->gLabel = AdoptGadget(std::make_unique<TLabel>(name + ":Label", 0, 0, w, h, b));
  b->gLabel->SetAlign(1, 1);
  b->SetText(text);
  return b;
}

TButton* CreateImageButton(const std::string& name, const std::string& url, float x, float y,
                           float w, float h, TGadget* parent) {
  TButton* b = AdoptGadget(std::make_unique<TButton>(name, x, y, w, h, parent));
  if (!url.empty()) b->SetImage(url);
  b->SetBackground(0);
  return b;
}

TCanvas* CreateCanvas(const std::string& name, float x, float y, float w, float h, TGadget* parent) {
  return AdoptGadget(std::make_unique<TCanvas>(name, x, y, w, h, parent));
}

TLabel* CreateLabel(const std::string& name, const std::string& text, float x, float y, float w,
                    float h, TGadget* parent) {
  TLabel* l = AdoptGadget(std::make_unique<TLabel>(name, x, y, w, h, parent));
  l->SetText(text);
  return l;
}

// ---------------------------------------------------------------- dates

// Julian day numbers of the proleptic Gregorian calendar.
void GuiDate::SetDate(int day, int month, int year) {
  // a is 1 for January and February, else 0, which counts them in the previous year so that the
  // leap day falls last. For 1 January 2000: a = 1, y = 6799, m = 10, giving day number 2451545.
  // The month must be 1 to 12; nothing checks it.
  long long a = (14 - month) / 12;
  long long y = static_cast<long long>(year) + 4800 - a;
  long long m = month + 12 * a - 3;
  julian = static_cast<int>(day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045);
}

void GuiDate::GetDate(int& day, int& month, int& year) const {
  long long a = static_cast<long long>(julian) + 32044;
  // Undoes SetDate by peeling off centuries (146097 days per 400 years), then years (1461 days per
  // 4), then months counted from March. 2451545 gives b = 67, d = 99, e = 306, m = 10, hence 1
  // January 2000.
  long long b = (4 * a + 3) / 146097;
  long long c = a - 146097 * b / 4;
  long long d = (4 * c + 3) / 1461;
  long long e = c - 1461 * d / 4;
  long long m = (5 * e + 2) / 153;
  day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
  month = static_cast<int>(m + 3 - 12 * (m / 10));
  year = static_cast<int>(100 * b + d - 4800 + m / 10);
}

void GuiDate::ChangeDate(int days, int months, int years) {
  if (months || years) {
    int d, m, y;
    GetDate(d, m, y);
    // Counting in months carries overflow into the year. 31 January 2023 plus one month gives
    // total 24277, so year 2023, month 2, and the day is cut to 28.
    int total = (y + years) * 12 + (m - 1) + months;
    y = total / 12;
    m = total % 12 + 1;
    // C++ remainders take the sign of the total: -1 gives year 0 and month 0, corrected here to
    // month 12 of year -1.
    if (m < 1) {
      m += 12;
      --y;
    }
    static const int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int last = len[m - 1] + ((m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) ? 1 : 0);
    SetDate(std::min(d, last), m, y);
  }
  // Days are added last, to the day number itself, so they cross month ends freely and count from
  // the already shortened date.
  julian += days;
}

// ---------------------------------------------------------------- reset

void ResetGui() {
  FlushGuiEvents();
  current = TGuiEvent{};
  GuiPanels.clear();
  GuiScreens.clear();
  GuiExtras.clear();
  GuiPopUps.clear();
  CurrentGuiScreen = nullptr;
  PointerColour[0] = PointerColour[1] = PointerColour[2] = 255;
  ButtonDesignImage.reset();
  GuiSkin.clear();
  // Destroys the gadgets, after the lists pointing at them are emptied and before the fonts that
  // their gFont refers to.
  gui::allGadgets.clear();
  GuiFonts.clear();
  gTypeList.clear();
  GuiSkinImages = TGuiSkin{};
  gui::screenW = 800;
  gui::screenH = 600;
  gui::textLookup = nullptr;
  gui::ResetInputState();
  gui::pendingLinks.clear();
}
