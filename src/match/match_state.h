// The match in one value: the sides, the players and balls, the replay buffers, the statistics,
// the weather, the pitch and its marks, the camera, the draw list, the scoreboard, the sounds,
// the images and sounds the set-up loads, and the humans' commands. A new match is one
// assignment (NewMatch). The names the match code has always used (TEngine_Match::state,
// TBall::list, ...) stay: each is a reference bound once, at program start, to its field here.
//
// Not in it: constants and tables that are the same in every match (the kit's reference
// colours, the position labels from the language file), the hand-overs other floors set (the
// ball's goal and set-piece calls, the human command source and recorder) and the trace switch
// of the tests.
#pragma once
#include "ball/ball.h"
#include "match/engine_match.h"
#include "match/human_command.h"
#include "match/match_sounds.h"
#include "match/match_stats.h"
#include "match/scoreboard.h"
#include "players/player.h"
#include "presentation/draw_list.h"
#include "presentation/pitch.h"
#include "presentation/pitch_mark.h"
#include "presentation/weather.h"
#include "team/formation.h"

// The players come first, so a new match lets its players go before the balls and the sides
// they point at, as a match that ends does.
struct TMatch {
  TPlayerState players;
  TBallState ball;
  TEngineState engine;
  TFormationState formation;
  TMatchStatsState stats;
  THumanInputState input;
  TMatchSoundsState sounds;
  TScoreboardState scoreboard;
  TPitchState pitch;
  TPitchMarkState marks;
  TWeatherState weather;
  TDrawListState draw;
};

// The one match of the program. The game reaches it through the old names' bindings and starts
// a new one with NewMatch.
extern TMatch gMatch;

// Tests put one part of the match back to its start through this (Match().draw = {}).
TMatch& Match();

// Everything of the previous match let go and every value back to its start: what a process
// that plays several matches (the headless runner, the tests) does before each. That includes
// what the set-up loads once (the engine file's values, the pitch, the images and sounds), so
// the set-up runs again after it.
void NewMatch();
