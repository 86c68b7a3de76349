// The match engine's one-time set-up, the start of a match, the order of an update and of a
// drawn frame, and the state names of the log.
#include "match_fixture.h"

#include "match/loading_frame.h"
#include "match/match_state.h"
#include "platform/files.h"
#include "nations/fixture.h"
#include "nations/nation.h"
#include "support/temp_dir.h"
#include "support/match_settings_edit.h"

namespace {

// Calls the match engine's static functions on state set by hand, then checks that same static
// state, the recorded trace steps and the recorded draw calls. The engine's limits come from a
// file in a temporary folder, which has to be written before the set-up reads it. The tests that
// set up a match register nations first, because the sides are found through the nation ids in the
// fixture. As the engine's state is static and not held by a test object, the reset test fills it
// with leftover values first, and the rain test puts back the loading hook it replaced.
class EngineTest : public MatchTest {
 protected:
  // Points both folders into the temporary folder and writes the engine file there. Paths are
  // joined by plain appending, so gAppLoc has to end in a slash. Call this before
  // TEngine_Match::SetUp, which reads the file.
  void EngineFile(const std::string& text) {
    gAppLoc = dir.path() + "/";
    gSaveLoc = dir.path() + "/save/";
    CreateDir(gAppLoc + "Settings");
    WriteText(gAppLoc + "Settings/Engine.ini", text);
  }
  TempDir dir;
};

// Two nations and a fixture between them.
class SetUpMatchTest : public MatchTest {
 protected:
  // The nations are kept outside the test object, so they are emptied here and again in TearDown;
  // otherwise they would carry over into another test.
  void SetUp() override {
    MatchTest::SetUp();
    TNation::ResetForTests();
    for (int id : {3, 8, 11, 12}) {
      TNation* n = TNation::New();
      n->id = id;
      // Appended, not prefixed: g++ 12 warns falsely (-Wrestrict) on "N" + std::to_string(id).
      n->name = std::string("Nation").append(std::to_string(id));
      n->tla = std::string("N").append(std::to_string(id));
      // Tying the formation to the id tells the nations apart: nation 3 gets 4, a number no test
      // here passes as tactics.
      n->formation = id + 1;
    }
    fixture.hometeam = 3;
    fixture.awayteam = 8;
    fixture.matchtype = TFixture::MATCH_GROUP;
  }
  void TearDown() override {
    MatchTest::TearDown();
    TNation::ResetForTests();
  }
  TFixture fixture;
};

TEST_F(EngineTest, SetUpReadsTheEngineFileAndClampsIt) {
  // Each entry meets a different rule: 200000 and 150 lie over the upper limits of 100000 and 100,
  // 7.9 loses its fraction and becomes 7, and limitscrolly2 is left out.
  EngineFile("replaylength=200000\r\nlimitscrollx=150\r\nlimitscrolly1=7.9\r\n");
  TEngine_Match::SetUp();
  EXPECT_EQ(TEngine_Match::replaylength, 100000);
  EXPECT_EQ(TEngine_Match::limitscrollx, 100);
  EXPECT_EQ(TEngine_Match::limitscrolly1, 7);
  EXPECT_EQ(TEngine_Match::limitscrolly2, 0);   // missing
}

TEST_F(EngineTest, SetUpTwiceInLowDetailReadsTheFileAgainAndKeepsItsMedia) {
  EngineFile("replaylength=5000\r\nlimitscrollx=30\r\nlimitscrolly1=40\r\nlimitscrolly2=50\r\n");
  SetMatchSetting(&TMatchSettings::lowDetail, 1);
  const SoundPtr whistle = CreateSound({0.0f, 0.0f}, 1, 22050);
  const ImagePtr radar = CreateImage(8, 8, 2);
  // Both are in place before the first set-up, so the checks below show that a set-up keeps media
  // that already exist instead of replacing them.
  TEngine_Match::sndWhistle = whistle;
  TEngine_Match::imgRadarPlayer = radar;
  TEngine_Match::SetUp();
  const ChannelPtr cheers = TEngine_Match::chnCrowdCheers;
  ASSERT_TRUE(cheers);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    if (run == 1) TEngine_Match::SetUp();
    // Low detail keeps three quarters of the length: 5000 gives 3750. A second cut of the stored
    // value would leave about 2812.
    EXPECT_EQ(TEngine_Match::replaylength, 3750);   // of the file's value, not of 3750
    EXPECT_EQ(TEngine_Match::limitscrollx, 10);
    // 40 and 50 both end at 12, so the file's limits cannot be worked back from the low-detail
    // ones. The return to high detail below depends on a fresh read of the file.
    EXPECT_EQ(TEngine_Match::limitscrolly1, 12);
    EXPECT_EQ(TEngine_Match::limitscrolly2, 12);
    EXPECT_EQ(TEngine_Match::chnCrowdCheers, cheers);
    EXPECT_EQ(TEngine_Match::sndWhistle, whistle);
    EXPECT_EQ(TEngine_Match::imgRadarPlayer, radar);
    EXPECT_FLOAT_EQ(radar->handleX, 4);   // centred every time
  }
  // High detail again: the file's own limits.
  SetMatchSetting(&TMatchSettings::lowDetail, 0);
  TEngine_Match::SetUp();
  EXPECT_EQ(TEngine_Match::replaylength, 5000);
  EXPECT_EQ(TEngine_Match::limitscrolly2, 50);
}

