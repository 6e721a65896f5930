#pragma once
// The food placed in the room: one picture beside the characters while food slot 0 has not run out.
#include "scene/house/HouseRoomItem.h"

namespace house {

class HouseFood : public HouseRoomItem {
 public:
  struct Data {};
  struct Events {};

  static constexpr const char* kImagePattern = "image/common/food/item_food_%02d.png";

  HouseFood(HouseParam* param, const Data& data, const Events& events);
  ~HouseFood() override;

 private:
  Events _events;
};

}  // namespace house
