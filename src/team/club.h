// A side of the match: its nation, kits, squad, tactics and the human's player switching.
// The engine owns the two sides; the squad's players are owned by TPlayer.list.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

struct TBall;
class TKit;
struct TNation;
struct TPlayer;
struct TReplay;

struct TClub {
  int id = 0;                 // nation id; equals its players' teamid
  std::string name;
  std::string tla;            // three-letter code
  ImagePtr imgFlag;           // drawn about its centre
  int controller = 0;         // 1 human, 0 computer
  std::vector<TPlayer*> squad;
  std::shared_ptr<TKit> kitplayer;
  std::shared_ptr<TKit> kitkeeper;
  int lastchangeplayer = 0;   // game time of the human's last player switch
  TNation* nation = nullptr;  // the nation the side was made from
  int tactics = 0;            // the formation number it plays

  static std::unique_ptr<TClub> CreateClub(TNation* nation, int kitchoice, int controller);
  int CreateSquad(int n);
  int SelectTeam();
  int PaintSquad();
  int LoadTactics(int index, int flag);
  int Update();
  int ForcePositionReset();
  int GetSetPieceTakers(int kind, TBall* ball);
  int GetShootingDirection();
  int CreateReplaySquad(TReplay* replay);
};
