// What each kind of gadget holds and how it reacts to the pointer and the keyboard.
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_internal.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/text.h"

// ---------------------------------------------------------------- label

void TLabel::SetText(const std::string& text) {
  // gLines is worked out from the text, so any new text has to be wrapped again before the label
  // shows it.
  gText = text;
  Refresh();
}

// Alignment plays no part in the wrapping, so gLines stays as it is.
void TLabel::SetAlign(int xalign, int yalign) {
  gXAlign = xalign;
  gYAlign = yalign;
}

void TLabel::SetBackground(int on) {
  gBackground = on;
  Refresh();
}

void TLabel::Refresh() {
  int width = static_cast<int>(gW);
  // A background takes 4 pixels off the wrapping width: 100 becomes 96. A width of 3 becomes 1,
  // not -1, so the result stays positive. A width of 0 or less goes to WrapText unchanged.
  if (width > 0 && gBackground) width = std::max(1, width - 4);
  gLines = gui::WrapText(gFont, gText, width);
}

// ---------------------------------------------------------------- button

TButton::TButton(const std::string& name, float x, float y, float w, float h, TGadget* parentGadget)
    : TGadget(name, x, y, w, h, parentGadget) {}

// The caption lives in gLabel, not in the button itself. Until a label is attached, a new text is
// dropped and GetText returns an empty string.
void TButton::SetText(const std::string& text) {
  if (gLabel) gLabel->SetText(text);
}

std::string TButton::GetText() const { return gLabel ? gLabel->gText : std::string(); }

void TButton::SetImage(const ImagePtr& image) { gImage = image; }

void TButton::SetImage(const std::string& path) { gImage = LoadImage(path); }

// The button keeps the colour through its base class and hands the same values to the label,
// because the caption belongs to the label. Both must be set to stay in step.
void TButton::SetTextColour(int r, int g, int b, int part, int unused) {
  TGadget::SetTextColour(r, g, b, part, unused);
  if (gLabel) gLabel->SetTextColour(r, g, b, part, unused);
}

void TButton::SetTextAlpha(float alpha, int part, int unused) {
  TGadget::SetTextAlpha(alpha, part, unused);
  if (gLabel) gLabel->SetTextAlpha(alpha, part, unused);
}

void TButton::SetFont(TGuiFont* font) {
  gFont = font;
  if (gLabel) gLabel->SetFont(font);
}

// The label covers the whole button, so it takes the same size; its alignment then places the
// caption inside.
void TButton::SetDimensions(float w, float h) {
  gW = w;
  gH = h;
  if (gLabel) gLabel->SetDimensions(w, h);
}

// A round button takes gW as its diameter and measures from a centre gW / 2 in from the left and
// top; gH is not used. With gW 20 at the origin, (10, 0) gives 0 + 100 <= 100 and hits, while the
// corner (0, 0) gives 200 and misses.
bool TButton::HitTest(int mx, int my) const {
  if (!gCircle) return TGadget::HitTest(mx, my);
  double r = gW / 2.0;
  double dx = mx - (AbsoluteX() + r), dy = my - (AbsoluteY() + r);
  return dx * dx + dy * dy <= r * r;
}

void TButton::MouseDown(int mx, int my) {
  pressed = true;
  // A button with its own handler raises no action event here; its handler runs on release.
  if (!gOnClick) TGuiEvent::Create(GadgetAction, this, 0, mx - AbsoluteX(), my - AbsoluteY());
}

// A release outside the button cancels the click but must still clear pressed, so that line stands
// before the test of inside.
void TButton::MouseUp(int mx, int my, bool inside) {
  pressed = false;
  if (!inside) return;
  // The handler takes the place of both the select event and the jump to gLink's screen. Nothing
  // in this method touches the button after the handler returns.
  if (gOnClick) {
    gOnClick();
    return;
  }
  TGuiEvent::Create(GadgetSelect, this, 0, mx - AbsoluteX(), my - AbsoluteY());
  if (gLink) SetScreen(gLink->name, 1);
}

// ---------------------------------------------------------------- text field

TTextField::TTextField(const std::string& name, const std::string& text, float x, float y, float w,
                       float h, TGadget* parentGadget, int search)
    : TGadget(name, x, y, w, h, parentGadget), gSearch(search) {
  SetText(text);
}

// caret and scroll count characters of the old text, so both are set anew: the caret behind the
// last character, the view back at the start. maxLength limits typing, not this call.
void TTextField::SetText(const std::string& text) {
  gText = text;
  caret = Len(gText);
  scroll = 0;
}

// Walks the boundaries from the first shown character until the text before one reaches the
// pointer, then picks the nearer of that boundary and the one before. Without a font a character
// counts as 7 pixels: local 10 stops at i = 2 (14 pixels), and as 10 - 7 is less than 14 - 10 the
// caret goes to 1.
void TTextField::MouseDown(int mx, int my) {
  (void)my;
  focused = true;
  // The caret goes to the character boundary nearest the pointer.
  int local = mx - AbsoluteX() - 5;
  int n = Len(gText);
  // If no boundary reaches the pointer, the click was behind the text and the caret goes to the
  // end.
  int best = n;
  for (int i = scroll; i <= n; ++i) {
    // Mid counts characters from 1 while scroll counts from 0, hence the + 1.
    int w = gFont ? gFont->TextWidth(Mid(gText, scroll + 1, i - scroll)) : (i - scroll) * 7;
    if (w >= local) {
      int prev = i > scroll ? (gFont ? gFont->TextWidth(Mid(gText, scroll + 1, i - 1 - scroll))
                                     : (i - 1 - scroll) * 7)
                            : w;
      // On a tie the right-hand boundary wins. At i == scroll there is no boundary to the left to
      // compare with, so a click before the text lands on the first shown character.
      best = (i > scroll && local - prev < w - local) ? i - 1 : i;
      break;
    }
  }
  caret = std::clamp(best, 0, n);
}

