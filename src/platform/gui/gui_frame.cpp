// One GUI frame: pointer and keyboard input turned into gadget actions and events, then the
// current screen, the pop-ups, the drop-down layer and the pointer drawn, each gadget clipped
// to its parent.
#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_internal.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {
// Took the last press and gets the drags and the release, even when the pointer has left it. None
// of these pointers owns its gadget.
TGadget* pressedGadget = nullptr;
TGadget* focusGadget = nullptr;
TGadget* hoverGadget = nullptr;
bool wasDown = false;
int lastZ = 0;
// False until a wheel position has been read, so the first reading after a reset is not taken for
// a movement.
bool zKnown = false;

struct Rect {
  int x, y, w, h;
};

// Rectangles that do not overlap give a size of 0, not a negative one: x 0 to 10 against 20 to 30
// gives a width of 0.
Rect Intersect(const Rect& a, const Rect& b) {
  int x1 = std::max(a.x, b.x), y1 = std::max(a.y, b.y);
  int x2 = std::min(a.x + a.w, b.x + b.w), y2 = std::min(a.y + a.h, b.y + b.h);
  return Rect{x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
}

bool Inside(const Rect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

Rect GadgetRect(const TGadget* g) {
  return Rect{g->AbsoluteX(), g->AbsoluteY(), static_cast<int>(g->gW), static_cast<int>(g->gH)};
}

// The area left to the children: the gadget's rectangle less its inset on each side, cut by the
// clip handed down. A 100 by 40 gadget with an inset of 2 leaves 96 by 36. Hit testing and drawing
// share it, so both agree on where a child is cut off.
Rect ChildClip(const TGadget* g, const Rect& clip) {
  Rect r = GadgetRect(g);
  int in = g->ClipInset();
  r = Rect{r.x + in, r.y + in, std::max(0, r.w - 2 * in), std::max(0, r.h - 2 * in)};
  return Intersect(r, clip);
}

// The deepest gadget that reacts to the pointer at mx,my inside g (top-most child first).
TGadget* FindTarget(TGadget* g, int mx, int my, const Rect& clip) {
  if (g->gHidden) return nullptr;
  // own limits g itself and inner its children, so a pointer on the inset border can reach g but
  // no child. Null tells the caller to go on with what lies behind g.
  Rect own = Intersect(GadgetRect(g), clip);
  Rect inner = ChildClip(g, clip);
  if (Inside(inner, mx, my) || !g->ClipInset()) {
    for (auto it = g->gChildren.rbegin(); it != g->gChildren.rend(); ++it) {
      TGadget* hit = FindTarget(*it, mx, my, inner);
      if (hit) return hit;
    }
  }
  if (g->Reacts() && Inside(own, mx, my) && g->HitTest(mx, my)) return g;
  return nullptr;
}

Rect Screen() { return Rect{0, 0, gui::screenW, gui::screenH}; }

// Returns a copy, so a caller can close drop-downs while walking the list.
std::vector<TGadget*> OpenExtras() {
  std::vector<TGadget*> open;
  for (TGadget* g : GuiExtras)
    if (!g->gHidden) open.push_back(g);
  return open;
}

// Closes a drop-down or pop-up of the extras layer through its owner.
void CloseExtra(TGadget* extra) {
  if (auto* menu = dynamic_cast<TComboMenu*>(extra)) {
    menu->box->Close();
    return;
  }
  // The owner of a calendar or search panel is found by its gPanel; a panel without an owner is
  // just hidden. Returning at the first match means the loop does not go on after the close.
  for (auto& g : gui::allGadgets) {
    if (auto* d = dynamic_cast<TDate*>(g.get()); d && d->gPanel == extra) {
      d->CloseCalendar();
      return;
    }
    if (auto* s = dynamic_cast<TSearchBox*>(g.get()); s && s->gPanel == extra) {
      s->ClosePanel();
      return;
    }
  }
  extra->gHidden = 1;
}

// Layers are tried in the reverse of DrawGui's order: open extras, pop-ups, then the screen's
// panels. The first layer with an entry decides alone: a miss there returns null and does not
// reach the layers below.
TGadget* TargetUnderPointer(int mx, int my, bool& blockedByExtras) {
  blockedByExtras = false;
  std::vector<TGadget*> extras = OpenExtras();
  if (!extras.empty()) {
    // An open drop-down takes all input: only it (and its owner, which closes it) reacts.
    blockedByExtras = true;
    // Only the extras are searched, so a press on a screen field that opened a drop-down finds no
    // target, and UpdateGuiInput closes the drop-down.
    for (auto it = extras.rbegin(); it != extras.rend(); ++it) {
      TGadget* hit = FindTarget(*it, mx, my, Screen());
      if (hit) return hit;
    }
    return nullptr;
  }
  if (!GuiPopUps.empty()) {
    for (auto it = GuiPopUps.rbegin(); it != GuiPopUps.rend(); ++it) {
      TGadget* hit = FindTarget(*it, mx, my, Screen());
      if (hit) return hit;
    }
    return nullptr;
  }
  if (!CurrentGuiScreen) return nullptr;
  for (auto it = CurrentGuiScreen->panels.rbegin(); it != CurrentGuiScreen->panels.rend(); ++it) {
    TGadget* hit = FindTarget(*it, mx, my, Screen());
    if (hit) return hit;
  }
  return nullptr;
}

bool Alive(TGadget* g) {
  if (!g) return false;
  for (auto& a : gui::allGadgets)
    if (a.get() == g) return true;
  return false;
}
}  // namespace

// Drops the gadgets without calling LoseFocus, so nothing is read through the old pointers. A
// button still held counts as a new press at the next update.
void gui::ResetInputState() {
  pressedGadget = nullptr;
  focusGadget = nullptr;
  hoverGadget = nullptr;
  wasDown = false;
  zKnown = false;
}

void gui::SetFocus(TGadget* gadget) {
  if (focusGadget && focusGadget != gadget) focusGadget->LoseFocus();
  focusGadget = gadget;
}

TGadget* GuiFocus() { return focusGadget; }
TGadget* GuiHover() { return hoverGadget; }

// The order matters: the target is found first, then press, drag, release and wheel are handled,
// and the keys come last, so a click that moves the focus decides who gets them.
void UpdateGuiInput() {
  int mx = MouseX(), my = MouseY();
  int hits = MouseHit(1);
  bool down = MouseDown(1) != 0;
  // hits catches a click that began and ended between two updates: with hits 1 and both down and
  // wasDown false, both flags are true, and the target gets MouseDown and MouseUp in one update.
  bool pressNow = (down && !wasDown) || (hits > 0 && !wasDown);
  bool releaseNow = (!down && wasDown) || (hits > 0 && !down);

  bool blocked = false;
  TGadget* target = TargetUnderPointer(mx, my, blocked);
  hoverGadget = target;

  if (pressNow) {
    std::vector<TGadget*> extras = OpenExtras();
    if (blocked && !target) {
      // A press outside every open drop-down closes them and goes no further.
      for (TGadget* e : extras) CloseExtra(e);
    } else if (target) {
      // A press on a gadget outside the open drop-downs closes them first.
      for (TGadget* e : extras) {
        // Walks up from the target to see whether it lies in this extra. With two separate extras
        // open, a press in one closes the other.
        bool insideExtra = false;
        for (TGadget* p = target; p; p = p->parent)
          if (p == e) insideExtra = true;
        if (!insideExtra) CloseExtra(e);
      }
      if (focusGadget && focusGadget != target) {
        focusGadget->LoseFocus();
        focusGadget = nullptr;
      }
      // Set before MouseDown, so the handler already finds itself in GuiFocus(). Pressing another
      // gadget that takes no text leaves nothing focused.
      if (target->WantsText()) focusGadget = target;
      pressedGadget = target;
      target->MouseDown(mx, my);
    } else if (focusGadget) {
      focusGadget->LoseFocus();
      focusGadget = nullptr;
    }
  }
  // The update with the press sends MouseDown alone; drags follow from the next one on, wherever
  // the pointer is.
  if (pressedGadget && down && !pressNow) pressedGadget->MouseDrag(mx, my);
  if (releaseNow && pressedGadget) {
    TGadget* g = pressedGadget;
    // Cleared before the call, so whatever MouseUp sets off finds no press pending.
    pressedGadget = nullptr;
    g->MouseUp(mx, my, g->Visible() && g->HitTest(mx, my));
  }
  wasDown = down;

  int z = MouseZ();
  if (zKnown && z != lastZ) {
    // The step goes to the gadget under the pointer, then up its parents until one returns true,
    // so a child can leave the wheel to the panel around it.
    for (TGadget* g = target; g; g = g->parent)
      if (g->MouseWheel(z - lastZ)) break;
  }
  lastZ = z;
  zKnown = true;

  if (focusGadget && (!Alive(focusGadget) || !focusGadget->Visible())) {
    focusGadget->LoseFocus();
    focusGadget = nullptr;
  }
  if (focusGadget) focusGadget->KeyInput();
  // Comes after KeyInput, so an open search list follows the keys handled in this update.
  for (TGadget* e : OpenExtras())
    for (auto& g : gui::allGadgets)
      if (auto* s = dynamic_cast<TSearchBox*>(g.get()); s && s->gPanel == e) s->Filter();
}

// ---------------------------------------------------------------- drawing helpers

void gui::TintRGB(int r, int g, int b, float alpha) {
  SetColor(r, g, b);
  SetAlpha(alpha);
}

void gui::Tint(const int colour[3], float alpha) { TintRGB(colour[0], colour[1], colour[2], alpha); }

void gui::FillRect(float x, float y, float w, float h, const int colour[3], float alpha) {
  if (w <= 0 || h <= 0) return;
  Tint(colour, alpha);
  DrawRect(x, y, w, h);
}

void gui::Text(TGuiFont* font, const std::string& text, float x, float y, const int colour[3], float alpha) {
  if (!font || text.empty()) return;
  Tint(colour, alpha);
  font->Draw(text, std::floor(x), std::floor(y));
}

// Fills lines word by word and breaks only at spaces. If "one two" fits but "one two three" does
// not, the result is "one two" and "three". A word wider than width is not split. Empty text gives
// no lines; a missing font or a width of 0 or less gives the text as one line.
std::vector<std::string> gui::WrapText(TGuiFont* font, const std::string& text, int width) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  if (width <= 0 || !font) {
    lines.push_back(text);
    return lines;
  }
  std::string line;
  size_t i = 0;
  // After a trailing space i equals the size; substr then gives an empty word and the missing next
  // space ends the loop.
  while (i <= text.size()) {
    size_t sp = text.find(' ', i);
    std::string word = text.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
    std::string trial = line.empty() ? word : line + " " + word;
    if (!line.empty() && font->TextWidth(trial) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = trial;
    }
    if (sp == std::string::npos) break;
    i = sp + 1;
  }
  lines.push_back(line);
  return lines;
}

