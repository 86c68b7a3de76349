// The headless match runner: one computer-against-computer match on the fake clock.
#include "match/headless_match.h"

#include <cstdio>

#include "ball/ball.h"
#include "core/screen_message.h"
#include "match/engine_match.h"
#include "menus/options_store.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/draw_list.h"
#include "presentation/pitch.h"
#include "presentation/pitch_mark.h"
#include "presentation/weather.h"
#include "shell/shell.h"
#include "shell/stub_calls.h"
#include "startup/globals.h"
#include "team/club.h"
#include "tournament/fixture.h"
#include "tournament/nation.h"

namespace {

constexpr int kClockStart = 1000000;

// Everything a previous run in this process left behind.
void ResetMatchWorld() {
  TEngine_Match::ResetForTests();
  SetMatchTraceLevel(0);
  TPitch::ResetForTests();
  TBall::ResetForTests();
  TPlayer::ResetForTests();
  TDrawOb::ResetForTests();
  TWeather::ResetForTests();
  TPitchMark::ResetForTests();
  TScreenMessage::ResetForTests();
  ResetShellGlobals();
  ResetInput();
  ClearStubCalls();
}

// The sides' nations: from the table by code, or, while the game has no nation table, two
// stand-ins named by the codes.
bool ChooseNations(const THeadlessMatchOptions& o, TNation*& home, TNation*& away,
                   std::string& error) {
  TNation::LoadData();
  if (TNation::list.empty()) {
    for (const std::string& code : {o.home.empty() ? std::string("HOM") : o.home,
                                    o.away.empty() ? std::string("AWY") : o.away}) {
      TNation* n = TNation::New();
      n->id = static_cast<int>(TNation::list.size());
      n->name = code;
      n->tla = code;
    }
    home = TNation::list[0].get();
    away = TNation::list[1].get();
    return true;
  }
  if (TNation::list.size() < 2) {
    error = "the nation table holds fewer than two nations";
    return false;
  }
  home = o.home.empty() ? TNation::list[0].get() : TNation::GetNationByTLA(o.home);
  away = o.away.empty() ? TNation::list[1].get() : TNation::GetNationByTLA(o.away);
  if (!home || !away) {
    error = "unknown nation code: " + (!home ? o.home : o.away);
    return false;
  }
  if (home == away) {
    error = "a nation cannot play itself: " + home->tla;
    return false;
  }
  return true;
}

void Mix(uint64_t& hash, uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
}

}  // namespace

THeadlessMatchResult RunHeadlessMatch(const THeadlessMatchOptions& o) {
  THeadlessMatchResult r;
  if (o.minutes != 3 && o.minutes != 5 && o.minutes != 7) {
    r.error = "the match length must be 3, 5 or 7 minutes";
    return r;
  }
  if (o.difficulty < 1 || o.difficulty > 3) {
    r.error = "the difficulty must be 1, 2 or 3";
    return r;
  }
  UseHeadlessGraphics(true);
  UseSilentAudio(true);
  UseFakeClock(true, kClockStart);
  SetDrawRecording(false);
  ResetDrawingStateForTests();
  ResetMatchWorld();
  gAppLoc = o.appLoc;
  gSaveLoc = o.saveLoc;
  SeedRnd(o.seed);

  TNation* home = nullptr;
  TNation* away = nullptr;
  if (!ChooseNations(o, home, away, r.error)) return r;
  r.home = home->tla;
  r.away = away->tla;
  TFixture fixture;
  fixture.hometeam = home->id;
  fixture.awayteam = away->id;
  fixture.matchtype = TFixture::MATCH_QUICK;

  TScreen_Options::ResetStoreForTests();
  TScreen_Options::difficulty = o.difficulty;
  TScreen_Options::matchlength = o.minutes;
  TScreen_Options::ButtonMatchLength(o.minutes);
  TScreen_Options::ButtonGameSpeed(TScreen_Options::gamespeed);
  TEngine_Match::SetUp();
  gStartTime = MilliSecs();
  TEngine_Match::SetUpMatch(&fixture, 0, 1, 0, 0, 0, 0);

  // Long enough for normal and extra time, the breaks and a shoot-out.
  const int limitMs = o.minutes * 60000 * 3 / 2 + 5 * 60000;
  int lastState = -1;
  uint64_t digest = 0;
  while (gEngineMode == 2 && gGameTime < limitMs) {
    const int step = gUpdateTime > 0 ? gUpdateTime : 16;
    // The user presses on whenever the match waits for him.
    if (TEngine_Match::canskip == 1) ScriptKeyPress(TScreen_Options::j_Button[0]);
    AdvanceFakeClock(step);
    // Silent channels play on with the game clock, so a sound ends at the same update in
    // every run.
    AdvanceSilentAudio(step);
    const int before = TEngine_Match::replayframetime;
    if (o.render) {
      EngineFrame();
      Mix(digest, LastFrameDigest().hash);
    } else {
      gGameTime = MilliSecs() - gStartTime;
      gLastFrameTime = MilliSecs();
      TEngine_Match::Update();
      // Screen messages leave their queue only when drawn, and the tunnel and the end of the
      // match wait for an empty queue: the queue is drained as a drawn frame would.
      TScreenMessage::DrawAll();
    }
    r.updates += TEngine_Match::replayframetime - before;
    ClearStubCalls();
    if (TEngine_Match::state != lastState) {
      lastState = TEngine_Match::state;
      r.changes.push_back("minute " + std::to_string(TEngine_Match::matchmin) + ": " +
                          TEngine_Match::GetStringMatchState());
    }
  }
  r.ended = gEngineMode != 2;
  r.score1 = TEngine_Match::scoreteam1;
  r.score2 = TEngine_Match::scoreteam2;
  r.penscore1 = TEngine_Match::penscore1;
  r.penscore2 = TEngine_Match::penscore2;
  r.finalState = TEngine_Match::state;
  r.half = TEngine_Match::half;
  r.matchmin = TEngine_Match::matchmin;
  r.gameTimeMs = gGameTime;
  r.frameDigest = digest;
  // Let go of the match before the nations it points at.
  if (gEngineMode == 2) TEngine_Match::EndMatch(0);
  ResetMatchWorld();
  TNation::list.clear();
  UseFakeClock(false);
  return r;
}

std::string THeadlessMatchResult::Summary() const {
  std::string s;
  for (const std::string& change : changes) s += change + "\n";
  char digest[32];
  std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(frameDigest));
  s += "result: " + home + " " + std::to_string(score1) + "-" + std::to_string(score2) + " " +
       away + "\n";
  s += "penalties: " + std::to_string(penscore1) + "-" + std::to_string(penscore2) + "\n";
  s += "final_state: " + std::to_string(finalState) + "\n";
  s += "half: " + std::to_string(half) + "\n";
  s += "minute: " + std::to_string(matchmin) + "\n";
  s += "ended: " + std::string(ended ? "yes" : "no") + "\n";
  s += "updates: " + std::to_string(updates) + "\n";
  s += "match_time_ms: " + std::to_string(gameTimeMs) + "\n";
  s += "frame_digest: " + std::string(digest) + "\n";
  return s;
}
