/*
 * Moves the list of matches to and from its text form and stores played scores. LoadData empties
 * the list, then ReadSection hands each record to CreateFromRecord, which appends a fixture
 * through Create and New; SaveData writes the same eleven values back. The list owns the fixtures,
 * so clearing it ends every pointer to them.
 */
#include "nations/fixture.h"

#include <algorithm>

#include "platform/log.h"
#include "core/folders.h"
#include "nations/data_file.h"

std::vector<std::unique_ptr<TFixture>> TFixture::list;

namespace {

constexpr const char* kFixturesFile = "Media/Data/Fixtures.csv";
constexpr const char* kHeader = "id,group,stage,hometeam,awayteam,result,score1,score2,matchtype,spare";

// Eleven numbers, each up to its comma: a record without a comma after its last value reads
// that value as 0.
void CreateFromRecord(const std::string& line) {
  TRecordCutter r(line);
  // Values are known only by position: this order, Create's parameters and the list in SaveData
  // must change together.
  int v[11];
  for (int& x : v) x = r.Number();
  TFixture::Create(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]);
}

}  // namespace

TFixture* TFixture::New() {
  // Each fixture is allocated on its own, so the returned pointer stays valid while the vector
  // grows.
  list.push_back(std::make_unique<TFixture>());
  return list.back().get();
}

int TFixture::Create(int id, int group, int stage, int hometeam, int awayteam, int result,
                     int score1, int score2, int penscore1, int penscore2, int matchtype) {
  TFixture& f = *New();
  f.id = id;
  f.group = group;
  f.stage = stage;
  f.hometeam = hometeam;
  f.awayteam = awayteam;
  f.result = result;
  f.score1 = score1;
  f.score2 = score2;
  f.penscore1 = penscore1;
  f.penscore2 = penscore2;
  f.matchtype = matchtype;
  return 0;
}

int TFixture::LoadData(const StreamPtr& given) {
  // Emptied before the file is opened, so a failed open leaves no fixtures and still returns 0.
  list.clear();
  StreamPtr stream = given ? given : ReadFile(gAppLoc + kFixturesFile);
  if (!stream) {
    AppLog("Could not open fixtures file!");
    return 0;
  }
  const size_t refused = ReadSection(*stream, MAX_FIXTURES, CreateFromRecord);
  // A stream handed in stays open for the caller to read on.
  if (!given) stream->Close();
  if (refused > 0)
    AppLog("Fixtures beyond " + std::to_string(MAX_FIXTURES) + " refused: " + std::to_string(refused));
  AppLog(std::to_string(list.size()) + " Fixtures loaded");
  return refused > 0 ? -1 : 0;
}

int TFixture::SaveData(const StreamPtr& stream) {
  if (!stream) return 0;
  stream->WriteLine(kHeader);
  for (const auto& p : list) {
    const TFixture& f = *p;
    std::string line;
    for (int v : {f.id, f.group, f.stage, f.hometeam, f.awayteam, f.result, f.score1, f.score2,
                  f.penscore1, f.penscore2, f.matchtype})
      line += std::to_string(v) + ",";
    // CreateFromRecord never reads this 0, but the comma before it is needed: without one,
    // Number() would give 0 for the match type.
    stream->WriteLine(line + "0");
  }
  stream->WriteLine(SECTION_END);
  return 0;
}

void TFixture::ResetForTests() { list.clear(); }

namespace {

// Both scores within MAX_MATCH_GOALS: the winner keeps the most, the loser at least one fewer.
void KeepWithinLimit(int& a, int& b) {
  if (a <= MAX_MATCH_GOALS && b <= MAX_MATCH_GOALS) return;
  // Keeps the winner or the draw: 120-110 becomes 99-98, 120-3 becomes 99-3 and 100-100 becomes
  // 99-99.
  if (a == b) {
    a = b = MAX_MATCH_GOALS;
  } else if (a > b) {
    a = MAX_MATCH_GOALS;
    b = std::min(b, MAX_MATCH_GOALS - 1);
  } else {
    b = MAX_MATCH_GOALS;
    a = std::min(a, MAX_MATCH_GOALS - 1);
  }
}

}  // namespace

void TFixture::RecordResult(int home, int away, int homepens, int awaypens) {
  // Goals and shoot-out are limited as separate pairs, so a draw settled on penalties stays a draw
  // with the same shoot-out winner.
  KeepWithinLimit(home, away);
  KeepWithinLimit(homepens, awaypens);
  score1 = home;
  score2 = away;
  penscore1 = homepens;
  penscore2 = awaypens;
  result = 1;
}
