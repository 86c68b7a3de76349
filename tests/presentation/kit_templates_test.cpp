// The embedded player and keeper templates as the build draws them: their layout cell by cell,
// the painter against a walker written straight from the rules, the sheets the match makes of
// them, and a contact sheet of painted players to look at.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "core/colour.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/system.h"
#include "platform/text.h"
#include "presentation/kit.h"
#include "startup/globals.h"

namespace {

const std::string kTemplates = std::string(CORVANE_BUILD_DIR) + "/generated/Inc/";
// Colours a template may hold besides the reference colours: the keeper's ball.
const std::set<uint32_t> kFixed = {0xffF6F6F2u, 0xffC4C6CAu, 0xff26262Au};
constexpr uint32_t kSkip = 0xffFF00FFu, kRowEnd = 0xff800080u;

class Templates : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = gAppLoc;
    gAppLoc = std::string(CORVANE_SOURCE_DIR) + "/data/";
    TKit::ResetReferenceColours();
    TKit::SetUp();
  }
  void TearDown() override {
    gAppLoc = saved_;
    TKit::ResetReferenceColours();
  }
  std::string saved_;
};

// The walk as the rules state it: rows, markers first, reference colours in index order, each
// replacement written from its text pair by pair.
PixmapPtr NaivePlayer(const TKit& kit, const std::string& boot, int skin, int hair,
                      const std::string& glove) {
  std::string boots = boot;
  TKit::CheckBlack(boots);
  auto bootShades = TKit::BootShades(boots);
  auto skinShades = TKit::SkinShades(TKit::GetHexSkinColour(skin));
  auto hairShades = TKit::HairShades(TKit::GetHexHairCol(hair));
  auto gloveShades = TKit::GloveShades(glove);
  auto text = [&](int i) -> std::string {
    if (i <= 11) return kit.newcol[size_t(i)];
    if (i <= 14) return bootShades[size_t(i - 12)];
    if (i <= 17) return hairShades[size_t(i - 15)];
    if (i <= 23) return skinShades[size_t(i - 18)];
    return gloveShades[size_t(i - 24)];
  };
  PixmapPtr out = CopyPixmap(kit.pixmap);
  for (int y = 0; y < out->height; ++y) {
    int x = 0;
    while (x < out->width) {
      uint32_t px = out->Pixel(x, y);
      int c = ColorInt(int((px >> 16) & 255), int((px >> 8) & 255), int(px & 255), 255);
      if (c == ColorInt(0x80, 0, 0x80, 255)) break;
      if (c == ColorInt(0xFF, 0, 0xFF, 255)) {
        x += 129;
        continue;
      }
      for (int i = 0; i < 26; ++i) {
        if (c != TKit::basecolint[size_t(i)]) continue;
        if (i > 0) {
          std::string t = text(i);
          uint32_t bytes = 0;
          for (int k = 0; k < 3; ++k) {
            std::string pair = Mid(t, 1 + 2 * k, 2);
            bytes = (bytes << 8) | (uint32_t(TextToInt("$" + pair)) & 255u);
          }
          out->Pixel(x, y) = (px & 0xff000000u) | bytes;
        }
        break;
      }
      ++x;
    }
  }
  return out;
}

struct Template {
  const char* file;
  bool keeper;
  std::vector<std::string> rows;   // F frame, M FF00FF, P 800080, with counts
};

const Template kBoth[] = {
    {"Player.png", false, {"16F", "14F2P", "3F13P", "16P", "16F", "2M4F10P", "3F13P", "16P", "16F",
                           "2M10F2M1F1P", "3F13P", "16P"}},
    {"Keeper.png", true, {"16F", "2M12F2P", "3F13P", "11F3M2F", "16F", "2M4F10P", "3F13P", "16F",
                          "16F", "2M10F2M1F1P", "3F13P", "16F"}},
};