std::string gui::FitText(TGuiFont* font, const std::string& text, int width) {
  if (!font || font->TextWidth(text) <= width) return text;
  // Drops characters from the end until the rest and the dots fit. If not even the dots fit, n
  // reaches 0 and they are returned anyway, so the result can be wider than width.
  int n = Len(text);
  while (n > 0 && font->TextWidth(Left(text, n) + "...") > width) --n;
  return Left(text, n) + "...";
}

// The tiles run row by row from 0, top left, to 8, bottom right. Edges stretch along one axis and
// the centre along both, while the corners keep their size. Only t[0] is checked and its width is
// the corner size both ways, so a set is taken to be complete and square.
void DrawNineSlice(const std::array<ImagePtr, 9>& t, float x, float y, float w, float h) {
  if (!t[0] || w <= 0 || h <= 0) return;
  float ts = static_cast<float>(ImageWidth(t[0]));
  // Corners shrink when the rectangle is smaller than two of them.
  float cw = std::min(ts, std::floor(w / 2)), ch = std::min(ts, std::floor(h / 2));
  // With tiles of 8, a width of 30 leaves a middle of 14; a width of 10 shrinks the corners to 5
  // and leaves no middle to draw.
  float mw = w - 2 * cw, mh = h - 2 * ch;
  DrawImageRect(t[0], x, y, cw, ch);
  DrawImageRect(t[2], x + w - cw, y, cw, ch);
  DrawImageRect(t[6], x, y + h - ch, cw, ch);
  DrawImageRect(t[8], x + w - cw, y + h - ch, cw, ch);
  if (mw > 0) {
    DrawImageRect(t[1], x + cw, y, mw, ch);
    DrawImageRect(t[7], x + cw, y + h - ch, mw, ch);
  }
  if (mh > 0) {
    DrawImageRect(t[3], x, y + ch, cw, mh);
    DrawImageRect(t[5], x + w - cw, y + ch, cw, mh);
  }
  if (mw > 0 && mh > 0) DrawImageRect(t[4], x + cw, y + ch, mw, mh);
}

