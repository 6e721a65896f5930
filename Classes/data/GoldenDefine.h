#pragma once
// The kinds of effect a golden item has.
#include <string>

class GoldenDefine {
 public:
  enum eEFFECT_TYPE : int {
    SERVANT_UP = 0,   // raises servant appearances
    AUTO_EFFECT = 1,  // produces an item over time
  };

  // "servant_up" or "auto_effect"; any other text throws the int -1.
  static eEFFECT_TYPE convertEffectType(const std::string& text);
};
