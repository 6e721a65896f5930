#pragma once
// What every card on the shelf's tabs shares: the house state it reads and its two-phase creation.
#include "engine/2d/Node.h"

namespace house {

struct HouseParam;

class HouseShelfItemBase : public engine::Node {
 protected:
  HouseShelfItemBase() = default;
  ~HouseShelfItemBase() override = default;
  using engine::Node::init;
  // Builds the card's children from the data and events the card's create stored.
  virtual bool initItem() = 0;

  // The second phase of a card: builds it and autoreleases it, or frees it and returns null.
  template <class T>
  static T* initCard(T* card, HouseParam* param) {
    HouseShelfItemBase* base = card;
    base->_param = param;
    if (!base->initItem()) {
      delete base;
      return nullptr;
    }
    card->autorelease();
    return card;
  }

  HouseParam* _param = nullptr;
};

}  // namespace house
