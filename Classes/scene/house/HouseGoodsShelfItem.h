#pragma once
// One goods card on the goods tab: picture, name and description, its level while owned, the button that
// puts it into the room (owned) or buys it (not owned), and the button that opens its detail.
#include <functional>
#include <string>

#include "data/Goods.h"
#include "scene/house/HouseShelfBuyableItem.h"

class NumNode;

namespace house {

struct HouseParam;

class HouseGoodsShelfItem : public HouseShelfBuyableItem {
 public:
  struct Data {
    std::string goodsId;
  };
  struct Events {
    std::function<void(const Goods& goods)> onGive;
    std::function<void(const Goods& goods)> onBuy;
    std::function<void(const std::string& goodsId)> onDetail;
  };

  static constexpr const char* kDetailPath = "image/house/shelf/tab/goods/btn_item_detail.png";

  static HouseGoodsShelfItem* create(HouseParam* param, const Data& data, const Events& events);

  void updateUi();
  // A further condition for the buttons' touches (inside the visible part of the list).
  void setTouchTest(const std::function<bool(engine::Touch*)>& test) override;

  const std::string& getGoodsId() const { return _data.goodsId; }
  TouchSprite* getDetailButton() const { return _detailButton; }
  NumNode* getLevelNum() const { return _levelNum; }

 protected:
  HouseGoodsShelfItem() = default;
  bool initItem() override;

 private:
  Data _data;
  Events _events;
  TouchSprite* _detailButton = nullptr;
  NumNode* _levelNum = nullptr;
};

}  // namespace house
