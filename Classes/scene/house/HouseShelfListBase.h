#pragma once
// A list on one tab of the shelf panel: stepped with the house, shown and hidden with its tab, and told to
// refresh its cards when items, levels or placements change.
#include "engine/2d/Node.h"

namespace house {

class HouseShelfListBase : public engine::Node {
 public:
  virtual void update() = 0;
  virtual void setActive(bool active) = 0;
  virtual void updateUi() = 0;

 protected:
  HouseShelfListBase() = default;
  ~HouseShelfListBase() override = default;
  using engine::Node::update;

  // The second phase of a list that needs nothing more than a node: hidden until its tab shows it.
  template <class T>
  static T* initHidden(T* list) {
    if (!list->engine::Node::init()) {
      list->release();
      return nullptr;
    }
    list->setVisible(false);
    list->autorelease();
    return list;
  }
};

}  // namespace house
