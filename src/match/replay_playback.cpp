// Action replay playback: the rolling buffer (or a replay file) shown again with its own zoom,
// rewind, fast forward, hold and slow motion, a caption and control hints, and saved once.
#include <cstdio>
#include <string>

#include "assets/assets.h"
#include "ball/ball.h"
#include "core/drawing.h"
#include "core/maths.h"
#include "core/screen_message.h"
#include "match/match_settings.h"
#include "match/engine_match.h"
#include "match/match_state.h"
#include "match/replay_file.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/system.h"
#include "platform/text.h"
#include "players/player.h"
#include "presentation/draw_list.h"
#include "presentation/pitch.h"
#include "presentation/pitch_mark.h"
#include "presentation/weather.h"
#include "core/game_clock.h"
#include "match/loading_frame.h"
#include "core/bitmap_fonts.h"
#include "team/club.h"
#include "nations/nation.h"

namespace {

// What the newest frame cannot be trusted to give back: a replay started in the update that
// scored must not resume play with the state and side of that frame's predecessor.
int& gSavedState = gMatch.engine.replaysavedstate;
int& gSavedLastTeamToScore = gMatch.engine.replaysavedlastteamtoscore;
// The rain alpha is kept with the other two because EndReplay writes all three back after it has
// shown the last frame again.
float& gSavedRain = gMatch.engine.replaysavedrain;


// A binding is a pair: the key code at index 0 and the button of joystick 0 at index 1. The button
// is polled only when the key gave no hit.
int HitOf(const int* binding) {
  if (KeyHit(binding[0]) != 0) return 1;
  return MatchSettings().joyCount > 0 && JoyHit(binding[1], 0) != 0 ? 1 : 0;
}

}  // namespace

// Finds the span to play from the frame times of every ball, shows its first frame at once and
// switches to mode 3. Without a ball list it returns before changing anything, and the result is 0
// either way, so a caller must look at outcome.engineMode.
int TEngine_Match::StartReplay() {
  if (!TBall::list) return 0;
  scl = MatchSettings().replayscale;
  FlushKeys();
  FlushJoy();
  // Saved before UpdateReplayFrame below puts recorded values in their place.
  gSavedState = state;
  gSavedLastTeamToScore = lastteamtoscore;
  gSavedRain = TWeather::alphaRain;
  replaysaved = 0;
  // -1 means no frame seen yet, so the first frame found sets the start. Ball frames timed 120 to
  // 420 give the span 120..420.
  replayfirstframe = -1;
  replaylastframe = 0;
  for (const auto& ball : *TBall::list) {
    for (const TReplayFrame& f : ball->replayframes) {
      if (replayfirstframe == -1 || f.frametime < replayfirstframe) replayfirstframe = f.frametime;
      if (f.frametime > replaylastframe) replaylastframe = f.frametime;
    }
  }
  replaycurrentframe = replayfirstframe;
  TPlayer::UpdateReplayAll(replaycurrentframe);
  TBall::UpdateReplayAll(replaycurrentframe);
  UpdateReplayFrame(replaycurrentframe);
  outcome.engineMode = 3;
  return 0;
}

// Shows the current frame, steps on by one, and only then lets the input move the position, so
// every key's step is added to that +1.
int TEngine_Match::UpdateReplay() {
  MatchTraceEntry("TEngine_Match.UpdateReplay");
  UpdateSounds();
  UpdateOffsetReplay(0.075f);
  UpdateReplayFrame(replaycurrentframe);
  TPlayer::UpdateReplayAll(replaycurrentframe);
  TBall::UpdateReplayAll(replaycurrentframe);
  if (replaycurrentframe < replaylastframe) ++replaycurrentframe;
  if (replaycurrentframe > replaylastframe) replaycurrentframe = replaylastframe;
  // Stays last: it may call EndReplay, and a recorded frame applied after that would overwrite the
  // restored match.
  CheckReplayInput();
  return 0;
}

