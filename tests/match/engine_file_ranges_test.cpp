// Engine.ini is a data file players edit to tune the game: whatever a numeric key holds, the
// code that reads it keeps a value within the key's range, and a match played on what it kept
// stays defined (the sanitizers watch). The numeric keys of the shipped file are set to zero, a
// tiny, a huge and a hugely negative float and the int extremes, one extreme at a time: every
// key's reader must keep a value within its range, and short matches are set up, played and
// drawn with the pitch's keys, and then all the others, at each extreme.
#include "match_fixture.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "ball/ball.h"
#include "core/cipher.h"
#include "core/screen.h"
#include "match/replay_file.h"
#include "platform/files.h"
#include "players/player.h"
#include "presentation/pitch.h"
#include "run/headless_match.h"
#include "shell/shell.h"
#include "startup/globals.h"
#include "startup/startup.h"
#include "support/temp_dir.h"
#include "team/formation.h"
#include "tournament/groups_screen.h"

namespace {

namespace fs = std::filesystem;

const std::string& ShippedData() {
  static const std::string data = std::string(CORVANE_BUNDLE_DIR) + "/Contents/Resources/Data/";
  return data;
}

std::vector<std::string> ShippedLines() {
  std::ifstream in(ShippedData() + "Settings/Engine.ini");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The keys whose shipped value is a number or a list of numbers; colours, names and folders
// are texts.
std::vector<std::string> NumericKeys() {
  static const std::regex numeric(R"(^([A-Za-z_0-9]+)=(-?[0-9.]+(,-?[0-9]+)*)$)");
  static const std::regex text(R"(^(base|col).*)");
  std::vector<std::string> keys;
  for (const std::string& line : ShippedLines()) {
    std::smatch m;
    if (std::regex_match(line, m, numeric) && !std::regex_match(m[1].str(), text)) keys.push_back(m[1]);
  }
  return keys;
}

const char* const kExtremes[] = {"0", "1e-30", "1e38", "-1e38", "-2147483648", "2147483647"};

// What a reader kept for a key: one value, or every entry of a list. Macros, since the match's
// values are reached through references that are no template arguments.
#define KEPT(value) [] { return std::vector<double>{static_cast<double>(value)}; }
#define KEPT_ENTRIES(table)                                                                   \
  [] { return table ? std::vector<double>(table->begin(), table->end()) : std::vector<double>{}; }

void ReadPitch() { TPitch::SetUp(); }
void ReadEngine() { TEngine_Match::SetUp(); }
void ReadPlayers() { TPlayer::SetUp(); }
void ReadBall() { TBall::SetUp(); }
void ReadFormations() { TFormation::SetUp(); }
void ReadNothing() {}

// A key, the start-up or set-up step that reads it, the range its value is held within there,
// and what that step kept.
struct KeyRange {
  const char* key;
  void (*read)();
  double min, max;
  std::vector<double> (*kept)();
};

const KeyRange kKeyRanges[] = {
    {"flip", SetUpEngineSettings, -1, 1, KEPT(gFlip)},
    {"panalpha", SetUpEngineSettings, 0, 1, KEPT(OpPanelAlpha)},
    {"updatespersecond", SetUpGameClock, 10, 120, KEPT(gUpdatesPerSecond)},
    // The seed is read where the cipher is made; 0 stands for the built-in one.
    {"cipherseed", ReadNothing, 1, 16777215, [] { return std::vector<double>{double(CipherSeed())}; }},
    {"fixturesimtime", TScreen_Groups::ReadFixtureSimTime, 0, 10000, KEPT(TScreen_Groups::fixturesimtime)},
    {"pitchscale", ReadPitch, 0, 10000, KEPT(TPitch::pitchscale)},
    {"sideline", ReadPitch, 0, 10000, KEPT(TPitch::sideline)},
    {"goalline", ReadPitch, 0, 10000, KEPT(TPitch::goalline)},
    {"goalpost", ReadPitch, 0, 10000, KEPT(TPitch::goalpost)},
    {"postwidth", ReadPitch, 0, 10000, KEPT(TPitch::postwidth)},
    {"crossbar", ReadPitch, 0, 10000, KEPT(TPitch::crossbar)},
    {"netline", ReadPitch, 0, 10000, KEPT(TPitch::netline)},
    {"penboxside", ReadPitch, 0, 10000, KEPT(TPitch::penboxside)},
    {"penboxd", ReadPitch, 0, 10000, KEPT(TPitch::penboxd)},
    {"penspoty", ReadPitch, 0, 10000, KEPT(TPitch::penspoty)},
    {"sixyardside", ReadPitch, 0, 10000, KEPT(TPitch::sixyardside)},
    {"replaylength", ReadEngine, 0, kReplayMaxLengthMs, KEPT(TEngine_Match::replaylength)},
    {"limitscrollx", ReadEngine, 0, 100, KEPT(TEngine_Match::limitscrollx)},
    {"limitscrolly1", ReadEngine, 0, 100, KEPT(TEngine_Match::limitscrolly1)},
    {"limitscrolly2", ReadEngine, 0, 100, KEPT(TEngine_Match::limitscrolly2)},
    {"spritewidth_player", ReadPlayers, 0, 1280, KEPT(TPlayer::spritew)},
    {"spriteheight_player", ReadPlayers, 0, 1280, KEPT(TPlayer::spriteh)},
    {"spritecount_player", ReadPlayers, 0, 1280, KEPT(TPlayer::spritec)},
    {"handlex_player", ReadPlayers, 0, 1280, KEPT(TPlayer::spritehx)},
    {"handley_player", ReadPlayers, 0, 1280, KEPT(TPlayer::spritehy)},
    {"spritescale", ReadPlayers, 0.1f, 10, KEPT(TPlayer::spritescale)},
    // Frame lists: every sheet frame, with room for the other facings' +64 and +128.
    {"jumpframes", ReadPlayers, -128, 1280, KEPT_ENTRIES(TPlayer::jumpframes)},
    {"fallframes", ReadPlayers, -128, 1280, KEPT_ENTRIES(TPlayer::fallframes)},
    {"holdballframes", ReadPlayers, -128, 1280, KEPT_ENTRIES(TPlayer::holdballframes)},
    {"acceleration", ReadPlayers, 0, 100, KEPT(TPlayer::acceleration)},
    {"playerfriction", ReadPlayers, 0, 1, KEPT(TPlayer::fric)},
    {"slidefriction", ReadPlayers, 0, 1, KEPT(TPlayer::slidefric)},
    {"slidevelocity", ReadPlayers, 0, 10, KEPT(TPlayer::slidevelocity)},
    {"jumpvelocity", ReadPlayers, 0, 10, KEPT(TPlayer::jumpvelocity)},
    {"joggingspeed", ReadPlayers, 0, 1, KEPT(TPlayer::joggingspeed)},
    {"walkingspeed", ReadPlayers, 0, 1, KEPT(TPlayer::walkingspeed)},
    {"framelength", ReadPlayers, 0, 1000, KEPT(TPlayer::framelength)},
    {"touchdist_ball", ReadPlayers, 0, 1000, KEPT(TPlayer::touchdist_ball)},
    {"jumpspotradius", ReadPlayers, 0, 1000, KEPT(TPlayer::jumpspotradius)},
    {"playerheight", ReadPlayers, 0, 1000, KEPT(TPlayer::height)},
    {"playerradius", ReadPlayers, 0, 1000, KEPT(TPlayer::radius)},
    {"turningcircle", ReadPlayers, 0, 1, KEPT(TPlayer::turningcircle)},
    {"powerbarspeed", ReadPlayers, 0, 10, KEPT(TPlayer::powerbarspeed)},
    {"highlightpass", ReadPlayers, 0, 1, KEPT(TPlayer::highlightpass)},
    {"fixkick", ReadPlayers, 0, 1, KEPT(TPlayer::fixkick)},
    {"ballradius", ReadBall, 0, 100, KEPT(TBall::ballradius)},
    // Above 1 a ball would speed up without end.
    {"fricGrass", ReadBall, 0, 1, KEPT(TBall::fricGrass)},
    {"fricAir", ReadBall, 0, 1, KEPT(TBall::fricAir)},
    {"gravity", ReadBall, 0, 100, KEPT(TBall::gravity)},
    {"bounce", ReadBall, 0, 1, KEPT(TBall::bounce)},
    {"kickpow_pass", ReadBall, 0, 1000, KEPT(TBall::kickpow_pass)},
    {"kickheight_pass", ReadBall, 0, 1000, KEPT(TBall::kickheight_pass)},
    {"kickpow_shoot", ReadBall, 0, 1000, KEPT(TBall::kickpow_shoot)},
    {"kickheight_shoot", ReadBall, 0, 1000, KEPT(TBall::kickheight_shoot)},
    {"kickpow_lob", ReadBall, 0, 1000, KEPT(TBall::kickpow_lob)},
    {"kickheight_lob", ReadBall, 0, 1000, KEPT(TBall::kickheight_lob)},
    {"kickpow_head", ReadBall, 0, 1000, KEPT(TBall::kickpow_head)},
    {"kickheight_head", ReadBall, 0, 1000, KEPT(TBall::kickheight_head)},
    {"aftertouchtime", ReadBall, 0, 5000, KEPT(TBall::aftertouchtime)},
    {"curlinc", ReadBall, 0, 1000, KEPT(TBall::curlinc)},
    {"curlmax", ReadBall, 0, 1000, KEPT(TBall::curlmax)},
    // Divisors: never 0, and never so small that the grid's offsets leave the int range.
    {"formationheight", ReadFormations, 1, 100, KEPT(TFormation::formationheight)},
    {"formationwidth", ReadFormations, 1, 100, KEPT(TFormation::formationwidth)},
    {"withoutballformationwidth", ReadFormations, 1, 100, KEPT(TFormation::withoutballformationwidth)},
    {"formationdepth", ReadFormations, 0, 10000, KEPT(TFormation::formationdepth)},
    {"wideplayerpush", ReadFormations, 0, 10000, KEPT(TFormation::wideplayerpush)},
    {"formationxshift", ReadFormations, 1, 100, KEPT(TFormation::formationxshift)},
    {"withoutballformationxshift", ReadFormations, 1, 100, KEPT(TFormation::withoutballformationxshift)},
    {"formationyshift", ReadFormations, 1, 100, KEPT(TFormation::formationyshift)},
};

// The keys of the table a choice takes.
bool Everything(const KeyRange&) { return true; }
bool PitchKey(const KeyRange& k) { return k.read == ReadPitch; }
bool OtherKey(const KeyRange& k) { return k.read != ReadPitch; }
std::set<std::string> Keys(bool (*chosen)(const KeyRange&)) {
  std::set<std::string> keys;
  for (const KeyRange& k : kKeyRanges)
    if (chosen(k)) keys.insert(k.key);
  return keys;
}

// A data folder that is the shipped one but for its engine file.
class EngineFileRanges : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    for (const auto& entry : fs::directory_iterator(ShippedData()))
      if (entry.path().filename() != "Settings")
        fs::create_directory_symlink(entry.path(), fs::path(app.path()) / entry.path().filename());
    CreateDir(app / "Settings");
    CreateDir(save / "Settings");
    gAppLoc = app.path() + "/";
    gSaveLoc = save.path() + "/";
  }
  // The links go first: the folder's removal would otherwise delete through them.
  void TearDown() override {
    for (const auto& entry : fs::directory_iterator(app.path()))
      if (entry.is_symlink()) fs::remove(entry.path());
    MatchTest::TearDown();
  }
  // The shipped file with the given keys set to value.
  void WriteEngineFile(const std::set<std::string>& keys, const std::string& value) {
    std::ofstream out(app / "Settings/Engine.ini", std::ios::binary);
    for (const std::string& line : ShippedLines()) {
      const size_t equals = line.find('=');
      const bool chosen = equals != std::string::npos && keys.count(line.substr(0, equals));
      out << (chosen ? line.substr(0, equals + 1) + value : line) << "\r\n";
    }
  }
  TempDir app, save;
};