std::string Kinds(const std::string& row) {
  std::string out;
  int n = 0;
  for (char c : row) {
    if (c >= '0' && c <= '9') {
      n = n * 10 + (c - '0');
    } else {
      out.append(size_t(n), c);
      n = 0;
    }
  }
  return out;
}

TEST_F(Templates, LayoutCellByCell) {
  std::set<uint32_t> allowed(kFixed);
  for (int i = 1; i < 26; ++i) allowed.insert(uint32_t(TKit::basecolint[size_t(i)]));
  ASSERT_EQ(allowed.size(), 25u + kFixed.size()) << "reference colours must differ";
  const uint32_t background = uint32_t(TKit::basecolint[0]);
  for (const Template& t : kBoth) {
    SCOPED_TRACE(t.file);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(LoadBytes(kTemplates + t.file, bytes));
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes[24], 8);   // 8 bits
    EXPECT_EQ(bytes[25], 3);   // paletted
    PixmapPtr p = LoadPixmapPNG(kTemplates + t.file);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->hasAlpha);
    ASSERT_EQ(p->width, 2048);
    ASSERT_EQ(p->height, 1536);
    for (int row = 0; row < 12; ++row) {
      std::string kinds = Kinds(t.rows[size_t(row)]);
      ASSERT_EQ(kinds.size(), 16u);
      for (int col = 0; col < 16; ++col) {
        SCOPED_TRACE("cell row " + std::to_string(row) + " column " + std::to_string(col));
        char kind = kinds[size_t(col)];
        int x0 = col * 128, y0 = row * 128, art = 0, wrong = 0, edge = 0;
        for (int y = 0; y < 128; ++y)
          for (int x = 0; x < 128; ++x) {
            uint32_t px = p->Pixel(x0 + x, y0 + y) | 0xff000000u;
            if (kind == 'M') wrong += px != kSkip;
            if (kind == 'P') wrong += px != kRowEnd;
            if (kind != 'F') continue;
            if (px == background) continue;
            ++art;
            wrong += !allowed.count(px);
            edge += x == 0;
          }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(edge, 0) << "the first column holds background only";
        if (kind == 'F') {
          EXPECT_GT(art, 300) << "a frame cell holds a figure";
        }
      }
    }
    // Standing frames of every facing put the feet on the handle's row (64, 104).
    for (int block = 0; block < 3; ++block) {
      int y0 = block * 4 * 128, lowest = -1;
      for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
          if ((p->Pixel(x, y0 + y) | 0xff000000u) != background) lowest = y;
      EXPECT_NEAR(lowest, 104, 8) << "block " << block;
    }
  }
}

TEST_F(Templates, PainterMatchesTheRulesOnBothTemplates) {
  struct Colours {
    const char *s1, *s2, *shorts, *socks, *boots, *gloves;
    int skin, hair;
  };
  const Colours sets[] = {{"D01020", "FFFFFF", "000000", "000000", "000000", "20A040", 1, 3},
                          {"0", "F8E000", "1A3C8C", "E0E0E0", "FF8800", "abcdef", 4, 9}};
  for (const Template& t : kBoth) {
    TKitPtr kit0 = TKit::CreateKit("1", "2", "3", "4", kTemplates + t.file);
    ASSERT_TRUE(kit0->pixmap) << t.file;
    for (const Colours& c : sets) {
      SCOPED_TRACE(std::string(t.file) + " " + c.s1);
      TKitPtr kit = TKit::CreateKit(c.s1, c.s2, c.shorts, c.socks, kTemplates + t.file);
      PixmapPtr before = CopyPixmap(kit->pixmap);
      PixmapPtr want = NaivePlayer(*kit, c.boots, c.skin, c.hair, c.gloves);
      // The first painting walks the template; later ones repeat what it found.
      for (int pass = 0; pass < 2; ++pass) {
        PixmapPtr got = kit->GetPaintedPlayer(c.boots, c.skin, c.hair, c.gloves);
        ASSERT_TRUE(got);
        ASSERT_EQ(got->pixels.size(), want->pixels.size());
        size_t differ = 0;
        for (size_t i = 0; i < want->pixels.size(); ++i) differ += got->pixels[i] != want->pixels[i];
        EXPECT_EQ(differ, 0u) << "pass " << pass;
        EXPECT_EQ(got->hasAlpha, before->hasAlpha);
      }
      EXPECT_TRUE(kit->pixmap->pixels == before->pixels) << "the template is unchanged";
      size_t changed = 0;
      for (size_t i = 0; i < want->pixels.size(); ++i) changed += want->pixels[i] != before->pixels[i];
      EXPECT_GT(changed, 100000u);
    }
  }
}