// Handles the editing keys first and then empties the character queue. The caret is a boundary
// from 0 to Len(gText), and each edit has to keep it there.
void TTextField::KeyInput() {
  if (!focused) return;
  int n = Len(gText);
  auto hit = [](int key) { return KeyHit(key) > 0; };
  if (hit(KEY_LEFT) && caret > 0) --caret;
  if (hit(KEY_RIGHT) && caret < n) ++caret;
  if (hit(KEY_HOME)) caret = 0;
  if (hit(KEY_END)) caret = n;
  // Delete leaves the caret alone and drops the character behind it. In "abcd" with the caret at
  // 1, Left gives "a" and Mid from position 3 gives "cd", so "acd" remains.
  if (hit(KEY_DELETE) && caret < n) gText = Left(gText, caret) + Mid(gText, caret + 2);
  for (int c = GetChar(); c != 0; c = GetChar()) {
    // The length is taken again on each round, since Delete or the previous character may have
    // changed it and the maxLength test below depends on it.
    n = Len(gText);
    // Backspace drops the character before the caret: "abcd" with the caret at 2 becomes "a" +
    // "cd", and the caret moves to 1.
    if (c == 8) {
      if (caret > 0) {
        gText = Left(gText, caret - 1) + Mid(gText, caret + 1);
        --caret;
      }
    } else if (c == 13 || c == 27 || c == 9) {
      // Enter and Escape end the editing; Tab is swallowed without changing the text or the focus
      // flag.
      if (c != 9) focused = false;
    } else if (c >= 32 && c != 127 && n < maxLength) {
      gText = Left(gText, caret) + Utf8FromCodePoint(static_cast<char32_t>(c)) + Mid(gText, caret + 1);
      // One code point moves the caret by one, however many bytes its UTF-8 form takes.
      ++caret;
    }
  }
  caret = std::clamp(caret, 0, Len(gText));
}

// ---------------------------------------------------------------- scroll bar

TScrollBar::TScrollBar(const std::string& name, float x, float y, int length, int align,
                       TGadget* parentGadget)
    : TGadget(name, x, y, align ? length : 15, align ? 15 : length, parentGadget),
      gAlign(align ? 1 : 0) {}

// A maximum of at least 1 keeps the divisions by gMax valid. The value is clamped again without an
// event, as a new limit is not a move by the user.
void TScrollBar::SetMax(int max) {
  gMax = std::max(1, max);
  SetValueQuiet(gValue);
}

void TScrollBar::SetRange(int range) {
  gRange = std::max(1, range);
  SetValueQuiet(gValue);
}

// The value is the start of the visible stretch, so it ends at gMax - gRange: with gMax 100 and
// gRange 30 it runs from 0 to 70. When the range covers everything, 0 is the one value left.
void TScrollBar::SetValueQuiet(int value) {
  gValue = std::clamp(value, 0, std::max(0, gMax - gRange));
}

void TScrollBar::SetValue(int value) {
  int old = gValue;
  SetValueQuiet(value);
  // The comparison comes after clamping, so pushing against either end raises no event and does
  // not call gOnChange.
  if (gValue != old) {
    TGuiEvent::Create(GadgetAction, this, gValue);
    if (gOnChange) gOnChange(gValue);
  }
}

// Gives the thumb's offset from the bar's start and its length. With a 130-pixel bar, gMax 200,
// gRange 50 and gValue 75, the track is 100, the thumb 100 * 50 / 200 = 25, the room 75, and start
// is 15 + 75 * 75 / 150 = 52.
void TScrollBar::ThumbSpan(int& start, int& length) const {
  int len = static_cast<int>(gAlign ? gW : gH);
  int track = std::max(0, len - 30);   // between the two 15-pixel arrows
  length = gMax > 0 ? static_cast<int>(static_cast<long long>(track) * std::min(gRange, gMax) / gMax) : track;
  // The thumb is kept at 12 pixels or more so that it can be grabbed, unless the track itself is
  // shorter; the inner min keeps the clamp's lower bound from passing its upper one.
  length = std::clamp(length, std::min(track, 12), track);
  int room = track - length;
  int span = std::max(1, gMax - gRange);
  start = 15 + (gMax > gRange ? static_cast<int>(static_cast<long long>(room) * gValue / span) : 0);
}

void TScrollBar::MouseDown(int mx, int my) {
  int along = gAlign ? mx - AbsoluteX() : my - AbsoluteY();
  int len = static_cast<int>(gAlign ? gW : gH);
  int start, length;
  ThumbSpan(start, length);
  // The arrows are tested before the thumb, then the track on either side of it moves the value by
  // gBigStep. What remains is the thumb itself.
  if (along < 15) {
    SetValue(gValue - gSmallStep);
  } else if (along >= len - 15) {
    SetValue(gValue + gSmallStep);
  } else if (along < start) {
    SetValue(gValue - gBigStep);
  } else if (along >= start + length) {
    SetValue(gValue + gBigStep);
  } else {
    // Remembers where on the thumb the pointer took hold, so the thumb does not jump under it. A
    // value of 0 or more also marks a drag in progress.
    dragOffset = along - start;
  }
}

void TScrollBar::MouseDrag(int mx, int my) {
  if (dragOffset < 0) return;
  int along = gAlign ? mx - AbsoluteX() : my - AbsoluteY();
  int len = static_cast<int>(gAlign ? gW : gH);
  int start, length;
  ThumbSpan(start, length);
  // When the thumb fills the track there is no room to move; 1 stands in to avoid dividing by
  // zero.
  int room = std::max(1, len - 30 - length);
  int pos = along - dragOffset - 15;
  // The reverse of ThumbSpan: thumb pixels times the value span, divided by the room. With a span
  // of 150 and a room of 75, pos 37 gives 74, so one pixel is worth two units. Positions beyond
  // the track are cut off by SetValue.
  SetValue(static_cast<int>(std::lround(static_cast<double>(pos) * std::max(0, gMax - gRange) / room)));
}

void TScrollBar::MouseUp(int, int, bool) { dragOffset = -1; }

bool TScrollBar::MouseWheel(int delta) {
  // A positive delta moves towards the start of the bar, one small step per notch.
  SetValue(gValue - delta * gSmallStep);
  return true;
}

// ---------------------------------------------------------------- slider

TSlider::TSlider(const std::string& name, float x, float y, int length, int align, TGadget* parentGadget)
    : TGadget(name, x, y, align ? length : 15, align ? 15 : length, parentGadget), gAlign(align ? 1 : 0) {}

void TSlider::SetRange(int min, int max) {
  gMin = min;
  // A maximum below the minimum is raised to it, which leaves a single possible value and keeps
  // the clamps in this class valid. No event is raised when the value gets pulled into the range.
  gMaxValue = std::max(min, max);
  gValue = std::clamp(gValue, gMin, gMaxValue);
}

