/*
 * Passes the food slot, picture pattern and room position to HouseRoomItem, adding no logic.
 */
#include "scene/house/HouseFood.h"

namespace house {

HouseFood::HouseFood(HouseParam* param, const Data& /*data*/, const Events& events)
    : HouseRoomItem(param, HOUSE_ACTIVE_FOOD, kImagePattern, engine::Vec2(182, 320), 6), _events(events) {}

HouseFood::~HouseFood() = default;

}  // namespace house
