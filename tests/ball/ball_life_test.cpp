// The ball's life cycle: ids for the whole run, the one active ball, a restart made in the
// middle of the balls' pass, the order the replay writer sorts by, and the set-up from the
// engine file.
#include <algorithm>
#include <string>

#include "ball_fixture.h"
#include "match/match_state.h"
#include "platform/files.h"
#include "startup/globals.h"

namespace {

using BallLife = BallTest;

TEST_F(BallLife, IdsCountOnAcrossMatchesAndOneBallIsActive) {
  LogRecorder log;
  EXPECT_EQ(TBall::GetActiveBall(), nullptr);   // no list yet: the tunnel
  EXPECT_EQ(TBall::UpdateAll(), 0);
  EXPECT_EQ(TBall::RenderAll(1), 0);
  TBall* first = TBall::CreateBall(10, -20, 0);
  EXPECT_EQ(first->id, 1);
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "CreateBall:1"), log.lines.end());
  EXPECT_EQ(first->x, 10);
  EXPECT_EQ(first->y, -20);
  EXPECT_EQ(first->alph, 0);
  EXPECT_EQ(first->frame, 1);
  EXPECT_EQ(TBall::GetActiveBall(), first);

  // The old ball rolls on as a free ball, but forgets who played it.
  TPlayer* p = AddPlayer(1, TEAM1);
  first->velocity = 6;
  first->direction = 90;
  first->curlamount = 0.5f;
  first->passtoid = 4;
  first->kicktime = 500;
  first->controlledby = first->lastkickedby = first->lasttouchedby = p;
  first->backpass = 1;
  first->teaminpossession = TEAM1;
  TBall* second = TBall::CreateBall(0, 0, 0);
  EXPECT_EQ(second->id, 2);
  EXPECT_EQ(TBall::GetActiveBall(), second);
  EXPECT_EQ(std::count_if(TBall::list->begin(), TBall::list->end(), [](const auto& b) { return b->active; }), 1);
  EXPECT_EQ(first->active, 0);
  EXPECT_EQ(first->velocity, 6);
  EXPECT_EQ(first->direction, 90);
  EXPECT_EQ(first->controlledby, nullptr);
  EXPECT_EQ(first->lastkickedby, nullptr);
  EXPECT_EQ(first->lasttouchedby, nullptr);
  EXPECT_EQ(first->passtoid, 0);
  EXPECT_EQ(first->curlamount, 0);
  EXPECT_EQ(first->kicktime, 0);
  EXPECT_EQ(first->backpass, 1);           // left as it was
  EXPECT_EQ(first->teaminpossession, TEAM1);
  first->Update();
  EXPECT_NEAR(first->y, -20 + 6 * 0.9, 1e-4);   // still rolling

  // The end of a match empties the list; the next match's first ball is number 3.
  TBall::list->clear();
  ASSERT_TRUE(TBall::list);
  EXPECT_TRUE(TBall::list->empty());
  EXPECT_EQ(TBall::GetActiveBall(), nullptr);
  EXPECT_EQ(TBall::CreateBall(0, 0, 0)->id, 3);
}

TEST_F(BallLife, RestartMadeDuringThePassWaitsForTheNextUpdate) {
  // The engine's restart: a new ball at the spot, placed for the side taking it.
  onSetPiece = [](int, int) {
    TBall* fresh = TBall::CreateBall(340, 100, 0);
    fresh->SetUpSetPieceBall(340, 100, TEAM2);
    TEngine_Match::state = 3;
  };
  TBall* out = AddBall(330, 100, 0);
  out->lasttouchedby = AddPlayer(1, TEAM1);
  out->velocity = 20;
  out->direction = 0;
  out->alph = 1;
  TBall::UpdateAll();
  ASSERT_EQ(TBall::list->size(), 2u);
  TBall* fresh = (*TBall::list)[1].get();
  EXPECT_EQ(calls, std::vector<std::string>{"SetUpSetPiece(3,2,0,0)"});
  EXPECT_EQ(fresh->alph, 0);   // not updated in the pass that made it
  EXPECT_EQ(fresh->x, 340);
  EXPECT_EQ(out->active, 0);   // the old ball finished its update as an inactive ball
  // The next update pins the new ball to its spot and fades it in, and fades the old one out.
  TBall::UpdateAll();
  EXPECT_FLOAT_EQ(fresh->alph, 0.025f);
  EXPECT_EQ(fresh->x, 340);
  EXPECT_EQ(fresh->oldx, 340);
  EXPECT_FLOAT_EQ(out->alph, 0.985f);
  EXPECT_EQ(calls.size(), 1u);   // the old ball gives no second restart
}

TEST_F(BallLife, SortOnlyByIdAndOnlyWhenAskedTo) {
  for (int id : {5, 2, 9, 2}) TBall::New()->id = id;
  std::vector<TBall*> before;
  for (auto& b : *TBall::list) before.push_back(b.get());
  TBall::sortby = 0;
  TBall::SortList();
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ((*TBall::list)[i].get(), before[i]);
  TBall::sortby = 6;
  TBall::SortList();
  std::vector<TBall*> after;
  for (auto& b : *TBall::list) after.push_back(b.get());
  EXPECT_EQ(after, (std::vector<TBall*>{before[1], before[3], before[0], before[2]}));   // stable
  EXPECT_EQ(before[0]->Compare(*before[2]), -1);
  EXPECT_EQ(before[2]->Compare(*before[0]), 1);
  EXPECT_EQ(before[1]->Compare(*before[3]), 0);
}

