#include "nations/tournament_check.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "nations/data_file.h"
#include "nations/fixture.h"
#include "nations/nation.h"
#include "nations/profile.h"

namespace {

static_assert(MAX_MATCH_GOALS == TFixture::GOALSLOTS, "a match's goals fit its goal-minute slots");

constexpr int kLastStage = 8;           // the tournament is over
constexpr int kThirdMatchday = 3;
constexpr int kFirstKnockOutStage = 4;  // the round of 16
constexpr int kFinalStage = 7;

std::string Num(long long n) { return std::to_string(n); }
std::string Fixture(const TFixture& f) { return "fixture " + Num(f.id); }

// ---- Bounds: every id, counter and index within what a tournament reaches ----

// A value and the bounds a tournament keeps it in; its name goes into the log line.
struct TBound {
  const char* name;
  int value, lo, hi;
};

template <size_t N>
std::string OutOfBounds(const std::string& what, const TBound (&bounds)[N]) {
  for (const TBound& b : bounds)
    if (b.value < b.lo || b.value > b.hi) return what + " " + b.name + " " + Num(b.value);
  return "";
}

// A side of a group match is a nation of the save; a knock-out side may still be a placeholder:
// a group (-1..-8) in the round of 16, an earlier fixture after it.
bool KnownSide(const TFixture& f, int side) {
  if (TNation::GetNationById(side)) return true;
  if (f.stage < kFirstKnockOutStage || side >= 0) return false;
  const long long from = f.stage == kFirstKnockOutStage ? MAX_GROUPS : static_cast<long long>(MAX_FIXTURES);
  return side >= -from;
}

std::string FixtureBoundsFault(const TFixture& f) {
  const bool knockout = f.stage >= kFirstKnockOutStage;
  const int type = knockout ? TFixture::MATCH_KNOCKOUT : TFixture::MATCH_GROUP;
  const TBound bounds[] = {
      {"stage", f.stage, 1, kFinalStage},
      {"group", f.group, knockout ? 0 : 1, knockout ? 0 : MAX_GROUPS},
      {"result", f.result, 0, 1},
      {"home score", f.score1, 0, MAX_MATCH_GOALS},
      {"away score", f.score2, 0, MAX_MATCH_GOALS},
      {"home shoot-out score", f.penscore1, 0, MAX_MATCH_GOALS},
      {"away shoot-out score", f.penscore2, 0, MAX_MATCH_GOALS},
      {"match type", f.matchtype, type, type},
  };
  std::string fault = OutOfBounds(Fixture(f), bounds);
  if (fault.empty() && !KnownSide(f, f.hometeam)) fault = Fixture(f) + " home side " + Num(f.hometeam);
  if (fault.empty() && !KnownSide(f, f.awayteam)) fault = Fixture(f) + " away side " + Num(f.awayteam);
  return fault;
}

// A nation's own values (stage, rank, skins, as well as its texts) are taken as the nations
// file's reader takes them: a tournament started from any nations file must load again. Its
// group places it in the tournament, and the counters are the tournament's.
std::string NationBoundsFault(const TNation& n) {
  const TBound bounds[] = {
      {"group", n.group, 1, MAX_GROUPS},
      {"played", n.pld, 0, GROUP_MATCHES},
      {"won", n.won, 0, GROUP_MATCHES},
      {"drawn", n.drn, 0, GROUP_MATCHES},
      {"lost", n.lst, 0, GROUP_MATCHES},
      {"goals for", n.glsf, 0, MAX_GROUP_GOALS},
      {"goals against", n.glsa, 0, MAX_GROUP_GOALS},
      {"points", n.pts, 0, MAX_GROUP_POINTS},
  };
  const std::string what = "nation " + Num(n.id);
  std::string fault = OutOfBounds(what, bounds);
  // Every match played is won, drawn or lost (each counter is at most 3, so the sum is safe).
  if (fault.empty() && n.won + n.drn + n.lst != n.pld) fault = what + " results do not add up to its matches";
  return fault;
}

// Ids name nations and fixtures (a knock-out placeholder names a fixture by its id): each one
// within the tournament's count and none twice.
template <class T>
std::string IdFault(const std::vector<std::unique_ptr<T>>& list, size_t count, const char* what) {
  std::vector<bool> seen(count + 1, false);
  for (const auto& item : list) {
    const int id = item->id;
    if (id < 1 || static_cast<size_t>(id) > count || seen[static_cast<size_t>(id)])
      return std::string(what) + " id " + Num(id);
    seen[static_cast<size_t>(id)] = true;
  }
  return "";
}

}  // namespace

