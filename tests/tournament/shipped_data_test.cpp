// The nations and fixtures files the game ships, and the flags painted for them: the tournament
// relies on their shape (ids by group, the knock-out placeholders, a flag per code). Also
// writes a contact sheet of the flags to look at (test-artifacts/nation_flags.png).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "platform/text.h"
#include "startup/globals.h"
#include "nations/fixture.h"
#include "nations/nation.h"

namespace {

std::string DataDir() { return std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/"; }

// The records of a shipped file as raw value lists, header and end line left out.
std::vector<std::vector<std::string>> Records(const std::string& relative) {
  StreamPtr s = ReadFile(DataDir() + relative);
  std::vector<std::vector<std::string>> records;
  if (!s) return records;
  s->ReadLine();
  while (!s->Eof()) {
    const std::string line = s->ReadLine();
    if (line == "//") break;
    records.push_back(SplitString(line, ","));
  }
  return records;
}

class ShippedDataTest : public testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessGraphics(true);
    gAppLoc = DataDir();
    TNation::ResetForTests();
    TFixture::ResetForTests();
  }
  void TearDown() override {
    TNation::ResetForTests();
    TFixture::ResetForTests();
    gAppLoc.clear();
  }
};

bool SixHexDigits(const std::string& c) {
  if (c.size() != 6) return false;
  for (char ch : c)
    if (!((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F'))) return false;
  return true;
}

TEST_F(ShippedDataTest, NationsAreThirtyTwoInGroupsByIdWithSixDigitColoursAndAFlagEach) {
  const auto records = Records("Media/Data/Nations.csv");
  ASSERT_EQ(records.size(), 32u);
  std::set<std::string> codes;
  std::set<int> ranks;
  for (size_t i = 0; i < records.size(); ++i) {
    const auto& r = records[i];
    SCOPED_TRACE(r.size() > 1 ? r[1] : "?");
    ASSERT_GE(r.size(), 28u);
    const int id = TextToInt(r[0]), group = TextToInt(r[3]);
    EXPECT_EQ(id, static_cast<int>(i) + 1);
    EXPECT_EQ(group, (id - 1) / 4 + 1);   // ids 4(g-1)+1 .. 4g make group g
    EXPECT_EQ(r[2].size(), 3u);
    EXPECT_TRUE(codes.insert(r[2]).second);
    ranks.insert(TextToInt(r[5]));
    const int formation = TextToInt(r[6]);
    EXPECT_TRUE(formation >= 1 && formation <= 11) << formation;
    for (int c = 7; c < 19; ++c) EXPECT_TRUE(SixHexDigits(r[static_cast<size_t>(c)])) << r[static_cast<size_t>(c)];
    for (int c = 19; c < 21; ++c) EXPECT_TRUE(TextToInt(r[static_cast<size_t>(c)]) >= 0 && TextToInt(r[static_cast<size_t>(c)]) <= 4);
    for (int c = 21; c < 28; ++c) EXPECT_EQ(r[static_cast<size_t>(c)], "0");
    EXPECT_EQ(FileType(DataDir() + "Media/Images/Nations/" + r[2] + ".png"), 1);
  }
  EXPECT_EQ(ranks.size(), 32u);   // no two nations equally strong
  EXPECT_TRUE(codes.count("MEX"));   // the fallback flag is a nation's own
  EXPECT_EQ(FileType(DataDir() + "Media/Images/Nations/Flag0.png"), 1);

  // Through the reader: every nation gets its own flag, not the fallback.
  TNation::LoadData();
  ASSERT_EQ(TNation::list.size(), 32u);
  ASSERT_TRUE(TNation::imgFlag0);
  for (const auto& n : TNation::list) {
    SCOPED_TRACE(n->tla);
    ASSERT_TRUE(n->imgFlag);
    EXPECT_EQ(ImageWidth(n->imgFlag), 84);
    EXPECT_EQ(ImageHeight(n->imgFlag), 60);
    EXPECT_EQ(ImageWidth(n->imgFlagSmall), 42);
    EXPECT_EQ(ImageHeight(n->imgFlagSmall), 30);
  }
}

TEST_F(ShippedDataTest, FixturesAreTheGroupRoundRobinAndAKnockOutTreeFedOnceByEverySlot) {
  TFixture::LoadData();
  ASSERT_EQ(TFixture::list.size(), 63u);
  std::map<int, int> byStage;
  std::set<std::pair<int, int>> pairs;
  std::map<std::pair<int, int>, int> matchdayGames;   // (stage, nation) -> games
  std::map<int, int> homeSlots, awaySlots;            // group placeholders of the round of 16
  std::map<int, int> fedFixtures;                     // fixture id -> later fixtures fed
  std::map<int, int> stageOf;
  for (size_t i = 0; i < TFixture::list.size(); ++i) {
    const TFixture& f = *TFixture::list[i];
    SCOPED_TRACE(f.id);
    EXPECT_EQ(f.id, static_cast<int>(i) + 1);
    EXPECT_EQ(f.result, 0);
    stageOf[f.id] = f.stage;
    ++byStage[f.stage];
    if (f.stage <= 3) {
      EXPECT_EQ(f.matchtype, 1);
      EXPECT_TRUE(f.group >= 1 && f.group <= 8);
      for (int side : {f.hometeam, f.awayteam}) {
        EXPECT_EQ((side - 1) / 4 + 1, f.group);
        ++matchdayGames[{f.stage, side}];
      }
      EXPECT_TRUE(pairs.insert({std::min(f.hometeam, f.awayteam), std::max(f.hometeam, f.awayteam)}).second);
      continue;
    }
    EXPECT_EQ(f.matchtype, 2);
    EXPECT_EQ(f.group, 0);
    EXPECT_LT(f.hometeam, 0);
    EXPECT_LT(f.awayteam, 0);
    if (f.stage == 4) {
      ++homeSlots[-f.hometeam];
      ++awaySlots[-f.awayteam];
    } else {
      for (int side : {f.hometeam, f.awayteam}) {
        EXPECT_EQ(stageOf[-side], f.stage - 1);
        ++fedFixtures[-side];
      }
    }
  }
  EXPECT_EQ(byStage, (std::map<int, int>{{1, 16}, {2, 16}, {3, 16}, {4, 8}, {5, 4}, {6, 2}, {7, 1}}));
  EXPECT_EQ(pairs.size(), 48u);
  for (const auto& [key, games] : matchdayGames) EXPECT_EQ(games, 1);
  EXPECT_EQ(matchdayGames.size(), 96u);
  for (int g = 1; g <= 8; ++g) {
    EXPECT_EQ(homeSlots[g], 1) << g;
    EXPECT_EQ(awaySlots[g], 1) << g;
  }
  EXPECT_EQ(fedFixtures.size(), 14u);   // every knock-out fixture but the final feeds one
  for (const auto& [id, count] : fedFixtures) EXPECT_EQ(count, 1) << id;
}

// The 32 flags in their groups, each at its own size with its small copy beneath, and the
// placeholder last, on a dark sheet.
TEST_F(ShippedDataTest, ContactSheetOfTheFlags) {
  TNation::LoadData();
  ASSERT_EQ(TNation::list.size(), 32u);
  constexpr int cellW = 100, cellH = 104, cols = 8;
  PixmapPtr sheet = CreatePixmap(cols * cellW, 5 * cellH);
  for (auto& p : sheet->pixels) p = 0xFF202428;
  auto blit = [&](const ImagePtr& image, int x0, int y0) {
    if (!image) return;
    PixmapPtr px = image->frames[0];
    for (int y = 0; y < px->height; ++y)
      for (int x = 0; x < px->width; ++x) WritePixel(sheet, x0 + x, y0 + y, static_cast<int>(px->Pixel(x, y)));
  };
  for (int id = 1; id <= 32; ++id) {
    TNation* n = TNation::GetNationById(id);
    ASSERT_NE(n, nullptr);
    const int x = ((id - 1) % cols) * cellW + 8, y = ((id - 1) / cols) * cellH + 6;
    blit(n->imgFlag, x, y);
    blit(n->imgFlagSmall, x, y + 66);
  }
  blit(TNation::imgFlag0, 8, 4 * cellH + 6);
  const std::string dir = std::string(CORVANE_BUILD_DIR) + "/test-artifacts";
  CreateDir(dir);
  EXPECT_TRUE(SavePixmapPNG(sheet, dir + "/nation_flags.png"));

  // The same flags three times as large, pixel for pixel, to judge the emblems.
  constexpr int zoom = 3;
  PixmapPtr big = CreatePixmap(cols * (84 * zoom + 8), 4 * (60 * zoom + 8));
  for (auto& p : big->pixels) p = 0xFF202428;
  for (int id = 1; id <= 32; ++id) {
    PixmapPtr px = TNation::GetNationById(id)->imgFlag->frames[0];
    const int x0 = ((id - 1) % cols) * (84 * zoom + 8), y0 = ((id - 1) / cols) * (60 * zoom + 8);
    for (int y = 0; y < px->height * zoom; ++y)
      for (int x = 0; x < px->width * zoom; ++x)
        WritePixel(big, x0 + x, y0 + y, static_cast<int>(px->Pixel(x / zoom, y / zoom)));
  }
  EXPECT_TRUE(SavePixmapPNG(big, dir + "/nation_flags_large.png"));
}

}  // namespace
