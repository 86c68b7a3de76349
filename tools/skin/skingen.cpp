// Draws the GUI skin: the widget images of "Skin/graphics" and the pointers of
// "Skin/graphics/cursors". Everything is near-white or grey so that the game's GUI colours
// tint it; the shapes carry their own light (soft bevels and gentle gradients), so a flat tint
// still reads as a raised button, a sunken field or a groove. Deterministic: same output on
// every run.
//
// Usage: corvane_skingen <Skin folder>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct RGBA {
  float r = 0, g = 0, b = 0, a = 0;
};

struct Canvas {
  int w, h;
  std::vector<RGBA> px;
  Canvas(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height) {}
  RGBA& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
  // Source-over blend of a colour with coverage.
  void blend(int x, int y, float r, float g, float b, float a) {
    if (x < 0 || y < 0 || x >= w || y >= h || a <= 0) return;
    RGBA& d = at(x, y);
    float oa = a + d.a * (1 - a);
    if (oa <= 0) return;
    d.r = (r * a + d.r * d.a * (1 - a)) / oa;
    d.g = (g * a + d.g * d.a * (1 - a)) / oa;
    d.b = (b * a + d.b * d.a * (1 - a)) / oa;
    d.a = oa;
  }
};

bool SavePng(const Canvas& c, const std::string& path) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, c.w, c.h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<unsigned char> row(static_cast<size_t>(c.w) * 4);
  auto q = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  for (int y = 0; y < c.h; ++y) {
    for (int x = 0; x < c.w; ++x) {
      const RGBA& p = c.px[static_cast<size_t>(y) * c.w + x];
      row[x * 4 + 0] = q(p.r);
      row[x * 4 + 1] = q(p.g);
      row[x * 4 + 2] = q(p.b);
      row[x * 4 + 3] = q(p.a);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
  return true;
}

// Signed distance from a point to a rounded rectangle (negative inside).
float RoundRectDist(float px, float py, float x0, float y0, float x1, float y1, float rad) {
  float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  float hx = (x1 - x0) / 2 - rad, hy = (y1 - y0) / 2 - rad;
  float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - rad;
}

// Coverage of a rounded rectangle at a pixel, 4x4 supersampled for soft edges.
float RectCoverage(int x, int y, float x0, float y0, float x1, float y1, float rad) {
  float sum = 0;
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx) {
      float d = RoundRectDist(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4, x0, y0, x1, y1, rad);
      sum += d <= 0 ? 1.0f : 0.0f;
    }
  return sum / 16;
}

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
        float cov = RectCoverage(x, y, x0 + 0.5f, y0 + 1.5f, x1 + 0.5f, y1 + 1.5f, s.radius + 1);
        c.blend(x, y, 0, 0, 0, cov * s.shadow);
      }
  float span = std::max(1.0f, y1 - y0 - 1);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      float outer = RectCoverage(x, y, x0, y0, x1, y1, s.radius);
      if (outer <= 0) continue;
      float inner = RectCoverage(x, y, x0 + 1, y0 + 1, x1 - 1, y1 - 1, std::max(0.0f, s.radius - 1));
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
      c.blend(x, y, g, g, g, a);
    }
}

// A filled triangle, supersampled; points in pixels.
void Triangle(Canvas& c, float ax, float ay, float bx, float by, float cx, float cy, float grey, float alpha) {
  auto edge = [](float x0, float y0, float x1, float y1, float x, float y) {
    return (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0);
  };
  float area = edge(ax, ay, bx, by, cx, cy);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      int in = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          float px = x + (sx + 0.5f) / 4, py = y + (sy + 0.5f) / 4;
          float e0 = edge(ax, ay, bx, by, px, py), e1 = edge(bx, by, cx, cy, px, py),
                e2 = edge(cx, cy, ax, ay, px, py);
          if (area > 0 ? (e0 >= 0 && e1 >= 0 && e2 >= 0) : (e0 <= 0 && e1 <= 0 && e2 <= 0)) ++in;
        }
      c.blend(x, y, grey, grey, grey, alpha * in / 16.0f);
    }
}

// A thick line with round ends, supersampled.
void Stroke(Canvas& c, float x0, float y0, float x1, float y1, float width, float r, float g, float b, float alpha) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      int in = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          float px = x + (sx + 0.5f) / 4, py = y + (sy + 0.5f) / 4;
          float dx = x1 - x0, dy = y1 - y0;
          float t = std::clamp(((px - x0) * dx + (py - y0) * dy) / std::max(1e-6f, dx * dx + dy * dy), 0.0f, 1.0f);
          float qx = x0 + t * dx - px, qy = y0 + t * dy - py;
          if (qx * qx + qy * qy <= width * width / 4) ++in;
        }
      c.blend(x, y, r, g, b, alpha * in / 16.0f);
    }
}

