// Runs repeat under a seed: the parade's shuffle takes its seed from the replaceable source, and with the
// random source seeded alike a minute of house play brings the same servants to the same places.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "data/HouseUserData.h"
#include "engine/base/Random.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HouseServant.h"
#include "scene/house/HouseTibboNode.h"
#include "scene/house/ServantHouseNode.h"
#include "scene/title/TitleDebug.h"
#include "support/HouseTest.h"
#include "util/GameClock.h"

namespace {

using house::HouseTibboNode;

class SeededHouseTest : public housetest::HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    settle();
  }
  void TearDown() override {
    HouseTibboNode::setParadeSeedSource(nullptr);
    frame(2);
    HouseTest::TearDown();
  }

  // The parade's servants in their order, for a parade of seven favourites shuffled with `seed`.
  std::vector<std::string> paradeOrder(uint32_t seed) {
    HouseTibboNode::setParadeSeedSource([seed] { return seed; });
    param_ = param();
    param_.servantUserMap.clear();
    for (const char* id : {"1", "2", "4", "5", "6", "7", "8"}) param_.servantUserMap[id] = ServantUser{id, 1, true};
    HouseTibboNode* tibbo = HouseTibboNode::create(&param_, {}, {});
    std::vector<std::string> ids;
    for (const auto& pair : tibbo->getParade()) ids.push_back(pair.first->getServantId());
    return ids;
  }

  // The room's servants, as the snapshot keeps them, every ten seconds of a minute in a new house on an
  // empty room at the same time.
  std::vector<std::string> minuteOfServants(uint32_t seed, std::time_t start) {
    GameClock::setManualMillis(static_cast<std::int64_t>(start) * 1000);
    HouseUserData::deleteHouseSnapshot();
    HouseUserData::deleteHouseSnapshotServant();
    HouseUserData::deleteHouseSnapshotPoo();
    engine::Random::seed(seed);
    rebuildHouse();
    std::vector<std::string> seen;
    for (int tenth = 0; tenth < 6; ++tenth) {
      frame(600);
      std::string room;
      for (const HouseSnapshotServant& servant : controller()->getServant()->getHouseSnapshotServantVlist()) {
        room += servant.id + "/" + std::to_string(servant.motion_no) + "@" + std::to_string(servant.location_type) + " ";
      }
      seen.push_back(room);
    }
    return seen;
  }

  house::HouseParam param_;
};

TEST_F(SeededHouseTest, TheParadeOrderFollowsTheSeedSource) {
  const std::vector<std::string> first = paradeOrder(11);
  ASSERT_EQ(first.size(), 7u);
  EXPECT_EQ(paradeOrder(11), first);
  EXPECT_NE(paradeOrder(12), first);
}

TEST_F(SeededHouseTest, TheSameSeedBringsTheSameServantsOverAMinute) {
  bool completed = false;
  title::TitleDebug::compData([&completed] { completed = true; });
  for (int n = 0; n < 600 && !completed; ++n) frame();
  ASSERT_TRUE(completed);
  HouseTibboNode::setParadeSeedSource([] { return static_cast<uint32_t>(engine::Random::intRange(0, 0x7fffffff)); });
  const std::time_t start = GameClock::nowSeconds();
  const std::vector<std::string> first = minuteOfServants(3, start);
  EXPECT_NE(first.back(), "") << "no servant came within a minute";
  EXPECT_EQ(minuteOfServants(3, start), first);
  EXPECT_NE(minuteOfServants(4, start), first);
}

}  // namespace
