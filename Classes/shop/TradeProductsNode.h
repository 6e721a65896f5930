#pragma once
// One exchange card of the trade: the reward's picture (with "x n" above 1), its name, the cost on a buy
// button, tinted by state. A locked card's button is off; a received card shows "received" in its place.
#include <functional>
#include <string>

#include "shop/ShopCardNode.h"
#include "util/ItemDefine.h"

class TradeProductsNode : public ShopCardNode {
 public:
  struct Data {
    std::string id;        // the trade item id; "0" for the forever exchange
    std::string name;      // empty: the reward's own name
    std::string iconPath;  // empty: the reward's own picture
    ItemDefine::ItemInfo cost;
    ItemDefine::ItemInfo reward;
    bool locked = false;
    bool received = false;
  };
  struct Events {
    std::function<void(const std::string& id, const ItemDefine::ItemInfo& cost, const ItemDefine::ItemInfo& reward)>
        onClick;
  };

  static TradeProductsNode* create(const Data& data, const Events& events);
  virtual bool init();

  const Data& getData() const { return _data; }
  engine::Label* getReceivedLabel() const { return _receivedLabel; }

 protected:
  TradeProductsNode() = default;
  using engine::Node::init;

 private:
  Data _data;
  Events _events;
  engine::Label* _receivedLabel = nullptr;
};
