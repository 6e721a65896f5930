/*
 * Answers questions about the shared house state and refills its parts from the user tables. The
 * ownership and slot queries look at the maps in memory, so a change written to a table shows in
 * them only after the matching load has run. The boost rate and flyer bounds come from the master
 * data instead. loadActive must come before the boost and food queries, and loadServants before
 * loadServantMotions.
 */
#include "scene/house/HouseParam.h"

#include "engine/base/Random.h"
#include "scene/title/AppDataMaker.h"
#include "data/UserManager.h"
#include "util/DateUtil.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace house {

namespace {
constexpr const char* kLogFile = "Classes/scene/house/HouseParam";

// The id the first run gives a slot.
const char* firstRunId(HouseActiveType type) { return type == HOUSE_ACTIVE_FRIENDLY_BOOST ? "0" : "1"; }
}  // namespace

// Food, goods and TV motions involve both characters, so those two flags make both this and the
// Tibbo query true.
bool HouseParam::isPlayingKemboAny() const { return isKemboPlaying || isFoodGoodsPlaying || isTvPlaying; }

bool HouseParam::isPlayingTibboAny() const { return isTibboPlaying || isFoodGoodsPlaying || isTvPlaying; }

bool HouseParam::isFriendlyBoost() const {
  // Reads the slot through at(), so loadActive must have filled it.
  return DateUtil::isFutureFromNow(getActive(HOUSE_ACTIVE_FRIENDLY_BOOST).finish_time, true);
}

float HouseParam::getFriendlyBoost() const {
  return isFriendlyBoost() ? MasterCacheManager::getInstance()->house.friendly_boost_rate : 1.0f;
}

bool HouseParam::isActiveFood() const {
  return DateUtil::isFutureFromNow(getActive(HOUSE_ACTIVE_FOOD).finish_time, true);
}

bool HouseParam::isHaveFood(const std::string& id) const {
  auto it = foodUserMap.find(id);
  // A food row can remain with a quantity of 0 and then does not count as held. For goods and
  // golden items the row alone is enough.
  return it != foodUserMap.end() && it->second.qty > 0;
}

bool HouseParam::isHaveGoods(const std::string& id) const { return goodsUserMap.count(id) > 0; }

bool HouseParam::isHaveGolden(const std::string& id) const { return goldenUserMap.count(id) > 0; }

bool HouseParam::isActiveGolden(const std::string& id) const { return snapshotGoldenMap.count(id) > 0; }

int HouseParam::getPrCoin() const {
  const House& tuning = MasterCacheManager::getInstance()->house;
  const int level = UserManager::getInstance()->getFriendlyInfo().level;
  // If the tuning bounds were 10 and 20, level 3 would draw from 30 to 60.
  return engine::random(tuning.flyer_coin_min * level, tuning.flyer_coin_max * level);
}

const HouseActive& HouseParam::getActive(HouseActiveType type) const { return activeMap.at(type); }

void HouseParam::loadActive() {
  activeMap = HouseUserData::selectHouseActiveMap();
  // After this loop all three slots are present, which getActive relies on.
  for (HouseActiveType type : {HOUSE_ACTIVE_FOOD, HOUSE_ACTIVE_GOODS, HOUSE_ACTIVE_FRIENDLY_BOOST}) {
    if (activeMap.count(type)) continue;
    // A table that lost a slot gets it back as a new player starts with it: finished long ago.
    Singleton<Log>::getInstance()->error(kLogFile, __LINE__, "house_active has no row of type %d, made anew",
                                         static_cast<int>(type));
    const std::tm start = title::AppDataMaker::getStartTime();
    // Written to the table as well as to the map, so the next load finds the row and does not
    // repair it again.
    HouseUserData::insertHouseActive(type, firstRunId(type), start);
    HouseActive row;
    row.type = type;
    row.id = firstRunId(type);
    row.finish_time = start;
    activeMap[type] = row;
  }
}

void HouseParam::loadSnapshot() {
  // Each of the four parts is replaced as a whole, so placements not yet saved are lost from
  // memory here.
  snapshot = HouseUserData::selectHouseSnapshot();
  snapshotServantMap = HouseUserData::selectHouseSnapshotServantMap();
  snapshotPooVlist = HouseUserData::selectHouseSnapshotPooVlist();
  snapshotGoldenMap = HouseUserData::selectHouseSnapshotGoldenMap();
}

void HouseParam::loadHouseMotions() { houseMotionUserMap = HouseUserData::selectHouseMotionUserMap(); }

void HouseParam::loadServants() { servantUserMap = ServantUserData::selectServantUserMap(); }

void HouseParam::loadServantMotions() {
  // Selects by the servants in memory, so a servant gained since the last loadServants is not
  // considered.
  servantMotionUserMap = ServantUserData::selectServantMotionUserMap(servantUserMap);
}

void HouseParam::loadFood() { foodUserMap = FoodUserData::selectFoodUserMap(); }

void HouseParam::loadGoods() { goodsUserMap = GoodsUserData::selectGoodsUserMap(); }

void HouseParam::loadGolden() { goldenUserMap = GoldenUserData::selectGoldenUserMap(); }

void HouseParam::loadGameEvents() { gameEventUserMap = GameEventUserData::selectGameEventUserMap(); }

void HouseParam::loadTradeItems() {
  // Emptied first, so a trade that has left the master data does not keep its old rows.
  tradeItemUserMap.clear();
  for (const Trade& trade : MasterCacheManager::getInstance()->tradeVlist) {
    // Each trade of the master data gets an entry, even when the user has no rows for it.
    tradeItemUserMap[trade.id] = TradeUserData::selectTradeItemUserMap(trade.id);
  }
}

}  // namespace house
