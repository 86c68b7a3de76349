// The kit and controller screen before every match played on the pitch (type globals and type
// functions).
#pragma once
#include <memory>

#include "platform/image.h"

class TButton;
struct TFixture;
struct TKit;
struct TNation;

struct TScreen_ChooseKits {
  static TButton* btn_P1;
  static TButton* btn_P2;
  static TButton* btn_ChangeKits;
  static TButton* btn_Cancel;
  static TButton* btn_OK;
  // The match being prepared or played; kept after the screen is left.
  static TFixture* fixture;
  static int kitorder;             // 0..3: which of home and away kits each side wears
  static TNation* nation1;         // the fixture's home nation (side 1)
  static TNation* nation2;
  static ImagePtr imgKit1, imgKit2;
  static int p1, p2;               // controllers: 1 human, 0 computer
  static int SetUp();
  static int SetUpScreen(TFixture* fixture, int p1, int p2);
  static int ButtonP1();
  static int ButtonP2();
  static int ButtonChangeKit();
  static int ButtonCancel();
  static int ButtonOK();
};
