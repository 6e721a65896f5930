/*
 * Maps effect texts to enum values by exact, case-sensitive comparison.
 */
#include "data/GoldenDefine.h"

GoldenDefine::eEFFECT_TYPE GoldenDefine::convertEffectType(const std::string& text) {
  if (text == "servant_up") return SERVANT_UP;
  if (text == "auto_effect") return AUTO_EFFECT;
  throw -1;
}
