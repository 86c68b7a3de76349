// Draws the GUI skin: the widget images of "Skin/graphics" and the pointers of
// "Skin/graphics/cursors". Everything is near-white or grey so that the game's GUI colours
// tint it; the shapes carry their own light (soft bevels and gentle gradients), so a flat tint
// still reads as a raised button, a sunken field or a groove. Deterministic: same output on
// every run.
//
// Usage: corvane_skingen <Skin folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "canvas.h"

namespace {

using draw::Canvas;
using draw::RoundRectCover;

// A shape of the skin: a rounded body with an outline, a vertical gradient and a highlight
// along its top inside edge; or sunk in, with the shade along the top.
struct Style {
  float radius = 4;
  float top = 1.0f, bottom = 0.85f;    // body grey at the top and the bottom
  float outline = 0.32f;               // grey of the 1-pixel outline
  float outlineAlpha = 0.9f;
  float highlight = 0.55f;             // strength of the inner top light (raised) or shade (sunken)
  bool sunken = false;
  float shadow = 0.0f;                 // a soft drop shadow below, as alpha
};

void DrawBox(Canvas& c, float x0, float y0, float x1, float y1, const Style& s) {
  // Drop shadow first, one pixel lower, under the body.
  if (s.shadow > 0)
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        float cov = RoundRectCover(x, y, x0 + 0.5f, y0 + 1.5f, x1 + 0.5f, y1 + 1.5f, s.radius + 1);
        c.Blend(x, y, 0, 0, 0, cov * s.shadow);
      }
  float span = std::max(1.0f, y1 - y0 - 1);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      float outer = RoundRectCover(x, y, x0, y0, x1, y1, s.radius);
      if (outer <= 0) continue;
      float inner = RoundRectCover(x, y, x0 + 1, y0 + 1, x1 - 1, y1 - 1, std::max(0.0f, s.radius - 1));
      float t = std::clamp((y + 0.5f - y0) / span, 0.0f, 1.0f);
      // Gentle ease so the gradient sits in the middle of the body.
      float e = t * t * (3 - 2 * t);
      float body = s.top + (s.bottom - s.top) * e;
      // Bevel: light (or shade) on the second and third rows inside the outline.
      float inset = y + 0.5f - y0;
      if (inner > 0) {
        if (!s.sunken) {
          if (inset < 2.5f) body = body + (1.0f - body) * s.highlight;
          else if (inset < 3.5f) body = body + (1.0f - body) * s.highlight * 0.4f;
          if (y1 - (y + 0.5f) < 2.5f) body *= 0.94f;
        } else {
          if (inset < 2.5f) body *= 1.0f - s.highlight * 0.45f;
          else if (inset < 3.5f) body *= 1.0f - s.highlight * 0.2f;
        }
      }
      // Outline where the inner shape does not cover.
      float o = s.outline;
      float g = body * inner + o * (outer - inner);
      float a = inner + (outer - inner) * s.outlineAlpha;
      if (a <= 0) continue;
      g /= std::max(1e-4f, inner + (outer - inner));
      c.Blend(x, y, g, g, g, a);
    }
}

// The skin's grey and white strokes and fills, through the shared library's shapes.
void Triangle(Canvas& c, float ax, float ay, float bx, float by, float cx, float cy, float grey) {
  draw::FillTriangle(c, ax, ay, bx, by, cx, cy, {grey, grey, grey, 1});
}
void Stroke(Canvas& c, float x0, float y0, float x1, float y1, float width, float r, float g, float b) {
  draw::StrokeLine(c, x0, y0, x1, y1, width, {r, g, b, 1});
}
void Ring(Canvas& c, float cx, float cy, float radius, float width, float grey) {
  draw::StrokeRing(c, cx, cy, radius, width, {grey, grey, grey, 1});
}

