// Kits: colours and shades, the reference colours of the templates, and the two painters.
#include "presentation/kit.h"

#include <algorithm>
#include <map>

#include "core/colour.h"
#include "core/loaders.h"
#include "core/settings.h"
#include "platform/image.h"
#include "platform/system.h"
#include "platform/text.h"
#include "core/folders.h"

namespace {

constexpr uint32_t kRowEnd = 0x800080u;    // the rest of the row holds no art
constexpr uint32_t kCellSkip = 0xFF00FFu;  // this pixel and the next 128 hold no art
constexpr int kNone = -1;

const char* const kHair[5] = {"404040", "630A00", "E5E60E", "EA3C00", "999999"};
const char* const kSkin[5] = {"FFC28E", "C47840", "B75E23", "7C3400", "C6A754"};

// A shade set: entry 0 the colour, each next one darkened from the one before.
template <size_t N>
std::array<std::string, N> Shades(const std::string& first, const std::array<int, N - 1>& by) {
  std::array<std::string, N> out;
  out[0] = first;
  for (size_t i = 1; i < N; ++i) out[i] = BrightenHexColour(out[i - 1], -by[i - 1]);
  return out;
}

// The three bytes a colour text paints: each pair of characters read as "$" plus the pair, up
// to its first character that is no hex digit; a missing pair is 0.
uint32_t PaintRGB(const std::string& text) {
  std::u32string cs = Utf8Decode(text);
  uint32_t rgb = 0;
  for (size_t i = 0; i < 6; i += 2) {
    uint32_t byte = 0;
    if (i < cs.size()) {
      std::string hex(1, '$');
      hex += Utf8Encode(cs.substr(i, 2));
      byte = uint32_t(TextToInt(hex)) & 0xFFu;
    }
    rgb = (rgb << 8) | byte;
  }
  return rgb;
}

// The 26 replacement colours of one painting (kNone: left unchanged).
using TReplacements = std::array<int64_t, TKit::kReferenceColours>;

// Which reference colour a pixel is; the lower index wins. kNone for any other colour.
struct TRefLookup {
  uint32_t lastColour = 0xFFFFFFFFu;
  int lastIndex = kNone;
  int Find(uint32_t rgb) {
    if (rgb == lastColour) return lastIndex;
    lastColour = rgb;
    lastIndex = kNone;
    for (int i = 0; i < TKit::kReferenceColours; ++i) {
      if ((uint32_t(TKit::basecolint[size_t(i)]) & 0xFFFFFFu) == rgb) {
        lastIndex = i;
        break;
      }
    }
    return lastIndex;
  }
};

}  // namespace

// Runs of painted pixels, in walk order, with the reference colour of each.
struct TPaintPlan {
  std::weak_ptr<TPixmap> source;   // expires with the template, so a new one never matches it
  int width = 0, height = 0;
  std::array<int, TKit::kReferenceColours> basecolint{};
  std::vector<uint32_t> start;
  std::vector<uint16_t> length;
  std::vector<uint8_t> ref;
};

// A template's player sheet packed once, each painted run in a stand-in colour of its own
// reference colour: every painting of it is then the same packed image with the stand-ins of
// its palette swapped for the painting's colours.
struct TPackedPlan {
  std::shared_ptr<TPaintPlan> plan;   // the walk it was painted with
  int cellW = 0, cellH = 0, cellCount = 0;
  uint32_t mask = 0;                  // the mask colour it was packed under
  ImagePtr image;                     // null: the sheet cannot be painted this way
  std::vector<int8_t> paletteRef;     // per palette entry: the reference colour it stands in for
};