TEST_F(EngineTest, SetUpRunsTheOtherSetUpsInOrder) {
  EngineFile("");
  SetMatchTraceLevel(2);
  TEngine_Match::SetUp();
  EXPECT_EQ(Steps("TEngine_Match.SetUp"),
            (std::vector<std::string>{"TPitch.SetUp", "TFormation.SetUp", "TBall.SetUp",
                                      "TPlayer.SetUp", "TWeather.SetUp", "TPitchMark.SetUp"}));
  EXPECT_TRUE(TEngine_Match::chnWhistle && TEngine_Match::chnCrowdAmbience &&
              TEngine_Match::chnCrowdHorns && TEngine_Match::chnCrowdChants);
}

TEST_F(SetUpMatchTest, SidesComeFromTheFixturesNationsWithTheirTactics) {
  SetMatchSetting(&TMatchSettings::matchscale, 2.5f);
  TNation* keep = TNation::GetNationById(11);
  TEngine_Match::simclub1 = keep;
  // After the fixture the arguments come in pairs, side 1 before side 2: the kit choices, the
  // controllers, the tactics. Here side 1 has kit 1 and tactics 0, and side 2 has controller 1 and
  // tactics 6.
  TEngine_Match::SetUpMatch(&fixture, 1, 0, 0, 1, 0, 6);
  ASSERT_TRUE(TEngine_Match::club1 && TEngine_Match::club2);
  EXPECT_EQ(TEngine_Match::club1->id, 3);
  EXPECT_EQ(TEngine_Match::club2->name, "Nation8");
  EXPECT_EQ(TEngine_Match::club1->tactics, 4);   // 0: the nation's own formation
  EXPECT_EQ(TEngine_Match::club2->tactics, 6);
  EXPECT_EQ(TEngine_Match::club2->controller, 1);
  EXPECT_EQ(TEngine_Match::kitchoice1, 1);
  EXPECT_EQ(TEngine_Match::fixture, &fixture);
  EXPECT_FLOAT_EQ(TEngine_Match::scl, 2.5f);
  EXPECT_EQ(TEngine_Match::simclub1, keep);   // no simultaneous fixture: left as it was
  ASSERT_TRUE(TPlayer::list.has_value());
  EXPECT_EQ(TPlayer::list->size(), 22u);
  for (TPlayer* p : TEngine_Match::club2->squad) EXPECT_EQ(p->teamid, 8);

  TFixture other;
  // simclub1 still holds nation 11 from above. Making 11 the away side here means that it has to
  // move to simclub2, so a pointer left over from the first set-up cannot pass.
  other.hometeam = 12;
  other.awayteam = 11;
  fixture.simultaneousfix = &other;
  TPlayer::list->clear();
  TEngine_Match::SetUpMatch(&fixture, 0, 1, 1, 0, 0, 0);
  EXPECT_EQ(TEngine_Match::simclub1, TNation::GetNationById(12));
  EXPECT_EQ(TEngine_Match::simclub2, TNation::GetNationById(11));
}