// The pointer's arrow as a polygon test (tip at 1,1).
bool InArrow(float x, float y, float scale) {
  x /= scale;
  y /= scale;
  // Outline of a classic arrow, points in order.
  static const float pts[][2] = {{1, 1}, {1, 16}, {4.8f, 12.4f}, {7.6f, 18.6f}, {10.2f, 17.4f},
                                 {7.4f, 11.4f}, {12.4f, 11.4f}};
  int n = 7;
  bool inside = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    float xi = pts[i][0], yi = pts[i][1], xj = pts[j][0], yj = pts[j][1];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

Canvas Arrow(float fr, float fg, float fb, float scale) {
  Canvas c(20, 22);
  // Soft shadow, then a dark outline (the arrow grown by a pixel), then the face.
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      int shadow = 0, outline = 0, face = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          float px = x + (sx + 0.5f) / 4, py = y + (sy + 0.5f) / 4;
          if (InArrow(px - 1.5f, py - 2.0f, scale)) ++shadow;
          bool o = false;
          for (int k = 0; k < 8 && !o; ++k) {
            float a = k * 3.14159265f / 4;
            o = InArrow(px - std::cos(a) * 1.1f, py - std::sin(a) * 1.1f, scale);
          }
          if (o) ++outline;
          if (InArrow(px, py, scale)) ++face;
        }
      c.Blend(x, y, 0, 0, 0, 0.28f * shadow / 16.0f);
      c.Blend(x, y, 0.07f, 0.09f, 0.13f, outline / 16.0f);
      float t = y / 20.0f;
      float k = 1.0f - 0.12f * t;
      c.Blend(x, y, fr * k, fg * k, fb * k, face / 16.0f);
    }
  return c;
}


// The title menu's small exit button: a red disc lit from the top left, with a dark rim and a
// white cross. Image buttons are drawn untinted, so it carries its own colours.
Canvas QuitButton() {
  Canvas c(16, 16);
  const float cx = 8, cy = 8, r = 7.4f;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float sd = draw::SdCircle(px, py, cx, cy, r);
      const float cover = draw::Cover(sd);
      if (cover <= 0) continue;
      const float t = draw::Clamp01(draw::GradientT(px, py, 3, 2, 13, 14));
      draw::Col body = draw::Gradient(draw::Rgb(240, 92, 76), draw::Rgb(150, 18, 14), t, true);
      // A soft gloss near the top left, then the rim darkening the last pixel and a half.
      const float gloss = draw::Clamp01(1.0f - std::hypot(px - 6.0f, py - 5.0f) / 4.5f);
      body = draw::Mix(body, draw::Rgb(255, 210, 200), gloss * 0.45f);
      const float rim = draw::Smooth(-1.8f, -0.6f, sd);
      body = draw::Mix(body, draw::Rgb(70, 6, 6), rim);
      c.Blend(x, y, body.r, body.g, body.b, cover);
    }
  // The cross: a dark shadow a little lower right, the white strokes over it.
  for (int pass = 0; pass < 2; ++pass) {
    const float o = pass == 0 ? 0.7f : 0.0f;
    const draw::Col ink = pass == 0 ? draw::Rgb(60, 0, 0, 0.7f) : draw::Rgb(255, 255, 255);
    draw::StrokeLine(c, 5.3f + o, 5.3f + o, 10.7f + o, 10.7f + o, 2.1f, ink);
    draw::StrokeLine(c, 10.7f + o, 5.3f + o, 5.3f + o, 10.7f + o, 2.1f, ink);
  }
  return c;
}

// Copies one pixel between canvases.
void CopyPixel(Canvas& to, int tx, int ty, const Canvas& from, int fx, int fy) {
  std::copy_n(from.At(fx, fy), 4, to.At(tx, ty));
}

// The widget pictures that are one box each: file, canvas size, the box, its style.
struct BoxPicture {
  const char* file;
  int w, h;
  float x1, y1;     // the box runs from 0,0 to x1,y1
  Style style;      // radius, top, bottom, outline, outline alpha, highlight, sunken, shadow
  bool shadowRow;   // a faint shadow under the bottom edge
};

