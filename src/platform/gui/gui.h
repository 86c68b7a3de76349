// The GUI kit: a retained tree of gadgets (panels, buttons, labels, lists, tables, sliders,
// canvases ...) built once from the skin's XML layouts, screens made of panels and switched
// by name, pop-up panels, drop-down menus, TrueType text and one FIFO event queue that the
// menu loops drain. Gadgets live for the whole run; the kit owns them and hands out plain
// pointers, which stay valid until ResetGui (tests only).
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/gui_date.h"
#include "platform/image.h"

// ---- events ----
enum GuiEventId {
  GuiEventSetScreen = 1,   // a screen was shown (source none, extra the screen)
  GadgetAction = 11,       // a button or canvas pressed, a slider or scroll bar moved or set
  GadgetSelect = 12,       // a button, canvas or table row released, a list item chosen
  GadgetOpen = 13,         // a drop-down list opened
  GadgetClose = 14,        // a drop-down list closed
  GadgetHide = 15,
  GadgetShow = 16,
};

class TGadget;
class TGuiScreen;

struct TGuiEvent {
  int id = 0;
  TGadget* source = nullptr;
  int data = 0;
  int x = 0;
  int y = 0;
  void* extra = nullptr;
  // Appends an event to the end of the queue.
  static void Create(int id, TGadget* source, int data = 0, int x = 0, int y = 0,
                     void* extra = nullptr);
};

// Takes the oldest event as the current one and returns its id (never 0); 0 when empty.
int PollEvent();
int EventID();
TGadget* EventSource();
int EventData();
int EventX();
int EventY();
void* EventExtra();
void FlushGuiEvents();
int GuiEventCount();

// ---- fonts ----
class TGuiFont {
 public:
  ~TGuiFont();
  std::string name;
  int size = 0;
  int TextWidth(const std::string& text);
  int Height() const { return lineHeight; }   // the height of a line
  // Draws at x,y (top of the line) in the current colour and alpha.
  void Draw(const std::string& text, float x, float y);

  struct Glyph {
    int ax = 0;              // advance
    int bx = 0, by = 0;      // bitmap offset from the pen (by from the baseline, up)
    int w = 0, h = 0;
    int sx = 0, sy = 0;      // place in the atlas
    bool ok = false;
  };
  const Glyph& GetGlyph(char32_t c);

  void* face = nullptr;        // FT_Face
  std::vector<uint8_t> bytes;  // the font file, kept while the face lives
  int ascent = 0;
  int lineHeight = 0;
  ImagePtr atlas;
  int atlasX = 0, atlasY = 0, atlasRow = 0;
  std::vector<std::pair<char32_t, Glyph>> glyphs;   // sorted by code
};

// Registers a font read from "incbin::Inc/" + file (an embedded TrueType file) at a pixel
// size; the first font of a name wins lookups. Null when the file cannot be read.
TGuiFont* AddGuiFont(const std::string& name, const std::string& file, int size);
// The same from any TrueType file path (tests and tools).
TGuiFont* AddGuiFontFile(const std::string& name, const std::string& path, int size);
TGuiFont* GetGuiFont(const std::string& name);
extern std::vector<std::unique_ptr<TGuiFont>> GuiFonts;

// ---- colours ----
// Exactly six characters: each pair read as hexadecimal into r, g, b; otherwise untouched.
void GuiHexColour(const std::string& text, int& r, int& g, int& b);

// ---- gadgets ----
class TGadget {
 public:
  TGadget(const std::string& name, float x, float y, float w, float h, TGadget* parent);
  virtual ~TGadget() = default;
  TGadget(const TGadget&) = delete;
  TGadget& operator=(const TGadget&) = delete;

  std::string gName;
  float gX = 0, gY = 0, gW = 0, gH = 0;
  TGadget* parent = nullptr;
  std::vector<TGadget*> gChildren;
  int gColour[3] = {255, 255, 255};
  int gTextColour[3] = {0, 0, 0};
  float gAlpha = 1.0f;
  float gTextAlpha = 1.0f;
  TGuiFont* gFont = nullptr;
  int gHidden = 0;

