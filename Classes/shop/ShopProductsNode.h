#pragma once
// One product card of the shop's lists: a picture (with a "x n" count from 2 up), a name, a description, a
// buy button with the price and, when asked, the number the player owns. The card's height follows its
// description.
#include <cstdint>
#include <functional>
#include <string>

#include "shop/ShopCardNode.h"
#include "util/ItemDefine.h"

class ShopProductsNode : public ShopCardNode {
 public:
  struct Data {
    std::string id;  // the store product id on the medal tab; empty on the item tab
    std::string imagePath;
    int qty = 0;  // shown quantity
    std::string name;
    std::string description;
    ItemDefine::eITEM_TYPE priceType = ItemDefine::NONE;
    int priceQty = 0;
    std::string priceText;  // shown instead of the amount when set
    bool noPriceIcon = false;
    std::int64_t nowQty = -1;  // owned count; -1 shows none
    bool disabled = false;
  };
  struct Events {
    std::function<void()> onClick;
  };

  static ShopProductsNode* create(const Data& data, const Events& events);

  virtual bool init(const Data& data, const Events& events);

  void updateNowQty(std::int64_t delta);
  void updateEnable(bool enabled);

  const Data& getData() const { return _data; }
  engine::Label* getDescriptionLabel() const { return _descriptionLabel; }
  engine::Label* getNowQtyLabel() const { return _nowQtyLabel; }

 protected:
  ShopProductsNode() = default;
  using engine::Node::init;

 private:
  Data _data;
  Events _events;
  engine::Label* _descriptionLabel = nullptr;
  engine::Label* _nowQtyLabel = nullptr;
};
