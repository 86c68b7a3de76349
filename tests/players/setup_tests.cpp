// The type's one-time set-up: the player keys of the engine file in their reading order, their
// clamps, the frame lists, the animation tables (contents and identity), the shipped engine
// file's agreement with the sprite templates, and an engine file that cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/formatting.h"
#include "core/settings.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/text.h"
#include "player_fixture.h"
#include "players/player.h"
#include "startup/globals.h"

namespace {

using Ints = std::vector<int>;

const std::vector<std::string> kKeyOrder = {
    "spritename_player", "spritewidth_player", "spriteheight_player", "spritecount_player",
    "handlex_player", "handley_player", "spritescale", "jumpframes", "fallframes",
    "holdballframes", "acceleration", "playerfriction", "slidefriction", "slidevelocity",
    "jumpvelocity", "joggingspeed", "walkingspeed", "framelength", "touchdist_ball",
    "jumpspotradius", "playerheight", "playerradius", "turningcircle", "powerbarspeed",
    "highlightpass", "fixkick"};

// The key named by a settings-reader log line, or "" for any other line.
std::string KeyOfLine(const std::string& line) {
  for (const char* prefix : {"Load variable: ", "Could not load variable: "}) {
    std::string p = prefix;
    if (line.rfind(p, 0) == 0) {
      std::string rest = line.substr(p.size());
      return rest.substr(0, rest.find(" = "));
    }
  }
  return "";
}

class PlayerSetUp : public PlayerTest {};

}  // namespace

TEST_F(PlayerSetUp, ReadsTheTwentySixKeysInOrder) {
  LogRecorder log;
  TPlayer::SetUp();
  std::vector<std::string> keys;
  for (const auto& line : log.lines) {
    std::string key = KeyOfLine(line);
    if (!key.empty()) keys.push_back(key);
  }
  EXPECT_EQ(keys, kKeyOrder);
}

TEST_F(PlayerSetUp, MissingKeysAndClampsAndTruncation) {
  WriteEngineFile(
      "spritewidth_player=2000\r\nspriteheight_player=-3\r\nspritescale=0.05\r\n"
      "framelength=-5\r\nplayerradius=7.9\r\nhighlightpass=3\r\nacceleration=250\r\n"
      "playerfriction=0.9\r\n");
  LogRecorder log;
  TPlayer::SetUp();
  EXPECT_EQ(TPlayer::spritew, 1280);
  EXPECT_EQ(TPlayer::spriteh, 0);
  EXPECT_FLOAT_EQ(TPlayer::spritescale, 0.1f);
  EXPECT_EQ(TPlayer::framelength, 0);
  EXPECT_EQ(TPlayer::radius, 7);
  EXPECT_EQ(TPlayer::highlightpass, 1);
  EXPECT_FLOAT_EQ(TPlayer::acceleration, 100);
  EXPECT_FLOAT_EQ(TPlayer::fric, 0.9f);
  // Missing: 0 clamped into the range, a text empty, a list the single frame 0.
  EXPECT_EQ(TPlayer::spritec, 0);
  EXPECT_EQ(TPlayer::spritename, "");
  EXPECT_EQ(*TPlayer::jumpframes, Ints{0});
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Could not load variable: fixkick"),
            log.lines.end());

  WriteEngineFile("framelength=40.9\r\nspritename_player=Player One\r\n");
  TPlayer::SetUp();
  EXPECT_EQ(TPlayer::framelength, 40);
  EXPECT_EQ(TPlayer::spritename, "player one");
}

TEST_F(PlayerSetUp, UnreadableEngineFileGivesZerosUnclamped) {
  DeleteFile(gAppLoc + "Settings/Engine.ini");
  LogRecorder log;
  TPlayer::SetUp();
  EXPECT_EQ(TPlayer::spritescale, 0.0f);   // not the 0.1 of a missing key
  EXPECT_EQ(TPlayer::spritew, 0);
  EXPECT_EQ(*TPlayer::holdballframes, Ints{0});
  EXPECT_EQ(*TPlayer::fallframes, Ints{0});
  const std::string expected = "Could not open file: " + gAppLoc + "Settings/Engine.ini: acceleration";
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), expected), log.lines.end());
  // The tables do not depend on the file.
  EXPECT_EQ(TPlayer::AnimLength(TPlayer::animStand), 10);
}

