// A side of the match: its nation, flag, kits, squad, formation and the human's player
// switching. The engine owns the two sides (TEngine_Match::club1, club2); the squad's players are
// owned by TPlayer.list and the squad holds them without owning them.
//
// The order of `squad` matters: every walk over it goes from the first player to the last, so
// it decides ties. It starts in creation order and is re-sorted in place by the kick-off and
// shoot-out takers (selection number, descending) and by a computer side's pressing (distance
// to the ball).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"
#include "team/formation.h"

struct TBall;
class TKit;
struct TNation;
struct TPlayer;
struct TReplay;

struct TClub {
  ImagePtr imgFlag;           // drawn about its centre
  int id = 0;                 // nation id; equals its players' teamid
  std::string name;
  std::string tla;            // three-letter code
  int controller = 0;         // 1 human, 0 computer
  std::vector<TPlayer*> squad;
  int lastchangeplayer = 0;   // game time of the human's last player switch; 0 none since a kick
  std::unique_ptr<TFormation> formation;
  std::shared_ptr<TKit> kitplayer;
  std::shared_ptr<TKit> kitkeeper;
  TNation* nation = nullptr;  // the nation the side was made from
  int tactics = 0;            // the formation number it plays

  // Where the loading frames of PaintSquad go; the handed-over loading frame unless a test
  // listens.
  static std::function<int(int kind, int percent)> loadingFrame;

  // Kit choice 0 home, 1 away (any other value, from a replay file, is read as 0).
  static std::unique_ptr<TClub> CreateClub(TNation* nation, int kitchoice, int controller);
  int CreateSquad(int n);
  int CreateReplaySquad(TReplay* replay);
  int PaintSquad();
  int LoadTactics(int index, int lineup);
  int Update();
  // Human switching (switching.cpp).
  int UpdateLocalPlayer();
  int NewLocalPlayer(TPlayer* player);
  // Team positioning (positioning.cpp).
  int UpdatePlayerDestinations();
  int GetTunnelPositions(int flag);
  int GetShootoutPositions();
  int GetMatchOverPositions();
  int SelectTeam();
  // Takers and the wall (takers.cpp).
  int GetWallLocation(int slot, int bx, int by, float& x, float& y);
  int ForcePositionReset();
  int GetSetPieceTakers(int kind, TBall* ball);
  int GetShootingDirection();
  // The side's player on the pitch and on his feet nearest the point; see club.cpp.
  TPlayer* GetPlayerNearestToXY(int x, int y, int keeperallowed, TPlayer* excluded,
                                int goalsideweighting);

 private:
  // Sorts the squad in place by the key, ascending or descending (TPlayer.Compare).
  void SortSquad(int key, bool descending);
  bool InSquad(const TPlayer* player) const;
};