namespace {
float Dim(const TGadget* g) {
  // A caption fades with its button, so a dimmed button looks dimmed as a whole.
  if (g->parent && dynamic_cast<const TButton*>(g->parent)) return g->parent->gAlpha;
  return 1.0f;
}

// Shade scales a channel towards 0; Lift moves it part of the way to 255: Lift(200, 0.18) is 200 +
// 55 * 0.18, cut to 209.
int Shade(int c, float f) { return std::clamp(static_cast<int>(c * f), 0, 255); }
int Lift(int c, float f) { return std::clamp(static_cast<int>(c + (255 - c) * f), 0, 255); }

// The bar is 15 pixels thick with end caps of up to 3. A length of 13 leaves a middle of 7, a
// length of 4 has two caps of 2 only.
void DrawBar(const std::array<ImagePtr, 3>& caps, bool horizontal, float x, float y, float len) {
  if (!caps[0]) return;
  if (horizontal) {
    float cap = std::min(3.0f, std::floor(len / 2));
    DrawImageRect(caps[0], x, y, cap, 15);
    DrawImageRect(caps[1], x + cap, y, std::max(0.0f, len - 2 * cap), 15);
    DrawImageRect(caps[2], x + len - cap, y, cap, 15);
  } else {
    float cap = std::min(3.0f, std::floor(len / 2));
    DrawImageRect(caps[0], x, y, 15, cap);
    DrawImageRect(caps[1], x, y + cap, 15, std::max(0.0f, len - 2 * cap));
    DrawImageRect(caps[2], x, y + len - cap, 15, cap);
  }
}

void DrawTree(TGadget* g, const Rect& clip);

void SetClip(const Rect& r) { SetViewport(r.x, r.y, r.w, r.h); }

// Children are drawn after g in list order, so later ones cover earlier ones; FindTarget walks the
// list backwards to match. A hidden gadget or an empty clip ends the whole branch.
void DrawTree(TGadget* g, const Rect& clip) {
  if (g->gHidden || clip.w <= 0 || clip.h <= 0) return;
  float x = static_cast<float>(g->AbsoluteX()), y = static_cast<float>(g->AbsoluteY());
  // Set anew for each gadget, since the branch drawn before it leaves its own narrower clip
  // behind.
  SetClip(clip);
  SetOrigin(0, 0);
  SetBlend(ALPHABLEND);
  if (auto* group = dynamic_cast<TGroup*>(g)) group->Refresh();
  g->Draw(x, y);
  Rect inner = ChildClip(g, clip);
  if (inner.w <= 0 || inner.h <= 0) return;
  for (TGadget* c : g->gChildren) DrawTree(c, inner);
}
}  // namespace

