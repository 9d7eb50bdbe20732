#pragma once

// The look of a castle's surroundings; 0 and anything past 15 fall back to
// the default castle and the Highway environment.
enum class CastleTheme {
  None = 0,
  Highway = 1,
  Fortress = 2,
  Canyon = 3,
  Volcano = 4,
  Simple = 5,
  Island = 6,
  Foggy = 7,
  WarShip = 8,
  Snow = 9,
  Theme10 = 10,
  Theme11 = 11,
  Theme12 = 12,
  Theme13 = 13,
  Theme14 = 14,
  Theme15 = 15,
};