  int AbsoluteX() const;
  int AbsoluteY() const;
  virtual void SetColour(int r, int g, int b, int part = 0, int unused = 0);
  virtual void SetTextColour(int r, int g, int b, int part = 0, int unused = 0);
  virtual void SetAlpha(float alpha, int part = 0, int unused = 0);
  virtual void SetTextAlpha(float alpha, int part = 0, int unused = 0);
  // A text that is not six characters long gives black.
  void HexColour(const std::string& text, int part = 0, int unused = 0);
  void HexTextColour(const std::string& text, int part = 0, int unused = 0);
  virtual void SetFont(TGuiFont* font);
  virtual void SetDimensions(float w, float h);
  virtual void PositionGadget(float x, float y);
  void Hide();   // queues GadgetHide
  void Show();   // queues GadgetShow
  bool Visible() const;   // this gadget and all its parents shown
  TGadget* FindChild(const std::string& name) const;

  // Lays out what depends on size, text or font again.
  virtual void Refresh() {}
  // Drawing at the gadget's window position; children are drawn by the kit.
  virtual void Draw(float x, float y) { (void)x; (void)y; }
  // The rectangle children are clipped to, as an inset of the gadget's own.
  virtual int ClipInset() const { return 2; }
  // Pointer input. Down/Up return true when they consume the press.
  virtual bool Reacts() const { return false; }
  virtual bool WantsText() const { return false; }
  virtual bool HitTest(int mx, int my) const;
  virtual void MouseDown(int mx, int my) { (void)mx; (void)my; }
  virtual void MouseUp(int mx, int my, bool inside) { (void)mx; (void)my; (void)inside; }
  virtual void MouseDrag(int mx, int my) { (void)mx; (void)my; }
  virtual bool MouseWheel(int delta) { (void)delta; return false; }
  virtual void KeyInput() {}
  virtual void LoseFocus() {}
  TGuiFont* Font() const;
};

class TPanel : public TGadget {
 public:
  using TGadget::TGadget;
  int gBorder = 1;
  int gBackground = 1;
  void SetBackground(int on) { gBackground = on; }
  void Draw(float x, float y) override;
};

class TLabel : public TGadget {
 public:
  using TGadget::TGadget;
  std::string gText;
  std::vector<std::string> gLines;
  int gXAlign = 0;
  int gYAlign = 0;
  int gBackground = 0;
  void SetText(const std::string& text);
  const std::string& GetText() const { return gText; }
  void SetAlign(int xalign, int yalign);
  void SetBackground(int on);
  void Refresh() override;
  void Draw(float x, float y) override;
};

class TButton : public TGadget {
 public:
  TButton(const std::string& name, float x, float y, float w, float h, TGadget* parent);
  TLabel* gLabel = nullptr;      // the caption (none for image buttons)
  ImagePtr gImage;
  int gBackground = 1;
  int gCircle = 0;
  TGuiScreen* gLink = nullptr;
  bool hover = false;
  bool pressed = false;
  std::function<void()> gOnClick;   // kit-internal buttons act at once instead of queueing
  void SetText(const std::string& text);
  std::string GetText() const;
  void SetImage(const ImagePtr& image);
  void SetImage(const std::string& path);
  void SetBackground(int on) { gBackground = on; }
  void SetTextColour(int r, int g, int b, int part = 0, int unused = 0) override;
  void SetTextAlpha(float alpha, int part = 0, int unused = 0) override;
  void SetFont(TGuiFont* font) override;
  void SetDimensions(float w, float h) override;
  bool Reacts() const override { return true; }
  bool HitTest(int mx, int my) const override;
  void MouseDown(int mx, int my) override;
  void MouseUp(int mx, int my, bool inside) override;
  void Draw(float x, float y) override;
};

class TTextField : public TGadget {
 public:
  TTextField(const std::string& name, const std::string& text, float x, float y, float w, float h,
             TGadget* parent, int search);
  std::string gText;
  int gSearch = 0;
  int caret = 0;        // in characters
  int scroll = 0;       // first shown character
  int maxLength = 255;
  bool focused = false;
  void SetText(const std::string& text);
  const std::string& GetText() const { return gText; }
  bool Reacts() const override { return true; }
  bool WantsText() const override { return true; }
  void MouseDown(int mx, int my) override;
  void KeyInput() override;
  void LoseFocus() override { focused = false; }
  void Draw(float x, float y) override;
};

