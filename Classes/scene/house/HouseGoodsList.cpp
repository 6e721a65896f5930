#include "scene/house/HouseGoodsList.h"

namespace house {

HouseGoodsList* HouseGoodsList::create(HouseParam* param, const Data& /*data*/, const Events& events) {
  auto* list = new HouseGoodsList();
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
