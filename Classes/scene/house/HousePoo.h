#pragma once
// The droppings of the second character. For now none is drawn or made: the component keeps the droppings
// of the saved room and hands exactly them back for the snapshot, so a save keeps the room.
#include <functional>
#include <vector>

#include "data/HouseSnapshotPoo.h"
#include "engine/math/Vec2.h"

namespace house {

struct HouseParam;

class HousePoo {
 public:
  struct Data {};
  struct Events {
    std::function<void(int points)> onCleanPoo;
    std::function<engine::Vec2()> getPooPosition;
    std::function<bool(const engine::Vec2& point)> isBlockedPosition;
  };

  static constexpr int kMaxPoo = 12;

  HousePoo(HouseParam* param, const Data& data, const Events& events);
  virtual ~HousePoo() = default;

  void update();
  void showModePoo();
  void hideModePoo();
  // How many droppings the schedule wants now (zero or less: none).
  int calcShouldBePooCount() const;
  // The droppings for the snapshot, in slot order.
  std::vector<HouseSnapshotPoo> getHouseSnapshotPooVlist() const { return _rows; }

  HousePoo(const HousePoo&) = delete;
  HousePoo& operator=(const HousePoo&) = delete;

 private:
  HouseParam* _param;
  Events _events;
  std::vector<HouseSnapshotPoo> _rows;
};

}  // namespace house