// The absolute value of INT_MIN does not fit in an int, so it is replaced by INT_MAX.
void TSlider::SetIncrement(int inc) { gInc = inc == INT_MIN ? INT_MAX : std::abs(inc); }

// Raises an action event even when the value stays the same; the pointer and wheel handlers
// therefore compare first.
void TSlider::SetValue(int value) {
  gValue = std::clamp(value, gMin, gMaxValue);
  TGuiEvent::Create(GadgetAction, this, gValue);
}

// Ranges may reach both ends of the int range: the arithmetic runs in 64 bits or double.
int TSlider::ThumbPos() const {
  int len = static_cast<int>(gAlign ? gW : gH);
  // The thumb's position stays 7 pixels clear of either end. A vertical slider 114 pixels long has
  // a track of 100: with a range of 0 to 10 and value 3, off is 30 and the result is 7 + 70 = 77.
  int track = std::max(0, len - 14);
  const long long span = static_cast<long long>(gMaxValue) - gMin;
  const long long from = static_cast<long long>(gValue) - gMin;
  int off = span > 0 ? static_cast<int>(track * from / span) : 0;   // track < 2^31: no overflow
  // A vertical slider has its largest value at the top.
  return gAlign ? 7 + off : 7 + (track - off);
}

// The reverse of ThumbPos, with the track at least 1 because it divides here. On the 114-pixel
// vertical slider, a pointer at 77 gives 70, turned round to 30, and 30 * 10 / 100 = 3.
int TSlider::ValueAt(int mx, int my) const {
  int len = static_cast<int>(gAlign ? gW : gH);
  int track = std::max(1, len - 14);
  int along = (gAlign ? mx - AbsoluteX() : my - AbsoluteY()) - 7;
  along = std::clamp(along, 0, track);
  if (!gAlign) along = track - along;
  const double span = static_cast<double>(gMaxValue) - gMin;
  double v = std::round(gMin + static_cast<double>(along) * span / track);
  // Steps are counted from gMin, not from zero. With a range of 0 to 10 and gInc 4, 7 snaps to 8;
  // 10 snaps to 12 and the clamp below brings it back to 10, so the maximum can be reached even
  // when it lies off the steps.
  if (gInc > 1) v = gMin + std::round((v - gMin) / gInc) * gInc;
  return static_cast<int>(std::clamp(v, static_cast<double>(gMin), static_cast<double>(gMaxValue)));
}

void TSlider::MouseDown(int mx, int my) {
  dragging = true;
  int v = ValueAt(mx, my);
  // Without this test, pressing on the current value would raise an event with nothing changed.
  if (v != gValue) SetValue(v);
}

void TSlider::MouseDrag(int mx, int my) {
  if (!dragging) return;
  int v = ValueAt(mx, my);
  if (v != gValue) SetValue(v);
}

void TSlider::MouseUp(int, int, bool) { dragging = false; }

bool TSlider::MouseWheel(int delta) {
  // Steps from the current value in double, so a large delta times a large increment cannot
  // overflow before the clamp. An increment of 0 counts as 1.
  const double step = std::max(1, gInc);
  int v = static_cast<int>(std::clamp(static_cast<double>(gValue) + delta * step,
                                      static_cast<double>(gMin), static_cast<double>(gMaxValue)));
  if (v != gValue) SetValue(v);
  return true;
}

// ---------------------------------------------------------------- check box

TCheckBox::TCheckBox(const std::string& name, float x, float y, TGadget* parentGadget)
    : TGadget(name, x, y, 15, 15, parentGadget), anchorX(x) {}

void TCheckBox::SetText(const std::string& text) {
  gText = text;
  Refresh();
}

void TCheckBox::SetAlign(int align) {
  // Values other than 0 and 1 leave the old side in place.
  if (align == 0 || align == 1) gAlignBox = align;
  Refresh();
}

void TCheckBox::SetFont(TGuiFont* font) {
  gFont = font;
  Refresh();
}

// Works out the clickable area from the box picture, a gap of 5 pixels and the text. gX comes from
// anchorX each time, so a gX written from outside lasts until the next call. Box 15 and text 40
// give gW 60; with the anchor at 200 and the box on the right, gX is 140.
void TCheckBox::Refresh() {
  int box = GuiSkinImages.checkbox ? ImageWidth(GuiSkinImages.checkbox) : 15;
  int text = gFont ? gFont->TextWidth(gText) : 0;
  gW = static_cast<float>(box + 5 + text);
  gH = GuiSkinImages.checkbox ? static_cast<float>(ImageHeight(GuiSkinImages.checkbox)) : 15.0f;
  // With the box on the right its right edge stays at the anchor.
  gX = gAlignBox == 1 ? anchorX - gW : anchorX;
}

void TCheckBox::MouseDown(int, int) { pressed = true; }

void TCheckBox::MouseUp(int mx, int my, bool inside) {
  pressed = false;
  if (!inside) return;
  gChecked = gChecked ? 0 : 1;
  // The state is flipped before this, so the event carries the new one.
  TGuiEvent::Create(GadgetSelect, this, gChecked, mx - AbsoluteX(), my - AbsoluteY());
}

// ---------------------------------------------------------------- progress bar

void TProgressBar::SetValue(int value) {
  // The value is a percentage. An event goes out on each call, changed or not.
  gValue = std::clamp(value, 0, 100);
  TGuiEvent::Create(GadgetAction, this, gValue);
}

void TProgressBar::SetColour(int r, int g, int b, int part, int unused) {
  // Part 1 is the filled stretch, which keeps its own colour in gFill; the other parts go to the
  // base class.
  if (part == 1) {
    gFill[0] = std::clamp(r, 0, 255);
    gFill[1] = std::clamp(g, 0, 255);
    gFill[2] = std::clamp(b, 0, 255);
    return;
  }
  TGadget::SetColour(r, g, b, part, unused);
}

// ---------------------------------------------------------------- canvas

void TCanvas::MouseDown(int mx, int my) {
  if (!gEvents) return;
  pressed = true;
  TGuiEvent::Create(GadgetAction, this, 0, mx - AbsoluteX(), my - AbsoluteY());
}

