// The knock-out screen of the tournament (type globals and type functions).
#pragma once

struct TScreen_KnockOut {
  static int SetUp();
  static int SetUpScreen();
};
