// The kit and controller screen before every match played on the pitch: both nations with
// their flags and a player in the kit each will wear, the four combinations of home and away
// kits, and in a quick match which sides the humans steer. Type globals and type functions
// only; the globals stay set after the screen is left and describe the match being prepared or
// played (the tactics screen and the pause menu read them).
#pragma once
#include <memory>

#include "platform/image.h"

class TButton;
class TCanvas;
class TKit;
class TPanel;
struct TFixture;
struct TNation;

struct TScreen_ChooseKits {
  static TButton* btn_P1;          // side 1's controller, pressed to flip it (quick match)
  static TButton* btn_P2;
  static TButton* btn_ChangeKits;
  static TButton* btn_Cancel;
  static TButton* btn_OK;
  static TCanvas* can_Title;
  static TPanel* pan_Kits;
  static TCanvas* can_Kit1;        // left half of pan_Kits: side 1
  static TCanvas* can_Kit2;        // right half: side 2
  // The match being prepared or played; kept after the screen is left.
  static TFixture* fixture;
  static int kitorder;             // 0..3: which of home and away kits each side wears
  static TNation* nation1;         // the fixture's home nation (side 1)
  static TNation* nation2;
  static ImagePtr imgKit1, imgKit2;   // a player in each side's kit, handle at the centre
  static std::shared_ptr<TKit> kit1, kit2;
  static int p1, p2;               // controllers: 1 human, 0 computer

  static int SetUp();
  static int SetUpScreen(TFixture* fixture, int p1, int p2);
  static int LoadKitImages();
  static int ButtonChangeKit();
  static int ButtonCancel();
  static int ButtonOK();
  static int DoKit1();
  static int DoKit2();
  static int ButtonP1();
  static int ButtonP2();
  static int UpdateControllerButtons();
  static int DoTitle();

  // The kit choice the match receives for a side (1 or 2) under the current kit order:
  // 0 home kit, 1 away kit.
  static int KitChoice(int side);
};