int TEngine_Match::CheckReplayInput() {
  // Both keys are read before either is tested, so hitting both in one update cancels out.
  const int minus = KeyHit(kKeyZoomOut);
  const int equals = KeyHit(kKeyZoomIn);
  if (minus != 0 || equals != 0) {
    if (minus != 0) scl -= 0.25f;
    if (equals != 0) scl += 0.25f;
    ValidateMinMaxFloat(scl, 0.75f, 3.0f);
    UpdateOffsetReplay(1.0f);
    KeepReplayScale(scl);
  }
  // Cleared ahead of the early returns, so slow motion lasts only while its keys are held and is
  // off when the replay is left.
  slowmo = 0;

  bool joyDown = false, joyLeft = false, joyRight = false;
  if (MatchSettings().joyCount > 0) {
    // A left binding of -1 switches all three directions to the stick's axes, which count beyond
    // half travel.
    if (MatchSettings().j_Left[1] == -1) {
      joyDown = JoyY(0) > 0.5f;
      joyLeft = JoyX(0) < -0.5f;
      joyRight = JoyX(0) > 0.5f;
    } else {
      joyDown = JoyDown(MatchSettings().j_Down[1], 0) != 0;
      joyLeft = JoyDown(MatchSettings().j_Left[1], 0) != 0;
      joyRight = JoyDown(MatchSettings().j_Right[1], 0) != 0;
    }
  }
  // Returns at once so the rewind code below cannot move the position EndReplay has just set.
  if (HitOf(MatchSettings().j_Pause) != 0 || HitOf(MatchSettings().j_Button) != 0) {
    EndReplay();
    return 0;
  }
  if (HitOf(MatchSettings().j_Replay) != 0) {
    SaveReplay();
    return 0;
  }
  const bool down = KeyDown(MatchSettings().j_Down[0]) != 0 || joyDown;
  const bool left = KeyDown(MatchSettings().j_Left[0]) != 0 || joyLeft;
  const bool right = KeyDown(MatchSettings().j_Right[0]) != 0 || joyRight;
  // Counting the +1 from UpdateReplay, down alone nets 0 and holds the picture; with left it nets
  // -1, with right +1, both with slowmo set. Without down, left nets -3 and right +4. At the last
  // frame there is no +1, so down first steps back one frame and then holds there.
  if (down) {
    replaycurrentframe -= 1;
    if (left) {
      replaycurrentframe -= 1;
      slowmo = 1;
    }
    if (right) {
      replaycurrentframe += 1;
      slowmo = 1;
    }
  } else {
    if (left) replaycurrentframe -= 4;
    if (right) replaycurrentframe += 3;
  }
  // The empty span (-1..0) of a match without ball frames stays valid.
  if (replaycurrentframe < replayfirstframe) replaycurrentframe = replayfirstframe;
  if (replaycurrentframe > replaylastframe) replaycurrentframe = replaylastframe;
  return 0;
}

// Shows the newest frame again so players and balls stand where play stopped, then restores the
// saved values over it; the reverse order would lose them.
int TEngine_Match::EndReplay() {
  scl = MatchSettings().matchscale;
  replaycurrentframe = replaylastframe;
  UpdateReplayFrame(replaycurrentframe);
  TPlayer::UpdateReplayAll(replaycurrentframe);
  TBall::UpdateReplayAll(replaycurrentframe);
  state = gSavedState;
  lastteamtoscore = gSavedLastTeamToScore;
  TWeather::alphaRain = gSavedRain;
  outcome.engineMode = 2;
  // Drops pending presses so that the one that ended the replay is not read again by the match.
  FlushKeys();
  FlushJoy();
  // No fixture means SetUpReplay started this from a file: there is no match to resume, so it is
  // ended.
  if (!fixture) {
    EndMatch(0);
    return 0;
  }
  // The kick button also leaves the replay, and that press must not become a kick.
  if (TPlayer* human = TPlayer::GetHumanPlayer()) human->joy.kickenabled = 0;
  return 0;
}

// Draws from back to front: pitch and marks, then players and balls, weather over them, and the
// caption and radar on top. The camera offset is blended between its last two updates by tween.
int TEngine_Match::RenderReplay(float tween) {
  char text[64];
  std::snprintf(text, sizeof text, "TEngine_Match.RenderReplay(%.4f)", static_cast<double>(tween));
  MatchTraceEntry(text);
  const float ox = Tween(offsetx, oldoffsetx, tween);
  const float oy = Tween(offsety, oldoffsety, tween);
  TPitch::Render(scl, ox, oy);
  TPitchMark::RenderReplay();
  TPlayer::RenderReplayAll(tween);
  TBall::RenderReplayAll(tween);
  TDrawOb::RenderAll(scl, ox, oy);
  TWeather::Render();
  RenderReplayGUI();
  RenderReplayRadar();
  return 0;
}

