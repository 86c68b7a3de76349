// The draw list: entries sorted by level, y and z, drawn through the camera transform.
#include "presentation/draw_list.h"

#include <algorithm>

#include "core/colour.h"
#include "match/match_state.h"
#include "platform/graphics.h"

std::optional<std::vector<TDrawOb>>& TDrawOb::list = gMatch.draw.list;

int TDrawOb::Compare(const TDrawOb& other) const {
  if (level != other.level) return level < other.level ? -1 : 1;
  if (y != other.y) return y < other.y ? -1 : 1;
  if (z != other.z) return z < other.z ? -1 : 1;
  // Equal keys keep their order of addition (the sort is stable).
  return 0;
}

int TDrawOb::AddDrawOb(const ImagePtr& img, float x, float y, float z, int frame, int level,
                       float alph, int rot, const std::string& col, float sclx, float scly,
                       int blend, float z2) {
  if (!list) list.emplace();
  TDrawOb& ob = list->emplace_back();
  ob.img = img;
  ob.x = x;
  ob.y = y;
  ob.z = z;
  ob.frame = frame;
  ob.level = level;
  ob.alph = alph;
  ob.rot = rot;
  ob.col = col;
  ob.sclx = sclx;
  ob.scly = scly;
  ob.blend = blend;
  ob.z2 = z2;
  return 0;
}

int TDrawOb::Sort() {
  if (!list) return 0;
  std::stable_sort(list->begin(), list->end(),
                   [](const TDrawOb& a, const TDrawOb& b) { return a.Compare(b) < 0; });
  return 0;
}

namespace {
float Scaled(float value, float scl) {
  return static_cast<float>(static_cast<double>(value) * scl);
}
float ToScreen(float value, float scl, float offset) {
  return static_cast<float>(static_cast<double>(value) * scl - offset);
}

void DrawEntry(const TDrawOb& ob, float scl, float ox, float oy) {
  if (ob.img) {
    SetBlend(ob.blend);
    SetScale(Scaled(ob.sclx, scl), Scaled(ob.scly, scl));
    SetHexColour(ob.col);
    SetRotation(static_cast<float>(ob.rot));
    SetAlpha(ob.alph);
    DrawImage(ob.img, ToScreen(ob.x, scl, ox),
              static_cast<float>((static_cast<double>(ob.y) - ob.z) * scl - oy), ob.frame);
  } else if (ob.z2 != 0) {
    SetBlend(ob.blend);
    SetScale(1, 1);
    SetHexColour(ob.col);
    SetAlpha(ob.alph);
    DrawLine(ToScreen(ob.x, scl, ox), ToScreen(ob.y, scl, oy), ToScreen(ob.z, scl, ox),
             ToScreen(ob.z2, scl, oy));
  }
}
}  // namespace

int TDrawOb::RenderAll(float scl, float ox, float oy) {
  if (list) {
    // The entries stay where they are and only pointers to them are sorted: an entry holds an
    // image and a colour text, slow to move. The same stable sort by the same test gives the
    // same order. The pointer list is kept from frame to frame.
    static std::vector<const TDrawOb*> order;
    order.clear();
    for (const TDrawOb& ob : *list) order.push_back(&ob);
    std::stable_sort(order.begin(), order.end(),
                     [](const TDrawOb* a, const TDrawOb* b) { return a->Compare(*b) < 0; });
    for (const TDrawOb* ob : order) DrawEntry(*ob, scl, ox, oy);
    list->clear();
  }
  SetScale(1, 1);
  SetRotation(0);
  SetAlpha(1);
  SetColor(255, 255, 255);
  return 0;
}
