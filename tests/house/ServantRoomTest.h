#pragma once
// The running house with a room of servants set up by the test: which servants and motions the player
// owns, the saved room (its time, counter and placed servants) and the food and goods slots, then a house
// rebuilt from the tables. The event's servant "8" is taken away first, so only what a test owns is there.
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "data/HouseActive.h"
#include "data/HouseSnapshotServant.h"
#include "support/HouseTest.h"

class ServantHouseNode;

namespace house {
class HouseServant;
}  // namespace house

namespace servanttest {

struct Owned {
  std::string id;
  std::vector<int> motions;
  int tapCount = 0;  // of every motion
};

class ServantRoomTest : public housetest::HouseTest {
 protected:
  void SetUp() override;
  // Effects that finished at the last frame leave at the next tick.
  void TearDown() override {
    frame(2);
    HouseTest::TearDown();
  }

  static house::HouseServant* servants();

  // The servants owned from now on (level 1), with these motions.
  static void own(const std::vector<Owned>& servants);
  // Four servants, 13 motions: seven walkers and six standers.
  static void ownFour();
  // Six servants, 18 motions: nine walkers and nine standers.
  static void ownSix();
  // The saved room: `secondsAgo` before now, the counter and the servants placed.
  static void saveRoom(std::time_t secondsAgo, int counter, const std::vector<HouseSnapshotServant>& placed = {});
  // A slot ending `secondsFromNow` after now (negative: ended).
  static void setSlot(HouseActiveType type, const std::string& id, std::time_t secondsFromNow);
  // Visiting servants open (settings flag) or not.
  static void openServants(bool open);
  // A house built anew from the tables (the random source seeded first).
  void rebuild(unsigned seed = 7);

  static ServantHouseNode* placedAt(int place);
  static ServantHouseNode* poolNode(const std::string& id, int motion);
  static size_t placedCount();
  static HouseSnapshotServant row(const std::string& id, int motion, int place);
};

}  // namespace servanttest
