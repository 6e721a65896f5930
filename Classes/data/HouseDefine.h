#pragma once
// The special motions of the two characters: what a motion is and how it is unlocked.
#include <string>

class HouseDefine {
 public:
  enum eHOUSE_MOTION_TYPE : int {
    MOTION_FOOD = 0,
    MOTION_GOODS = 1,
    MOTION_TV = 2,
    MOTION_KEMBO_TAP_DEFAULT = 3,
    MOTION_KEMBO = 4,
    MOTION_TIBBO_TAP_DEFAULT = 5,
    MOTION_TIBBO = 6,
    MOTION_KEMBO_TIBBO_DEFAULT = 7,
    MOTION_KEMBO_TIBBO = 8,
  };

  enum eHOUSE_MOTION_OPEN_TYPE : int {
    OPEN_FOOD = 0,
    OPEN_GOODS = 1,
    OPEN_TV = 2,
    OPEN_FIRST_TAP = 3,
    OPEN_FRIENDLY_UP = 4,
    OPEN_COIN = 5,
    OPEN_MEDAL = 6,
    OPEN_TIBBO_LIFTUP_TO_KEMBO = 7,
    OPEN_TRADE = 8,
  };

  // The master texts, compared exactly; any other text throws the int -1.
  static eHOUSE_MOTION_TYPE convertHouseMotionType(const std::string& text);
  static eHOUSE_MOTION_OPEN_TYPE convertHouseMotionOpenType(const std::string& text);
};