void TCanvas::MouseUp(int mx, int my, bool inside) {
  // A release counts when the press began on this canvas, so dragging in from elsewhere selects
  // nothing.
  if (!gEvents || !pressed) return;
  pressed = false;
  if (inside) TGuiEvent::Create(GadgetSelect, this, 0, mx - AbsoluteX(), my - AbsoluteY());
}

// ---------------------------------------------------------------- image

TImageGadget::TImageGadget(const std::string& name, float x, float y, float w, float h,
                           TGadget* parentGadget, int fit)
    : TGadget(name, x, y, w, h, parentGadget), gFit(fit),
      boxX(static_cast<int>(x)), boxY(static_cast<int>(y)), boxW(static_cast<int>(w)),
      boxH(static_cast<int>(h)) {}

void TImageGadget::SetImage(const ImagePtr& image) {
  // The gadget's rectangle depends on the picture's size and has to follow it.
  gImage = image;
  Refresh();
}

void TImageGadget::SetAlign(int xalign, int yalign) {
  gXAlign = xalign;
  gYAlign = yalign;
  Refresh();
}

// Places the gadget afresh inside the box remembered at construction. Starting from the box, not
// from the current gX and gW, means repeated calls or pictures of other sizes do not shift it step
// by step.
void TImageGadget::Refresh() {
  // A fitted picture, or none at all, takes the whole box.
  if (gFit || !gImage) {
    gX = static_cast<float>(boxX);
    gY = static_cast<float>(boxY);
    gW = static_cast<float>(boxW);
    gH = static_cast<float>(boxH);
    return;
  }
  int iw = ImageWidth(gImage), ih = ImageHeight(gImage);
  gW = static_cast<float>(iw);
  gH = static_cast<float>(ih);
  // With boxX 10, boxW 100 and a picture 40 wide, centring gives 60 - 20 = 40 and the right edge
  // gives 70. A picture wider than the box sticks out equally on both sides when centred.
  if (gXAlign == 1) gX = static_cast<float>(boxX + boxW / 2) - iw / 2.0f;
  else if (gXAlign == 2) gX = static_cast<float>(boxX + boxW - iw);
  else gX = static_cast<float>(boxX);
  if (gYAlign == 1) gY = static_cast<float>(boxY + boxH / 2) - ih / 2.0f;
  else if (gYAlign == 2) gY = static_cast<float>(boxY + boxH - ih);
  else gY = static_cast<float>(boxY);
}

// ---------------------------------------------------------------- group

TGroup::TGroup(const std::string& name, float x, float y, float w, float h, TGadget* parentGadget,
               int xalign, int yalign)
    : TGadget(name, x, y, w, h, parentGadget), gXAlign(xalign), gYAlign(yalign) {}

// Lays the children out in their order in gChildren, treating the two axes apart: centred on an
// axis, running from its far edge backwards, or from its start onwards. Centring one axis gives a
// plain row or column; with neither centred, both coordinates advance from child to child.
void TGroup::Refresh() {
  constexpr float gap = 5;
  float px = 0, py = 0;
  bool first = true;
  for (TGadget* c : gChildren) {
    // A hidden child takes no space and does not use up the place of the first one.
    if (c->gHidden) continue;
    if (gXAlign == 1) c->gX = (gW - c->gW) / 2;
    else if (gXAlign == 2) c->gX = first ? gW - c->gW : px - gap - c->gW;
    else c->gX = first ? 0 : px + gap;
    if (gYAlign == 1) c->gY = (gH - c->gH) / 2;
    else if (gYAlign == 2) c->gY = first ? gH - c->gH : py - gap - c->gH;
    else c->gY = first ? 0 : py + gap;
    // Keeps the edge the next child is measured from: the near side when running backwards, the
    // far side otherwise.
    px = gXAlign == 2 ? c->gX : c->gX + c->gW;
    py = gYAlign == 2 ? c->gY : c->gY + c->gH;
    first = false;
  }
}

// ---------------------------------------------------------------- table

void TTableColumn::SetColour(int r, int g, int b, int part) {
  // The part is an index into arrays of three, so anything else is ignored.
  if (part < 0 || part > 2) return;
  colour[part][0] = std::clamp(r, 0, 255);
  colour[part][1] = std::clamp(g, 0, 255);
  colour[part][2] = std::clamp(b, 0, 255);
  // The flag tells a colour that was set from the numbers the array started with.
  hasColour[part] = true;
}

void TTableColumn::SetTextColour(int r, int g, int b, int part) {
  if (part < 0 || part > 2) return;
  textColour[part][0] = std::clamp(r, 0, 255);
  textColour[part][1] = std::clamp(g, 0, 255);
  textColour[part][2] = std::clamp(b, 0, 255);
  hasTextColour[part] = true;
}

void TTableColumn::SetAlpha(float a, int part) {
  if (part < 0 || part > 2) return;
  // Stored as given, without clamping, unlike the colours.
  alpha[part] = a;
  hasAlpha[part] = true;
}

void TTableColumn::SetTextAlpha(float a, int part) {
  if (part < 0 || part > 2) return;
  textAlpha[part] = a;
  hasTextAlpha[part] = true;
}

TTable::TTable(const std::string& name, float x, float y, float h, int itemHeight, TGadget* parentGadget)
    : TGadget(name, x, y, 0, h, parentGadget), gItemHeight(itemHeight > 0 ? itemHeight : 20) {
  // The width starts at 0 and is the sum of the column widths once AddColumn runs.
  ClearRowColours();
}

TTable::~TTable() {
  // The table owns its columns; pointers handed out by AddColumn end with it.
  for (TTableColumn* c : gColumns) delete c;
}

void TTable::ClearRowColours() {
  for (int i = 0; i < kTableRowColours; ++i)
    for (int k = 0; k < 3; ++k) gRowColour[i][k] = gRowTextColour[i][k] = -1;
}

TTableColumn* TTable::AddColumn(int width, const std::string& heading, const ImagePtr& image,
                                int imageWidth, int centre) {
  auto* c = new TTableColumn;
  c->width = std::max(0, width);
  c->heading = heading;
  c->image = image;
  c->imageWidth = std::max(0, imageWidth);
  c->centre = centre;
  gColumns.push_back(c);
  // Rows added before the column get an empty cell for it, so cells and images stay as long as the
  // column list.
  for (TTableRow& r : rows) {
    r.cells.resize(gColumns.size());
    r.images.resize(gColumns.size());
  }
  gW = static_cast<float>(TotalWidth());
  // The scroll bar stands at the table's right edge, which has just moved.
  SyncScroll();
  return c;
}

