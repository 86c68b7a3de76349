// The headless match runner: one computer-against-computer match on the fake clock.
#include "run/headless_match.h"

#include <cstdio>
#include <cstring>

#include "ball/ball.h"
#include "core/folders.h"
#include "core/game_clock.h"
#include "core/screen.h"
#include "core/screen_message.h"
#include "match/call_record.h"
#include "match/engine_match.h"
#include "match/match_state.h"
#include "match/match_stats.h"
#include "nations/fixture.h"
#include "nations/nation.h"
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
#include "run/engine_steps.h"
#include "team/club.h"

namespace {

constexpr int kClockStart = 1000000;

// Everything a previous run in this process left behind.
void ResetMatchWorld() {
  NewMatch();
  SetMatchTraceLevel(0);
  TScreenMessage::ResetForTests();
  ResetGameClock();
  ResetInput();
  ClearEngineCalls();
}

// The sides' nations: from the table by code, or, when no nation table can be read from the data
// folder given, two stand-ins named by the codes.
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

// A float by its bits: -0 and 0 differ, and a NaN changes the digest like any other value.
uint64_t Bits(float f) {
  uint32_t u = 0;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

std::string RainText(int rain) {
  return rain < 0 ? "as drawn" : rain == 0 ? "off" : "on";
}

}  // namespace

TMatchSettings RunnerSettings() {
  TMatchSettings settings = FreshOptionsSettings();
  settings.matchlength = 3;
  return settings;
}

uint64_t MixPositionDigest(uint64_t digest) {
  if (TPlayer::list) {
    for (const auto& p : *TPlayer::list) {
      Mix(digest, Bits(p->x));
      Mix(digest, Bits(p->y));
      Mix(digest, Bits(p->z));
    }
  }
  if (TBall::list) {
    for (const auto& b : *TBall::list) {
      Mix(digest, Bits(b->x));
      Mix(digest, Bits(b->y));
      Mix(digest, Bits(b->z));
    }
  }
  Mix(digest, static_cast<uint64_t>(TEngine_Match::state));
  Mix(digest, static_cast<uint64_t>(TEngine_Match::half));
  Mix(digest, static_cast<uint64_t>(TEngine_Match::matchmin));
  Mix(digest, static_cast<uint64_t>(TEngine_Match::scoreteam1) << 32 |
                  static_cast<uint32_t>(TEngine_Match::scoreteam2));
  return digest;
}

THeadlessMatchResult RunHeadlessMatch(const THeadlessMatchOptions& o) {
  THeadlessMatchResult r;
  r.seed = o.seed;
  r.difficulty = o.settings.difficulty;
  r.minutes = o.settings.matchlength;
  r.rain = o.rain < 0 ? -1 : o.rain > 0 ? 1 : 0;
  r.controller1 = o.controller1 == 1 ? 1 : 0;
  r.controller2 = o.controller2 == 1 ? 1 : 0;
  r.matchtype = o.matchtype;
  if (r.minutes != 3 && r.minutes != 5 && r.minutes != 7) {
    r.error = "the match length must be 3, 5 or 7 minutes";
    return r;
  }
  if (r.difficulty < 1 || r.difficulty > 3) {
    r.error = "the difficulty must be 1, 2 or 3";
    return r;
  }
  if (o.matchtype < TFixture::MATCH_QUICK || o.matchtype > TFixture::MATCH_KNOCKOUT) {
    r.error = "the match type must be 0 (quick), 1 (group) or 2 (knock-out)";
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
  fixture.matchtype = o.matchtype;

  SetGameSpeed(2);
  SetMatchSettings(o.settings);
  TEngine_Match::SetUp();
  gStartTime = MilliSecs();
  // Both sides in their home kits unless those clash, as the kit screen opens.
  const int kit2 = TNation::HomeKitsClash(*home, *away) ? 1 : 0;
  StartMatch(&fixture, 0, kit2, r.controller1, r.controller2, 0, 0);
  // After the match's own draw, so the generator runs on as in any match of this seed.
  if (r.rain == 1) TWeather::SetWeatherTimes(-1, 1000);
  if (r.rain == 0) TWeather::SetWeatherTimes(250, 250);

  // Long enough for normal and extra time, the breaks and a shoot-out.
  int limitMs = r.minutes * 60000 * 3 / 2 + 5 * 60000;
  if (o.stopAfterMs > 0 && o.stopAfterMs < limitMs) limitMs = o.stopAfterMs;
  int lastState = -1;
  uint64_t digest = 0;
  uint64_t positions = 0;
  while (gEngineMode == 2 && gGameTime < limitMs) {
    const int step = gUpdateTime > 0 ? gUpdateTime : 16;
    // The user presses on where the match waits for him: the walk-out and the final
    // whistle. A kick-off or a corner goes on by itself; skipping its walk-up would put all
    // 22 players on exactly the same spots at every kick-off, which no watched computer match
    // does, and a side that plays without chance would then play the same move every time.
    const int state = TEngine_Match::state;
    if (TEngine_Match::canskip == 1 && (state == kStateTunnel || state == kStateMatchOver)) {
      ScriptKeyPress(o.settings.j_Button[0]);
    }
    if (o.beforeUpdate) o.beforeUpdate();
    AdvanceFakeClock(step);
    // Silent channels play on with the game clock, so a sound ends at the same update in
    // every run.
    AdvanceSilentAudio(step);
    const int before = TEngine_Match::replayframetime;
    if (o.render) {
      // The game's engine frame, without what only a window needs: the steps, and the picture
      // unless the match ended in them.
      const TEngineSteps steps = RunMatchSteps();
      if (gEngineMode != 0) {
        DrawMatchFrame(steps.tween);
        Flip(gFlip);
      }
      Mix(digest, LastFrameDigest().hash);
    } else {
      RunMatchSteps();
      // Drawing fixes each player's sheet frame and sprite rotation, which the next update's
      // contact tests read: that part of a frame runs, and its draw entries are thrown away.
      TPlayer::RenderAll(1.0f);
      if (TDrawOb::list) TDrawOb::list->clear();
      // Screen messages leave their queue only when drawn, and the tunnel and the end of the
      // match wait for an empty queue: the queue is drained as a drawn frame would.
      TScreenMessage::DrawAll();
    }
    const int ran = TEngine_Match::replayframetime - before;
    r.updates += ran;
    // One update per step: the state after it is the state of that update.
    if (ran > 0) {
      positions = MixPositionDigest(positions);
      if (o.onUpdate) o.onUpdate();
    }
    ClearEngineCalls();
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
  r.positionDigest = positions;
  r.stats[0] = TMatchStats::sides[0];
  r.stats[1] = TMatchStats::sides[1];
  r.goals = TMatchStats::goals;
  // Let go of the match before the nations it points at.
  if (gEngineMode == 2) TEngine_Match::EndMatch(0);
  ResetMatchWorld();
  TNation::list.clear();
  UseFakeClock(false);
  return r;
}

std::string THeadlessMatchResult::Summary() const {
  auto hex = [](uint64_t v) {
    char text[32];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return std::string(text);
  };
  auto pair = [](int a, int b) { return std::to_string(a) + "-" + std::to_string(b); };
  const TMatchSideStats& h = stats[0];
  const TMatchSideStats& a = stats[1];
  std::string s;
  s += "match: " + home + " v " + away + ", seed " + std::to_string(seed) + ", difficulty " +
       std::to_string(difficulty) + ", " + std::to_string(minutes) + " minutes, rain " +
       RainText(rain) + "\n";
  // Only in human or knock-out runs, so a computer's quick match reads as it always has.
  if (controller1 != 0 || controller2 != 0 || matchtype != TFixture::MATCH_QUICK)
    s += "humans: " + pair(controller1, controller2) + ", match type " +
         std::to_string(matchtype) + "\n";
  s += "result: " + home + " " + std::to_string(score1) + "-" + std::to_string(score2) + " " +
       away + "\n";
  s += "penalties: " + pair(penscore1, penscore2) + "\n";
  for (const TMatchGoal& g : goals) s += "goal: " + TMatchStats::GoalText(g, home, away) + "\n";
  s += "shots: " + pair(h.shots, a.shots) + "\n";
  s += "saves: " + pair(h.saves, a.saves) + "\n";
  s += "fouls: " + pair(h.fouls, a.fouls) + "\n";
  s += "cards: yellow " + pair(h.yellows, a.yellows) + ", red " + pair(h.reds, a.reds) + "\n";
  s += "offsides: " + pair(h.offsides, a.offsides) + "\n";
  s += "corners: " + pair(h.corners, a.corners) + "\n";
  for (const std::string& change : changes) s += change + "\n";
  s += "final_state: " + std::to_string(finalState) + "\n";
  s += "half: " + std::to_string(half) + "\n";
  s += "minute: " + std::to_string(matchmin) + "\n";
  s += "ended: " + std::string(ended ? "yes" : "no") + "\n";
  s += "updates: " + std::to_string(updates) + "\n";
  s += "match_time_ms: " + std::to_string(gameTimeMs) + "\n";
  s += "frame_digest: " + hex(frameDigest) + "\n";
  s += "position_digest: " + hex(positionDigest) + "\n";
  return s;
}
