#pragma once
// The goods placed in the room: one picture beside the characters while goods slot 1 has not run out.
#include "scene/house/HouseRoomItem.h"

namespace house {

class HouseGoods : public HouseRoomItem {
 public:
  struct Data {};
  struct Events {};

  static constexpr const char* kImagePattern = "image/common/goods/item_goods_%02d.png";

  HouseGoods(HouseParam* param, const Data& data, const Events& events);
  ~HouseGoods() override;

 private:
  Events _events;
};

}  // namespace house
