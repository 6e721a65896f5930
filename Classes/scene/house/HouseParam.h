#pragma once
// The shared state of the running house: the root node every house node hangs under, the user rows the
// house shows and changes, the saved room and the start record, and the busy flags through which the
// components keep out of each other's way. The controller holds the live copy and hands every component
// a pointer to it; components reload the parts they wrote from the tables.
#include <map>
#include <string>
#include <vector>

#include "data/FoodUserData.h"
#include "data/GameEventUserData.h"
#include "data/GoldenUserData.h"
#include "data/GoodsUserData.h"
#include "data/HouseUserData.h"
#include "data/MasterCacheManager.h"
#include "data/ServantUserData.h"
#include "data/TradeUserData.h"

namespace engine {
class Node;
}

namespace house {

struct HouseParam {
  using TradeItemUserMaps = std::map<std::string, TradeUserData::TradeItemUserMap>;

  engine::Node* rootNode = nullptr;  // not owned: a child of the scene
  HouseSnapshot snapshot;
  HouseUserData::HouseSnapshotServantMap snapshotServantMap;
  std::vector<HouseSnapshotPoo> snapshotPooVlist;
  HouseUserData::HouseSnapshotGoldenMap snapshotGoldenMap;
  HouseUserData::HouseMotionUserMap houseMotionUserMap;
  ServantUserData::ServantUserMap servantUserMap;
  ServantUserData::ServantMotionUserMap servantMotionUserMap;
  HouseUserData::HouseActiveMap activeMap;
  FoodUserData::FoodUserMap foodUserMap;
  GoodsUserData::GoodsUserMap goodsUserMap;
  GoldenUserData::GoldenUserMap goldenUserMap;
  TradeItemUserMaps tradeItemUserMap;  // trade id -> its rows
  GameEventUserData::GameEventUserMap gameEventUserMap;
  MasterCacheManager::MasterStartData startData;
  bool isKemboPlaying = false;      // own special motion (types 3, 4) or joint one (7, 8)
  bool isTibboPlaying = false;      // own special motion (5, 6) or joint one (7, 8)
  bool isFoodGoodsPlaying = false;  // food or goods motion of both (0, 1)
  bool isTvPlaying = false;         // watching TV (2)
  bool isFriendlyUp = false;        // the level-up presentation runs
  bool isGoldenEdit = false;        // golden items are being edited

  bool isPlayingKemboAny() const;
  bool isPlayingTibboAny() const;
  // The boost slot's finish time is now or later.
  bool isFriendlyBoost() const;
  // The tuning's boost rate while boosted, else 1.
  float getFriendlyBoost() const;
  // The food slot's finish time is now or later.
  bool isActiveFood() const;
  bool isHaveFood(const std::string& id) const;
  bool isHaveGoods(const std::string& id) const;
  bool isHaveGolden(const std::string& id) const;
  // Placed in the room.
  bool isActiveGolden(const std::string& id) const;
  // A flyer's coins: the tuning's bounds times the friendly level, inclusive.
  int getPrCoin() const;

  // Replace a part with what its table holds now.
  void loadActive();
  void loadSnapshot();  // the snapshot row and its three lists
  void loadHouseMotions();
  void loadServants();
  void loadServantMotions();  // for the servants held
  void loadFood();
  void loadGoods();
  void loadGolden();
  void loadGameEvents();
  void loadTradeItems();  // one map per trade of the master data

  // A slot's row; std::out_of_range when it is absent.
  const HouseActive& getActive(HouseActiveType type) const;
};

}  // namespace house
