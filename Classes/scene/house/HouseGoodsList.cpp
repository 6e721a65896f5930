#include "scene/house/HouseGoodsList.h"

namespace house {

HouseGoodsList* HouseGoodsList::create(HouseParam* param, const Data& /*data*/, const Events& events) {
  auto* list = new HouseGoodsList();
  list->_param = param;
  list->_events = events;
  return initHidden(list);
}

}  // namespace house