const BoxPicture kBoxes[] = {
    // Panels: a calm body with a crisp outline and a soft light along the top edge.
    {"panel.png", 30, 30, 30, 30, {6, 0.9f, 0.86f, 0.55f, 0.9f, 0.35f, false, 0}, false},
    // Buttons: raised, lit from above, a gentle fall-off to the bottom edge.
    {"button.png", 30, 30, 30, 29, {5, 1.0f, 0.74f, 0.28f, 0.85f, 0.6f, false, 0}, true},
    // Combo boxes: like a button but flatter, so the list feels like a field with a handle.
    {"combobox.png", 30, 30, 30, 30, {4, 0.98f, 0.82f, 0.3f, 0.9f, 0.45f, false, 0}, false},
    // The drop-down list: a light sheet with a thin outline.
    {"menu.png", 30, 30, 30, 30, {3, 0.97f, 0.95f, 0.3f, 0.9f, 0.2f, false, 0}, false},
    // Progress bars: a rounded trough, shaded at the top as if sunk into the panel.
    {"progress.png", 30, 30, 30, 30, {6, 0.8f, 1.0f, 0.3f, 0.9f, 0.7f, true, 0}, false},
    // Text fields: darker than buttons and sunken, a thin outline (read as five-pixel tiles).
    {"textfield.png", 15, 15, 15, 15, {3, 0.66f, 0.74f, 0.3f, 0.9f, 0.6f, true, 0}, false},
    // The track of scroll bars and sliders: a darker groove.
    {"scrollback.png", 15, 15, 15, 15, {3, 0.5f, 0.62f, 0.3f, 0.6f, 0.4f, true, 0}, false},
};

