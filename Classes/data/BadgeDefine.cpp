/*
 * Maps a servant kind to its badge id through a fixed table.
 */
#include "data/BadgeDefine.h"

std::string BadgeDefine::convertBadgeId(ServantDefine::eSERVANT_TYPE type) {
  // With no default label, a compiler can warn when a new kind has no id here.
  switch (type) {
    case ServantDefine::CAT: return "1";
    case ServantDefine::TIBBO: return "2";
    case ServantDefine::KEMBO: return "3";
    case ServantDefine::BIRD: return "4";
    case ServantDefine::DIZOR: return "5";
    case ServantDefine::BEAR: return "6";
    case ServantDefine::RABBIT: return "7";
    case ServantDefine::OTHER: return "8";
    case ServantDefine::CORNER: return "9";
  }
  return "0";
}