int TEngine_Match::RenderReplayGUI() {
  // Blinks: shown for the first second of every two, so at 4300 ms (remainder 300) it is visible
  // and at 5300 ms (1300) it is not.
  if (gGameTime % 2000 < 1000)
    DrawMyText(GetLocaleText("Replay", ""), 10, 20, 0, 1, 1.0f, 1.0f, "FF0000", fnt_Medium);
  if (imgJoyDirecs) {
    // Stretched to 64 x 64 about its handle.
    const float sx = imgJoyDirecs->width > 0 ? 64.0f / imgJoyDirecs->width : 1.0f;
    // A 128-pixel image gets 0.5; a zero size falls back to 1 instead of dividing by zero.
    const float sy = imgJoyDirecs->height > 0 ? 64.0f / imgJoyDirecs->height : 1.0f;
    SetScale(sx, sy);
    DrawImage(imgJoyDirecs, 50, 50, 0);
    SetScale(1, 1);
  }
  DrawMyText("<<", 35, 83, 1, 1, 0.5f, 1.0f, "FFFFFF", fnt_Medium);
  DrawMyText(">>", 130, 83, 1, 1, 0.5f, 1.0f, "FFFFFF", fnt_Medium);
  DrawMyText(GetLocaleText("replay_SlowMo", ""), 82, 128, 1, 1, 0.5f, 1.0f, "FFFFFF", fnt_Medium);
  DrawMyText(GetLocaleText("replay_Zoom", "") + ": " + ZoomKeysText(), 10, 158, 0, 1, 0.5f, 1.0f,
             "FFFFFF", fnt_Medium);
  DrawMyText(GetLocaleText("replay_Exit", "") + ": " + MatchSettings().kickLabel, 10, 178, 0, 1,
             0.5f, 1.0f, "FFFFFF", fnt_Medium);
  if (replaysaved == 0)
    DrawMyText(GetLocaleText("replay_Save", "") + ": " + MatchSettings().replayLabel, 10, 198, 0,
               1, 0.5f, 1.0f, "FFFFFF", fnt_Medium);
  if (MatchSettings().debugMode != 0) TPlayer::RenderReplayTextAll();
  return 0;
}

int TEngine_Match::SaveReplay() {
  if (replaysaved == 1) {
    TScreenMessage::Create(0, 0, GetLocaleText("replay_ReplaySaved", ""), 1500, fnt_Medium,
                           nullptr, 1.0f);
    return 0;
  }
  const std::string name = TReplay::CreateReplay(
      club1.get(), kitchoice1, club2.get(), kitchoice2, scoreteam1, scoreteam2, TPitch::pitchtype,
      TPitch::mowtype, TWeather::doingweather);
  if (name.empty()) {
    // The match goes on; the replay can be tried again.
    TScreenMessage::Create(0, 0, GetLocaleText("replay_SaveFailed", ""), 2000, fnt_Medium,
                           nullptr, 1.0f);
    return 0;
  }
  // Set only after a successful write, so a failed save leaves the key and its hint active.
  replaysaved = 1;
  TScreenMessage::Create(0, 0, Upper(GetLocaleText("replay_Saved", "") + ": " + name), 2000,
                         fnt_Medium, nullptr, 1.0f);
  return 0;
}

// Builds a match from a loaded replay and hands it to StartReplay, so clubs, squads, frames and
// balls must all be in place before that call.
int TEngine_Match::SetUpReplay(TReplay* replay) {
  if (!replay) return 0;
  if (!replayframes) replayframes.emplace();
  outcome = TMatchOutcome{};
  ShowLoadingFrame(0, 0);
  // The null fixture is what later makes EndReplay end the match instead of resuming it.
  fixture = nullptr;
  if (TPlayer::list) TPlayer::list->clear();
  TNation* nation1 = TNation::GetNationById(replay->clubid1);
  TNation* nation2 = TNation::GetNationById(replay->clubid2);
  club1 = TClub::CreateClub(nation1, replay->kit1style, 1);
  club2 = TClub::CreateClub(nation2, replay->kit2style, 0);
  for (TClub* club : {club1.get(), club2.get()}) {
    club->CreateReplaySquad(replay);
    club->SelectTeam();
    club->PaintSquad();
  }
  CreateReplayFrames(replay);
  TPitch::SetUpFans(nation1, nation2);
  TBall::CreateReplayBalls(replay);
  TPitch::pitchtype = replay->pitchtype;
  TPitch::mowtype = replay->mowtype;
  SetUpRadarColours();
  // Must precede StartReplay, which saves this alpha as the value to restore.
  TWeather::alphaRain = replay->doingweather != 0 ? 0.35f : 0.0f;
  TPitchMark::ResetPitchMarks();
  StartReplay();
  // Set after StartReplay, which clears it: this replay already has a file, so the save hint stays
  // hidden.
  replaysaved = 1;
  return 0;
}
