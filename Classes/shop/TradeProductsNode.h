#pragma once
// One exchange card of the trade: the reward's picture (with "x n" above 1), its name, the cost on a buy
// button, tinted by state. A locked card's button is off; a received card shows "received" in its place.
#include <functional>
#include <string>

#include "engine/2d/Node.h"
#include "util/ItemDefine.h"

namespace engine {
class Label;
}  // namespace engine

class BuyButton;
class ScrollLayer;

class TradeProductsNode : public engine::Node {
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

  static constexpr int kMinHeight = 125;

  static TradeProductsNode* create(const Data& data, const Events& events);
  virtual bool init();

  // The buy button takes a touch only inside the list's visible part.
  void setScrollTouchTest(ScrollLayer* layer);

  const Data& getData() const { return _data; }
  BuyButton* getBuyButton() const { return _buyButton; }
  engine::Label* getNameLabel() const { return _nameLabel; }
  engine::Label* getReceivedLabel() const { return _receivedLabel; }
  int getHeight() const { return _height; }

 protected:
  TradeProductsNode() = default;
  using engine::Node::init;

 private:
  Data _data;
  Events _events;
  BuyButton* _buyButton = nullptr;
  ScrollLayer* _scrollLayer = nullptr;
  engine::Label* _nameLabel = nullptr;
  engine::Label* _receivedLabel = nullptr;
  int _height = kMinHeight;
};