class BallSetUp : public BallTest {
 protected:
  void SetUp() override {
    BallTest::SetUp();
    Match().ball = TBallState{};
    gAppLoc = dir.path() + "/app/";
    gSaveLoc = dir.path() + "/save/";
    CreateDir(gAppLoc);
    CreateDir(gAppLoc + "Settings");
    CreateDir(gSaveLoc);
  }
  void TearDown() override {
    ResetStartupGlobals();
    BallTest::TearDown();
  }
  TempDir dir;
};

TEST_F(BallSetUp, KeysClampsAndWhatIsLoadedOnce) {
  WriteText(gAppLoc + "Settings/Engine.ini",
            "fricGrass=1.5\r\nfricAir=0.99\r\ngravity=250\r\nbounce=7\r\nkickpow_pass=0.05\r\n"
            "curlmax=-3\r\naftertouchtime=9000\r\nkickpow_head=x\r\n");
  LogRecorder log;
  TBall::SetUp();
  EXPECT_EQ(TBall::ballradius, 0);   // missing
  EXPECT_TRUE(std::find(log.lines.begin(), log.lines.end(), "Could not load variable: ballradius") != log.lines.end());
  EXPECT_EQ(TBall::fricGrass, 1);    // 1.5 would speed the ball up: held at 1, and said so
  EXPECT_FLOAT_EQ(TBall::fricAir, 0.99f);
  EXPECT_EQ(TBall::gravity, 100);    // the range's top
  EXPECT_EQ(TBall::bounce, 1);
  EXPECT_EQ(TBall::curlmax, 0);
  EXPECT_EQ(TBall::aftertouchtime, 5000);
  EXPECT_EQ(TBall::kickpow_head, 0);
  int notes = 0;
  for (const std::string& line : log.lines) notes += line.find("would speed the ball up") != std::string::npos;
  EXPECT_EQ(notes, 2);   // fricGrass and bounce
  // No images or sounds in this folder: null, and the set-up carries on.
  EXPECT_EQ(TBall::imgBall, nullptr);
  EXPECT_EQ(TBall::sndKick, nullptr);
  ASSERT_NE(TBall::chnBall, nullptr);

  // A second set-up re-reads the keys and keeps the channel and the sounds.
  const ChannelPtr channel = TBall::chnBall;
  const SoundPtr kick = CreateSound(std::vector<float>(10, 0.f), 1, 22050);
  TBall::sndKick = kick;
  WriteText(gAppLoc + "Settings/Engine.ini", "ballradius=7.9\r\nfricGrass=0.97\r\n");
  TBall::SetUp();
  EXPECT_EQ(TBall::ballradius, 7);
  EXPECT_FLOAT_EQ(TBall::fricGrass, 0.97f);
  EXPECT_EQ(TBall::chnBall, channel);
  EXPECT_EQ(TBall::sndKick, kick);
}

TEST_F(BallSetUp, ShippedEngineFileKeepsTheBallSettling) {
  gAppLoc = std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/";
  TBall::SetUp();
  ASSERT_NE(TBall::imgBall, nullptr);
  EXPECT_EQ(ImageFrameCount(TBall::imgBall), 12);
  EXPECT_EQ(TBall::imgBall->handleX, 10);
  EXPECT_EQ(TBall::imgBall->handleY, 17);
  ASSERT_NE(TBall::imgShadow, nullptr);
  EXPECT_EQ(TBall::imgShadow->handleX, 10);
  EXPECT_EQ(TBall::imgShadow->handleY, 5);
  ASSERT_NE(TBall::imgBallMarker, nullptr);
  EXPECT_EQ(TBall::imgBallMarker->handleX, ImageWidth(TBall::imgBallMarker) / 2.0f);
  // Friction below 1 and gravity above 0 end every prediction; a ball lying still must not
  // keep bouncing loudly: it settles at gravity x bounce / (1 + bounce) per update.
  EXPECT_GT(TBall::ballradius, 0);
  EXPECT_GT(TBall::fricGrass, 0.9f);
  EXPECT_LT(TBall::fricGrass, 1);
  EXPECT_GT(TBall::fricAir, TBall::fricGrass);
  EXPECT_LT(TBall::fricAir, 1);
  EXPECT_GT(TBall::gravity, 0);
  EXPECT_LT(TBall::bounce, 1);
  EXPECT_LE(TBall::gravity * TBall::bounce / (1 + TBall::bounce), 1);
  EXPECT_GT(TBall::aftertouchtime, 50);
  EXPECT_LE(TBall::curlinc, TBall::curlmax);
  // A full-power shot is faster than a keeper catches (5.75), a weak one is not.
  EXPECT_GT(100 * TBall::kickpow_shoot, 5.75f);
  EXPECT_LT(65 * TBall::kickpow_shoot, 5.75f);
}

}  // namespace