class TScrollBar : public TGadget {
 public:
  TScrollBar(const std::string& name, float x, float y, int length, int align, TGadget* parent);
  int gAlign = 0;        // 0 vertical, other horizontal
  int gMax = 1;          // extent of the content
  int gRange = 1;        // visible part
  int gValue = 0;        // 0 .. gMax - gRange
  int gSmallStep = 1;
  int gBigStep = 10;
  void SetMax(int max);
  void SetRange(int range);
  void SetValue(int value);   // clamped; queues GadgetAction when it changes
  void SetValueQuiet(int value);
  int GetValue() const { return gValue; }
  std::function<void(int)> gOnChange;   // the owner of a kit-made bar follows it
  void SetSteps(int small, int big) { gSmallStep = small; gBigStep = big; }
  bool Reacts() const override { return true; }
  void MouseDown(int mx, int my) override;
  void MouseUp(int mx, int my, bool inside) override;
  void MouseDrag(int mx, int my) override;
  bool MouseWheel(int delta) override;
  void Draw(float x, float y) override;
  // Thumb place along the track, in pixels from the gadget's start.
  void ThumbSpan(int& start, int& length) const;
  int dragOffset = -1;
};

class TSlider : public TGadget {
 public:
  TSlider(const std::string& name, float x, float y, int length, int align, TGadget* parent);
  int gAlign = 0;
  int gMin = 0, gMaxValue = 0, gInc = 0, gValue = 0;
  bool dragging = false;
  void SetRange(int min, int max);
  void SetIncrement(int inc);
  void SetValue(int value);     // clamped; always queues GadgetAction
  int GetValue() const { return gValue; }
  bool Reacts() const override { return true; }
  void MouseDown(int mx, int my) override;
  void MouseUp(int mx, int my, bool inside) override;
  void MouseDrag(int mx, int my) override;
  bool MouseWheel(int delta) override;
  void Draw(float x, float y) override;
  int ValueAt(int mx, int my) const;
  int ThumbPos() const;   // centre of the thumb along the track, in pixels from the start
};

class TCheckBox : public TGadget {
 public:
  TCheckBox(const std::string& name, float x, float y, TGadget* parent);
  std::string gText;
  int gChecked = 0;
  int gAlignBox = 0;
  float anchorX = 0;
  bool pressed = false;
  void SetText(const std::string& text);
  void SetAlign(int align);
  void SetChecked(int on) { gChecked = on ? 1 : 0; }
  int IsChecked() const { return gChecked; }
  void Refresh() override;
  void SetFont(TGuiFont* font) override;
  bool Reacts() const override { return true; }
  void MouseDown(int mx, int my) override;
  void MouseUp(int mx, int my, bool inside) override;
  void Draw(float x, float y) override;
};

class TProgressBar : public TGadget {
 public:
  using TGadget::TGadget;
  std::string gText;
  int gValue = 0;
  int gFill[3] = {255, 0, 0};
  void SetText(const std::string& text) { gText = text; }
  void SetValue(int value);   // 0..100; queues GadgetAction
  int GetValue() const { return gValue; }
  // Part 1 is the filled part; others the frame and the empty part.
  void SetColour(int r, int g, int b, int part = 0, int unused = 0) override;
  void Draw(float x, float y) override;
};

class TCanvas : public TGadget {
 public:
  using TGadget::TGadget;
  int gBackground = 1;
  int gEvents = 0;
  std::function<int()> gDraw;
  bool pressed = false;
  void SetBackground(int on) { gBackground = on; }
  void SetEvents(int on) { gEvents = on; }
  void SetDraw(std::function<int()> callback) { gDraw = std::move(callback); }
  bool Reacts() const override { return gEvents != 0; }
  void MouseDown(int mx, int my) override;
  void MouseUp(int mx, int my, bool inside) override;
  void Draw(float x, float y) override;
};