// The raised style of small buttons and thumbs, with its radius and bottom grey.
Style Raised(float radius, float bottom, float highlight) {
  return {radius, 1.0f, bottom, 0.28f, 0.9f, highlight, false, 0};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: corvane_skingen <Skin folder>\n");
    return 2;
  }
  const std::string skin = argv[1];
  const std::string gfx = skin + "/graphics/";
  bool ok = true;
  auto save = [&](const Canvas& c, const std::string& path) {
    if (!draw::WritePng(c, path, true)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ok = false;
    }
  };

  for (const BoxPicture& box : kBoxes) {
    Canvas c(box.w, box.h);
    DrawBox(c, 0, 0, box.x1, box.y1, box.style);
    if (box.shadowRow)
      for (int x = 2; x < box.w - 2; ++x) c.Blend(x, box.h - 1, 0, 0, 0, 0.18f);
    save(c, gfx + box.file);
    // The start-up catalogue reads the panel through the capitalised folder name too.
    if (std::string(box.file) == "panel.png") save(c, skin + "/Graphics/panel.png");
  }
  // Check boxes: two 15x15 frames, empty and ticked.
  {
    Canvas c(30, 15);
    for (int f = 0; f < 2; ++f) {
      Canvas cell(15, 15);
      DrawBox(cell, 0.5f, 0.5f, 14.5f, 14.5f, Raised(3, 0.8f, 0.5f));
      if (f == 1) {
        Stroke(cell, 3.6f, 7.6f, 6.3f, 10.4f, 2.4f, 0.1f, 0.12f, 0.16f);
        Stroke(cell, 6.3f, 10.4f, 11.4f, 4.2f, 2.4f, 0.1f, 0.12f, 0.16f);
      }
      for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) CopyPixel(c, f * 15 + x, y, cell, x, y);
    }
    save(c, gfx + "checkbox.png");
  }
  // Scroll bar and slider thumbs: an 11-pixel wide pill inside 15 pixels, lit from the left
  // (vertical) or the top (horizontal).
  {
    Style s = Raised(4, 0.8f, 0.5f);
    Canvas big(15, 15);
    DrawBox(big, 2, 0, 13, 15, s);
    Canvas v(15, 7);
    for (int x = 0; x < 15; ++x) {
      for (int y = 0; y < 3; ++y) CopyPixel(v, x, y, big, x, y);
      CopyPixel(v, x, 3, big, x, 7);
      for (int y = 0; y < 3; ++y) CopyPixel(v, x, 4 + y, big, x, 12 + y);
    }
    save(v, gfx + "vscrollbar.png");
    Canvas bigh(15, 15);
    DrawBox(bigh, 0, 2, 15, 13, s);
    Canvas h(7, 15);
    for (int y = 0; y < 15; ++y) {
      for (int x = 0; x < 3; ++x) CopyPixel(h, x, y, bigh, x, y);
      CopyPixel(h, 3, y, bigh, 7, y);
      for (int x = 0; x < 3; ++x) CopyPixel(h, 4 + x, y, bigh, 12 + x, y);
    }
    save(h, gfx + "hscrollbar.png");
  }
  // Arrow buttons at the ends of the scroll bars.
  {
    const char* names[] = {"scrollup.png", "scrolldown.png", "scrollleft.png", "scrollright.png"};
    for (int k = 0; k < 4; ++k) {
      Canvas c(15, 15);
      DrawBox(c, 0.5f, 0.5f, 14.5f, 14.5f, Raised(3, 0.78f, 0.5f));
      float g = 0.16f;
      if (k == 0) Triangle(c, 7.5f, 4.5f, 11.0f, 9.5f, 4.0f, 9.5f, g);
      if (k == 1) Triangle(c, 4.0f, 5.5f, 11.0f, 5.5f, 7.5f, 10.5f, g);
      if (k == 2) Triangle(c, 4.5f, 7.5f, 9.5f, 4.0f, 9.5f, 11.0f, g);
      if (k == 3) Triangle(c, 5.5f, 4.0f, 10.5f, 7.5f, 5.5f, 11.0f, g);
      save(c, gfx + names[k]);
    }
  }
  // The combo box's arrow: a soft chevron, white so the text colour tints it.
  {
    Canvas c(11, 7);
    Stroke(c, 1.5f, 1.5f, 5.5f, 5.3f, 2.0f, 1, 1, 1);
    Stroke(c, 5.5f, 5.3f, 9.5f, 1.5f, 2.0f, 1, 1, 1);
    save(c, gfx + "combobox arrow.png");
  }
  // The search icon: a magnifier.
  {
    Canvas c(13, 13);
    Ring(c, 5.2f, 5.2f, 3.6f, 1.8f, 1);
    Stroke(c, 8.0f, 8.0f, 11.6f, 11.6f, 2.2f, 1, 1, 1);
    save(c, gfx + "search.png");
  }
  // The overlay of buttons: a faint gloss on the upper half.
  {
    Canvas c(30, 30);
    for (int y = 1; y < 14; ++y)
      for (int x = 1; x < 29; ++x) c.Blend(x, y, 1, 1, 1, 0.16f * (1.0f - y / 14.0f));
    save(c, gfx + "design.png");
  }
  // The overlay of progress bars: a gloss band and faint diagonal stripes.
  {
    Canvas c(30, 30);
    for (int y = 2; y < 28; ++y)
      for (int x = 2; x < 28; ++x) {
        if (((x + y) / 5) % 2 == 0) c.Blend(x, y, 1, 1, 1, 0.07f);
        if (y < 12) c.Blend(x, y, 1, 1, 1, 0.18f * (1.0f - y / 12.0f));
      }
    save(c, gfx + "progress_design.png");
  }
  save(QuitButton(), gfx + "Buttons/QuitSmall.png");
  // Pointers: a white arrow, a warm gold one over gadgets that react, a pressed one, and an
  // I-beam over text.
  save(Arrow(1, 1, 1, 1.0f), gfx + "cursors/normal.png");
  save(Arrow(0.98f, 0.80f, 0.32f, 1.0f), gfx + "cursors/mouseover.png");
  save(Arrow(0.85f, 0.62f, 0.18f, 0.92f), gfx + "cursors/mousedown.png");
  {
    Canvas c(9, 18);
    for (int pass = 0; pass < 2; ++pass) {
      float g = pass == 0 ? 0.08f : 1.0f;
      float w = pass == 0 ? 3.2f : 1.4f;
      Stroke(c, 4.5f, 2.5f, 4.5f, 15.5f, w, g, g, g);
      Stroke(c, 1.5f, 1.8f, 7.5f, 1.8f, w, g, g, g);
      Stroke(c, 1.5f, 16.2f, 7.5f, 16.2f, w, g, g, g);
    }
    save(c, gfx + "cursors/caret.png");
  }
  return ok ? 0 : 1;
}