// ---------------------------------------------------------------- each kind's look

void TPanel::Draw(float x, float y) {
  if (!gBackground) return;
  gui::Tint(gColour, gAlpha);
  if (gBorder) {
    DrawNineSlice(GuiSkinImages.panel, x, y, gW, gH);
  } else if (GuiSkinImages.panel[4]) {
    DrawImageRect(GuiSkinImages.panel[4], x, y, gW, gH);
  }
}

void TLabel::Draw(float x, float y) {
  float a = Dim(this);
  if (gBackground) gui::FillRect(x, y, gW, gH, gColour, gAlpha * a);
  if (!gFont || gLines.empty()) return;
  int lh = gFont->Height() + 3;
  // A line takes the font height plus a gap of 3, with no gap after the last. Three lines at
  // height 12 make 3 * 15 - 3 = 42, so centring in a height of 60 starts 9 below y.
  float block = static_cast<float>(static_cast<int>(gLines.size()) * lh - 3);
  float ty = y;
  if (gYAlign == 1) ty = y + std::floor((gH - block) / 2);
  else if (gYAlign == 2) ty = y + gH - block;
  for (const std::string& line : gLines) {
    float tx = x + (gBackground ? 2.0f : 0.0f);
    if (gXAlign == 1) tx = x + std::floor((gW - gFont->TextWidth(line)) / 2);
    else if (gXAlign == 2) tx = x + gW - gFont->TextWidth(line) - (gBackground ? 2.0f : 0.0f);
    gui::Text(gFont, line, tx, ty, gTextColour, gTextAlpha * a);
    ty += static_cast<float>(lh);
  }
}

void TButton::Draw(float x, float y) {
  bool over = GuiHover() == this;
  // A pressed button looks released while the pointer is off it, in step with the flag MouseUp
  // gets.
  bool down = pressed && over;
  if (gBackground) {
    int c[3];
    for (int i = 0; i < 3; ++i)
      c[i] = down ? Shade(gColour[i], 0.78f) : over ? Lift(gColour[i], 0.18f) : gColour[i];
    gui::Tint(c, gAlpha);
    DrawNineSlice(GuiSkinImages.button, x, y, gW, gH);
    if (ButtonDesignImage) {
      SetColor(255, 255, 255);
      DrawImageRect(ButtonDesignImage, x, y, gW, gH);
    }
  }
  if (gImage) {
    // Image buttons lighten under the pointer and sink a pixel while pressed.
    float off = down ? 1.0f : 0.0f;
    SetColor(255, 255, 255);
    SetAlpha(gAlpha);
    DrawImageRect(gImage, x + off, y + off, gW, gH);
    if (over && !down) {
      SetBlend(LIGHTBLEND);
      SetAlpha(0.18f * gAlpha);
      DrawImageRect(gImage, x, y, gW, gH);
      SetBlend(ALPHABLEND);
    }
  }
  // The caption is drawn after its button, as a child, so it sinks in the same frame.
  if (gLabel) gLabel->gY = down ? 1.0f : 0.0f;
}

