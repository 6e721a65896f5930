#include "scene/house/HouseGoldenList.h"

namespace house {

HouseGoldenList* HouseGoldenList::create(HouseParam* param, const Data& /*data*/, const Events& events) {
  auto* list = new HouseGoldenList();
  list->_param = param;
  list->_events = events;
  if (!list->engine::Node::init()) {
    delete list;
    return nullptr;
  }
  list->setVisible(false);
  list->autorelease();
  return list;
}

}  // namespace house