namespace {

// The player painter's row walk over the template: every run of pixels of one reference colour
// from 1 to 25 that the walk examines, skipping what the markers tell it to.
std::shared_ptr<TPaintPlan> PlanRows(const PixmapPtr& source) {
  const TPixmap& t = *source;
  auto plan = std::make_shared<TPaintPlan>();
  plan->source = source;
  plan->width = t.width;
  plan->height = t.height;
  plan->basecolint = TKit::basecolint;
  TRefLookup lookup;
  for (int y = 0; y < t.height; ++y) {
    const uint32_t* row = &t.pixels[size_t(y) * size_t(t.width)];
    int runRef = kNone, runStart = 0;
    auto close = [&](int end) {
      if (runRef > 0) {
        plan->start.push_back(uint32_t(size_t(y) * size_t(t.width) + size_t(runStart)));
        plan->length.push_back(uint16_t(end - runStart));
        plan->ref.push_back(uint8_t(runRef));
      }
      runRef = kNone;
    };
    int x = 0;
    while (x < t.width) {
      uint32_t rgb = row[x] & 0xFFFFFFu;
      if (rgb == kRowEnd) break;
      if (rgb == kCellSkip) {
        close(x);
        x += 129;
        continue;
      }
      int ref = lookup.Find(rgb);
      if (ref != runRef || x - runStart >= 65535) {
        close(x);
        runRef = ref;
        runStart = x;
      }
      ++x;
    }
    close(std::min(x, t.width));
  }
  return plan;
}

void ApplyPlan(const TPaintPlan& plan, const TReplacements& with, TPixmap& out) {
  uint32_t* px = out.pixels.data();
  for (size_t r = 0; r < plan.start.size(); ++r) {
    int64_t colour = with[plan.ref[r]];
    if (colour < 0) continue;
    uint32_t* p = px + plan.start[r];
    for (uint16_t k = 0; k < plan.length[r]; ++k) p[k] = (p[k] & 0xFF000000u) | uint32_t(colour);
  }
}

// Kits only read their template, so the kits alive at one time share one decoded copy per
// path: a match's four kits hold two templates, the crowd's sheets one.
PixmapPtr Template(const std::string& path) {
  static std::map<std::string, std::weak_ptr<TPixmap>> cache;
  std::weak_ptr<TPixmap>& slot = cache[path];
  PixmapPtr pixmap = slot.lock();
  if (!pixmap) {
    pixmap = LoadMyPixmapPNG(path);
    slot = pixmap;
  }
  return pixmap;
}

uint32_t MaskRGB() {
  int r = 0, g = 0, b = 0;
  GetMaskColor(r, g, b);
  return (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

// Packs the template painted in stand-in colours: colours it does not hold, nor the mask.
// The result stays unused (image null) where a painting could come out differently: a
// template with alpha of its own, or an atlas of more than 256 colours.
std::shared_ptr<TPackedPlan> PackPlan(const PixmapPtr& source,
                                      const std::shared_ptr<TPaintPlan>& plan, int cellW,
                                      int cellH, int cellCount) {
  auto packed = std::make_shared<TPackedPlan>();
  packed->plan = plan;
  packed->cellW = cellW;
  packed->cellH = cellH;
  packed->cellCount = cellCount;
  packed->mask = MaskRGB();
  if (source->hasAlpha) return packed;
  std::vector<uint32_t> held;
  uint32_t last = 0xFFFFFFFFu;
  for (uint32_t px : source->pixels) {
    uint32_t rgb = px & 0xFFFFFFu;
    if (rgb == last) continue;
    last = rgb;
    if (std::find(held.begin(), held.end(), rgb) == held.end()) {
      if (held.size() > 256) return packed;
      held.push_back(rgb);
    }
  }
  TReplacements stand;
  stand.fill(kNone);
  uint32_t next = 1;
  for (size_t i = 1; i < stand.size(); ++i) {
    while (next == packed->mask || std::find(held.begin(), held.end(), next) != held.end()) ++next;
    stand[i] = next++;
  }
  // Painted in place and put back after packing, which spares a copy of the whole sheet: every
  // run held its reference colour, so writing that back restores the template exactly.
  ApplyPlan(*plan, stand, *source);
  ImagePtr image = LoadAnimImage(source, cellW, cellH, 0, cellCount, -1);
  TReplacements original;
  original.fill(kNone);
  for (size_t i = 1; i < original.size(); ++i) original[i] = uint32_t(plan->basecolint[i]) & 0xFFFFFFu;
  ApplyPlan(*plan, original, *source);
  if (!image || !image->packed || !image->atlas || !image->atlas->Paletted()) return packed;
  const std::vector<uint32_t>& palette = image->atlas->palette;
  packed->paletteRef.assign(palette.size(), int8_t(kNone));
  for (size_t p = 0; p < palette.size(); ++p) {
    for (size_t i = 1; i < stand.size(); ++i) {
      if (palette[p] == (0xFF000000u | uint32_t(stand[i]))) packed->paletteRef[p] = int8_t(i);
    }
  }
  packed->image = std::move(image);
  return packed;
}

// Kits of one template share its walk and its packed sheet while any of them holds them: a
// match's outfield and keeper kits then pack two templates, not four.
std::shared_ptr<TPaintPlan> SharedPlan(const PixmapPtr& source) {
  static std::vector<std::weak_ptr<TPaintPlan>> plans;
  std::erase_if(plans, [](const std::weak_ptr<TPaintPlan>& w) { return w.expired(); });
  for (const std::weak_ptr<TPaintPlan>& w : plans) {
    std::shared_ptr<TPaintPlan> plan = w.lock();
    if (plan->source.lock() == source && plan->width == source->width &&
        plan->height == source->height && plan->basecolint == TKit::basecolint) {
      return plan;
    }
  }
  std::shared_ptr<TPaintPlan> plan = PlanRows(source);
  plans.push_back(plan);
  return plan;
}

std::shared_ptr<TPackedPlan> SharedPackedPlan(const PixmapPtr& source,
                                              const std::shared_ptr<TPaintPlan>& plan, int cellW,
                                              int cellH, int cellCount) {
  static std::vector<std::weak_ptr<TPackedPlan>> packs;
  std::erase_if(packs, [](const std::weak_ptr<TPackedPlan>& w) { return w.expired(); });
  const uint32_t mask = MaskRGB();
  for (const std::weak_ptr<TPackedPlan>& w : packs) {
    std::shared_ptr<TPackedPlan> packed = w.lock();
    if (packed->plan == plan && packed->cellW == cellW && packed->cellH == cellH &&
        packed->cellCount == cellCount && packed->mask == mask) {
      return packed;
    }
  }
  std::shared_ptr<TPackedPlan> packed = PackPlan(source, plan, cellW, cellH, cellCount);
  packs.push_back(packed);
  return packed;
}

// The packed sheet of one painting: the plan's image with its stand-ins recoloured. Null when
// a colour of the painting is the mask colour, which would turn its pixels transparent.
ImagePtr Recolour(const TPackedPlan& packed, const TReplacements& with) {
  for (size_t i = 1; i < with.size(); ++i) {
    if (with[i] < 0 || uint32_t(with[i]) == packed.mask) return nullptr;
  }
  auto image = std::make_shared<TImage>(*packed.image);
  image->backendData.reset();
  auto atlas = std::make_shared<TAtlas>(*packed.image->atlas);
  for (size_t p = 0; p < atlas->palette.size(); ++p) {
    int ref = packed.paletteRef[p];
    if (ref > 0) atlas->palette[p] = 0xFF000000u | uint32_t(with[size_t(ref)]);
  }
  image->atlas = std::move(atlas);
  return image;
}

std::string SkinColour(int skin) { return TKit::GetHexSkinColour(skin); }

std::string HairColour(int skin, int hair) {
  return hair == -1 ? TKit::GetRandHexHairColour(skin) : TKit::GetHexHairCol(hair);
}

// Entries 1 to 23 of a painting: the kit's colours, then boots, hair and skin shades.
TReplacements KitReplacements(const TKit& kit, const std::string& boot, const std::string& skin,
                              const std::string& hair) {
  TReplacements with;
  with.fill(kNone);
  for (int i = 1; i <= 11; ++i) with[size_t(i)] = PaintRGB(kit.newcol[size_t(i)]);
  auto boots = TKit::BootShades(boot);
  auto hairs = TKit::HairShades(hair);
  auto skins = TKit::SkinShades(skin);
  for (size_t i = 0; i < 3; ++i) with[12 + i] = PaintRGB(boots[i]);
  for (size_t i = 0; i < 3; ++i) with[15 + i] = PaintRGB(hairs[i]);
  for (size_t i = 0; i < 6; ++i) with[18 + i] = PaintRGB(skins[i]);
  return with;
}

}  // namespace

std::array<std::string, TKit::kReferenceColours> TKit::basecol;
std::array<int, TKit::kReferenceColours> TKit::basecolint{};
const std::array<const char*, TKit::kReferenceColours> TKit::kBaseKeys = {
    "basemask",    "baseshirt1",  "baseshirt2",  "baseshirt3",  "baseshirt4",  "baseshirt5",
    "baseshirt6",  "baseshorts1", "baseshorts2", "baseshorts3", "basesocks1",  "basesocks2",
    "baseboots1",  "baseboots2",  "baseboots3",  "basehair1",   "basehair2",   "basehair3",
    "baseskin1",   "baseskin2",   "baseskin3",   "baseskin4",   "baseskin5",   "baseskin6",
    "basegloves1", "basegloves2"};

TKit::TKit() = default;
TKit::~TKit() = default;

void TKit::SetUp() {
  std::string path = gAppLoc + "Settings/Engine.ini";
  for (size_t i = 0; i < basecol.size(); ++i) basecol[i] = Upper(LoadVariableString(path, kBaseKeys[i]));
  for (size_t i = 0; i < basecol.size(); ++i) {
    int r = 0, g = 0, b = 0;
    HexColour(basecol[i], r, g, b);
    basecolint[i] = ColorInt(r, g, b, 255);
  }
}

void TKit::ResetReferenceColours() {
  basecol.fill("");
  basecolint.fill(0);
}

TKitPtr TKit::CreateKit(const std::string& shirt1, const std::string& shirt2,
                        const std::string& shorts, const std::string& socks,
                        const std::string& templ) {
  if (basecol[0].empty()) SetUp();
  std::string colours[4] = {shirt1, shirt2, shorts, socks};
  for (std::string& c : colours) CheckBlack(c);
  auto kit = std::make_shared<TKit>();
  for (int k = 0; k < 3; ++k) {
    size_t at = size_t(1 + 3 * k);
    kit->newcol[at] = colours[k];
    kit->newcol[at + 1] = BrightenHexColour(kit->newcol[at], -20);
    kit->newcol[at + 2] = BrightenHexColour(kit->newcol[at + 1], -40);
  }
  kit->newcol[10] = colours[3];
  kit->newcol[11] = BrightenHexColour(kit->newcol[10], -40);
  kit->pixmap = Template(templ);
  kit->templ_ = templ;
  kit->loaded_ = kit->pixmap;
  return kit;
}

bool TKit::PlayerPainting(const std::string& boot, int skin, int hair, const std::string& glove,
                          std::array<int64_t, kReferenceColours>& with) const {
  std::string boots = boot;
  CheckBlack(boots);
  std::string skinColour = SkinColour(skin);
  std::string hairColour = HairColour(skin, hair);
  if (!pixmap && !dropped_) return false;
  with = KitReplacements(*this, boots, skinColour, hairColour);
  auto gloves = GloveShades(glove);
  with[24] = PaintRGB(gloves[0]);
  with[25] = PaintRGB(gloves[1]);
  // A kit that let its template go keeps its walk and packed copy.
  if (!pixmap && plan_ && plan_->basecolint == basecolint) return true;
  return Planned();
}

bool TKit::HoldTemplate() const {
  if (pixmap) return true;
  if (!dropped_) return false;
  dropped_ = false;
  pixmap = Template(templ_);
  loaded_ = pixmap;
  return pixmap != nullptr;
}

bool TKit::Planned() const {
  if (!HoldTemplate()) return false;
  // The walk depends only on the template and the reference colours, so it is made once.
  if (!plan_ || plan_->source.lock() != pixmap || plan_->width != pixmap->width ||
      plan_->height != pixmap->height || plan_->basecolint != basecolint) {
    plan_ = SharedPlan(pixmap);
  }
  return true;
}

void TKit::LetTemplateGo() const {
  if (!pixmap || templ_.empty() || loaded_.lock() != pixmap) return;
  pixmap.reset();
  dropped_ = true;
}

PixmapPtr TKit::GetPaintedPlayer(const std::string& boot, int skin, int hair,
                                 const std::string& glove) const {
  TReplacements with;
  if (!PlayerPainting(boot, skin, hair, glove, with) || !Planned()) return nullptr;
  PixmapPtr out = CopyPixmap(pixmap);
  ApplyPlan(*plan_, with, *out);
  return out;
}

ImagePtr TKit::GetPaintedPlayerImage(const std::string& boot, int skin, int hair,
                                     const std::string& glove, int cellW, int cellH,
                                     int cellCount) const {
  TReplacements with;
  if (!PlayerPainting(boot, skin, hair, glove, with)) return nullptr;
  if (cellW <= 0 || cellH <= 0 || cellCount <= 0) return nullptr;
  auto stale = [&] {
    return !packed_ || packed_->plan != plan_ || packed_->cellW != cellW ||
           packed_->cellH != cellH || packed_->cellCount != cellCount || packed_->mask != MaskRGB();
  };
  if (stale()) {
    if (!Planned()) return nullptr;
    if (stale()) packed_ = SharedPackedPlan(pixmap, plan_, cellW, cellH, cellCount);
  }
  if (packed_->image) {
    if (ImagePtr image = Recolour(*packed_, with)) {
      LetTemplateGo();
      return image;
    }
  }
  if (!Planned()) return nullptr;
  PixmapPtr out = CopyPixmap(pixmap);
  ApplyPlan(*plan_, with, *out);
  return LoadAnimImage(out, cellW, cellH, 0, cellCount, -1);
}

PixmapPtr TKit::GetPaintedFan(int skin, int hair) const {
  std::string skinColour = SkinColour(skin);
  std::string hairColour = HairColour(skin, hair);
  if (!HoldTemplate()) return nullptr;
  TReplacements with = KitReplacements(*this, "444444", skinColour, hairColour);
  PixmapPtr out = CopyPixmap(pixmap);
  TPixmap& p = *out;
  TRefLookup lookup;
  // By columns. A marker that would move the walk off the sheet ends it.
  int x = 0, y = 0;
  while (x < p.width) {
    if (y >= p.height) {
      ++x;
      y = 0;
      continue;
    }
    uint32_t& px = p.Pixel(x, y);
    uint32_t rgb = px & 0xFFFFFFu;
    if (rgb == kRowEnd) break;
    if (rgb == kCellSkip) {
      x += 128;
      ++y;
      continue;
    }
    int ref = lookup.Find(rgb);
    if (ref > 0 && with[size_t(ref)] >= 0) px = (px & 0xFF000000u) | uint32_t(with[size_t(ref)]);
    ++y;
  }
  return out;
}

std::string TKit::GetRandHexHairColour(int skin) {
  switch (skin) {
    case 0: {
      int first = Rand(1, 4);
      return GetHexHairCol(first <= 3 ? Rand(0, 2) : Rand(3, 4));
    }
    case 1: return GetHexHairCol(Rand(0, 2));
    case 2: return GetHexHairCol(Rand(0, 1));
    default: return "404040";
  }
}

std::string TKit::GetHexHairCol(int index) {
  return index >= 0 && index < 5 ? kHair[index] : "404040";
}

std::string TKit::GetHexSkinColour(int index) {
  if (index < 0 || index >= 5) index = Rand(0, 4);
  return kSkin[index];
}

void TKit::CheckBlack(std::string& colour) {
  if (colour == "000000") colour = "444444";
}

std::array<std::string, 3> TKit::BootShades(const std::string& boot) {
  return Shades<3>(boot, {30, 60});
}
std::array<std::string, 6> TKit::SkinShades(const std::string& skin) {
  return Shades<6>(skin, {8, 16, 24, 32, 40});
}
std::array<std::string, 3> TKit::HairShades(const std::string& hair) {
  return Shades<3>(hair, {20, 40});
}
std::array<std::string, 2> TKit::GloveShades(const std::string& glove) {
  return Shades<2>(glove, {20});
}
