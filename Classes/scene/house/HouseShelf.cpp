#include "scene/house/HouseShelf.h"

namespace house {

HouseShelf::HouseShelf(HouseParam* param, const Data& /*data*/, const Events& events)
    : _param(param), _events(events) {}

void HouseShelf::update() {}

void HouseShelf::updateUi() {}

void HouseShelf::showShelf(bool /*keepTab*/) {}

void HouseShelf::showBtn() {}

void HouseShelf::hideBtn() {}

void HouseShelf::changeActiveFood(const std::string& /*foodId*/) {}

}  // namespace house