int TTable::TotalWidth() const {
  int w = 0;
  for (const TTableColumn* c : gColumns) w += c->width;
  return w;
}

int TTable::AddItem(const std::string& text, int data, void* extra, const ImagePtr& image) {
  TTableRow r;
  // At least one cell even without columns, so writing cell 0 below is valid.
  r.cells.resize(std::max<size_t>(1, gColumns.size()));
  r.images.resize(r.cells.size());
  r.cells[0] = text;
  r.images[0] = image;
  r.data = data;
  r.extra = extra;
  rows.push_back(std::move(r));
  SyncScroll();
  return static_cast<int>(rows.size()) - 1;
}

void TTable::SetItemText(int row, int column, const std::string& text) {
  if (row < 0 || row >= CountItems() || column < 0) return;
  TTableRow& r = rows[row];
  if (column >= static_cast<int>(r.cells.size())) {
    // A column beyond the row's cells makes the row longer. Both vectors grow together, since they
    // share their index.
    r.cells.resize(column + 1);
    r.images.resize(column + 1);
  }
  r.cells[column] = text;
}

std::string TTable::GetText(int row, int column) const {
  if (row < 0 || row >= CountItems() || column < 0) return {};
  const TTableRow& r = rows[row];
  return column < static_cast<int>(r.cells.size()) ? r.cells[column] : std::string();
}

int TTable::GetData(int row) const {
  // A row out of range gives 0, the same as a row whose data is 0; callers who must tell them
  // apart check the index first.
  return (row >= 0 && row < CountItems()) ? rows[row].data : 0;
}

void TTable::ClearItems() {
  rows.clear();
  gSelected = -1;
  gTop = 0;
  SyncScroll();
}

// Passing -1 clears the selection without an event, and other rows out of range are ignored. A
// valid row is scrolled into view before the event goes out, even when it was selected already.
void TTable::SelectItem(int row) {
  if (row == -1) {
    gSelected = -1;
    return;
  }
  if (row < 0 || row >= CountItems()) return;
  gSelected = row;
  EnsureVisible(row);
  TGuiEvent::Create(GadgetSelect, this, row);
}

void TTable::SetRowColour(int row, int r, int g, int b) {
  // Here row is one of the kTableRowColours colour slots, not an index into rows.
  if (row < 0 || row >= kTableRowColours) return;
  gRowColour[row][0] = r;
  gRowColour[row][1] = g;
  gRowColour[row][2] = b;
}

void TTable::SetRowTextColour(int row, int r, int g, int b) {
  if (row < 0 || row >= kTableRowColours) return;
  gRowTextColour[row][0] = r;
  gRowTextColour[row][1] = g;
  gRowTextColour[row][2] = b;
}

void TTable::SetPartColour(int part, int r, int g, int b) {
  if (part < 0 || part > 2) return;
  partColour[part][0] = std::clamp(r, 0, 255);
  partColour[part][1] = std::clamp(g, 0, 255);
  partColour[part][2] = std::clamp(b, 0, 255);
}

void TTable::SetPartTextColour(int part, int r, int g, int b) {
  if (part < 0 || part > 2) return;
  partTextColour[part][0] = std::clamp(r, 0, 255);
  partTextColour[part][1] = std::clamp(g, 0, 255);
  partTextColour[part][2] = std::clamp(b, 0, 255);
}

void TTable::SetPartAlpha(int part, float a) {
  if (part >= 0 && part <= 2) partAlpha[part] = a;
}

void TTable::SetPartTextAlpha(int part, float a) {
  if (part >= 0 && part <= 2) partTextAlpha[part] = a;
}

void TTable::ShowHeader(int on) {
  gHeader = on ? 1 : 0;
  SyncScroll();
}

// Counts whole rows only. With gH 110, a header and rows of 20 it is 90 / 20 = 4, and the 10
// pixels left over belong to no row.
int TTable::VisibleRows() const {
  int area = static_cast<int>(gH) - (gHeader ? gItemHeight : 0);
  return std::max(0, area / std::max(1, gItemHeight));
}

void TTable::ScrollTo(int top) {
  gTop = std::clamp(top, 0, std::max(0, CountItems() - VisibleRows()));
  // The bar counts gItemHeight + 2 per row: row 3 at height 20 is 66. The quiet call keeps
  // gOnChange from answering a move that started here.
  if (gScroll) gScroll->SetValueQuiet(gTop * (gItemHeight + 2));
}

// Moves as little as needed. With gTop 0 and four visible rows, row 6 scrolls to 3 and becomes the
// last one shown; a row already in view moves nothing.
void TTable::EnsureVisible(int row) {
  if (row < gTop) ScrollTo(row);
  else if (row >= gTop + VisibleRows()) ScrollTo(row - VisibleRows() + 1);
}

// Brings the bar into line with the table's place, size and row count, so it has to follow any
// change to these. Ten rows of height 20 with four visible give a maximum of 220 and a range of
// 88; the bar then ends at 132, which is row 6, the highest gTop.
void TTable::SyncScroll() {
  gTop = std::clamp(gTop, 0, std::max(0, CountItems() - VisibleRows()));
  if (!gScroll) return;
  int step = gItemHeight + 2;
  gScroll->gX = gX + gW;
  gScroll->gY = gY;
  gScroll->gH = gH;
  // Maximum and range go in before the value, because the value is clamped against them and old
  // limits could cut it short.
  gScroll->SetMax(CountItems() * step);
  gScroll->SetRange(VisibleRows() * step);
  gScroll->SetValueQuiet(gTop * step);
  // The bar only shows while there is something to scroll; the table's own hidden flag wins.
  gScroll->gHidden = (CountItems() <= VisibleRows() || gHidden) ? 1 : 0;
}

void TTable::Refresh() { SyncScroll(); }

void TTable::SetDimensions(float w, float h) {
  gW = w;
  gH = h;
  SyncScroll();
}

void TTable::PositionGadget(float x, float y) {
  gX = x;
  gY = y;
  SyncScroll();
}