void TTextField::Draw(float x, float y) {
  gui::Tint(gColour, gAlpha);
  DrawNineSlice(GuiSkinImages.textfield, x, y, gW, gH);
  if (focused || GuiHover() == this) {
    // Focus (and, fainter, the pointer) lights the field.
    SetBlend(LIGHTBLEND);
    SetAlpha(gAlpha * (focused ? 0.3f : 0.12f));
    DrawNineSlice(GuiSkinImages.textfield, x, y, gW, gH);
    SetBlend(ALPHABLEND);
  }
  float right = gW - 5;
  if (gSearch && GuiSkinImages.search) {
    int iw = ImageWidth(GuiSkinImages.search), ih = ImageHeight(GuiSkinImages.search);
    SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
    SetAlpha(gAlpha * 0.8f);
    DrawImage(GuiSkinImages.search, x + gW - iw - 4, y + std::floor((gH - ih) / 2));
    right -= static_cast<float>(iw + 4);
  }
  if (!gFont) return;
  int avail = std::max(1, static_cast<int>(right) - 5);
  // Keep the caret in view.
  if (caret < scroll) scroll = caret;
  while (scroll < caret && gFont->TextWidth(Mid(gText, scroll + 1, caret - scroll)) > avail) ++scroll;
  // scroll counts from 0 but Mid from 1, hence the + 1. Characters are then cut from the end until
  // the rest fits.
  std::string shown = Mid(gText, scroll + 1);
  while (!shown.empty() && gFont->TextWidth(shown) > avail) shown = Left(shown, Len(shown) - 1);
  float ty = y + std::floor((gH - gFont->Height()) / 2);
  gui::Text(gFont, shown, x + 5, ty, gTextColour, gTextAlpha);
  // On for half a second, then off: 1200 ms gives 2 and shows the caret, 1700 ms gives 3 and hides
  // it.
  if (focused && (MilliSecs() / 500) % 2 == 0) {
    float cx = x + 5 + gFont->TextWidth(Mid(gText, scroll + 1, caret - scroll));
    gui::FillRect(cx, ty, 1, static_cast<float>(gFont->Height()), gTextColour, gTextAlpha);
  }
}

void TScrollBar::Draw(float x, float y) {
  bool horiz = gAlign != 0;
  float len = horiz ? gW : gH;
  SetColor(gColour[0], gColour[1], gColour[2]);
  SetAlpha(gAlpha);
  if (GuiSkinImages.scrollBack) {
    if (horiz) DrawImageRect(GuiSkinImages.scrollBack, x, y, gW, 15);
    else DrawImageRect(GuiSkinImages.scrollBack, x, y, 15, gH);
  }
  const ImagePtr& a = horiz ? GuiSkinImages.scrollLeft : GuiSkinImages.scrollUp;
  const ImagePtr& b = horiz ? GuiSkinImages.scrollRight : GuiSkinImages.scrollDown;
  if (a) DrawImageRect(a, x, y, 15, 15);
  if (b) {
    if (horiz) DrawImageRect(b, x + len - 15, y, 15, 15);
    else DrawImageRect(b, x, y + len - 15, 15, 15);
  }
  // Both values run along the bar's length. A length of 0 or less means there is no thumb, leaving
  // the groove and the arrows.
  int start, length;
  ThumbSpan(start, length);
  if (length <= 0) return;
  bool hot = GuiHover() == this || dragOffset >= 0;
  int c[3];
  for (int i = 0; i < 3; ++i) c[i] = hot ? Lift(gColour[i], 0.2f) : gColour[i];
  gui::Tint(c, gAlpha);
  if (horiz) DrawBar(GuiSkinImages.hthumb, true, x + start, y, static_cast<float>(length));
  else DrawBar(GuiSkinImages.vthumb, false, x, y + start, static_cast<float>(length));
}

void TSlider::Draw(float x, float y) {
  bool horiz = gAlign != 0;
  float len = horiz ? gW : gH;
  // The groove leaves 7 pixels free at each end, so the 13-pixel thumb drawn from pos - 6 stays
  // inside the gadget while pos lies on the groove.
  float track = std::max(0.0f, len - 14);
  SetColor(gColour[0], gColour[1], gColour[2]);
  SetAlpha(gAlpha);
  if (GuiSkinImages.scrollBack) {
    // A slim groove along the middle of the gadget.
    if (horiz) DrawImageRect(GuiSkinImages.scrollBack, x + 7, y + 5, track, 5);
    else DrawImageRect(GuiSkinImages.scrollBack, x + 5, y + 7, 5, track);
  }
  // The filled part of the groove up to the thumb.
  int pos = ThumbPos();
  // Horizontal sliders fill from the left end to the thumb, vertical ones from the thumb to the
  // bottom. At length 114 and pos 57 both fills are 50 long.
  int fill[3] = {Lift(gColour[0], 0.35f), Lift(gColour[1], 0.35f), Lift(gColour[2], 0.35f)};
  if (horiz) gui::FillRect(x + 7, y + 6, static_cast<float>(pos - 7), 3, fill, gAlpha * 0.9f);
  else gui::FillRect(x + 6, y + pos, 3, len - 7 - pos, fill, gAlpha * 0.9f);
  bool hot = GuiHover() == this || dragging;
  int c[3];
  for (int i = 0; i < 3; ++i) c[i] = hot ? Lift(gColour[i], 0.25f) : gColour[i];
  gui::Tint(c, gAlpha);
  if (horiz) DrawBar(GuiSkinImages.hthumb, true, x + pos - 6, y, 13);
  else DrawBar(GuiSkinImages.vthumb, false, x, y + pos - 6, 13);
}