// A match's kits keep only the packed copy: the 12 MB template is let go after the first
// packed sheet and loaded again when a painting needs its pixels; a template given to the kit
// by hand stays.
TEST_F(Templates, KitsLetTheirTemplateGoOncePacked) {
  SetMaskColor(8, 132, 107);
  auto same = [](const ImagePtr& a, const ImagePtr& b) {
    if (!a || !b || a->boxes.size() != b->boxes.size() || !a->atlas || !b->atlas) return false;
    for (size_t f = 0; f < a->boxes.size(); ++f) {
      const TImage::TBox &x = a->boxes[f], &y = b->boxes[f];
      if (x.x != y.x || x.y != y.y || x.w != y.w || x.h != y.h || x.ax != y.ax || x.ay != y.ay)
        return false;
    }
    return a->atlas->Argb() == b->atlas->Argb();
  };
  const std::string file = kTemplates + "Player.png";
  TKitPtr kit = TKit::CreateKit("D01020", "FFFFFF", "1A3C8C", "D01020", file);
  ASSERT_TRUE(kit->pixmap);
  std::weak_ptr<TPixmap> loaded = kit->pixmap;
  ImagePtr first = kit->GetPaintedPlayerImage("000000", 2, 1, "20A040", 128, 128, 192);
  ASSERT_TRUE(first);
  EXPECT_FALSE(kit->pixmap);
  EXPECT_TRUE(loaded.expired()) << "nothing else holds the template";
  // Sheets still come from the packed copy, as a fresh kit paints them.
  ImagePtr second = kit->GetPaintedPlayerImage("FF8800", 4, 3, "FFFFFF", 128, 128, 192);
  TKitPtr fresh = TKit::CreateKit("D01020", "FFFFFF", "1A3C8C", "D01020", file);
  EXPECT_TRUE(same(second, fresh->GetPaintedPlayerImage("FF8800", 4, 3, "FFFFFF", 128, 128, 192)));
  EXPECT_FALSE(kit->pixmap);
  // A whole painted sheet, or a painting the packed copy cannot make (a colour that is the mask
  // colour), loads the template again.
  PixmapPtr sheet = kit->GetPaintedPlayer("000000", 2, 1, "20A040");
  ASSERT_TRUE(sheet && kit->pixmap);
  EXPECT_TRUE(sheet->pixels == NaivePlayer(*kit, "000000", 2, 1, "20A040")->pixels);
  first = kit->GetPaintedPlayerImage("000000", 2, 1, "20A040", 128, 128, 192);
  EXPECT_FALSE(kit->pixmap);
  ImagePtr masked = kit->GetPaintedPlayerImage("08846B", 0, 0, "FFFFFF", 128, 128, 192);
  ImagePtr want = LoadAnimImage(fresh->GetPaintedPlayer("08846B", 0, 0, "FFFFFF"), 128, 128, 0, 192, -1);
  EXPECT_TRUE(same(masked, want));
  // A template of one's own is kept.
  TKitPtr own = TKit::CreateKit("D01020", "FFFFFF", "1A3C8C", "D01020", file);
  own->pixmap = CopyPixmap(fresh->pixmap);
  ASSERT_TRUE(own->GetPaintedPlayerImage("000000", 2, 1, "20A040", 128, 128, 192));
  EXPECT_TRUE(own->pixmap);
}

