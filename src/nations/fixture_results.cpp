// What a result does: the simulation of a fixture between two computer sides, the group table
// counters, and the knock-out winners sent on to the next round.
#include <climits>
#include <string>

#include "platform/log.h"
#include "platform/system.h"
#include "nations/fixture.h"
#include "nations/nation.h"

namespace {

// Counters read from a nations file may sit at the ends of the int range; sums stay inside it
// instead of overflowing.
int Saturated(long long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}
void Add(int& counter, long long amount) { counter = Saturated(counter + amount); }

std::string NameOf(int id) {
  const TNation* n = TNation::GetNationById(id);
  return n ? n->name : std::string();
}

// A side's draw for a goal, in 1..rank + RANK_DRAW_SPREAD (the readers keep the rank where that
// is a range within int); an unknown side counts as rank 0.
int GoalDraw(const TNation* n) { return Rand(1, (n ? n->rank : 0) + TNation::RANK_DRAW_SPREAD); }

// A goal minute into the next free slot. A goal in minute 0 is kept as minute 1, since 0 marks
// an empty slot and the ticker would never show it; goals beyond the last slot only count.
void RecordMinute(std::array<int, TFixture::GOALSLOTS>& slots, int minute) {
  for (int& slot : slots) {
    if (slot == 0) {
      slot = minute > 0 ? minute : 1;
      return;
    }
  }
}

}  // namespace

std::string TFixture::GetStringFixture() const {
  std::string home = NameOf(hometeam), away = NameOf(awayteam);
  if (penscore1 > penscore2) home += " p";
  if (penscore2 > penscore1) away += " p";
  if (result == 0) return home + " v " + away;
  return home + " " + std::to_string(score1) + " - " + std::to_string(score2) + " " + away;
}

int TFixture::PlayMatch() {
  result = 1;
  const TNation* home = TNation::GetNationById(hometeam);
  const TNation* away = TNation::GetNationById(awayteam);
  auto minute = [&](int m, bool log) {
    if (Rand(1, 30) != 1) return;
    const int a = GoalDraw(home);
    const int b = GoalDraw(away);
    if (a < b) {
      Add(score1, 1);
      RecordMinute(goaltimes1, m);
    } else {
      Add(score2, 1);
      RecordMinute(goaltimes2, m);
    }
    if (log) AppLog(std::to_string(m));
  };
  for (int m = 0; m <= 90; ++m) minute(m, true);
  if (matchtype == MATCH_KNOCKOUT && score1 == score2) {
    for (int m = 91; m <= 120; ++m) minute(m, false);
  }
  if (score1 == score2 && matchtype == MATCH_KNOCKOUT) {
    penscore1 = Rand(3, 5);
    penscore2 = Rand(3, 5);
    if (penscore1 == penscore2) {
      if (Rand(1, 2) == 1) ++penscore1;
      else ++penscore2;
    }
  }
  FinalizeResult();
  return 0;
}

int TFixture::FinalizeResult() {
  if (matchtype == MATCH_GROUP) UpdateNationPoints();
  if (matchtype == MATCH_KNOCKOUT) PopulateNextKnockOutFixture();
  return 0;
}

namespace {

// The table counters of one result, added (sign 1) or taken back (sign -1). An unknown side
// has no counters to change.
void ApplyResult(const TFixture& f, int sign) {
  TNation* home = TNation::GetNationById(f.hometeam);
  TNation* away = TNation::GetNationById(f.awayteam);
  auto side = [&](TNation* n, int gf, int ga) {
    if (!n) return;
    Add(n->pld, sign);
    if (gf > ga) Add(n->won, sign), Add(n->pts, 3LL * sign);
    if (gf == ga) Add(n->drn, sign), Add(n->pts, sign);
    if (gf < ga) Add(n->lst, sign);
    Add(n->glsf, static_cast<long long>(gf) * sign);
    Add(n->glsa, static_cast<long long>(ga) * sign);
  };
  side(home, f.score1, f.score2);
  side(away, f.score2, f.score1);
}

}  // namespace

int TFixture::UpdateNationPoints() {
  ApplyResult(*this, 1);
  return 0;
}

int TFixture::ReverseNationPoints() {
  ApplyResult(*this, -1);
  score1 = score2 = penscore1 = penscore2 = result = 0;
  goaltimes1.fill(0);
  goaltimes2.fill(0);
  return 0;
}

int TFixture::PopulateRoundOf16(int group) {
  AppLog("PopulateRoundOf16:" + std::to_string(group));
  TNation::SortList(TNation::SORT_TABLE, true);
  int position = 0;
  for (const auto& n : TNation::list) {
    if (n->group != group) continue;
    ++position;
    if (position <= 2) PopulateRoundOf16Fixture(group, position, n->id);
  }
  return 0;
}

int TFixture::PopulateRoundOf16Fixture(int group, int position, int nationid) {
  AppLog("Group:" + std::to_string(group) + " Pos:" + std::to_string(position) + " Nid:" +
         std::to_string(nationid));
  const long long slot = -static_cast<long long>(group);
  for (const auto& f : list) {
    if (f->stage != 4) continue;
    if (position == 1 && f->hometeam == slot) {
      f->hometeam = nationid;
      return 0;
    }
    if (position == 2 && f->awayteam == slot) {
      f->awayteam = nationid;
      return 0;
    }
  }
  return 0;
}

int TFixture::Winner() const {
  const bool awayWins = score1 < score2 || (score1 == score2 && penscore1 < penscore2);
  return awayWins ? awayteam : hometeam;
}

bool TFixture::GroupFinished(int group) {
  for (const auto& f : list)
    if (f->stage == 3 && f->group == group && f->result == 0) return false;
  return true;
}

int TFixture::PopulateNextKnockOutFixture() {
  const int winner = Winner();
  const long long slot = -static_cast<long long>(id);
  for (const auto& f : list) {
    if (f->result != 0 || static_cast<long long>(f->stage) != static_cast<long long>(stage) + 1) continue;
    if (f->hometeam == slot) {
      f->hometeam = winner;
      return 0;
    }
    if (f->awayteam == slot) {
      f->awayteam = winner;
      return 0;
    }
  }
  return 0;
}
