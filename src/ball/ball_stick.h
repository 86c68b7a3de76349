// The kicker's or toucher's virtual stick, read by after-touch and deflections. A player holds
// his stick by value or through a pointer, depending on the players' build; both read the same.
#pragma once
#include <type_traits>

#include "match/joy.h"
#include "players/player.h"

template <class Player>
const TJoy& StickOf(const Player& player) {
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(player.joy)>, TJoy>) {
    return player.joy;
  } else {
    return *player.joy;
  }
}
