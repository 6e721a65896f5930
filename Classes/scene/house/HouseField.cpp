#include "scene/house/HouseField.h"

namespace house {

namespace {
// Where the second character waits at the start; it drops 50 px to its side and 40 px below.
const engine::Vec2 kTibboPooPosition(350 + 50, 550 - 40);
}  // namespace

HouseField::HouseField(HouseParam* param, const Data& /*data*/, const Events& events)
    : _param(param), _events(events) {}

void HouseField::update() {}

void HouseField::doFoodAction(const std::string& /*foodId*/, std::int64_t /*points*/) {}

void HouseField::doGoodsAction(const std::string& /*goodsId*/, std::int64_t /*points*/) {}

void HouseField::doTvAction() {}

void HouseField::rejectTvAction() {}

bool HouseField::isKemboWait() const { return true; }

bool HouseField::isContainsKemboWait(const engine::Vec2& /*point*/) const { return false; }

engine::Vec2 HouseField::getTibboPooPosition() const { return kTibboPooPosition; }

}  // namespace house