TEST_F(SetUpMatchTest, RainIsRolledOnceAndTwiceMoreOnAHit) {
  // In low detail the crowd draws no seats. Before the rain only the sides draw from the
  // generator (the players' skin, boots, gloves and pace, the painters' hair colours), so the
  // rolls are replayed from the generator's state at side 2's last loading frame.
  SetMatchSetting(&TMatchSettings::lowDetail, 1);
  int afterSides = 0;
  // Each loading frame overwrites afterSides, so after SetUpMatch it holds the generator's state
  // at the last frame. The normal drawing still runs, which keeps the set-up's own course
  // unchanged.
  TClub::loadingFrame = [&afterSides](int kind, int percent) {
    afterSides = RndSeed();
    return DrawLoadingScreen(kind, percent);
  };
  for (int seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    // Starts each seed with no players, so that the squads of 30 set-ups do not pile up.
    Match().players = TPlayerState{};
    SeedRnd(seed);
    TEngine_Match::SetUpMatch(&fixture, 0, 1, 1, 0, 0, 0);
    // Putting the generator back to the saved state makes the calls to Rand below return the same
    // numbers that the set-up drew for the rain.
    SeedRnd(afterSides);
    int start = 250, finish = 250;
    // 250 for both values means that the one-in-three roll missed. The order of the draws matters:
    // finish is rolled before start, and swapping them would give each the other's random number.
    if (Rand(1, 3) == 1) {
      finish = Rand(30, 200);
      start = Rand(-30, 250);
    }
    EXPECT_EQ(TWeather::rainStart, start);
    EXPECT_EQ(TWeather::rainFinish, finish);
  }
  SetMatchSetting(&TMatchSettings::lowDetail, 0);
  // The hook holds a reference to the local afterSides, so it must be replaced before the test
  // returns; a later loading frame would otherwise write to a variable that is gone.
  TClub::loadingFrame = ShowLoadingFrame;
}

TEST_F(EngineTest, StartMatchResetsTheMatchAndTheFrameTimeBase) {
  TEngine_Match::scoreteam1 = 3;
  TEngine_Match::penscore2 = 4;
  TEngine_Match::penshootoutnumber = 12;
  TEngine_Match::penshootoutrecord[1] = TEngine_Match::penshootoutrecord[98] = 1;
  TEngine_Match::matchmin = 120;
  TEngine_Match::half = 5;
  TEngine_Match::state = kStateMatchOver;
  TEngine_Match::replayframetime = 777;
  TEngine_Match::lastmatchtik = 4321;
  TEngine_Match::replayframes.emplace(1);   // an earlier buffer stays
  TPlayer stale;
  TEngine_Match::lastgoalscorer = &stale;
  gLastFrameTime = 5;
  gAccumulator = 15;
  // Moves the clock well away from the old gLastFrameTime of 5, so the check against MilliSecs
  // below passes only if StartMatch sets the time base anew.
  AdvanceFakeClock(2500);
  StartMatch(nullptr, 0, 1, 1, 0, 0, 0);
  EXPECT_EQ(gEngineMode, 2);
  EXPECT_EQ(TEngine_Match::scoreteam1 + TEngine_Match::scoreteam2, 0);
  EXPECT_EQ(TEngine_Match::penscore1 + TEngine_Match::penscore2, 0);
  EXPECT_EQ(TEngine_Match::penshootoutnumber, 0);
  for (int kick : TEngine_Match::penshootoutrecord) EXPECT_EQ(kick, 0);
  EXPECT_EQ(TEngine_Match::matchmin, 0);
  EXPECT_EQ(TEngine_Match::half, 1);
  EXPECT_EQ(TEngine_Match::state, kStateTunnel);
  EXPECT_EQ(TEngine_Match::replayframetime, 0);
  EXPECT_EQ(TEngine_Match::lastmatchtik, 4321);
  EXPECT_EQ(TEngine_Match::replayframes->size(), 1u);
  EXPECT_EQ(TEngine_Match::lastgoalscorer, nullptr);
  EXPECT_EQ(TEngine_Match::kitchoice2, 1);
  ASSERT_TRUE(TEngine_Match::club1 && TEngine_Match::club2);
  EXPECT_EQ(TEngine_Match::club1->controller, 1);
  EXPECT_EQ(TEngine_Match::club2->controller, 0);
  EXPECT_EQ(TEngine_Match::club1->squad.size(), 11u);
  EXPECT_EQ(TBall::GetActiveBall(), nullptr);   // the first kick-off makes the first ball
  EXPECT_EQ(gLastFrameTime, MilliSecs());
  EXPECT_EQ(gAccumulator, 0);
  // The first engine frame runs only the steps of the time since the set-up (the options'
  // game speed set the step from the engine file this test has none of).
  gUpdateTime = 16;
  // 40 ms hold two whole steps of 16 ms, with 8 ms left over, hence two updates. With the old time
  // base the 2500 ms from before the start would count as well.
  AdvanceFakeClock(40);
  ClearEngineCalls();
  EngineFrame();
  EXPECT_EQ(std::count(EngineCalls().begin(), EngineCalls().end(), "TEngine_Match.Update"), 2);
  EXPECT_EQ(TEngine_Match::replayframetime, 2);
}