class TImageGadget : public TGadget {
 public:
  TImageGadget(const std::string& name, float x, float y, float w, float h, TGadget* parent, int fit);
  ImagePtr gImage;
  int gFit = 1;
  int boxX = 0, boxY = 0, boxW = 0, boxH = 0;
  int gXAlign = 0, gYAlign = 0;
  void SetImage(const ImagePtr& image);
  void SetAlign(int xalign, int yalign);
  void Refresh() override;
  void Draw(float x, float y) override;
};

class TGroup : public TGadget {
 public:
  TGroup(const std::string& name, float x, float y, float w, float h, TGadget* parent, int xalign,
         int yalign);
  int gXAlign = 0, gYAlign = 0;
  int ClipInset() const override { return 0; }
  void Refresh() override;
};

// ---- tables ----
class TTableColumn {
 public:
  int width = 0;
  std::string heading;
  ImagePtr image;
  int imageWidth = 0;
  int centre = 0;
  // Own values per part (0 rows, 1 selected row, 2 header); unset until given.
  std::array<bool, 3> hasColour{}, hasTextColour{}, hasAlpha{}, hasTextAlpha{};
  int colour[3][3] = {};
  int textColour[3][3] = {};
  float alpha[3] = {1, 1, 1};
  float textAlpha[3] = {1, 1, 1};
  void SetColour(int r, int g, int b, int part = 0);
  void SetTextColour(int r, int g, int b, int part = 0);
  void SetAlpha(float a, int part = 0);
  void SetTextAlpha(float a, int part = 0);
};

struct TTableRow {
  std::vector<std::string> cells;
  std::vector<ImagePtr> images;
  int data = 0;
  void* extra = nullptr;
};

constexpr int kTableRowColours = 100;

class TTable : public TGadget {
 public:
  TTable(const std::string& name, float x, float y, float h, int itemHeight, TGadget* parent);
  ~TTable() override;
  std::vector<TTableColumn*> gColumns;
  std::vector<TTableRow> rows;
  int gItemHeight = 20;
  int gHeader = 1;
  int gBackground = 1;
  int gHeadBackground = 1;
  int gSelected = -1;
  int gTop = 0;   // first row shown
  int gHoverHighlight = 0;   // lists of the kit light the row under the pointer
  TScrollBar* gScroll = nullptr;
  // Per part (0 rows, 1 selected row, 2 header): the table's colours and alphas.
  int partColour[3][3] = {{255, 255, 255}, {0, 0, 0}, {255, 255, 255}};
  int partTextColour[3][3] = {{0, 0, 0}, {255, 255, 255}, {0, 0, 0}};
  float partAlpha[3] = {1, 1, 1};
  float partTextAlpha[3] = {1, 1, 1};
  // Row colours set by the screens, drawn in place of the part colour; -1 = not set.
  int gRowColour[kTableRowColours][3];
  int gRowTextColour[kTableRowColours][3];

  TTableColumn* AddColumn(int width, const std::string& heading, const ImagePtr& image,
                          int imageWidth, int centre);
  int AddItem(const std::string& text, int data = 0, void* extra = nullptr,
              const ImagePtr& image = nullptr);
  void SetItemText(int row, int column, const std::string& text);
  std::string GetText(int row, int column = 0) const;
  int GetData(int row) const;
  int CountItems() const { return static_cast<int>(rows.size()); }
  void ClearItems();
  // Inside the rows: selects and queues GadgetSelect; -1 clears the selection quietly;
  // anything else changes nothing.
  void SelectItem(int row);
  int SelectedItem() const { return gSelected; }
  void SetRowColour(int row, int r, int g, int b);
  void SetRowTextColour(int row, int r, int g, int b);
  void ClearRowColours();
  void SetPartColour(int part, int r, int g, int b);
  void SetPartTextColour(int part, int r, int g, int b);
  void SetPartAlpha(int part, float a);
  void SetPartTextAlpha(int part, float a);
  void ShowHeader(int on);
  int TotalWidth() const;
  int VisibleRows() const;
  void ScrollTo(int top);
  void EnsureVisible(int row);
  void Refresh() override;
  void SetDimensions(float w, float h) override;
  void PositionGadget(float x, float y) override;
  bool Reacts() const override { return true; }
  void MouseDown(int mx, int my) override;
  void MouseUp(int mx, int my, bool inside) override;
  bool MouseWheel(int delta) override;
  void Draw(float x, float y) override;
  int RowAt(int my) const;   // -1 outside the rows
  int pressedRow = -1;
  std::function<void(int)> gOnSelect;   // kit-internal lists act at once instead of queueing
  void SyncScroll();
};

