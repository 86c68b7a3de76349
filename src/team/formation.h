// The formations the sides line up in.
#pragma once

struct TFormation {
  // Once at start: the engine file's formation keys.
  static int SetUp();
};
