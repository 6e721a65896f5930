#pragma once
// A list on one tab of the shelf panel: stepped with the house, shown and hidden with its tab, and told to
// refresh its cards when items, levels or placements change.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "util/ItemDefine.h"

class Dialog;
class ScrollLayer;

namespace house {

class HouseShelfBuyableItem;
struct HouseParam;

class HouseShelfListBase : public engine::Node {
 public:
  static constexpr int kDialogZOrder = 28;

  virtual void update() = 0;
  virtual void setActive(bool active) = 0;
  virtual void updateUi() = 0;

 protected:
  HouseShelfListBase() = default;
  ~HouseShelfListBase() override = default;
  using engine::Node::init;
  using engine::Node::update;

  // Builds the list's children from the events its create stored.
  virtual bool initList() { return engine::Node::init(); }

  // The second phase of a list: builds it and autoreleases it, or frees it and returns null.
  template <class T>
  static T* initCreated(T* list, HouseParam* param) {
    HouseShelfListBase* base = list;
    base->_param = param;
    if (!base->initList()) {
      delete base;
      return nullptr;
    }
    list->autorelease();
    return list;
  }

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

  // A spend or grant of `qty` of the item.
  static ItemDefine::ItemInfo makeItem(ItemDefine::eITEM_TYPE type, const std::string& id, std::int64_t qty);
  // What the player holds of the type now; 0 when it cannot be read.
  static std::int64_t countOf(ItemDefine::eITEM_TYPE type);

  // A view of the screen's width, centred on the 750 wide layout, over a row of cards `rowWidth` wide that
  // scrolls sideways when `scrolls`. The cards' buttons answer only touches inside the view.
  static ScrollLayer* createCardRow(engine::Node* row, float rowWidth, bool scrolls,
                                    const std::vector<HouseShelfBuyableItem*>& cards);

  // Shown over the house, with the back key closing it.
  void showDialog(::Dialog* dialog);

  HouseParam* _param = nullptr;
};

}  // namespace house