// ---- drop-down lists ----
class TComboBox;
class TComboMenu : public TGadget {
 public:
  TComboMenu(const std::string& name, TComboBox* box, int w, int maxH, int itemHeight);
  TComboBox* box = nullptr;
  TTable* table = nullptr;
  int maxHeight = 200;
  int itemHeight = 20;
  void Draw(float x, float y) override;
  int ClipInset() const override { return 3; }
};

struct TComboItem {
  std::string text;
  int data = 0;
  void* extra = nullptr;
  ImagePtr icon;
};

// The widest icon column a combo or search box takes; a layout asking for more gets this.
constexpr int kMaxIconWidth = 4096;

class TComboBox : public TGadget {
 public:
  TComboBox(const std::string& name, const std::string& text, float x, float y, float w, float h,
            TGadget* parent, int menuW, int menuH, int itemHeight);
  std::string gText;   // shown while nothing is chosen
  std::vector<TComboItem> items;
  int gSelected = -1;
  int gIconWidth = 0;
  TComboMenu* gMenu = nullptr;
  bool hover = false;
  int AddItem(const std::string& text, int data = 0, void* extra = nullptr,
              const ImagePtr& icon = nullptr);
  void ClearItems();
  int CountItems() const { return static_cast<int>(items.size()); }
  // Inside the list: selects and queues GadgetSelect (also for the same item); else nothing.
  void SelectItem(int index);
  int SelectedItem() const { return gSelected; }
  int SelectedData() const;
  std::string GetText(int index) const;
  void SetIconWidth(int w);
  void Open();
  void Close();
  bool IsOpen() const;
  bool Reacts() const override { return true; }
  void MouseDown(int mx, int my) override;
  void Draw(float x, float y) override;
};

// ---- dates and search boxes ----
class TDate : public TGadget {
 public:
  TDate(const std::string& name, float x, float y, float w, float h, TGadget* parent);
  GuiDate date;
  int startYear = 0, endYear = 0;
  TPanel* gPanel = nullptr;   // the calendar pop-up
  TLabel* gMonthLabel = nullptr;
  int shownMonth = 1, shownYear = 2000;
  void SetYears(int start, int end);
  void SetDate(int day, int month, int year);
  void OpenCalendar();
  void CloseCalendar();
  void BuildCalendar();
  bool Reacts() const override { return true; }
  void MouseDown(int mx, int my) override;
  void Draw(float x, float y) override;
};

class TSearchBox : public TGadget {
 public:
  TSearchBox(const std::string& name, float x, float y, float w, float h, TGadget* parent,
             int panelW, int panelH, int itemHeight, int nullData);
  TPanel* gPanel = nullptr;
  TButton* gNull = nullptr;
  TTextField* gSearch = nullptr;
  TTable* gResults = nullptr;
  std::vector<TComboItem> items;
  int gNullData = 0;
  int gData = 0;
  int gChosen = -1;
  int gIconWidth = 0;
  std::string lastFilter;
  int AddItem(const std::string& text, int data = 0, void* extra = nullptr,
              const ImagePtr& icon = nullptr);
  void SetIconWidth(int w);
  void Choose(int index);   // -1: none
  void Filter();
  void OpenPanel();
  void ClosePanel();
  bool Reacts() const override { return true; }
  void MouseDown(int mx, int my) override;
  void Draw(float x, float y) override;
};

// ---- screens ----
class TGuiScreen {
 public:
  std::string name;
  std::string family;
  std::vector<TPanel*> panels;
};

extern std::vector<TPanel*> GuiPanels;
extern std::vector<std::unique_ptr<TGuiScreen>> GuiScreens;
extern std::vector<TGadget*> GuiExtras;   // drop-down menus and pop-up calendars/search panels
extern std::vector<TPanel*> GuiPopUps;    // open pop-up panels, in the order opened
extern TGuiScreen* CurrentGuiScreen;
extern int PointerColour[3];
extern ImagePtr ButtonDesignImage;
extern std::string GuiSkin;