void Ring(Canvas& c, float cx, float cy, float radius, float width, float grey, float alpha) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      int in = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          float px = x + (sx + 0.5f) / 4 - cx, py = y + (sy + 0.5f) / 4 - cy;
          float d = std::fabs(std::sqrt(px * px + py * py) - radius);
          if (d <= width / 2) ++in;
        }
      c.blend(x, y, grey, grey, grey, alpha * in / 16.0f);
    }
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
      c.blend(x, y, 0, 0, 0, 0.28f * shadow / 16.0f);
      c.blend(x, y, 0.07f, 0.09f, 0.13f, outline / 16.0f);
      float t = y / 20.0f;
      float k = 1.0f - 0.12f * t;
      c.blend(x, y, fr * k, fg * k, fb * k, face / 16.0f);
    }
  return c;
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
    if (!SavePng(c, path)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ok = false;
    }
  };

  // Panels: a calm body with a crisp outline and a soft light along the top edge.
  {
    Canvas c(30, 30);
    Style s;
    s.radius = 6;
    s.top = 0.9f;
    s.bottom = 0.86f;
    s.outline = 0.55f;
    s.highlight = 0.35f;
    DrawBox(c, 0, 0, 30, 30, s);
    save(c, gfx + "panel.png");
    // The start-up catalogue reads the same picture through the capitalised folder name.
    save(c, skin + "/Graphics/panel.png");
  }
  // Buttons: raised, lit from above, a gentle fall-off to the bottom edge.
  {
    Canvas c(30, 30);
    Style s;
    s.radius = 5;
    s.top = 1.0f;
    s.bottom = 0.74f;
    s.outline = 0.28f;
    s.outlineAlpha = 0.85f;
    s.highlight = 0.6f;
    DrawBox(c, 0, 0, 30, 29, s);
    // A faint shadow under the bottom edge.
    for (int x = 2; x < 28; ++x) c.blend(x, 29, 0, 0, 0, 0.18f);
    save(c, gfx + "button.png");
  }
  // Combo boxes: like a button but flatter, so the list feels like a field with a handle.
  {
    Canvas c(30, 30);
    Style s;
    s.radius = 4;
    s.top = 0.98f;
    s.bottom = 0.82f;
    s.outline = 0.3f;
    s.highlight = 0.45f;
    DrawBox(c, 0, 0, 30, 30, s);
    save(c, gfx + "combobox.png");
  }
  // The drop-down list: a light sheet with a thin outline.
  {
    Canvas c(30, 30);
    Style s;
    s.radius = 3;
    s.top = 0.97f;
    s.bottom = 0.95f;
    s.outline = 0.3f;
    s.highlight = 0.2f;
    DrawBox(c, 0, 0, 30, 30, s);
    save(c, gfx + "menu.png");
  }
  // Progress bars: a rounded trough, shaded at the top as if sunk into the panel.
  {
    Canvas c(30, 30);
    Style s;
    s.radius = 6;
    s.top = 0.8f;
    s.bottom = 1.0f;
    s.outline = 0.3f;
    s.highlight = 0.7f;
    s.sunken = true;
    DrawBox(c, 0, 0, 30, 30, s);
    save(c, gfx + "progress.png");
  }
  // Text fields: darker than buttons and sunken, a thin outline (read as five-pixel tiles).
  {
    Canvas c(15, 15);
    Style s;
    s.radius = 3;
    s.top = 0.66f;
    s.bottom = 0.74f;
    s.outline = 0.3f;
    s.highlight = 0.6f;
    s.sunken = true;
    DrawBox(c, 0, 0, 15, 15, s);
    save(c, gfx + "textfield.png");
  }
  // Check boxes: two 15x15 frames, empty and ticked.
  {
    Canvas c(30, 15);
    for (int f = 0; f < 2; ++f) {
      Canvas cell(15, 15);
      Style s;
      s.radius = 3;
      s.top = 1.0f;
      s.bottom = 0.8f;
      s.outline = 0.28f;
      s.highlight = 0.5f;
      DrawBox(cell, 0.5f, 0.5f, 14.5f, 14.5f, s);
      if (f == 1) {
        Stroke(cell, 3.6f, 7.6f, 6.3f, 10.4f, 2.4f, 0.1f, 0.12f, 0.16f, 1.0f);
        Stroke(cell, 6.3f, 10.4f, 11.4f, 4.2f, 2.4f, 0.1f, 0.12f, 0.16f, 1.0f);
      }
      for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) c.at(f * 15 + x, y) = cell.at(x, y);
    }
    save(c, gfx + "checkbox.png");
  }
  // Scroll bar and slider thumbs: an 11-pixel wide pill inside 15 pixels, lit from the left
  // (vertical) or the top (horizontal).
  {
    Canvas big(15, 15);
    Style s;
    s.radius = 4;
    s.top = 1.0f;
    s.bottom = 0.8f;
    s.outline = 0.28f;
    s.highlight = 0.5f;
    DrawBox(big, 2, 0, 13, 15, s);
    Canvas v(15, 7);
    for (int x = 0; x < 15; ++x) {
      for (int y = 0; y < 3; ++y) v.at(x, y) = big.at(x, y);
      v.at(x, 3) = big.at(x, 7);
      for (int y = 0; y < 3; ++y) v.at(x, 4 + y) = big.at(x, 12 + y);
    }
    save(v, gfx + "vscrollbar.png");
    Canvas bigh(15, 15);
    DrawBox(bigh, 0, 2, 15, 13, s);
    Canvas h(7, 15);
    for (int y = 0; y < 15; ++y) {
      for (int x = 0; x < 3; ++x) h.at(x, y) = bigh.at(x, y);
      h.at(3, y) = bigh.at(7, y);
      for (int x = 0; x < 3; ++x) h.at(4 + x, y) = bigh.at(12 + x, y);
    }
    save(h, gfx + "hscrollbar.png");
  }
  // The track of scroll bars and sliders: a darker groove.
  {
    Canvas c(15, 15);
    Style s;
    s.radius = 3;
    s.top = 0.5f;
    s.bottom = 0.62f;
    s.outline = 0.3f;
    s.outlineAlpha = 0.6f;
    s.highlight = 0.4f;
    s.sunken = true;
    DrawBox(c, 0, 0, 15, 15, s);
    save(c, gfx + "scrollback.png");
  }
  // Arrow buttons at the ends of the scroll bars.
  {
    const char* names[] = {"scrollup.png", "scrolldown.png", "scrollleft.png", "scrollright.png"};
    for (int k = 0; k < 4; ++k) {
      Canvas c(15, 15);
      Style s;
      s.radius = 3;
      s.top = 1.0f;
      s.bottom = 0.78f;
      s.outline = 0.28f;
      s.highlight = 0.5f;
      DrawBox(c, 0.5f, 0.5f, 14.5f, 14.5f, s);
      float g = 0.16f;
      if (k == 0) Triangle(c, 7.5f, 4.5f, 11.0f, 9.5f, 4.0f, 9.5f, g, 1);
      if (k == 1) Triangle(c, 4.0f, 5.5f, 11.0f, 5.5f, 7.5f, 10.5f, g, 1);
      if (k == 2) Triangle(c, 4.5f, 7.5f, 9.5f, 4.0f, 9.5f, 11.0f, g, 1);
      if (k == 3) Triangle(c, 5.5f, 4.0f, 10.5f, 7.5f, 5.5f, 11.0f, g, 1);
      save(c, gfx + names[k]);
    }
  }
  // The combo box's arrow: a soft chevron, white so the text colour tints it.
  {
    Canvas c(11, 7);
    Stroke(c, 1.5f, 1.5f, 5.5f, 5.3f, 2.0f, 1, 1, 1, 1);
    Stroke(c, 5.5f, 5.3f, 9.5f, 1.5f, 2.0f, 1, 1, 1, 1);
    save(c, gfx + "combobox arrow.png");
  }
  // The search icon: a magnifier.
  {
    Canvas c(13, 13);
    Ring(c, 5.2f, 5.2f, 3.6f, 1.8f, 1, 1);
    Stroke(c, 8.0f, 8.0f, 11.6f, 11.6f, 2.2f, 1, 1, 1, 1);
    save(c, gfx + "search.png");
  }
  // The overlay of buttons: a faint gloss on the upper half.
  {
    Canvas c(30, 30);
    for (int y = 1; y < 14; ++y)
      for (int x = 1; x < 29; ++x) c.blend(x, y, 1, 1, 1, 0.16f * (1.0f - y / 14.0f));
    save(c, gfx + "design.png");
  }
  // The overlay of progress bars: a gloss band and faint diagonal stripes.
  {
    Canvas c(30, 30);
    for (int y = 2; y < 28; ++y)
      for (int x = 2; x < 28; ++x) {
        if (((x + y) / 5) % 2 == 0) c.blend(x, y, 1, 1, 1, 0.07f);
        if (y < 12) c.blend(x, y, 1, 1, 1, 0.18f * (1.0f - y / 12.0f));
      }
    save(c, gfx + "progress_design.png");
  }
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
      Stroke(c, 4.5f, 2.5f, 4.5f, 15.5f, w, g, g, g, 1);
      Stroke(c, 1.5f, 1.8f, 7.5f, 1.8f, w, g, g, g, 1);
      Stroke(c, 1.5f, 16.2f, 7.5f, 16.2f, w, g, g, g, 1);
    }
    save(c, gfx + "cursors/caret.png");
  }
  return ok ? 0 : 1;
}
