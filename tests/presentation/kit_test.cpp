// Kits: colours and shades, the reference colours, and the two painters on small templates
// made for each case.
#include <gtest/gtest.h>

#include <set>

#include "core/colour.h"
#include "platform/files.h"
#include "platform/system.h"
#include "presentation/kit.h"
#include "startup/globals.h"
#include "support/temp_dir.h"

namespace {

// Reference colours of the fixtures: index i is 0x10 * (i + 1) in red, i in green, 0x55 in blue,
// except the background.
std::string Ref(int i) { return i == 0 ? "08846B" : RGBToHex(0x10 + 8 * i, i, 0x55); }
uint32_t RefPixel(int i) {
  int r = 0, g = 0, b = 0;
  HexColour(Ref(i), r, g, b);
  return uint32_t(ColorInt(r, g, b, 255));
}
uint32_t Rgb(const std::string& hex) {
  int r = 0, g = 0, b = 0;
  HexColour(hex, r, g, b);
  return uint32_t(ColorInt(r, g, b, 255));
}

class Kit : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = gAppLoc;
    gAppLoc = dir_.path() + "/";
    std::string ini = "; test colours\r\n";
    for (int i = 0; i < TKit::kReferenceColours; ++i) {
      ini += std::string(TKit::kBaseKeys[size_t(i)]) + "=" + Ref(i) + "\r\n";
    }
    CreateDir(dir_ / "Settings");
    WriteText(dir_ / "Settings/Engine.ini", ini);
    TKit::ResetReferenceColours();
    SeedRnd(1234);
  }
  void TearDown() override {
    gAppLoc = saved_;
    TKit::ResetReferenceColours();
  }
  // A kit on a template of the given pixels (written to a file first).
  TKitPtr KitOn(const PixmapPtr& templ, const std::string& s1 = "FF0000",
                const std::string& s2 = "00FF00", const std::string& shorts = "0000FF",
                const std::string& socks = "FFFF00") {
    templ->hasAlpha = false;
    EXPECT_TRUE(SavePixmapPNG(templ, dir_ / "t.png"));
    return TKit::CreateKit(s1, s2, shorts, socks, dir_ / "t.png");
  }
  TempDir dir_;
  std::string saved_;
};

TEST_F(Kit, ReadsTheReferenceColoursAtTheFirstKit) {
  EXPECT_TRUE(TKit::basecol[0].empty());
  TKitPtr kit = TKit::CreateKit("FF0000", "00FF00", "0000FF", "FFFF00", dir_ / "missing.png");
  ASSERT_TRUE(kit);
  EXPECT_FALSE(kit->pixmap);   // a kit is made even when its template is missing
  EXPECT_FALSE(kit->GetPaintedPlayer("444444", 0, 0, "444444"));
  EXPECT_FALSE(kit->GetPaintedFan(0, 0));
  for (int i = 0; i < TKit::kReferenceColours; ++i) {
    EXPECT_EQ(TKit::basecol[size_t(i)], Ref(i)) << i;
    EXPECT_EQ(uint32_t(TKit::basecolint[size_t(i)]), RefPixel(i)) << i;
  }
  // A missing key reads as empty and packs as black.
  TKit::ResetReferenceColours();
  WriteText(dir_ / "Settings/Engine.ini", "basemask=08846b\r\nbaseshirt1=1\r\n");
  TKit::CreateKit("1", "2", "3", "4", "");
  EXPECT_EQ(TKit::basecol[0], "08846B");   // read upper-cased
  EXPECT_EQ(uint32_t(TKit::basecolint[1]), 0xff000000u);
  EXPECT_EQ(uint32_t(TKit::basecolint[25]), 0xff000000u);
}