// The gadget a path of names joined by "/" reaches from a panel; none when any part is missing.
TGadget* GetGadget(const std::string& path, TGadget* start = nullptr);
TPanel* GetGuiPanel(const std::string& name);
TGuiScreen* GetGuiScreen(const std::string& name);
void SetScreen(const std::string& name, int postEvent = 1);
std::string ScreenName();
void OpenPopUp(const std::string& name);
void ClosePopUp(const std::string& name);
void SetGuiScreenSize(int w, int h, int unused = 0);
int GuiScreenWidth();
int GuiScreenHeight();

// Made by code (the screens' own set-up).
TButton* CreateButton(const std::string& name, const std::string& text, float x, float y, float w,
                      float h, TGadget* parent);
TButton* CreateImageButton(const std::string& name, const std::string& url, float x, float y,
                           float w, float h, TGadget* parent);
TCanvas* CreateCanvas(const std::string& name, float x, float y, float w, float h, TGadget* parent);
TLabel* CreateLabel(const std::string& name, const std::string& text, float x, float y, float w,
                    float h, TGadget* parent);
TPanel* CreatePanel(const std::string& name, float x, float y, float w, float h, TGadget* parent);

// Takes a gadget into the kit's ownership and links it under its parent.
template <class T>
T* AdoptGadget(std::unique_ptr<T> gadget);
void AdoptGadgetRaw(TGadget* gadget);

// ---- skin and layouts ----
struct TGuiSkin {
  std::array<ImagePtr, 9> panel, button, combo, comboSmall, menu, menuSmall, progress, textfield;
  ImagePtr checkbox;   // two frames
  std::array<ImagePtr, 3> vthumb, hthumb;
  ImagePtr scrollBack, scrollUp, scrollDown, scrollLeft, scrollRight;
  ImagePtr comboArrow, search, design, progressDesign;
  ImagePtr cursorNormal, cursorOver, cursorDown, cursorCaret;
};
extern TGuiSkin GuiSkinImages;

using GadgetMaker = std::function<TGadget*(const std::string& name, int x, int y, int w, int h,
                                           const std::string& text, TGadget* parent, void* reader)>;
struct TGadgetType {
  std::string gName;
  GadgetMaker fFunction;
};
extern std::vector<TGadgetType> gTypeList;

void RegisterLayoutElements();
// False when an image of the skin is missing or too small (named in the log).
bool LoadSkin(const std::string& folder);
// The path of the first skin image the last LoadSkin could not use; empty when it had them all.
const std::string& SkinFailure();
void LoadLayouts();
void ParseFontsFile(const std::string& path);
void ParseLayoutDir(const std::string& folder);
void ParseScreenDir(const std::string& folder);
void ParseLayoutFile(const std::string& path);
void ParseScreenFile(const std::string& path);
// Layout and screen text given directly (tests).
void ParseLayoutMemory(const std::string& xml, const std::string& folder = "");
void ParseScreenMemory(const std::string& xml);
void ResolveScreenLinks();

// Texts of layouts are language keys; the start-up hands the kit its lookup.
void SetGuiTextLookup(std::function<std::string(const std::string&)> lookup);
std::string GuiText(const std::string& key);

// ---- each frame ----
// Draws the current screen, the pop-ups, the drop-down menus and the pointer, and turns the
// mouse and keyboard into gadget input and events.
void RefreshGui();
void UpdateGuiInput();
void DrawGui();
TGadget* GuiFocus();   // the text field taking typed keys, or none
TGadget* GuiHover();

// Everything back to the state before the build (tests).
void ResetGui();

// Nine-slice drawing of a tile set over a rectangle, tinted by the current colour.
void DrawNineSlice(const std::array<ImagePtr, 9>& tiles, float x, float y, float w, float h);

template <class T>
T* AdoptGadget(std::unique_ptr<T> gadget) {
  T* raw = gadget.release();
  AdoptGadgetRaw(raw);
  return raw;
}