void TCheckBox::Draw(float x, float y) {
  const ImagePtr& img = GuiSkinImages.checkbox;
  int bw = img ? ImageWidth(img) : 15, bh = img ? ImageHeight(img) : 15;
  // With the box on the right the caption starts at x; otherwise it starts 5 pixels after the box.
  float bx = gAlignBox == 1 ? x + gW - bw : x;
  bool over = GuiHover() == this;
  int c[3];
  for (int i = 0; i < 3; ++i) c[i] = over ? Lift(gColour[i], 0.2f) : gColour[i];
  gui::Tint(c, gAlpha);
  if (img) DrawImage(img, bx, y, gChecked ? 1 : 0);
  if (!gFont) return;
  float ty = y + std::floor((bh - gFont->Height()) / 2.0f);
  float tx = gAlignBox == 1 ? x : x + bw + 5;
  gui::Text(gFont, gText, tx, ty, gTextColour, gTextAlpha);
}

void TProgressBar::Draw(float x, float y) {
  gui::Tint(gColour, gAlpha);
  DrawNineSlice(GuiSkinImages.progress, x, y, gW, gH);
  // gValue is a percentage: 35 in a bar 200 wide fills 70 pixels. The skin is drawn again at full
  // size in the fill colour with the viewport cut to that width, so its ends are not squeezed at
  // low values.
  float fw = std::floor(gW * gValue / 100.0f);
  if (fw > 0) {
    int vx, vy, vw, vh;
    GetViewport(vx, vy, vw, vh);
    Rect r = Intersect(Rect{vx, vy, vw, vh}, Rect{static_cast<int>(x), static_cast<int>(y),
                                                  static_cast<int>(fw), static_cast<int>(gH)});
    SetViewport(r.x, r.y, r.w, r.h);
    gui::Tint(gFill, gAlpha);
    DrawNineSlice(GuiSkinImages.progress, x, y, gW, gH);
    SetViewport(vx, vy, vw, vh);
  }
  if (GuiSkinImages.progressDesign) {
    SetColor(255, 255, 255);
    SetAlpha(gAlpha);
    DrawImageRect(GuiSkinImages.progressDesign, x, y, gW, gH);
  }
  if (gFont && !gText.empty()) {
    float tx = x + std::floor((gW - gFont->TextWidth(gText)) / 2);
    float ty = y + std::floor((gH - gFont->Height()) / 2);
    gui::Text(gFont, gText, tx, ty, gTextColour, gTextAlpha);
  }
}

void TCanvas::Draw(float x, float y) {
  if (gBackground) gui::FillRect(x, y, gW, gH, gColour, gAlpha);
  if (!gDraw) return;
  // The callback draws in canvas pixels, clipped to the canvas, at the canvas's alpha.
  int vx, vy, vw, vh;
  GetViewport(vx, vy, vw, vh);
  Rect r = Intersect(Rect{vx, vy, vw, vh},
                     Rect{static_cast<int>(x), static_cast<int>(y), static_cast<int>(gW), static_cast<int>(gH)});
  int cr, cg, cb;
  // The callback may change the drawing state, so colour, scale, rotation and blend are read here
  // and put back after it. Origin and alpha return to fixed values, 0,0 and 1.
  GetColor(cr, cg, cb);
  float sx, sy;
  GetScale(sx, sy);
  float rot = GetRotation();
  int blend = GetBlend();
  SetViewport(r.x, r.y, r.w, r.h);
  SetOrigin(x, y);
  SetColor(255, 255, 255);
  SetAlpha(gAlpha);
  // Skipped when the canvas is wholly clipped away, so gDraw must not be relied on to run each
  // frame.
  if (r.w > 0 && r.h > 0) gDraw();
  SetOrigin(0, 0);
  SetViewport(vx, vy, vw, vh);
  SetColor(cr, cg, cb);
  SetScale(sx, sy);
  SetRotation(rot);
  SetBlend(blend);
  SetAlpha(1);
}

void TImageGadget::Draw(float x, float y) {
  if (!gImage) return;
  SetColor(gColour[0], gColour[1], gColour[2]);
  SetAlpha(gAlpha);
  DrawImageRect(gImage, x, y, gW, gH);
}

void TComboMenu::Draw(float x, float y) {
  // A soft shadow lifts the list off the panel beneath.
  static const int black[3] = {0, 0, 0};
  // The shadow reaches past the menu's own clip, so the viewport is opened to the whole screen for
  // it and then put back.
  int vx, vy, vw, vh;
  GetViewport(vx, vy, vw, vh);
  SetViewport(0, 0, gui::screenW, gui::screenH);
  gui::FillRect(x + 2, y + 3, gW, gH, black, 0.22f * gAlpha);
  gui::FillRect(x + 4, y + 5, gW, gH, black, 0.12f * gAlpha);
  SetViewport(vx, vy, vw, vh);
  gui::Tint(gColour, gAlpha);
  DrawNineSlice(GuiSkinImages.menu, x, y, gW, gH);
}