TEST_F(Kit, ColoursAndShades) {
  TKitPtr black = TKit::CreateKit("000000", "000000", "000000", "000000", "");
  const std::array<std::string, 24> want = {
      "",       "444444", "303030", "080808", "444444", "303030", "080808", "444444",
      "303030", "080808", "444444", "1C1C1C", "",       "",       "",       "",
      "",       "",       "",       "",       "",       "",       "",       ""};
  EXPECT_EQ(black->newcol, want);
  TKitPtr kit = TKit::CreateKit("101010", "ab12cd", "0", "FFFFFF", "");
  EXPECT_EQ(kit->newcol[1], "101010");
  EXPECT_EQ(kit->newcol[2], "000000");   // clamped per channel
  EXPECT_EQ(kit->newcol[3], "000000");
  EXPECT_EQ(kit->newcol[4], "ab12cd");   // the caller's text is kept
  EXPECT_EQ(kit->newcol[5], "9700B9");
  EXPECT_EQ(kit->newcol[7], "0");
  EXPECT_EQ(kit->newcol[8], "000000");   // a short text darkens as black
  EXPECT_EQ(kit->newcol[11], "D7D7D7");
  struct Case {
    const char* what;
    std::vector<std::string> got, want;
  };
  auto v = [](auto a) { return std::vector<std::string>(a.begin(), a.end()); };
  const Case cases[] = {
      {"crowd boots", v(TKit::BootShades("444444")), {"444444", "262626", "000000"}},
      {"black boots stay for the caller", v(TKit::BootShades("000000")), {"000000", "000000", "000000"}},
      {"skin 3", v(TKit::SkinShades(TKit::GetHexSkinColour(3))),
       {"7C3400", "742C00", "641C00", "4C0400", "2C0000", "040000"}},
      {"hair 404040", v(TKit::HairShades("404040")), {"404040", "2C2C2C", "040404"}},
      {"gloves", v(TKit::GloveShades("000000")), {"000000", "000000"}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  std::string s = "000000";
  TKit::CheckBlack(s);
  EXPECT_EQ(s, "444444");
  s = "000001";
  TKit::CheckBlack(s);
  EXPECT_EQ(s, "000001");
}

TEST_F(Kit, HairAndSkinTablesAndTheirRandomDraws) {
  const char* hair[] = {"404040", "630A00", "E5E60E", "EA3C00", "999999"};
  const char* skin[] = {"FFC28E", "C47840", "B75E23", "7C3400", "C6A754"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(TKit::GetHexHairCol(i), hair[i]);
    EXPECT_EQ(TKit::GetHexSkinColour(i), skin[i]);
  }
  EXPECT_EQ(TKit::GetHexHairCol(9), "404040");
  EXPECT_EQ(TKit::GetHexHairCol(-1), "404040");
  // How many numbers a painting draws: none for skin 3 and hair -1, one for skin 7 (its
  // skin; its hair -1 is "404040" without a draw), two for skin 0 and hair -1.
  PixmapPtr t = CreatePixmap(4, 1);
  for (uint32_t& p : t->pixels) p = RefPixel(15);   // hair shade 1
  TKitPtr kit = KitOn(t);
  struct Case {
    int skin, hair, draws;
    std::string hairColour;   // empty: any
  };
  for (const Case& c : {Case{3, -1, 0, "404040"}, Case{4, 2, 0, "E5E60E"}, Case{7, -1, 1, "404040"},
                        Case{0, -1, 2, ""}, Case{1, -1, 1, ""}, Case{2, -1, 1, ""}, Case{9, 9, 1, "404040"}}) {
    SeedRnd(99);
    for (int i = 0; i < c.draws; ++i) Rand(0, 1);
    int after = RndSeed();
    SeedRnd(99);
    PixmapPtr painted = kit->GetPaintedPlayer("444444", c.skin, c.hair, "444444");
    EXPECT_EQ(RndSeed(), after) << c.skin << " " << c.hair;
    if (!c.hairColour.empty()) {
      EXPECT_EQ(painted->Pixel(0, 0), Rgb(c.hairColour)) << c.skin;
    }
  }
  // Hair -1 on skin 0 draws every colour of its table over many paintings.
  std::set<uint32_t> seen;
  for (int i = 0; i < 200; ++i) seen.insert(kit->GetPaintedPlayer("444444", 0, -1, "444444")->Pixel(0, 0));
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(Kit, PlayerPainterReplacesEveryReferenceColour) {
  PixmapPtr t = CreatePixmap(28, 1);
  for (int i = 0; i < 26; ++i) t->Pixel(i, 0) = RefPixel(i);
  t->Pixel(26, 0) = 0xff123456u;   // no reference colour
  t->Pixel(27, 0) = RefPixel(1);
  TKitPtr kit = KitOn(t, "FF0000", "00FF00", "000000", "FFFF00");
  PixmapPtr p = kit->GetPaintedPlayer("0", 3, 2, "0A0B0C");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->width, 28);
  EXPECT_FALSE(p->hasAlpha);
  const std::vector<std::string> want = {
      "08846B", "FF0000", "EB0000", "C30000", "00FF00", "00EB00", "00C300", "444444",
      "303030", "080808", "FFFF00", "D7D700",
      "000000", "000000", "000000",                                   // boots "0" paint black
      "E5E60E", "D1D200", "A9AA00",                                   // hair 2
      "7C3400", "742C00", "641C00", "4C0400", "2C0000", "040000",     // skin 3
      "0A0B0C", "000000", "123456", "FF0000"};
  for (int i = 0; i < 28; ++i) EXPECT_EQ(p->Pixel(i, 0), Rgb(want[size_t(i)])) << i;
  // The template itself is never changed.
  EXPECT_EQ(kit->pixmap->Pixel(1, 0), RefPixel(1));
  // The crowd painter leaves the gloves and paints the boots 444444.
  PixmapPtr fan = kit->GetPaintedFan(3, 2);
  EXPECT_EQ(fan->Pixel(12, 0), Rgb("444444"));
  EXPECT_EQ(fan->Pixel(24, 0), RefPixel(24));
  EXPECT_EQ(fan->Pixel(25, 0), RefPixel(25));
}

TEST_F(Kit, MarkersAndTheLowerIndexWin) {
  // Row 0 starts with 800080: left as it is. Row 1: FF00FF at x 2 skips x 3 to 130.
  // Row 2: a reference colour equal to FF00FF is never painted, and one that equals index 1
  // at index 5 paints as index 1.
  PixmapPtr t = CreatePixmap(140, 3);
  for (int x = 0; x < 140; ++x) {
    t->Pixel(x, 0) = RefPixel(1);
    t->Pixel(x, 1) = RefPixel(1);
    t->Pixel(x, 2) = RefPixel(1);
  }
  t->Pixel(0, 0) = 0xff800080u;
  t->Pixel(2, 1) = 0xffFF00FFu;
  WriteText(dir_ / "Settings/Engine.ini", "basemask=08846B\r\nbaseshirt1=" + Ref(1) +
                                              "\r\nbaseshirt4=" + Ref(1) + "\r\nbaseshirt5=FF00FF\r\n");
  TKitPtr kit = KitOn(t);
  PixmapPtr p = kit->GetPaintedPlayer("444444", 0, 0, "444444");
  for (int x = 0; x < 140; ++x) EXPECT_EQ(p->Pixel(x, 0), t->Pixel(x, 0)) << x;
  for (int x = 0; x < 140; ++x) {
    bool skipped = x >= 2 && x <= 130;
    EXPECT_EQ(p->Pixel(x, 1), skipped ? t->Pixel(x, 1) : Rgb("FF0000")) << x;
  }
  EXPECT_EQ(p->Pixel(139, 2), Rgb("FF0000"));
}

TEST_F(Kit, CrowdPainterWalksColumns) {
  // FF00FF at (2, 1) jumps to column 130 at row 2; 800080 at (135, 1) ends the walk.
  PixmapPtr t = CreatePixmap(140, 3);
  for (uint32_t& p : t->pixels) p = RefPixel(1);
  t->Pixel(2, 1) = 0xffFF00FFu;
  t->Pixel(135, 1) = 0xff800080u;
  TKitPtr kit = KitOn(t);
  PixmapPtr fan = kit->GetPaintedFan(0, 0);
  struct Case {
    int x, y;
    bool painted;
  };
  for (const Case& c : {Case{0, 2, true}, Case{2, 0, true}, Case{2, 2, false}, Case{3, 0, false},
                        Case{129, 2, false}, Case{130, 0, false}, Case{130, 1, false},
                        Case{130, 2, true}, Case{131, 0, true}, Case{135, 0, true},
                        Case{135, 2, false}, Case{136, 0, false}, Case{139, 2, false}}) {
    EXPECT_EQ(fan->Pixel(c.x, c.y), c.painted ? Rgb("FF0000") : t->Pixel(c.x, c.y)) << c.x << "," << c.y;
  }
}

TEST_F(Kit, CrowdWalkStaysOnTheSheet) {
  // FF00FF near the right edge and a sheet taller than 128 rows: the walk ends, no fault.
  PixmapPtr t = CreatePixmap(10, 200);
  for (uint32_t& p : t->pixels) p = RefPixel(7);
  t->Pixel(3, 150) = 0xffFF00FFu;
  TKitPtr kit = KitOn(t, "FF0000", "00FF00", "0000FF", "FFFF00");
  PixmapPtr fan = kit->GetPaintedFan(1, 1);
  ASSERT_TRUE(fan);
  EXPECT_EQ(fan->Pixel(3, 149), Rgb("0000FF"));
  EXPECT_EQ(fan->Pixel(3, 151), t->Pixel(3, 151));
  EXPECT_EQ(fan->Pixel(9, 0), t->Pixel(9, 0));
}

}  // namespace
