// Engine.ini is a data file players edit to tune the game: whatever a numeric key holds, the
// code that reads it and the match that uses it stay defined (the sanitizers watch). Each key
// of the shipped file is set in turn to zero, a tiny, a huge and a hugely negative float and
// the int extremes, and a short match is set up, played and drawn with it.
#include "match_fixture.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/cipher.h"
#include "platform/files.h"
#include "shell/headless_match.h"
#include "startup/startup.h"
#include "support/temp_dir.h"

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

// A data folder that is the shipped one but for its engine file.
class EngineFileRanges : public MatchTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    for (const auto& entry : fs::directory_iterator(ShippedData()))
      if (entry.path().filename() != "Settings")
        fs::create_directory_symlink(entry.path(), fs::path(app.path()) / entry.path().filename());
    CreateDir(app / "Settings");
    CreateDir(save / "Settings");
  }
  // The links go first: the folder's removal would otherwise delete through them.
  void TearDown() override {
    for (const auto& entry : fs::directory_iterator(app.path()))
      if (entry.is_symlink()) fs::remove(entry.path());
    MatchTest::TearDown();
  }
  void WriteEngineFile(const std::string& key, const std::string& value) {
    std::ofstream out(app / "Settings/Engine.ini", std::ios::binary);
    for (const std::string& line : ShippedLines())
      out << (line.rfind(key + "=", 0) == 0 ? key + "=" + value : line) << "\r\n";
  }
  TempDir app, save;
};

TEST(EngineFileKeys, TheShippedFileHasTheNumericKeysTheGameReads) {
  const std::vector<std::string> keys = NumericKeys();
  for (const char* key : {"updatespersecond", "sideline", "replaylength", "jumpframes",
                          "framelength", "gravity", "formationheight", "formationyshift"})
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
}

TEST_P(EngineFileRanges, AnyValueLeavesTheMatchDefined) {
  const std::string key = GetParam();
  for (const char* value : {"0", "1e-30", "1e38", "-1e38", "-2147483648", "2147483647"}) {
    SCOPED_TRACE(key + "=" + value);
    WriteEngineFile(key, value);
    gAppLoc = app.path() + "/";
    gSaveLoc = save.path() + "/";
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

INSTANTIATE_TEST_SUITE_P(EveryNumericKey, EngineFileRanges, testing::ValuesIn(NumericKeys()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
