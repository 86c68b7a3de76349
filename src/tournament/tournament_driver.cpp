// The tournament driver: what one press of ">>" does (bring the next fixture into view, play
// it, or play a whole group on the third matchday), how a stage ends and the next begins, and
// the stage banners with the winner's celebration.
#include <string>

#include "assets/assets.h"
#include "core/bitmap_fonts.h"
#include "core/screen.h"
#include "core/screen_message.h"
#include "platform/gui/gui.h"
#include "platform/language.h"
#include "platform/log.h"
#include "platform/text.h"
#include "shell/shell.h"
#include "tournament/choose_kits.h"
#include "nations/fixture.h"
#include "tournament/groups_screen.h"
#include "tournament/knockout_screen.h"
#include "nations/nation.h"
#include "nations/profile.h"

namespace {

std::string Num(int n) { return std::to_string(n); }

std::string NameOf(int id) {
  const TNation* n = TNation::GetNationById(id);
  return n ? n->name : std::string();
}

// The page of the groups screen that shows the group: 1 for groups 5 to 8.
int PageOf(const TFixture& f) { return f.group > 4 ? 1 : 0; }

// The fixtures by index: playing one can refresh the screens, never the list, but an index
// stays right whatever a call leaves behind.
TFixture* FixtureAt(size_t i) { return i < TFixture::list.size() ? TFixture::list[i].get() : nullptr; }

TFixture* FirstUnplayed(int stage) {
  for (const auto& f : TFixture::list)
    if (f->stage == stage && f->result == 0) return f.get();
  return nullptr;
}

bool StageFinished(int stage) { return FirstUnplayed(stage) == nullptr; }

// During the matchdays a press whose fixture is not on view only brings it there.
bool BringIntoView(const TFixture& f) {
  const int page = PageOf(f);
  if (ScreenName() != "screen_groups" || TScreen_Groups::grouplist != page) {
    TScreen_Groups::SetUpScreen(page);
    return true;
  }
  return false;
}

std::string StageBanner(int stage) {
  switch (stage) {
    case 2: return Upper(GetLocaleText("fixtures_Round")) + " 2";
    case 3: return Upper(GetLocaleText("fixtures_Round")) + " 3";
    case 4: return Upper(GetLocaleText("Stage")) + " 2";
    case 5: return Upper(GetLocaleText("Quarter Finals"));
    case 6: return Upper(GetLocaleText("Semi Finals"));
    case 7: return Upper(GetLocaleText("Final"));
    default: return "";
  }
}

bool WonFinal(int nationid) {
  for (const auto& f : TFixture::list) {
    if (f->stage != 7) continue;
    if (f->hometeam == nationid && (f->score1 > f->score2 || f->penscore1 > f->penscore2)) return true;
    if (f->awayteam == nationid && (f->score2 > f->score1 || f->penscore2 > f->penscore1)) return true;
  }
  return false;
}

}  // namespace

int TProfile::PlayNextFixture() {
  AppLog("Stage:" + Num(stage));
  TFixture* next = FirstUnplayed(stage);
  if (!next) return 0;
  if (stage >= 4) {
    if (ScreenName() != "screen_knockout") return TScreen_KnockOut::SetUpScreen();
    return PlayMatch(next);
  }
  if (BringIntoView(*next)) return 0;
  if (stage != 3) return PlayMatch(next);

  // The third matchday plays a whole group at once: the other fixture first, so its result is
  // on the table before the user picks his kit, and its goals tick over during his match.
  const int group = next->group;
  auto ofGroup = [&](const TFixture& f) { return f.stage == 3 && f.result == 0 && f.group == group; };
  auto userPlays = [&](const TFixture& f) { return f.hometeam == mynationid || f.awayteam == mynationid; };
  TFixture* simulated = nullptr;
  for (size_t i = 0; TFixture* f = FixtureAt(i); ++i) {
    if (!ofGroup(*f) || userPlays(*f)) continue;
    PlayMatch(f);
    simulated = f;
    AppLog("Fix:" + Num(f->score1) + " - " + Num(f->score2));
  }
  for (size_t i = 0; TFixture* f = FixtureAt(i); ++i) {
    if (!ofGroup(*f) || !userPlays(*f)) continue;
    PlayMatch(f);
    f->simultaneousfix = simulated;
  }
  return 0;
}

int TProfile::PlayMatch(TFixture* fixture) {
  if (!fixture) return 0;
  AppLog("TProfile.PlayMatch: " + NameOf(fixture->hometeam) + " v " + NameOf(fixture->awayteam));
  if (fixture->hometeam == mynationid) return TScreen_ChooseKits::SetUpScreen(fixture, 1, 0);
  if (fixture->awayteam == mynationid) return TScreen_ChooseKits::SetUpScreen(fixture, 0, 1);
  fixture->PlayMatch();
  if (stage > 3) return TScreen_KnockOut::SetUpScreen();
  return TScreen_Groups::SetUpScreen(PageOf(*fixture));
}

int TProfile::CheckFixtureProgression() {
  AppLog("CheckFixtureProgression");
  if (stage < 4) {
    for (int g = 1; g <= 8; ++g)
      if (TFixture::GroupFinished(g)) TFixture::PopulateRoundOf16(g);
    if (!StageFinished(stage)) return 0;
    ++stage;
    // From the round of 16 on this shows the knock-out screen. Its own progression check finds
    // the new stage unplayed, so a stage advances by exactly one.
    TScreen_Groups::SetUpScreen(-1);
  } else {
    if (stage >= 8 || !StageFinished(stage)) return 0;
    ++stage;
    TScreen_KnockOut::SetUpScreen();
  }
  return DoStageMessage();
}

int TProfile::DoStageMessage() {
  TScreenMessage::ClearAll();
  const std::string banner = StageBanner(stage);
  if (!banner.empty()) {
    TScreenMessage::Create(gScreenW / 2, gScreenH / 2, banner, 2000, fnt_Large, nullptr, 1.0f);
  }
  if (stage == 8 && WonFinal(mynationid)) {
    const std::string caption = Upper(GetLocaleText("Winner"));
    DoFade(1, imgBg_Congrats, 2500, 0, caption);
    DoFade(0, imgBg_Congrats, 2500, 0, caption);
  }
  return 0;
}