TEST_F(Templates, MatchSheetsArePackedSmallAndKeepEveryFrame) {
  int r, g, b;
  GetMaskColor(r, g, b);
  SetMaskColor(8, 132, 107);
  for (const Template& t : kBoth) {
    SCOPED_TRACE(t.file);
    TKitPtr kit = TKit::CreateKit("D01020", "FFFFFF", "1A3C8C", "D01020", kTemplates + t.file);
    ImagePtr sheet = LoadAnimImage(kit->GetPaintedPlayer("000000", 2, 1, "20A040"), 128, 128, 0, 192, -1);
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->packed);
    EXPECT_EQ(ImageFrameCount(sheet), 192);
    // A frame cell shows its figure and nothing of the background; the atlas holds a few
    // whole cells' worth of pixels, not 192.
    int x, y, w, h;
    ASSERT_TRUE(ImageFrameBox(sheet, 0, x, y, w, h));
    EXPECT_GT(w, 10);
    EXPECT_LT(w, 80);
    EXPECT_NEAR(y + h, 105, 8);
    ASSERT_TRUE(sheet->atlas);
    size_t atlasPixels = size_t(sheet->atlas->width) * size_t(sheet->atlas->height);
    EXPECT_LT(atlasPixels, size_t(48) * 128 * 128);
  }
  SetMaskColor(r, g, b);
}

// The packed sheet a kit recolours for each painting is the sheet packing the painted copy
// gives, frame by frame: the same boxes, masks and pixels (borders included). Kits whose
// colours repeat, or hold the mask colour (which then turns transparent), are among them.
TEST_F(Templates, PaintedImagesEqualThePackedPaintedSheets) {
  int r, g, b;
  GetMaskColor(r, g, b);
  SetMaskColor(8, 132, 107);
  struct Painting {
    const char *s1, *s2, *shorts, *socks, *boots, *gloves;
    int skin, hair;
  };
  const Painting paintings[] = {{"D01020", "FFFFFF", "1A3C8C", "D01020", "000000", "20A040", 2, 1},
                                {"F8E000", "F8E000", "F8E000", "F8E000", "F8E000", "F8E000", 0, 0},
                                {"FFFFFF", "D01020", "08846B", "101010", "08846B", "FFFFFF", 4, 3},
                                {"FFFFFF", "000000", "000000", "FFFFFF", "FFFFFF", "08846B", 1, 4}};
  for (const Template& t : kBoth) {
    TKitPtr kit = TKit::CreateKit("1", "2", "3", "4", kTemplates + t.file);
    PixmapPtr before = CopyPixmap(kit->pixmap);
    for (const Painting& p : paintings) {
      SCOPED_TRACE(std::string(t.file) + " " + p.s1 + " " + p.shorts);
      kit = TKit::CreateKit(p.s1, p.s2, p.shorts, p.socks, kTemplates + t.file);
      // Twice: the first painting packs the template, the second reuses that.
      for (int pass = 0; pass < 2; ++pass) {
        ImagePtr got = kit->GetPaintedPlayerImage(p.boots, p.skin, p.hair, p.gloves, 128, 128, 192);
        ImagePtr want =
            LoadAnimImage(kit->GetPaintedPlayer(p.boots, p.skin, p.hair, p.gloves), 128, 128, 0, 192, -1);
        ASSERT_TRUE(got && want);
        ASSERT_TRUE(got->packed && want->packed);
        EXPECT_EQ(got->width, want->width);
        EXPECT_EQ(got->height, want->height);
        EXPECT_EQ(got->flags, want->flags);
        ASSERT_EQ(ImageFrameCount(got), ImageFrameCount(want));
        size_t differ = 0, solid = 0;
        for (int f = 0; f < ImageFrameCount(want); ++f) {
          const TImage::TBox& a = got->boxes[size_t(f)];
          const TImage::TBox& e = want->boxes[size_t(f)];
          ASSERT_EQ(a.x, e.x) << f;
          ASSERT_EQ(a.y, e.y) << f;
          ASSERT_EQ(a.w, e.w) << f;
          ASSERT_EQ(a.h, e.h) << f;
          for (int y = -1; y <= e.h && e.w > 0; ++y)
            for (int x = -1; x <= e.w; ++x)
              differ += got->atlas->At(a.ax + 1 + x, a.ay + 1 + y) !=
                        want->atlas->At(e.ax + 1 + x, e.ay + 1 + y);
          for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
              bool s = want->PackedSolid(f, x, y);
              solid += s;
              differ += got->PackedSolid(f, x, y) != s;
            }
        }
        EXPECT_EQ(differ, 0u) << "pass " << pass;
        EXPECT_GT(solid, 100000u);
      }
    }
    EXPECT_TRUE(kit->pixmap->pixels == before->pixels) << "the template is unchanged";
    // Cells the sheet does not have give no image, as packing the painted sheet gives none.
    EXPECT_FALSE(kit->GetPaintedPlayerImage("000000", 0, 0, "FFFFFF", 128, 128, 193));
    EXPECT_FALSE(kit->GetPaintedPlayerImage("000000", 0, 0, "FFFFFF", 0, 128, 192));
  }
  SetMaskColor(r, g, b);
}