int TTable::RowAt(int my) const {
  int local = my - AbsoluteY() - (gHeader ? gItemHeight : 0);
  // Tested before dividing: -5 / 20 is 0 in C++, so a point just above the rows would otherwise
  // count as the top row.
  if (local < 0) return -1;
  int row = gTop + local / std::max(1, gItemHeight);
  // The strip below the last whole row selects nothing.
  if (local / std::max(1, gItemHeight) >= VisibleRows()) return -1;
  return row < CountItems() ? row : -1;
}

void TTable::MouseDown(int, int my) { pressedRow = RowAt(my); }

void TTable::MouseUp(int, int my, bool inside) {
  int row = RowAt(my);
  // A click means press and release on the same row; sliding off to another row cancels it.
  if (inside && row >= 0 && row == pressedRow) {
    // A handler replaces SelectItem, so neither the event nor the scrolling happens unless the
    // handler sees to it. It runs before pressedRow is reset and must not delete this table.
    if (gOnSelect) {
      gSelected = row;
      gOnSelect(row);
    } else {
      SelectItem(row);
    }
  }
  pressedRow = -1;
}

bool TTable::MouseWheel(int delta) {
  // Returning false tells the caller that the wheel found nothing to move here.
  if (CountItems() <= VisibleRows()) return false;
  ScrollTo(gTop - delta);
  return true;
}

// ---------------------------------------------------------------- drop-down list

TComboMenu::TComboMenu(const std::string& name, TComboBox* owner, int w, int maxH, int itemH)
    : TGadget(name, 0, 0, static_cast<float>(w), 0, nullptr), box(owner), maxHeight(maxH),
      itemHeight(itemH) {}

TComboBox::TComboBox(const std::string& name, const std::string& text, float x, float y, float w,
                     float h, TGadget* parentGadget, int menuW, int menuH, int itemHeight)
    : TGadget(name, x, y, w, h, parentGadget), gText(text) {
  int mw = menuW > 0 ? menuW : static_cast<int>(w);
  int mh = menuH > 0 ? menuH : 200;
  int ih = itemHeight > 0 ? itemHeight : 20;
  // The menu has no parent: Open gives it screen coordinates, and GuiExtras holds it beside the
  // ordinary gadgets.
  gMenu = AdoptGadget(std::make_unique<TComboMenu>(name + ":Menu", this, mw, mh, ih));
  gMenu->gHidden = 1;
  gMenu->table = AdoptGadget(std::make_unique<TTable>(name + ":Menu:Table", 3, 3, 0, ih, gMenu));
  // The table sits 3 pixels in from each side, hence the 6.
  gMenu->table->AddColumn(mw - 6, "", nullptr, 0, 0);
  gMenu->table->gHeader = 0;
  // The chosen item stands out as a light bar; the row under the pointer is lit.
  gMenu->table->SetPartColour(1, 250, 250, 250);
  gMenu->table->SetPartTextColour(1, 16, 32, 58);
  gMenu->table->gHoverHighlight = 1;
  gMenu->table->gScroll = AdoptGadget(std::make_unique<TScrollBar>(name + ":Menu:Scroll", 0, 0, 0, 0, gMenu));
  // One row and five rows in the bar's units of row height + 2, which gives 22 and 110 for rows of
  // 20.
  gMenu->table->gScroll->SetSteps(ih + 2, (ih + 2) * 5);
  TTable* table = gMenu->table;
  // Writes gTop directly instead of calling ScrollTo, which would snap the bar back to a whole row
  // during a drag. With rows of 20, a value of 50 gives row 2.
  gMenu->table->gScroll->gOnChange = [table](int v) {
    table->gTop = v / (table->gItemHeight + 2);
  };
  // Open adds one row per item in order, so a row number is also an item index. The select event
  // goes out before the close event.
  gMenu->table->gOnSelect = [this](int row) {
    SelectItem(row);
    Close();
  };
  GuiExtras.push_back(gMenu);
}

// An open list does not show the new item until Open copies the items again.
int TComboBox::AddItem(const std::string& text, int data, void* extra, const ImagePtr& icon) {
  items.push_back(TComboItem{text, data, extra, icon});
  return static_cast<int>(items.size()) - 1;
}

void TComboBox::ClearItems() {
  items.clear();
  // The selection has to go with the items, because SelectedData uses it as an index.
  gSelected = -1;
  if (IsOpen()) Close();
}

void TComboBox::SelectItem(int index) {
  if (index < 0 || index >= CountItems()) return;
  gSelected = index;
  // The event carries the item's data, not its index.
  TGuiEvent::Create(GadgetSelect, this, items[index].data);
}

int TComboBox::SelectedData() const { return gSelected >= 0 ? items[gSelected].data : 0; }

std::string TComboBox::GetText(int index) const {
  return (index >= 0 && index < CountItems()) ? items[index].text : std::string();
}

void TComboBox::SetIconWidth(int w) {
  if (w >= 0) gIconWidth = std::min(w, kMaxIconWidth);
}

// The menu's hidden flag is the sole record of the open state, so there is no second flag to keep
// in step.
bool TComboBox::IsOpen() const { return gMenu && !gMenu->gHidden; }

