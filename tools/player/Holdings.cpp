/*
 * Builds the holdings line from left to right out of UserManager counts and the badge, golden and
 * servant user maps, with entries in the order of their map.
 */
#include "tools/player/Holdings.h"

#include "data/BadgeUserData.h"
#include "data/GoldenUserData.h"
#include "util/ItemDefine.h"
#include "data/ServantUserData.h"
#include "data/UserManager.h"

namespace player {

std::string describeHoldings() {
  UserManager* user = UserManager::getInstance();
  std::string text = "holdings: coins " + std::to_string(user->getNowCount(ItemDefine::COIN)) + ", medals " +
                     std::to_string(user->getNowCount(ItemDefine::MEDAL)) + ", badges [";
  // Starts empty and becomes a comma after the first entry, so a list neither opens nor ends with
  // one.
  const char* sep = "";
  for (const auto& [id, badge] : BadgeUserData::selectBadgeUserMap()) {
    // A row with no quantity left is skipped before sep changes, so it leaves no stray comma.
    if (badge.qty <= 0) continue;
    text += sep + id + " x" + std::to_string(badge.qty);
    sep = ", ";
  }
  text += "], golden [";
  sep = "";
  for (const auto& [id, golden] : GoldenUserData::selectGoldenUserMap()) {
    text += sep + id + " level " + std::to_string(golden.level);
    sep = ", ";
  }
  text += "], servants [";
  sep = "";
  for (const auto& [id, servant] : ServantUserData::selectServantUserMap()) {
    text += sep + id + " level " + std::to_string(servant.level) + (servant.is_favorite ? " favourite" : "");
    sep = ", ";
  }
  return text + "]";
}

}  // namespace player