TEST_F(PlayerSetUp, FrameListsAndTheirLogLines) {
  struct Case {
    const char* text;
    Ints expected;
  };
  const Case cases[] = {
      {"50,51,54", {50, 51, 54}},
      {"18,19,", {18, 19, 0}},       // a trailing comma adds a 0
      {"18, 19", {18, 19}},          // the blank is skipped when reading the number
      {"x,7y", {0, 7}},              // digits up to the first other character
      {"", {0}},
      {"$10,-2", {16, -2}},
      {"2147483647,-2147483648,1e38", {1280, -128, 1}},   // held where the frame tests stay defined
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteEngineFile(std::string("jumpframes=") + c.text + "\r\nfallframes=" + c.text +
                    "\r\nholdballframes=" + c.text + "\r\n");
    LogRecorder log;
    TPlayer::SetUp();
    EXPECT_EQ(*TPlayer::jumpframes, c.expected);
    EXPECT_EQ(*TPlayer::fallframes, c.expected);
    EXPECT_EQ(*TPlayer::holdballframes, c.expected);
    // Only the keeper's list logs its entries, one line per piece as written.
    std::vector<std::string> adding;
    for (const auto& line : log.lines) {
      if (line.rfind("Adding:", 0) == 0) adding.push_back(line);
    }
    std::vector<std::string> expected;
    for (const auto& piece : SplitString(c.text, ",")) expected.push_back("Adding:" + piece);
    EXPECT_EQ(adding, expected);
  }
}

TEST_F(PlayerSetUp, TheTwentyEightTablesAndTheirIdentity) {
  TPlayer::SetUp();
  const std::vector<std::pair<const TAnimTable*, Ints>> tables = {
      {&TPlayer::animStand, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1}},
      {&TPlayer::animRun, {2, 3, 4, 5, 6, 7}},
      {&TPlayer::animKick, {34, 34, -1}},
      {&TPlayer::animHeader, {18, 18, 18, 19, 19, 19, -1}},
      {&TPlayer::animSlide, {8, 9, 10, 10, 10, 10, 10, -1}},
      {&TPlayer::animDive, {11, 12, 12, 12, 12, 12, 12, 12, -1}},
      {&TPlayer::animFall, {13, 14, 14, 14, 14, 14, 14, 14, 14, -1}},
      {&TPlayer::animThrowHold, {16, -1}},
      {&TPlayer::animThrowRelease, {17, 17, 17, -1}},
      {&TPlayer::animCelebrate1, {15}},
      {&TPlayer::animCelebrate2, {20, 21, 22, 23, 22, 21, 20, 24, 25, 26, 27, 26, 25, 24}},
      {&TPlayer::animCelebrate3, {20, 21, 21}},
      {&TPlayer::animCelebrate4, {24, 25, 26, 27, 28, 29}},
      {&TPlayer::animCelebrate5, {15}},
      {&TPlayer::animCommiserate1, {20, 21, 21}},
      {&TPlayer::animCommiserate2, {30}},
      {&TPlayer::animCommiserate3, {22}},
      {&TPlayer::animCommiserate4, {23}},
      {&TPlayer::animStandGK, {48, 48, 48, 48, 48, 49, 49, 49, 49, 49}},
      {&TPlayer::animStandWithBallGK, {50}},
      {&TPlayer::animWalkWithBallGK, {51, 52, 50, 53, 54, 50}},
      {&TPlayer::animJumpGK, {55, 56, 57, 57, 57, 57, 56, -1}},
      {&TPlayer::animJumpWithBallGK, {58, -1}},
      {&TPlayer::animDiveGK, {59, 60, 60, 61, 61, 61, 61, 61, 61, 61, -1}},
      {&TPlayer::animCatchGK, {56, 56, 56, 56, 56, 56, -1}},
      {&TPlayer::animCatchWithBallGK, {50, 50, 50, 50, 50, 50, -1}},
      {&TPlayer::animCatchLowGK, {62, 62, 62, 62, 62, 62, -1}},
      {&TPlayer::animCatchLowWithBallGK, {63, 63, 63, 63, 63, 63, -1}},
  };
  for (size_t i = 0; i < tables.size(); ++i) {
    SCOPED_TRACE(i + 1);
    ASSERT_TRUE(*tables[i].first);
    EXPECT_EQ(**tables[i].first, tables[i].second);
    // Every table starts with a frame; an end mark is only ever the last entry.
    const Ints& t = **tables[i].first;
    EXPECT_NE(t.front(), -1);
    for (size_t k = 0; k + 1 < t.size(); ++k) EXPECT_NE(t[k], -1);
    // Distinct arrays, equal contents included.
    for (size_t j = 0; j < i; ++j) EXPECT_NE(*tables[i].first, *tables[j].first);
  }
  EXPECT_EQ(TPlayer::GetStringAnim(TPlayer::animCelebrate1), "Celebrate1");
  EXPECT_EQ(TPlayer::GetStringAnim(TPlayer::animCelebrate5), "Celebrate5");
  EXPECT_EQ(TPlayer::GetStringAnim(TPlayer::animCommiserate1), "Commiserate1:ScratchHead");
  EXPECT_EQ(TPlayer::GetStringAnim(TPlayer::animThrowHold), "No Anim!");
  EXPECT_EQ(TPlayer::GetStringAnim(std::make_shared<const Ints>(Ints{15})), "No Anim!");
}