TEST_F(EngineTest, UpdateRunsItsStepsInOrderAndSkipsAMissingSide) {
  SetMatchTraceLevel(2);
  for (bool sides : {true, false}) {
    SCOPED_TRACE(sides);
    if (sides) {
      TEngine_Match::club1 = TClub::CreateClub(nullptr, 0, 0);
      TEngine_Match::club2 = TClub::CreateClub(nullptr, 1, 0);
    } else {
      // Side 1 stays from the first pass, so only side 2 is missing. Its step has to drop out
      // without disturbing the order of the others.
      TEngine_Match::club2.reset();
    }
    ClearEngineCalls();
    TEngine_Match::Update();
    std::vector<std::string> want = {"RecordReplayFrame", "TPlayer.RecordReplayFramesAll",
                                     "TBall.RecordReplayFramesAll", "UpdateSounds",
                                     "UpdateOffset", "UpdateSetPieceReady"};
    if (sides) want.insert(want.end(), {"club1.Update", "club2.Update"});
    else want.push_back("club1.Update");
    want.insert(want.end(), {"TPlayer.UpdateAll", "TBall.UpdateAll", "UpdateMatchTime",
                             "TWeather.Update", "CheckInput"});
    EXPECT_EQ(Steps("TEngine_Match.Update"), want);
  }
  // One update in each pass: the replay counter also advances when a side is missing.
  EXPECT_EQ(TEngine_Match::replayframetime, 2);
}

TEST_F(EngineTest, RenderDrawsInOrderWithTheTweenedCamera) {
  SetMatchTraceLevel(2);
  TEngine_Match::Render(1);
  // The trace name carries the tween written with four decimals, so this text has to match the
  // argument of the call above.
  EXPECT_EQ(Steps("TEngine_Match.Render(1.0000)"),
            (std::vector<std::string>{"TPitch.Render", "TPitchMark.Render", "TPlayer.RenderAll",
                                      "TBall.RenderAll", "TDrawOb.RenderAll", "TWeather.Render",
                                      "TPlayer.RenderGUIAll", "RenderRadar",
                                      "RenderScoreboard"}));
  // The camera offset blends the previous and the latest step: seen on a draw-list entry at
  // the centre spot, drawn at minus the offset.
  TEngine_Match::oldoffsetx = 0;
  TEngine_Match::offsetx = 100;
  TEngine_Match::oldoffsety = -40;
  TEngine_Match::offsety = 60;
  TEngine_Match::scl = 1.5f;
  const ImagePtr dot = CreateImage(2, 2);
  SetMatchSetting(&TMatchSettings::radar, 0);   // only the draw-list entry is drawn
  // At tween 0.5 the offset is 0 + 0.5 * 100 = 50 across and -40 + 0.5 * 100 = 10 down, so the dot
  // lands at -50, -10. The scale of 1.5 does not multiply the offset.
  struct Case { float tween, x, y; } cases[] = {{0, 0, 40}, {0.5f, -50, -10}, {1, -100, -60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tween);
    ClearRecordedDrawCalls();
    // The entry is added anew for each case because drawing a frame empties the list. If entries
    // stayed, the second case would record two draws.
    TDrawOb::AddDrawOb(dot, 0, 0, 0, 0, 2, 1, 0, "FFFFFF", 1, 1, 3, 0);
    TEngine_Match::Render(c.tween);
    ASSERT_EQ(RecordedDrawCalls().size(), 1u);
    EXPECT_FLOAT_EQ(RecordedDrawCalls()[0].x, c.x);
    EXPECT_FLOAT_EQ(RecordedDrawCalls()[0].y, c.y);
    EXPECT_FLOAT_EQ(RecordedDrawCalls()[0].sx, 1.5f);
  }
}

TEST_F(EngineTest, StateNamesForTheLog) {
  const char* names[] = {"Tunnel", "In Play", "Centre", "Throw-In", "Free Kick", "Corner",
                         "Goal Kick", "Penalty", "Goal!", "Shoot-Out", "Shoot-Out Taken",
                         "Match Over"};
  // Runs one step past each end of the table. The range test in the expectation comes before
  // names[s], so the array is not read at -1 or 12.
  for (int s = -1; s <= 12; ++s) {
    TEngine_Match::state = s;
    EXPECT_EQ(TEngine_Match::GetStringMatchState(), (s < 0 || s > 11) ? "Error" : names[s]);
  }
}

}  // namespace
