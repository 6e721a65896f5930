#pragma once
// The affection gauge and its level-up presentation. For now it shows nothing: gains are ignored and the
// entry presents no level.
#include <cstdint>
#include <functional>
#include <vector>

#include "util/ItemDefine.h"

namespace house {

struct HouseParam;

class HouseFriendly {
 public:
  // Nothing is passed in it.
  using Data = std::vector<unsigned char>;
  struct Events {
    std::function<void(int level)> onEndFriendlyUpEffect;
    std::function<void(const ItemDefine::ItemInfo& item)> onApplyItem;
  };

  HouseFriendly(HouseParam* param, const Data& data, const Events& events);
  virtual ~HouseFriendly() = default;

  void update();
  void gainGauge(std::int64_t points);
  // Starts the catch-up presentation of the levels gained since the last one shown; false when none.
  bool showFirstFriendly();

  HouseFriendly(const HouseFriendly&) = delete;
  HouseFriendly& operator=(const HouseFriendly&) = delete;

 private:
  HouseParam* _param;
  Events _events;
};

}  // namespace house