// ---- contact sheet of painted players ----

void Put(TPixmap& sheet, const TPixmap& pic, int x0, int y0, int sx, int sy, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t px = pic.Pixel(sx + x, sy + y);
      if ((px & 0xffffffu) == 0x08846Bu || (px & 0xffffffu) == 0xFF00FFu || (px & 0xffffffu) == 0x800080u) {
        continue;
      }
      if (x0 + x < sheet.width && y0 + y < sheet.height) sheet.Pixel(x0 + x, y0 + y) = px | 0xff000000u;
    }
}

TEST_F(Templates, ContactSheetOfPaintedPlayers) {
  struct KitColours {
    const char *s1, *s2, *shorts, *socks, *k1, *k2, *kshorts, *ksocks;
  };
  const KitColours kits[] = {{"D01020", "FFFFFF", "FFFFFF", "D01020", "30C040", "000000", "000000", "30C040"},
                             {"F8E000", "1A8C3C", "1A3C8C", "FFFFFF", "404040", "F8E000", "404040", "404040"}};
  const int skins[] = {0, 3, 1, 4, 2};
  // Per kit: the outfield sheet's three facing blocks, then the keeper's; cropped cells of
  // 96 x 112 around the handle, 24 to a row; then a row of every fourth frame at match size.
  const int cw = 96, ch = 112, perRow = 24;
  PixmapPtr out = CreatePixmap(cw * perRow, 3000);
  for (uint32_t& px : out->pixels) px = 0xff3C7A3Cu;
  int y = 0;
  int k = 0;
  for (const KitColours& kc : kits) {
    for (int keeper = 0; keeper < 2; ++keeper) {
      const Template& t = kBoth[keeper];
      TKitPtr kit = keeper ? TKit::CreateKit(kc.k1, kc.k2, kc.kshorts, kc.ksocks, kTemplates + t.file)
                           : TKit::CreateKit(kc.s1, kc.s2, kc.shorts, kc.socks, kTemplates + t.file);
      ASSERT_TRUE(kit->pixmap);
      int n = 0;
      for (int block = 0; block < 3; ++block) {
        PixmapPtr painted = kit->GetPaintedPlayer("000000", skins[(k + block) % 5], -1, "F0F0F0");
        for (int f = 0; f < 64; ++f) {
          int cell = block * 64 + f;
          int cx = (cell % 16) * 128, cy = (cell / 16) * 128;
          uint32_t first = painted->Pixel(cx + 5, cy + 5) & 0xffffffu;
          if (first == 0xFF00FFu || first == 0x800080u) continue;
          int col = n % perRow, row = n / perRow;
          Put(*out, *painted, col * cw, y + row * ch, cx + 16, cy + 2, cw, ch);
          ++n;
        }
        y += ((n + perRow - 1) / perRow) * ch;
        n = 0;
      }
      ++k;
    }
  }
  out->height = y;
  out->pixels.resize(size_t(out->width) * size_t(y));
  const std::string dir = std::string(CORVANE_BUILD_DIR) + "/artifacts";
  CreateDir(dir);
  ASSERT_TRUE(SavePixmapPNG(out, dir + "/players_contact_sheet.png"));
}

