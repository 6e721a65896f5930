/*
 * Prepares servant rooms by writing the tables and settings a house starts from, not by moving
 * live nodes. A test first states what is owned, saved and active, then calls rebuild to get a
 * house that begins from those rows. Times are offsets from GameClock, so they follow the test's
 * clock. The lookups ask the current controller on each call, so no helper keeps a node from an
 * earlier house.
 */
#include "ServantRoomTest.h"

#include "data/HouseUserData.h"
#include "data/ServantUserData.h"
#include "data/SqliteManager.h"
#include "engine/base/Random.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HouseServant.h"
#include "scene/house/ServantHouseNode.h"
#include "util/DateUtil.h"
#include "util/GameClock.h"

namespace servanttest {

void ServantRoomTest::SetUp() {
  HouseTest::SetUp();
  settle();
  own({});
  // Two hours in the past, so all three slots have ended unless a test sets them again.
  setSlot(HOUSE_ACTIVE_FOOD, "1", -7200);
  setSlot(HOUSE_ACTIVE_GOODS, "1", -7200);
  setSlot(HOUSE_ACTIVE_FRIENDLY_BOOST, "0", -7200);
}

house::HouseServant* ServantRoomTest::servants() { return controller()->getServant(); }

// Replaces whatever was owned, as both tables are emptied first. A servant listed without motions
// gets a user row and no motion rows.
void ServantRoomTest::own(const std::vector<Owned>& servants) {
  SqliteManager* db = SqliteManager::getInstance();
  db->insertOrUpdate("delete from servant_user;");
  db->insertOrUpdate("delete from servant_motion_user;");
  for (const Owned& servant : servants) {
    ServantUserData::insertServantUser(servant.id, 1);
    for (int motion : servant.motions) ServantUserData::insertServantMotionUser(servant.id, motion, servant.tapCount);
  }
}

void ServantRoomTest::ownFour() {
  own({{"1", {1, 2, 3, 4}}, {"2", {1, 2, 3}}, {"3", {1, 2}}, {"4", {1, 2, 3, 4}}});
}

void ServantRoomTest::ownSix() {
  own({{"1", {1, 2, 3, 4}}, {"2", {1, 2, 3}}, {"3", {1, 2}}, {"4", {1, 2, 3, 4}}, {"7", {1, 2}}, {"9", {1, 2, 3}}});
}

// The old snapshot and its servants are deleted first, so a second call replaces the first. A
// positive secondsAgo lies in the past, the opposite sign to setSlot.
void ServantRoomTest::saveRoom(std::time_t secondsAgo, int counter, const std::vector<HouseSnapshotServant>& placed) {
  HouseSnapshot snapshot;
  snapshot.snapshot_time = DateUtil::getTm(GameClock::nowSeconds() - secondsAgo);
  snapshot.servant_frame_count = counter;
  HouseUserData::deleteHouseSnapshot();
  HouseUserData::deleteHouseSnapshotServant();
  HouseUserData::insertHouseSnapshot(snapshot);
  HouseUserData::insertHouseSnapshotServant(placed);
}

void ServantRoomTest::setSlot(HouseActiveType type, const std::string& id, std::time_t secondsFromNow) {
  HouseUserData::updateHouseActive(type, id, DateUtil::getTm(GameClock::nowSeconds() + secondsFromNow));
}

void ServantRoomTest::openServants(bool open) {
  UserDefaultManager::getInstance().setBool(UserDefaultManager::SERVANT_ENABLED, open);
}

void ServantRoomTest::rebuild(unsigned seed) {
  // Seeding must come before the rebuild, or draws made while the house is built would depend on
  // what ran earlier.
  engine::Random::seed(seed);
  rebuildHouse();
}

// Gives null for an empty place. The iterator is compared with the end from a second call, so
// getPlacedMap has to return a reference to one map.
ServantHouseNode* ServantRoomTest::placedAt(int place) {
  auto it = servants()->getPlacedMap().find(place);
  return it == servants()->getPlacedMap().end() ? nullptr : it->second;
}

ServantHouseNode* ServantRoomTest::poolNode(const std::string& id, int motion) {
  for (ServantHouseNode* node : servants()->getPool()) {
    if (node->getServantId() == id && node->getMotionNo() == motion) return node;
  }
  return nullptr;
}

size_t ServantRoomTest::placedCount() { return servants()->getPlacedMap().size(); }

HouseSnapshotServant ServantRoomTest::row(const std::string& id, int motion, int place) {
  HouseSnapshotServant r;
  r.id = id;
  r.motion_no = motion;
  r.location_type = place;
  return r;
}

}  // namespace servanttest
