/*
 * Hands the fixed picture settings for goods to HouseRoomItem and adds no behaviour itself.
 */
#include "scene/house/HouseGoods.h"

namespace house {

HouseGoods::HouseGoods(HouseParam* param, const Data& /*data*/, const Events& events)
    : HouseRoomItem(param, HOUSE_ACTIVE_GOODS, kImagePattern, engine::Vec2(564, 320), 7), _events(events) {}

HouseGoods::~HouseGoods() = default;

}  // namespace house
