#pragma once
// The fourteen places of the room where a visiting servant stands (0-5) or walks about (6-13).
#include "engine/math/Vec2.h"

namespace house {

class HouseServantLocation {
 public:
  enum eTYPE : int {
    TYPE_0 = 0,
    TYPE_1,
    TYPE_2,
    TYPE_3,
    TYPE_4,
    TYPE_5,
    TYPE_6,
    TYPE_7,
    TYPE_8,
    TYPE_9,
    TYPE_10,
    TYPE_11,
    TYPE_12,
    TYPE_13,
  };
  static constexpr int kCount = 14;
  // Places 6 to 13: the servants there walk.
  static constexpr int kMoveMask = 0x3FC0;

  // The three throw the int -1 outside 0..13.
  static engine::Vec2 getPosition(int type);
  static int getZOrder(int type);
  static bool isMoveLocation(int type);
  static bool isValid(int type) { return type >= 0 && type < kCount; }
};

}  // namespace house