void TComboBox::Draw(float x, float y) {
  bool over = GuiHover() == this || IsOpen();
  int c[3];
  for (int i = 0; i < 3; ++i) c[i] = over ? Lift(gColour[i], 0.15f) : gColour[i];
  gui::Tint(c, gAlpha);
  DrawNineSlice(GuiSkinImages.combo, x, y, gW, gH);
  // Limit of the text, moved in by the arrow if there is one: a width of 120 and an arrow of 9
  // give 120 - 6 - 15 = 99, so text starting at 7 gets 92.
  float right = gW - 6;
  if (GuiSkinImages.comboArrow) {
    int aw = ImageWidth(GuiSkinImages.comboArrow), ah = ImageHeight(GuiSkinImages.comboArrow);
    gui::Tint(gTextColour, gAlpha);
    DrawImage(GuiSkinImages.comboArrow, x + gW - aw - 6, y + std::floor((gH - ah) / 2));
    right -= static_cast<float>(aw + 6);
  }
  if (!gFont) return;
  float tx = x + 7;
  // A negative gSelected means no choice, and gText is shown instead, fainter. Any other value
  // must be a valid index into items.
  if (gSelected >= 0 && items[gSelected].icon) {
    const ImagePtr& icon = items[gSelected].icon;
    SetColor(255, 255, 255);
    SetAlpha(gAlpha);
    DrawImage(icon, tx, y + std::floor((gH - ImageHeight(icon)) / 2));
  }
  if (gIconWidth > 0) tx += static_cast<float>(gIconWidth + 4);
  std::string shown = gSelected >= 0 ? items[gSelected].text : gText;
  shown = gui::FitText(gFont, shown, static_cast<int>(right - (tx - x)));
  gui::Text(gFont, shown, tx, y + std::floor((gH - gFont->Height()) / 2), gTextColour,
            gSelected >= 0 ? gTextAlpha : gTextAlpha * 0.7f);
}

void TTable::Draw(float x, float y) {
  int ih = gItemHeight;
  float ty = y;
  // A column's own setting wins over the table's. The part index is 0 for plain rows, 1 for the
  // selected row and 2 for the heading.
  auto pick = [](bool has, const int* own, const int* table) { return has ? own : table; };
  if (gHeader) {
    float cx = x;
    for (TTableColumn* col : gColumns) {
      const int* bg = pick(col->hasColour[2], col->colour[2], partColour[2]);
      const int* fg = pick(col->hasTextColour[2], col->textColour[2], partTextColour[2]);
      float a = col->hasAlpha[2] ? col->alpha[2] : partAlpha[2];
      float ta = col->hasTextAlpha[2] ? col->textAlpha[2] : partTextAlpha[2];
      if (gHeadBackground) gui::FillRect(cx, ty, static_cast<float>(col->width - 1), static_cast<float>(ih - 1), bg, a);
      if (gFont) {
        std::string h = gui::FitText(gFont, col->heading, col->width - 6);
        float tx = col->centre ? cx + std::floor((col->width - gFont->TextWidth(h)) / 2.0f) : cx + 3;
        gui::Text(gFont, h, tx, ty + std::floor((ih - gFont->Height()) / 2.0f), fg, ta);
      }
      cx += static_cast<float>(col->width);
    }
    ty += static_cast<float>(ih);
  }
  int shown = VisibleRows();
  for (int i = 0; i < shown && gTop + i < CountItems(); ++i) {
    int row = gTop + i;
    int part = row == gSelected ? 1 : 0;
    float cx = x;
    for (size_t k = 0; k < gColumns.size(); ++k) {
      TTableColumn* col = gColumns[k];
      const int* bg = pick(col->hasColour[part], col->colour[part], partColour[part]);
      const int* fg = pick(col->hasTextColour[part], col->textColour[part], partTextColour[part]);
      float a = col->hasAlpha[part] ? col->alpha[part] : partAlpha[part];
      float ta = col->hasTextAlpha[part] ? col->textAlpha[part] : partTextAlpha[part];
      // Row colours override column colours, but only on unselected rows below kTableRowColours. A
      // first component under 0 means the row has none.
      if (part == 0 && row < kTableRowColours) {
        if (gRowColour[row][0] >= 0) bg = gRowColour[row];
        if (gRowTextColour[row][0] >= 0) fg = gRowTextColour[row];
      }
      // Declared outside the if, because bg may point to it until the cell is filled.
      int lit[3];
      if (part == 0 && gHoverHighlight && GuiHover() == this && RowAt(MouseY()) == row) {
        for (int c = 0; c < 3; ++c) lit[c] = Lift(bg[c], 0.3f);
        bg = lit;
      }
      if (gBackground) gui::FillRect(cx, ty, static_cast<float>(col->width - 1), static_cast<float>(ih - 1), bg, a);
      float tx = cx + 3;
      const TTableRow& r = rows[row];
      if (k < r.images.size() && r.images[k]) {
        const ImagePtr& img = r.images[k];
        SetColor(255, 255, 255);
        SetAlpha(1);
        DrawImage(img, tx, ty + std::floor((ih - ImageHeight(img)) / 2.0f));
      }
      if (col->imageWidth > 0) tx += static_cast<float>(col->imageWidth + 3);
      if (gFont && k < r.cells.size()) {
        // Measured from tx, so the image space narrows the text: in a column of 80 with imageWidth
        // 16, tx is cx + 22 and 55 pixels remain.
        std::string text = gui::FitText(gFont, r.cells[k], static_cast<int>(cx + col->width - 3 - tx));
        if (col->centre) tx = cx + std::floor((col->width - gFont->TextWidth(text)) / 2.0f);
        gui::Text(gFont, text, tx, ty + std::floor((ih - gFont->Height()) / 2.0f), fg, ta);
      }
      cx += static_cast<float>(col->width);
    }
    ty += static_cast<float>(ih);
  }
}

