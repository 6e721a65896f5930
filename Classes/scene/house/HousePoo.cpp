#include "scene/house/HousePoo.h"

#include <cmath>

#include "platform/UserDefaultManager.h"
#include "scene/house/HouseParam.h"
#include "util/GameClock.h"

namespace house {

HousePoo::HousePoo(HouseParam* param, const Data& /*data*/, const Events& events)
    : _param(param), _events(events), _rows(param->snapshotPooVlist) {}

void HousePoo::update() {}

void HousePoo::showModePoo() {}

void HousePoo::hideModePoo() {}

int HousePoo::calcShouldBePooCount() const {
  const long long due = UserDefaultManager::getInstance().getLong(UserDefaultManager::POO_FULL_TIME);
  const long long left = due - static_cast<long long>(GameClock::nowSeconds());
  if (left <= 0) return kMaxPoo;
  return kMaxPoo - static_cast<int>((left + 3599) / 3600);
}

}  // namespace house