// Copies the items into the table, fits the menu to them and places it on the screen. The sizes
// must be final before SyncScroll and EnsureVisible, since both count the visible rows from the
// height.
void TComboBox::Open() {
  if (!gMenu || IsOpen()) return;
  TTable* t = gMenu->table;
  t->rows.clear();
  // Set directly, since SelectItem would announce a choice nobody made.
  t->gSelected = gSelected;
  t->gTop = 0;
  for (const TComboItem& it : items) t->AddItem(it.text, it.data, it.extra, it.icon);
  int ih = gMenu->itemHeight;
  // An empty list still opens one row high. Thirty rows of 20 want 606; with a limit of 200 the
  // menu gets 200, the table 194, and nine whole rows show.
  int wanted = std::max(1, CountItems()) * ih + 6;
  int h = std::min(wanted, std::max(ih + 6, gMenu->maxHeight));
  gMenu->gH = static_cast<float>(h);
  bool scroll = wanted > h;
  t->gX = 3;
  t->gY = 3;
  t->gH = static_cast<float>(h - 6);
  // The column gives up 15 pixels when the bar is needed, so the bar at the table's right edge
  // stays inside the menu.
  t->gColumns[0]->width = static_cast<int>(gMenu->gW) - 6 - (scroll ? 15 : 0);
  t->gW = static_cast<float>(t->TotalWidth());
  t->SyncScroll();
  if (gSelected >= 0) t->EnsureVisible(gSelected);
  // Below the box, or above it when the window has no room below.
  // The launcher's window is smaller than the kit's layout space, so the open window wins.
  int limitW = GraphicsOpen() ? std::min(gui::screenW, GraphicsWidth()) : gui::screenW;
  int limitH = GraphicsOpen() ? std::min(gui::screenH, GraphicsHeight()) : gui::screenH;
  int ax = AbsoluteX(), ay = AbsoluteY();
  float y = static_cast<float>(ay) + gH;
  // Goes above only if the whole menu fits there; with too little room on both sides it stays
  // below.
  if (y + h > limitH && ay - h >= 0) y = static_cast<float>(ay - h);
  // Shifts the menu left until its right edge is inside the window, but not past 0.
  float x = static_cast<float>(std::min(ax, std::max(0, limitW - static_cast<int>(gMenu->gW))));
  gMenu->gX = x;
  gMenu->gY = y;
  gMenu->gHidden = 0;
  TGuiEvent::Create(GadgetOpen, this);
}

void TComboBox::Close() {
  // Closing a closed list raises no event.
  if (!IsOpen()) return;
  gMenu->gHidden = 1;
  TGuiEvent::Create(GadgetClose, this);
}

void TComboBox::MouseDown(int, int) {
  if (IsOpen()) Close();
  else Open();
}

// ---------------------------------------------------------------- date field

TDate::TDate(const std::string& name, float x, float y, float w, float h, TGadget* parentGadget)
    : TGadget(name, x, y, w, h, parentGadget) {
  date.SetDate(1, 1, 2000);
  gPanel = AdoptGadget(std::make_unique<TPanel>(name + ":Panel", 0, 0, 7 * 24 + 10, 8 * 22 + 12, nullptr));
  gPanel->gHidden = 1;
  GuiExtras.push_back(gPanel);
  auto* prev = CreateButton(name + ":Prev", "<", 5, 5, 22, 20, gPanel);
  auto* next = CreateButton(name + ":Next", ">", gPanel->gW - 27, 5, 22, 20, gPanel);
  gMonthLabel = CreateLabel(name + ":Month", "", 30, 5, gPanel->gW - 60, 20, gPanel);
  gMonthLabel->SetAlign(1, 1);
  prev->gOnClick = [this] {
    if (--shownMonth < 1) {
      shownMonth = 12;
      --shownYear;
    }
    // Stepping back from January of the first year stays on that January.
    if (shownYear < startYear) {
      shownYear = startYear;
      shownMonth = 1;
    }
    BuildCalendar();
  };
  next->gOnClick = [this] {
    if (++shownMonth > 12) {
      shownMonth = 1;
      ++shownYear;
    }
    // Stepping on from December of the last year stays on that December.
    if (shownYear > endYear) {
      shownYear = endYear;
      shownMonth = 12;
    }
    BuildCalendar();
  };
  // Six weeks of seven days are enough: a month of 31 days starting in the last column fills 6 +
  // 31 = 37 cells.
  for (int i = 0; i < 42; ++i) {
    auto* b = CreateButton(name + ":Day" + std::to_string(i), "", 5 + (i % 7) * 24,
                           30 + (i / 7) * 22, 22, 20, gPanel);
    // Works out the day from the cell number and the month shown at the time of the click, so the
    // buttons need no new handlers when the month changes. The formula has to match the one in
    // BuildCalendar.
    b->gOnClick = [this, i] {
      GuiDate first;
      first.SetDate(1, shownMonth, shownYear);
      GuiDate d;
      // Cell 0 is the start of the week that holds the 1st. If GetWeekday gives 3, cells 0 to 2
      // belong to the month before and cell 3 is the 1st.
      d.julian = first.julian - first.GetWeekday() + i;
      int dd, mm, yy;
      d.GetDate(dd, mm, yy);
      if (mm != shownMonth) return;
      date = d;
      // The close event comes before the select event here, the other way round from the drop-down
      // list.
      CloseCalendar();
      TGuiEvent::Create(GadgetSelect, this, date.julian);
    };
  }
}

// An end before the start is raised to the start. The chosen date is left alone, and OpenCalendar
// brings the shown year into range.
void TDate::SetYears(int start, int end) {
  startYear = start;
  endYear = std::max(start, end);
}

void TDate::SetDate(int day, int month, int year) { date.SetDate(day, month, year); }

// Fills heading and day cells for shownMonth, which must be 1 to 12 because it indexes both name
// tables.
void TDate::BuildCalendar() {
  static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static const char* keys[] = {"tla_January", "tla_February", "tla_March",     "tla_April",
                               "tla_May",     "tla_June",     "tla_July",      "tla_August",
                               "tla_September", "tla_October", "tla_November", "tla_December"};
  // The month's short name in the current language, when the language file has it.
  std::string month = GuiText(keys[shownMonth - 1]);
  // An empty text, one starting with '@' or the key itself counts as no translation, and the
  // English name is used.
  if (month.empty() || month[0] == '@' || month == keys[shownMonth - 1]) month = months[shownMonth - 1];
  gMonthLabel->SetText(month + " " + std::to_string(shownYear));
  GuiDate first;
  first.SetDate(1, shownMonth, shownYear);
  int k = 0;
  for (TGadget* c : gPanel->gChildren) {
    auto* b = dynamic_cast<TButton*>(c);
    // Passes over the month label and the two arrow buttons. k counts the day buttons in child
    // order, which has to be their order of creation for the cells to match the handlers' i.
    if (!b || b->gName.find(":Day") == std::string::npos) continue;
    GuiDate d;
    d.julian = first.julian - first.GetWeekday() + k++;
    int dd, mm, yy;
    d.GetDate(dd, mm, yy);
    b->SetText(mm == shownMonth ? std::to_string(dd) : "");
    b->gHidden = mm == shownMonth ? 0 : 1;
  }
}

