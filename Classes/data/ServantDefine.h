#pragma once
// Servant kinds and the ways a servant motion is unlocked. Both conversions accept any text: an unknown
// kind is OTHER, an unknown open type NONE.
#include <string>

class ServantDefine {
 public:
  enum eSERVANT_TYPE : int {
    CAT = 0,
    RABBIT = 1,
    BEAR = 2,
    KEMBO = 3,
    TIBBO = 4,
    BIRD = 5,
    DIZOR = 6,
    OTHER = 7,
    CORNER = 8,
  };

  enum eSERVANT_MOTION_OPEN_TYPE : int {
    OPEN_NONE = 0,
    OPEN_FRIENDLY_UP = 1,
    OPEN_BADGE = 2,
    OPEN_BEFORE_MOTION_COUNT = 3,
    OPEN_TRADE = 4,
    OPEN_EVENT = 5,
  };

  static eSERVANT_TYPE convertServantType(const std::string& text);
  static eSERVANT_MOTION_OPEN_TYPE convertServantMotionOpenType(const std::string& text);
};
