// The options store of the options screen (type globals of TScreen_Options).
#pragma once

struct TScreen_Options {
  static float vol_Music;   // 0..100
};