void TDate::OpenCalendar() {
  int d, m, y;
  date.GetDate(d, m, y);
  shownMonth = m;
  // Limits the shown year but keeps the month: a date in May 1990 with years from 2000 opens at
  // May 2000. The date itself does not change until a day is clicked.
  shownYear = std::clamp(y, startYear, std::max(startYear, endYear));
  BuildCalendar();
  gPanel->gX = static_cast<float>(AbsoluteX());
  gPanel->gY = static_cast<float>(AbsoluteY()) + gH;
  // Opens above the field when the panel would run past the bottom and fits above.
  if (gPanel->gY + gPanel->gH > gui::screenH && AbsoluteY() - gPanel->gH >= 0)
    gPanel->gY = AbsoluteY() - gPanel->gH;
  gPanel->gHidden = 0;
  TGuiEvent::Create(GadgetOpen, this);
}

void TDate::CloseCalendar() {
  if (gPanel->gHidden) return;
  gPanel->gHidden = 1;
  TGuiEvent::Create(GadgetClose, this);
}

void TDate::MouseDown(int, int) {
  if (gPanel->gHidden) OpenCalendar();
  else CloseCalendar();
}

// ---------------------------------------------------------------- search box

TSearchBox::TSearchBox(const std::string& name, float x, float y, float w, float h,
                       TGadget* parentGadget, int panelW, int panelH, int itemHeight, int nullData)
    : TGadget(name, x, y, w, h, parentGadget), gNullData(nullData), gData(nullData) {
  int pw = panelW > 0 ? panelW : static_cast<int>(w);
  int ph = panelH > 0 ? panelH : 200;
  int ih = itemHeight > 0 ? itemHeight : 20;
  pw = std::max(pw, 60);
  // Leaves room for two results: with rows of 20 the panel is at least 80 high and the table gets
  // 80 - 20 - 15 = 45.
  ph = std::max(ph, 3 * ih + 20);
  gPanel = AdoptGadget(std::make_unique<TPanel>(name + ":Panel", 0, 0, pw, ph, nullptr));
  gPanel->gHidden = 1;
  GuiExtras.push_back(gPanel);
  gNull = CreateButton(name + ":Null", "None", 5, 5, 50, ih, gPanel);
  gNull->gOnClick = [this] {
    // An index of -1 means no choice and makes Choose fall back to gNullData.
    Choose(-1);
    ClosePanel();
  };
  gSearch = AdoptGadget(std::make_unique<TTextField>(name + ":Search", "", 60, 5, pw - 65, ih, gPanel, 1));
  gResults = AdoptGadget(std::make_unique<TTable>(name + ":Results", 5, ih + 10, ph - ih - 15, ih, gPanel));
  // The 25 are a margin of 5 on both sides and 15 for the scroll bar.
  gResults->AddColumn(pw - 25, "", nullptr, 0, 0);
  gResults->gHeader = 0;
  gResults->SetPartColour(1, 250, 250, 250);
  gResults->SetPartTextColour(1, 16, 32, 58);
  gResults->gHoverHighlight = 1;
  gResults->gScroll = AdoptGadget(std::make_unique<TScrollBar>(name + ":Results:Scroll", 0, 0, 0, 0, gPanel));
  TTable* table = gResults;
  gResults->gScroll->gOnChange = [table](int v) { table->gTop = v / (table->gItemHeight + 2); };
  // With a filter on, the row number is not the item's index. Filter stores that index as the
  // row's data, and this reads it back.
  gResults->gOnSelect = [this](int row) {
    Choose(gResults->GetData(row));
    ClosePanel();
  };
}

int TSearchBox::AddItem(const std::string& text, int data, void* extra, const ImagePtr& icon) {
  items.push_back(TComboItem{text, data, extra, icon});
  lastFilter.assign(1, '\x01');   // filter again when next shown
  return static_cast<int>(items.size()) - 1;
}

void TSearchBox::SetIconWidth(int w) {
  if (w >= 0) gIconWidth = std::min(w, kMaxIconWidth);
}

void TSearchBox::Choose(int index) {
  gChosen = (index >= 0 && index < static_cast<int>(items.size())) ? index : -1;
  // gData follows gChosen, so a box without a choice reports gNullData.
  gData = gChosen >= 0 ? items[gChosen].data : gNullData;
  TGuiEvent::Create(GadgetSelect, this, gData);
}

void TSearchBox::Filter() {
  // An unchanged search text leaves the results alone, with their scroll position and selection.
  if (gSearch->gText == lastFilter) return;
  lastFilter = gSearch->gText;
  std::string needle = Lower(lastFilter);
  gResults->rows.clear();
  gResults->gSelected = -1;
  gResults->gTop = 0;
  // Both sides are lowered, so case does not matter, and an empty search lists everything. With
  // "Red", "Green" and "Blue", searching "bl" gives one row whose data is 2, the index in items,
  // not the item's own data.
  for (size_t i = 0; i < items.size(); ++i)
    if (needle.empty() || Contains(Lower(items[i].text), needle))
      gResults->AddItem(items[i].text, static_cast<int>(i), items[i].extra, items[i].icon);
}

void TSearchBox::OpenPanel() {
  // A value the search text is not expected to equal makes Filter rebuild the list, even when the
  // text is the same as last time.
  lastFilter.assign(1, '\x01');
  Filter();
  gPanel->gX = static_cast<float>(AbsoluteX());
  gPanel->gY = static_cast<float>(AbsoluteY()) + gH;
  if (gPanel->gY + gPanel->gH > gui::screenH && AbsoluteY() - gPanel->gH >= 0)
    gPanel->gY = AbsoluteY() - gPanel->gH;
  gPanel->gHidden = 0;
  gSearch->focused = true;
  // The field's own flag lets it take keys, and the kit's focus has to name the same gadget;
  // ClosePanel undoes both.
  gui::SetFocus(gSearch);
  TGuiEvent::Create(GadgetOpen, this);
}

void TSearchBox::ClosePanel() {
  if (gPanel->gHidden) return;
  gPanel->gHidden = 1;
  // Gives up the focus only if the search field still has it, so another gadget that took it
  // meanwhile keeps it.
  if (GuiFocus() == gSearch) gui::SetFocus(nullptr);
  gSearch->focused = false;
  TGuiEvent::Create(GadgetClose, this);
}

void TSearchBox::MouseDown(int, int) {
  if (gPanel->gHidden) OpenPanel();
  else ClosePanel();
}
