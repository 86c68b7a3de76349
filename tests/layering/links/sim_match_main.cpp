// A short computer-against-computer match played with the simulation library alone: no shell,
// menus, launcher or tournament screens are linked. The program steps the engine itself, as the
// shell's frame driver does, on the headless backend and the fake clock. Exit code 0 when the
// match left the tunnel and its clock ran.
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/folders.h"
#include "core/game_clock.h"
#include "core/screen_message.h"
#include "match/engine_match.h"
#include "match/match_settings.h"
#include "nations/fixture.h"
#include "nations/nation.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "players/player.h"
#include "presentation/draw_list.h"

namespace {

constexpr int kKickKey = 32;

int Fail(const std::string& why) {
  std::fprintf(stderr, "sim_match: %s\n", why.c_str());
  return 1;
}

// One engine step and the part of a drawn frame the next step reads (the players' sheet frames,
// the screen messages' queue).
void Step(int stepMs) {
  AdvanceFakeClock(stepMs);
  AdvanceSilentAudio(stepMs);
  gGameTime = ClockDiff(MilliSecs(), gStartTime);
  if (TEngine_Match::canskip == 1 && TEngine_Match::state == kStateTunnel) ScriptKeyPress(kKickKey);
  TEngine_Match::Update();
  const TMatchOutcome outcome = TEngine_Match::TakeOutcome();
  if (outcome.engineMode >= 0) gEngineMode = outcome.engineMode;
  TPlayer::RenderAll(1.0f);
  if (TDrawOb::list) TDrawOb::list->clear();
  TScreenMessage::DrawAll();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: sim_match DATA_FOLDER SAVE_FOLDER");
  UseHeadlessGraphics(true);
  UseSilentAudio(true);
  UseFakeClock(true, 1000000);
  gAppLoc = std::string(argv[1]) + "/";
  gSaveLoc = std::string(argv[2]) + "/";
  std::filesystem::create_directories(argv[2]);
  SeedRnd(7);
  TMatchSettings settings;
  settings.matchlength = 3;
  settings.j_Button[0] = kKickKey;
  SetMatchSettings(settings);
  gUpdatesPerSecond = 60;
  gUpdateTime = 1000 / gUpdatesPerSecond;

  TNation::LoadData();
  if (TNation::list.size() < 2) return Fail("no nation table in " + gAppLoc);
  TFixture fixture;
  fixture.hometeam = TNation::list[0]->id;
  fixture.awayteam = TNation::list[1]->id;
  TEngine_Match::SetUp();
  gStartTime = MilliSecs();
  gEngineMode = 2;
  TEngine_Match::SetUpMatch(&fixture, 0, 1, 0, 0, 0, 0);
  // Twenty seconds of play: ten minutes of a three-minute match.
  for (int i = 0; i < 20 * gUpdatesPerSecond && gEngineMode == 2; ++i) Step(gUpdateTime);
  const int state = TEngine_Match::state;
  const int minute = TEngine_Match::matchmin;
  std::printf("sim_match: state %d, minute %d\n", state, minute);
  if (state == kStateTunnel) return Fail("the match never left the tunnel");
  if (minute < 1) return Fail("the match clock did not run");
  TEngine_Match::EndMatch(0);
  return 0;
}
