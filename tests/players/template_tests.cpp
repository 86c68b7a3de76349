// The shipped engine file against the embedded sprite templates: a painted sheet is cut into
// 192 cells of 128x128 with the handle where the figure's feet are, in every facing block, for
// the outfield and the keeper template.
#include <gtest/gtest.h>

#include "platform/image.h"
#include "player_fixture.h"
#include "players/player.h"
#include "presentation/kit.h"
#include "nations/nation.h"

namespace {

class PlayerTemplates : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    SetMaskColor(8, 132, 107);   // the templates' background, as the match sets it
    WriteEngineFile(ShippedEngineFile());
    TKit::ResetReferenceColours();
    TPlayer::SetUp();
    TNation* n = TNation::New();
    n->id = 1;
    n->gamerank = 5;
  }
  void TearDown() override {
    TNation::ResetForTests();
    TKit::ResetReferenceColours();
    PlayerTest::TearDown();
  }
  // A player painted from the template; his sheet.
  ImagePtr Painted(const char* templ) {
    TKitPtr kit = TKit::CreateKit("D01010", "FFFFFF", "101060", "D01010", templ);
    EXPECT_TRUE(kit && kit->pixmap) << templ;
    if (!kit || !kit->pixmap) return nullptr;
    TPlayer* p = TPlayer::CreatePlayer(1);
    p->PaintPlayer(kit.get());
    return p->imgPlayer;
  }
  // The frame's figure stands on the handle: the handle's column runs through the figure and
  // its row lies among the figure's lowest rows (the feet, seen from above and in front, reach
  // a little below the ground point under the body); a runner's feet reach near it too.
  static void ExpectFeetAtHandle(const ImagePtr& sheet, int frame, bool standing) {
    SCOPED_TRACE(frame);
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(ImageFrameBox(sheet, frame, x, y, w, h));
    ASSERT_GT(w, 0);
    EXPECT_LE(x, TPlayer::spritehx);
    EXPECT_GT(x + w, TPlayer::spritehx);
    if (standing) {
      EXPECT_LE(TPlayer::spritehy, y + h);
      EXPECT_GE(TPlayer::spritehy, y + h - 12);
    } else {
      EXPECT_NEAR(y + h, TPlayer::spritehy, 16);   // a stride reaches toward and away from us
    }
  }
};

}  // namespace

TEST_F(PlayerTemplates, OutfieldSheetHasItsFeetAtTheHandle) {
  ImagePtr sheet = Painted("incbin::Inc/Player.png");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(ImageFrameCount(sheet), 192);
  EXPECT_EQ(ImageWidth(sheet), 128);
  EXPECT_EQ(ImageHeight(sheet), 128);
  EXPECT_EQ(sheet->handleX, TPlayer::spritehx);
  EXPECT_EQ(sheet->handleY, TPlayer::spritehy);
  // Standing, running and kicking, facing right (and left, mirrored), up and down.
  for (int block : {0, 64, 128}) {
    for (int f : {0, 1}) ExpectFeetAtHandle(sheet, block + f, true);
    for (int f : {2, 3, 4, 5, 6, 7, 34}) ExpectFeetAtHandle(sheet, block + f, false);
  }
}

TEST_F(PlayerTemplates, KeeperSheetHasItsFeetAtTheHandle) {
  ImagePtr sheet = Painted("incbin::Inc/Keeper.png");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(ImageFrameCount(sheet), 192);
  // Standing, standing and walking with the ball, in every facing.
  for (int block : {0, 64, 128}) {
    for (int f : {0, 1, 48, 49, 50}) ExpectFeetAtHandle(sheet, block + f, true);
    for (int f : {2, 3, 51, 52, 53, 54}) ExpectFeetAtHandle(sheet, block + f, false);
  }
}