// A hand-edited or damaged save must not send the driver through stages that do not exist,
// into a match with no nation, or the screens into numbers they cannot show.
std::string BoundsFault(const TProfile& p) {
  if (p.stage < 1 || p.stage > kLastStage) return "stage " + Num(p.stage);
  if (!TNation::GetNationById(p.mynationid)) return "no nation " + Num(p.mynationid);
  std::string fault = IdFault(TNation::list, MAX_NATIONS, "nation");
  if (fault.empty()) fault = IdFault(TFixture::list, MAX_FIXTURES, "fixture");
  for (const auto& n : TNation::list)
    if (fault.empty()) fault = NationBoundsFault(*n);
  for (const auto& f : TFixture::list)
    if (fault.empty()) fault = FixtureBoundsFault(*f);
  return fault;
}

namespace {

// ---- Consistency: the tournament as its own rules leave it at the saved stage ----

// Every stage has fixtures (the driver would pass over a stage without any, and the stage after
// would wait for it), and results follow the stages: each fixture of a stage before the saved
// one is played, none after it.
std::string ProgressFault(int stage) {
  for (int s = 1; s <= kFinalStage; ++s) {
    bool any = false;
    for (const auto& f : TFixture::list) any = any || f->stage == s;
    if (!any) return "stage " + Num(s) + " has no fixtures";
  }
  for (const auto& f : TFixture::list) {
    if (f->stage < stage && f->result == 0) return Fixture(*f) + " is unplayed at stage " + Num(stage);
    if (f->stage > stage && f->result != 0) return Fixture(*f) + " is played at stage " + Num(stage);
  }
  return "";
}

// The two sides differ and a group fixture's are nations of its group. An unplayed fixture has
// no score (a simulation counts on from it); a played one is between two nations with a result
// a match gives: no shoot-out in a group, a winner in the knock-out, a shoot-out only after
// level scores.
std::string FixtureFault(const TFixture& f) {
  if (f.hometeam == f.awayteam) return Fixture(f) + " has side " + Num(f.hometeam) + " twice";
  const bool knockout = f.stage >= kFirstKnockOutStage;
  for (int side : {f.hometeam, f.awayteam}) {
    const TNation* n = TNation::GetNationById(side);
    if (!knockout && n->group != f.group) return Fixture(f) + " side " + Num(side) + " is not of group " + Num(f.group);
  }
  const bool scored = f.score1 != 0 || f.score2 != 0, shootOut = f.penscore1 != 0 || f.penscore2 != 0;
  if (f.result == 0) return scored || shootOut ? Fixture(f) + " is unplayed with a score" : "";
  if (!TNation::GetNationById(f.hometeam) || !TNation::GetNationById(f.awayteam))
    return Fixture(f) + " is played with a side undecided";
  if (!knockout && shootOut) return Fixture(f) + " is a group match with a shoot-out";
  if (knockout && f.score1 == f.score2 && f.penscore1 == f.penscore2) return Fixture(f) + " has no winner";
  if (knockout && f.score1 != f.score2 && shootOut) return Fixture(f) + " has a shoot-out after a decided match";
  return "";
}

// A nation plays once at most on each matchday: no more group matches than its table counts,
// and one match of the user's on the third matchday, which plays the rest of his group first.
std::string MatchdayFault() {
  std::set<std::pair<int, int>> playing;   // matchday, nation
  for (const auto& f : TFixture::list) {
    if (f->stage >= kFirstKnockOutStage) continue;
    for (int side : {f->hometeam, f->awayteam})
      if (!playing.insert({f->stage, side}).second)
        return Fixture(*f) + " side " + Num(side) + " plays twice on matchday " + Num(f->stage);
  }
  return "";
}

// Each nation's table counters are what its played group fixtures add up to (at most 63
// fixtures of at most 99 goals a side: no sum overflows).
std::string TableFault() {
  struct TRow {
    int pld = 0, won = 0, drn = 0, lst = 0, glsf = 0, glsa = 0, pts = 0;
  };
  std::vector<TRow> rows(MAX_NATIONS + 1);
  auto add = [&rows](int id, int gf, int ga) {
    TRow& r = rows[static_cast<size_t>(id)];
    ++r.pld;
    r.won += gf > ga, r.drn += gf == ga, r.lst += gf < ga;
    r.pts += gf > ga ? 3 : gf == ga ? 1 : 0;
    r.glsf += gf, r.glsa += ga;
  };
  for (const auto& f : TFixture::list) {
    if (f->stage >= kFirstKnockOutStage || f->result == 0) continue;
    add(f->hometeam, f->score1, f->score2);
    add(f->awayteam, f->score2, f->score1);
  }
  for (const auto& n : TNation::list) {
    const TRow& r = rows[static_cast<size_t>(n->id)];
    if (r.pld != n->pld || r.won != n->won || r.drn != n->drn || r.lst != n->lst || r.glsf != n->glsf ||
        r.glsa != n->glsa || r.pts != n->pts)
      return "nation " + Num(n->id) + " table does not match its results";
  }
  return "";
}

bool HasThirdMatchday(int group) {
  for (const auto& f : TFixture::list)
    if (f->stage == kThirdMatchday && f->group == group) return true;
  return false;
}

// The nation's place in its group's table, 1 for the leader, as the round of 16 is filled.
int TablePlace(const TNation& n) {
  int place = 1;
  for (const auto& other : TNation::list)
    if (other->group == n.group && other->CompareBy(TNation::SORT_TABLE, n) > 0) ++place;
  return place;
}

const TFixture* FixtureById(int id) {
  for (const auto& f : TFixture::list)
    if (f->id == id) return f.get();
  return nullptr;
}

// Where a knock-out side comes from, as a key no two sides may share: a group's winner (home)
// or runner-up (away) in the round of 16, the winner of a fixture of the stage before later. A
// side that is still a placeholder waits for its source: a group (one with a third matchday,
// whose fixtures give it two nations at least) until the round of 16 begins, a fixture until it
// is played. A decided side is what its source gave: the place in its finished group's table,
// or the winner.
std::string SideFault(const TFixture& f, bool home, int stage, int& source) {
  const int side = home ? f.hometeam : f.awayteam;
  const std::string what = Fixture(f) + (home ? " home side " : " away side ") + Num(side);
  const TNation* n = TNation::GetNationById(side);
  if (f.stage == kFirstKnockOutStage) {
    const int place = home ? 1 : 2;
    const int group = n ? n->group : -side;
    source = 2 * group + place;
    if (!HasThirdMatchday(group)) return what + ": group " + Num(group) + " has no third matchday";
    if (!n && stage >= kFirstKnockOutStage) return what + " is undecided at stage " + Num(stage);
    if (n && !TFixture::GroupFinished(group)) return what + " is decided before its group is over";
    if (n && TablePlace(*n) != place) return what + " is not in place " + Num(place) + " of group " + Num(group);
    return "";
  }
  if (!n) {
    const TFixture* from = FixtureById(-side);
    source = 2 * MAX_GROUPS + 2 - side;
    if (!from || from->stage != f.stage - 1) return what + " names no fixture of the stage before";
    if (from->result != 0) return what + " is undecided though that fixture is played";
    return "";
  }
  for (const auto& from : TFixture::list) {
    if (from->stage == f.stage - 1 && from->result != 0 && from->Winner() == side) {
      source = 2 * MAX_GROUPS + 2 + from->id;
      return "";
    }
  }
  return what + " won no fixture of the stage before";
}

std::string KnockOutFault(int stage) {
  std::set<int> taken;
  for (const auto& f : TFixture::list) {
    if (f->stage < kFirstKnockOutStage) continue;
    for (bool home : {true, false}) {
      int source = 0;
      const std::string fault = SideFault(*f, home, stage, source);
      if (!fault.empty()) return fault;
      if (!taken.insert(source).second)
        return Fixture(*f) + (home ? " home side " : " away side ") + Num(home ? f->hometeam : f->awayteam) +
               " comes from where another side comes from";
    }
  }
  return "";
}

}  // namespace

std::string TournamentFault(const TProfile& p) {
  std::string fault = BoundsFault(p);
  if (fault.empty()) fault = ProgressFault(p.stage);
  for (const auto& f : TFixture::list)
    if (fault.empty()) fault = FixtureFault(*f);
  if (fault.empty()) fault = MatchdayFault();
  if (fault.empty()) fault = TableFault();
  if (fault.empty()) fault = KnockOutFault(p.stage);
  return fault;
}