namespace {

// A small field with an icon at its right end and one line of text fitted before it: the
// date field and the search box look alike.
void DrawIconField(const TGadget& g, float x, float y, const ImagePtr& icon, const std::string& text) {
  gui::Tint(g.gColour, g.gAlpha);
  DrawNineSlice(GuiSkinImages.comboSmall, x, y, g.gW, g.gH);
  float right = g.gW - 4;
  if (icon) {
    int iw = ImageWidth(icon), ih = ImageHeight(icon);
    gui::Tint(g.gTextColour, g.gAlpha);
    DrawImage(icon, x + g.gW - iw - 4, y + std::floor((g.gH - ih) / 2));
    right -= static_cast<float>(iw + 4);
  }
  if (!g.gFont) return;
  gui::Text(g.gFont, gui::FitText(g.gFont, text, static_cast<int>(right - 5)), x + 5,
            y + std::floor((g.gH - g.gFont->Height()) / 2), g.gTextColour, g.gTextAlpha);
}

}  // namespace

void TDate::Draw(float x, float y) {
  int d, m, yy;
  date.GetDate(d, m, yy);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d, m, yy);
  DrawIconField(*this, x, y, GuiSkinImages.comboArrow, buf);
}

void TSearchBox::Draw(float x, float y) {
  // A negative gChosen means nothing is chosen and leaves the field empty.
  DrawIconField(*this, x, y, GuiSkinImages.search, gChosen >= 0 ? items[gChosen].text : "");
}

// ---------------------------------------------------------------- the frame

void DrawGui() {
  // Viewport and origin are saved for the caller. Scale and rotation are reset, because gadget
  // positions are plain screen pixels, and are not put back.
  int vx, vy, vw, vh;
  GetViewport(vx, vy, vw, vh);
  float ox, oy;
  GetOrigin(ox, oy);
  SetScale(1, 1);
  SetRotation(0);
  Rect screen = Screen();
  // Back to front: panels, pop-ups, then drop-downs, each layer covering the ones before it.
  if (CurrentGuiScreen)
    for (TPanel* p : CurrentGuiScreen->panels) DrawTree(p, screen);
  for (TPanel* p : GuiPopUps) DrawTree(p, screen);
  for (TGadget* e : GuiExtras) DrawTree(e, screen);
  SetViewport(0, 0, gui::screenW, gui::screenH);
  SetOrigin(0, 0);
  // The kit's own pointer, in white at full opacity.
  TGadget* over = hoverGadget;
  ImagePtr cursor = GuiSkinImages.cursorNormal;
  // The caret pointer is centred on the mouse position: a 9 by 17 image moves by 4 and 8. The
  // others point with their top left corner.
  float hx = 0, hy = 0;
  if (over && over->WantsText() && GuiSkinImages.cursorCaret) {
    cursor = GuiSkinImages.cursorCaret;
    hx = std::floor(ImageWidth(cursor) / 2.0f);
    hy = std::floor(ImageHeight(cursor) / 2.0f);
  } else if (over && MouseDown(1) && GuiSkinImages.cursorDown) {
    cursor = GuiSkinImages.cursorDown;
  } else if (over && GuiSkinImages.cursorOver) {
    cursor = GuiSkinImages.cursorOver;
  }
  if (cursor) {
    SetBlend(ALPHABLEND);
    SetColor(255, 255, 255);
    SetAlpha(1);
    DrawImage(cursor, static_cast<float>(MouseX()) - hx, static_cast<float>(MouseY()) - hy);
  }
  SetViewport(vx, vy, vw, vh);
  SetOrigin(ox, oy);
  SetColor(255, 255, 255);
  SetAlpha(1);
  SetBlend(ALPHABLEND);
}

// Input goes first, so that hover, presses and focus changes show in the frame drawn right after.
void RefreshGui() {
  UpdateGuiInput();
  DrawGui();
}