TEST_F(PlayerSetUp, SecondSetUpMakesNewTablesButKeepsChannelsAndSounds) {
  TPlayer::SetUp();
  TPlayer* p = AddPlayer(1);
  p->currentanim = TPlayer::animRun;
  TAnimTable oldRun = TPlayer::animRun;
  ChannelPtr slide = TPlayer::chnSlide;
  ChannelPtr oof = TPlayer::chnOof;
  ASSERT_TRUE(slide);
  ASSERT_TRUE(oof);
  EXPECT_NE(slide, oof);
  TPlayer::SetUp();
  EXPECT_NE(TPlayer::animRun, oldRun);
  EXPECT_EQ(p->currentanim, oldRun);   // the player still holds the table he had
  EXPECT_EQ(*p->currentanim, *TPlayer::animRun);
  EXPECT_EQ(TPlayer::chnSlide, slide);
  EXPECT_EQ(TPlayer::chnOof, oof);
}

TEST_F(PlayerSetUp, MissingImagesAndSoundsStayNull) {
  LogRecorder log;
  TPlayer::SetUp();
  EXPECT_FALSE(TPlayer::imgArrowGreen);
  EXPECT_FALSE(TPlayer::imgHighlight);
  EXPECT_FALSE(TPlayer::sndSlide);
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(),
                      "WARNING! >>>>>>>>>>>> Cannot see anim image: " + gAppLoc +
                          "Media/Match/Player/ArrowGreen.png"),
            log.lines.end());
}

// The engine file the game ships: its sheet keys cut the 2048x1536 templates into 192 cells of
// 128x128 with the handle inside a cell, and its frame lists name frames that the tables show
// in the air, lying down and with the ball in the keeper's hands.
TEST(ShippedEngineFile, PlayerKeysAgreeWithTheTemplatesAndTables) {
  const std::string path = std::string(CORVANE_SOURCE_DIR) + "/data/Settings/Engine.ini";
  auto num = [&](const char* key) { return LoadVariable(path, key, -1e6f, 1e6f); };
  EXPECT_EQ(num("spritewidth_player"), 128);
  EXPECT_EQ(num("spriteheight_player"), 128);
  EXPECT_EQ(num("spritecount_player"), 192);
  EXPECT_EQ(2048 / 128 * (1536 / 128), 192);
  EXPECT_GT(num("handlex_player"), 0);
  EXPECT_LT(num("handlex_player"), 128);
  EXPECT_GT(num("handley_player"), 64);   // at the feet: the lower half of the cell
  EXPECT_LT(num("handley_player"), 128);
  // Every numeric key is present and within its range (no clamping needed).
  const std::map<std::string, std::pair<float, float>> ranges = {
      {"spritescale", {0.1f, 10}}, {"acceleration", {0, 100}}, {"playerfriction", {0, 1}},
      {"slidefriction", {0, 1}}, {"slidevelocity", {0, 10}}, {"jumpvelocity", {0, 10}},
      {"joggingspeed", {0, 1}}, {"walkingspeed", {0, 1}}, {"framelength", {0, 1000}},
      {"touchdist_ball", {0, 1000}}, {"jumpspotradius", {0, 1000}}, {"playerheight", {0, 1000}},
      {"playerradius", {0, 1000}}, {"turningcircle", {0, 1}}, {"powerbarspeed", {0, 10}},
      {"highlightpass", {0, 1}}, {"fixkick", {0, 1}}};
  for (const auto& [key, range] : ranges) {
    SCOPED_TRACE(key);
    EXPECT_NE(LoadVariableString(path, key), "");
    EXPECT_GE(num(key.c_str()), range.first);
    EXPECT_LE(num(key.c_str()), range.second);
  }
  // Running must settle: friction below 1, walking slower than jogging.
  EXPECT_LT(num("playerfriction"), 1);
  EXPECT_GT(num("playerfriction"), 0);
  EXPECT_LT(num("walkingspeed"), num("joggingspeed"));

  auto list = [&](const char* key) {
    Ints out;
    for (const auto& piece : SplitString(LoadVariableString(path, key), ",")) {
      out.push_back(TextToInt(piece));
    }
    return out;
  };
  const Ints air = {18, 19, 55, 56, 57, 58};                 // header and keeper jumps
  const Ints down = {13, 14, 30};                            // falling and lying
  const Ints hands = {50, 51, 52, 53, 54, 58, 63};           // keeper tables with the ball
  for (int f : list("jumpframes")) EXPECT_NE(std::find(air.begin(), air.end(), f), air.end()) << f;
  for (int f : list("fallframes")) EXPECT_NE(std::find(down.begin(), down.end(), f), down.end()) << f;
  Ints held = list("holdballframes");
  EXPECT_EQ(held, hands);
}
