#include "scene/house/HouseFriendly.h"

namespace house {

HouseFriendly::HouseFriendly(HouseParam* param, const Data& /*data*/, const Events& events)
    : _param(param), _events(events) {}

void HouseFriendly::update() {}

void HouseFriendly::gainGauge(std::int64_t /*points*/) {}

bool HouseFriendly::showFirstFriendly() { return false; }

}  // namespace house