TEST(EngineFileKeys, TheShippedFileHasTheNumericKeysTheGameReads) {
  const std::vector<std::string> keys = NumericKeys();
  for (const char* key : {"updatespersecond", "sideline", "replaylength", "jumpframes",
                          "framelength", "gravity", "formationheight", "formationyshift"})
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
}

// A key added to the file without a range here would go unwatched.
TEST(EngineFileKeys, EveryNumericKeyHasARange) {
  std::set<std::string> ranged;
  for (const KeyRange& k : kKeyRanges) ranged.insert(k.key);
  const std::vector<std::string> keys = NumericKeys();
  EXPECT_EQ(ranged, std::set<std::string>(keys.begin(), keys.end()));
}

TEST_F(EngineFileRanges, EveryKeyIsHeldInItsRangeAtAnyValue) {
  for (const char* value : kExtremes) {
    // The readers read their keys one by one, each on its own: one pass reads them all.
    WriteEngineFile(Keys(Everything), value);
    std::set<void (*)()> done;
    for (const KeyRange& k : kKeyRanges)
      if (done.insert(k.read).second) k.read();
    for (const KeyRange& k : kKeyRanges) {
      SCOPED_TRACE(std::string(k.key) + "=" + value);
      const std::vector<double> kept = k.kept();
      ASSERT_FALSE(kept.empty());
      for (double v : kept) EXPECT_TRUE(v >= k.min && v <= k.max) << v;
    }
  }
}

// A pitch of no size would keep every player on the centre spot and hide the faults of the
// other keys: the pitch's lines go to each extreme in matches of their own.
class EngineFileMatches : public EngineFileRanges, public testing::WithParamInterface<bool> {};

TEST_P(EngineFileMatches, AMatchWithEveryKeyAtAnExtremeStaysDefined) {
  const bool pitch = GetParam();
  for (const char* value : kExtremes) {
    SCOPED_TRACE(std::string(pitch ? "the pitch's keys=" : "every other key=") + value);
    WriteEngineFile(Keys(pitch ? PitchKey : OtherKey), value);
    // The start-up's readers of the engine file.
    SetUpEngineSettings();
    SetUpGameClock();
    TCipher::Create(CipherSeed());
    THeadlessMatchOptions o;
    o.appLoc = gAppLoc;
    o.saveLoc = gSaveLoc;
    o.stopAfterMs = 10000;   // the set-up, the walk out and the first seconds
    const THeadlessMatchResult r = RunHeadlessMatch(o);
    EXPECT_EQ(r.error, "");
    EXPECT_GT(r.updates, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(PitchAndTheRest, EngineFileMatches, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "PitchKeys" : "OtherKeys");
                         });

}  // namespace
