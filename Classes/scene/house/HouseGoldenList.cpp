#include "scene/house/HouseGoldenList.h"

namespace house {

HouseGoldenList* HouseGoldenList::create(HouseParam* param, const Data& /*data*/, const Events& events) {
  auto* list = new HouseGoldenList();
  list->_param = param;
  list->_events = events;
  return initHidden(list);
}

}  // namespace house