// Copies a cell of a painted sheet, mirrored when drawn facing left.
void PutCell(TPixmap& sheet, const TPixmap& painted, int sheetFrame, bool mirror, int x0, int y0) {
  const int cx = (sheetFrame % 16) * 128, cy = (sheetFrame / 16) * 128;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const uint32_t px = painted.Pixel(cx + (mirror ? 127 - x : x), cy + y);
      if ((px & 0xffffffu) == 0x08846Bu) continue;
      sheet.Pixel(x0 + x, y0 + y) = px | 0xff000000u;
    }
}

// The celebrations and commiserations as a match shows them: a row per animation, each frame
// it draws in the facing it is drawn in (the left-facing ones mirrored), outfield player and
// keeper side by side, so a look tells a scorer from a player who has just conceded.
TEST_F(Templates, ContactSheetOfCelebrationsAndCommiserations) {
  struct Row {
    const char* name;
    std::vector<int> frames;   // sheet frames, facing offset included
    bool mirror;
  };
  auto down = [](std::vector<int> f) {
    for (int& v : f) v += 128;
    return f;
  };
  const Row rows[] = {
      {"Celebrate1", {79}, false},
      {"Celebrate2", down({20, 21, 22, 23, 24, 25, 26, 27}), false},
      {"Celebrate3", {20, 21}, true},
      {"Celebrate4", {24, 25, 26, 27, 28, 29}, false},
      {"Celebrate5", {15, 79, 143, 15}, false},
      {"Commiserate1 scratches his head", {84, 85}, false},
      {"Commiserate2 falls on his face", {158}, false},
      {"Commiserate3 falls on his knees", {22}, true},
      {"Commiserate4 holds his head", {23}, false},
  };
  const int perRow = 8;
  PixmapPtr out = CreatePixmap(2 * perRow * 128 + 64, int(std::size(rows)) * 128);
  for (uint32_t& px : out->pixels) px = 0xff3C7A3Cu;
  for (int keeper = 0; keeper < 2; ++keeper) {
    TKitPtr kit = keeper ? TKit::CreateKit("30C040", "000000", "000000", "30C040", kTemplates + "Keeper.png")
                         : TKit::CreateKit("D01020", "FFFFFF", "FFFFFF", "D01020", kTemplates + "Player.png");
    ASSERT_TRUE(kit->pixmap);
    PixmapPtr painted = kit->GetPaintedPlayer("000000", 2, -1, "F0F0F0");
    for (size_t r = 0; r < std::size(rows); ++r) {
      SCOPED_TRACE(rows[r].name);
      for (size_t i = 0; i < rows[r].frames.size(); ++i) {
        const int frame = rows[r].frames[i];
        // Celebrate5 is shown in the player's own facing; its last cell is the left one.
        const bool mirror = rows[r].mirror || (r == 4 && i == 3);
        const uint32_t first = painted->Pixel((frame % 16) * 128 + 5, (frame / 16) * 128 + 5) & 0xffffffu;
        EXPECT_EQ(first, 0x08846Bu) << "frame " << frame << " is a drawn cell";
        PutCell(*out, *painted, frame, mirror, keeper * (perRow * 128 + 64) + int(i) * 128,
                int(r) * 128);
      }
    }
  }
  const std::string dir = std::string(CORVANE_BUILD_DIR) + "/artifacts";
  CreateDir(dir);
  ASSERT_TRUE(SavePixmapPNG(out, dir + "/celebrations_contact_sheet.png"));
}

}  // namespace
