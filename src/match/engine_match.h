// The match engine (type globals and type functions of TEngine_Match). Only what the main loop
// and menu shell use is declared so far.
#pragma once

struct TEngine_Match {
  static int slowmo;   // 1 while a replay is stepped in slow motion
  static int SetUp();
  static int Update();
  static int UpdateReplay();
  static int Render(float tween);
  static int RenderReplay(float tween);
  static void ResetForTests();
};
