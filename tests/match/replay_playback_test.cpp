// Action replay playback: the span from the ball frames, the controls' net movement with
// clamping, slow motion, zoom, leaving with the remembered state and saving once. The engine
// mode is the frame driver's: the match asks for it through its outcome.
#include "match_fixture.h"

#include "core/screen_message.h"
#include "match/replay_file.h"
#include "platform/files.h"
#include "support/temp_dir.h"
#include "nations/fixture.h"
#include "platform/language.h"
#include "support/match_settings_edit.h"

namespace {

using TOpt = TScreen_Options;

class ReplayPlaybackTest : public MatchTest {
 protected:
  // A ball with frames first..last and a match-state frame each.
  void Buffer(int first, int last) {
    TEngine_Match::replayframes.emplace();
    TBall* ball = TBall::CreateBall(0, 0, 0);
    for (int t = first; t <= last; ++t) {
      TReplayFrame f;
      f.frametime = t;
      f.obtype = 1;
      f.id = ball->id;
      // The position equals the frame time, so a test can read from the ball's x which frame was
      // last applied.
      f.x = static_cast<float>(t);
      f.alph = 1;
      ball->replayframes.push_back(f);
      TReplayFrame m;
      m.frametime = t;
      m.obtype = 3;
      // In play with scorer 1 differs from the live state that the leaving test sets up, so
      // recorded and remembered values cannot be confused.
      m.id = kStateInPlay;
      m.clubid = 1;
      TEngine_Match::replayframes->push_back(m);
    }
  }
  void Hold(std::initializer_list<int> keys) {
    for (int k : keys) ScriptKeyDown(k);
  }
  void Release() {
    for (int k : {TOpt::j_Down[0], TOpt::j_Left[0], TOpt::j_Right[0]}) ScriptKeyUp(k);
  }
  static std::string LastMessage() {
    const auto* list = TScreenMessage::List();
    // Gives an empty text when there is no list or no message, so a comparison fails cleanly
    // instead of reading a missing entry.
    return list && !list->empty() ? list->back().message : std::string();
  }
};

TEST_F(ReplayPlaybackTest, StartTakesTheSpanOfTheBallFramesOrDoesNothingWithoutBalls) {
  TBall::list.reset();
  TEngine_Match::StartReplay();
  // An engineMode of -1 means that the match has asked the frame driver for no change.
  EXPECT_EQ(TEngine_Match::outcome.engineMode, -1) << "nothing to replay: nothing asked";

  Buffer(50, 80);
  SetMatchSetting(&TMatchSettings::replayscale, 1.5f);
  TEngine_Match::StartReplay();
  EXPECT_EQ(TEngine_Match::outcome.engineMode, 3);
  EXPECT_EQ(TEngine_Match::replayfirstframe, 50);
  EXPECT_EQ(TEngine_Match::replaylastframe, 80);
  EXPECT_EQ(TEngine_Match::replaycurrentframe, 50);
  EXPECT_EQ(TEngine_Match::scl, 1.5f);
  EXPECT_EQ(TEngine_Match::replaysaved, 0);
  // Starting already applies the oldest frame, before any UpdateReplay: the ball moves from 0 to
  // 50.
  EXPECT_EQ(TBall::list->front()->x, 50);
}

TEST_F(ReplayPlaybackTest, ControlsMoveByTheTableAndClampAtBothEnds) {
  Buffer(1, 100);
  TEngine_Match::StartReplay();
  const int D = TOpt::j_Down[0], L = TOpt::j_Left[0], R = TOpt::j_Right[0];
  // Normal play adds 1, Left takes 4 off and Right adds 3, so Left alone gives 50 + 1 - 4 = 47 and
  // both give 50. With Down held the base step is 0 and each arrow moves one frame; slowmo is set
  // only when an arrow is held too.
  struct Case { std::vector<int> keys; int start, expected, slowmo; } cases[] = {
      {{}, 50, 51, 0},
      {{D}, 50, 50, 0},
      {{D, L}, 50, 49, 1},
      {{D, R}, 50, 51, 1},
      {{D, L, R}, 50, 50, 1},
      {{L}, 50, 47, 0},
      {{R}, 50, 54, 0},
      {{L, R}, 50, 50, 0},
      {{L}, 2, 1, 0},        // rewind stops at the oldest frame
      {{R}, 98, 100, 0},     // fast forward cannot pass the newest
      {{}, 100, 100, 0},     // the newest frame holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keys.size() << " keys from " << c.start);
    // Scripted keys stay down until they are released, so keys of the case before would add to
    // this one's movement.
    Release();
    for (int k : c.keys) ScriptKeyDown(k);
    TEngine_Match::replaycurrentframe = c.start;
    TEngine_Match::UpdateReplay();
    EXPECT_EQ(TEngine_Match::replaycurrentframe, c.expected);
    EXPECT_EQ(TEngine_Match::slowmo, c.slowmo);
    // Reaching either end of the span does not leave the replay.
    EXPECT_EQ(TEngine_Match::outcome.engineMode, 3);
  }
}

TEST_F(ReplayPlaybackTest, ZoomStepsAndIsKeptAsTheReplayZoom) {
  Buffer(1, 10);
  SetMatchSetting(&TMatchSettings::replayscale, 2.0f);
  TEngine_Match::StartReplay();
  // Each press takes off 0.25; the sixth finds the zoom at its lower limit of 0.75 and leaves it
  // there.
  const float expected[] = {1.75f, 1.5f, 1.25f, 1.0f, 0.75f, 0.75f};
  for (float e : expected) {
    ScriptKeyPress(189);
    TEngine_Match::CheckReplayInput();
    EXPECT_FLOAT_EQ(TEngine_Match::scl, e);
    EXPECT_FLOAT_EQ(MatchSettings().replayscale, e);
    EXPECT_TRUE(TEngine_Match::TakeOutcome().zoomsChanged);
  }
  // Twelve steps of 0.25 from 0.75 would reach 3.75, so the last three presses run into the upper
  // limit of 3.0.
  for (int i = 0; i < 12; ++i) {
    ScriptKeyPress(187);
    TEngine_Match::CheckReplayInput();
  }
  EXPECT_FLOAT_EQ(TEngine_Match::scl, 3.0f);
}

TEST_F(ReplayPlaybackTest, LeavingRestoresZoomNewestFrameAndTheRememberedState) {
  Buffer(1, 30);
  TFixture fixture;
  TEngine_Match::fixture = &fixture;
  // StartReplay has to remember these values, since playback overwrites them with those of the
  // recorded frames.
  TEngine_Match::state = kStateGoal;
  TEngine_Match::lastteamtoscore = 2;
  TWeather::alphaRain = 0.3f;
  SetMatchSetting(&TMatchSettings::matchscale, 2.25f);
  TEngine_Match::StartReplay();
  // Five updates bring playback from frame 1 to frame 6, so leaving has to jump forward to the
  // newest frame, 30, to put the ball back where the match stopped.
  for (int i = 0; i < 5; ++i) TEngine_Match::UpdateReplay();
  EXPECT_EQ(TEngine_Match::state, kStateInPlay);   // playback shows the recorded state
  ScriptKeyPress(TOpt::j_Button[0]);
  TEngine_Match::UpdateReplay();
  EXPECT_EQ(TEngine_Match::outcome.engineMode, 2);
  EXPECT_FLOAT_EQ(TEngine_Match::scl, 2.25f);
  EXPECT_EQ(TEngine_Match::replaycurrentframe, 30);
  EXPECT_EQ(TBall::list->front()->x, 30);
  EXPECT_EQ(TEngine_Match::state, kStateGoal);
  EXPECT_EQ(TEngine_Match::lastteamtoscore, 2);
  EXPECT_FLOAT_EQ(TWeather::alphaRain, 0.3f);
  // The fixture is a local variable, so the global pointer must be cleared before it goes out of
  // scope.
  TEngine_Match::fixture = nullptr;
}

TEST_F(ReplayPlaybackTest, SavesOnceThenSaysSoAndAFailedSaveCanBeRetried) {
  TempDir dir;
  gSaveLoc = dir.path() + "/";
  TEngine_Match::club1 = std::make_unique<TClub>();
  TEngine_Match::club1->tla = "ABC";
  TEngine_Match::club2 = std::make_unique<TClub>();
  TEngine_Match::club2->tla = "XYZ";
  Buffer(1, 5);
  TFixture fixture;
  TEngine_Match::fixture = &fixture;
  TEngine_Match::StartReplay();

  // The failure is told in the game's language.
  WriteText(gSaveLoc + "Replays", "not a folder");
  LoadLocaleFile(CORVANE_SOURCE_DIR "/data/Languages/Languages.blf");
  const struct {
    const char* language;
    const char* message;
  } failures[] = {{"de", "Wiederholung konnte nicht gespeichert werden!"}, {"en", "Could not save replay!"}};
  for (const auto& c : failures) {
    SCOPED_TRACE(c.language);
    SetCurrentLocale(c.language);
    ScriptKeyPress(TOpt::j_Replay[0]);
    TEngine_Match::CheckReplayInput();
    // The flag stays 0 after a failure, which is what lets the next press try again; the replay
    // also stays open.
    EXPECT_EQ(TEngine_Match::replaysaved, 0);
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_EQ(TEngine_Match::outcome.engineMode, 3);
  }

  // The blocking file has to go before a folder of the same name can be made. The language is
  // still English from the last round of the loop.
  DeleteFile(gSaveLoc + "Replays");
  CreateDir(gSaveLoc + "Replays");
  ScriptKeyPress(TOpt::j_Replay[0]);
  TEngine_Match::CheckReplayInput();
  EXPECT_EQ(TEngine_Match::replaysaved, 1);
  // The message shows the name in capitals, while the file itself is ABCvXYZ_01.rep.
  EXPECT_NE(LastMessage().find("ABCVXYZ_01.REP"), std::string::npos) << LastMessage();
  ScriptKeyPress(TOpt::j_Replay[0]);
  TEngine_Match::CheckReplayInput();
  // Without the replaysaved flag this press would take the next free number and leave a second
  // file.
  EXPECT_EQ(ReadDir(gSaveLoc + "Replays").size(), 1u);
  EXPECT_EQ(LastMessage(), GetLocaleText("replay_ReplaySaved", ""));
  TEngine_Match::fixture = nullptr;
}

}  // namespace
