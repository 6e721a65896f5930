#pragma once
// One goods card on the goods tab: picture, name and description, its level while owned, the button that
// puts it into the room (owned) or buys it (not owned), and the button that opens its detail.
#include <functional>
#include <string>

#include "data/Goods.h"
#include "engine/2d/Node.h"

class BuyButton;
class NumNode;
class TouchSprite;

namespace engine {
class Touch;
}  // namespace engine

namespace house {

struct HouseParam;

class HouseGoodsShelfItem : public engine::Node {
 public:
  struct Data {
    std::string goodsId;
  };
  struct Events {
    std::function<void(const Goods& goods)> onGive;
    std::function<void(const Goods& goods)> onBuy;
    std::function<void(const std::string& goodsId)> onDetail;
  };

  static constexpr const char* kPanelPath = "image/house/shelf/panel_shelf_item.png";
  static constexpr const char* kFeedPath = "image/house/shelf/btn_feed.png";
  static constexpr const char* kDetailPath = "image/house/shelf/tab/goods/btn_item_detail.png";

  static HouseGoodsShelfItem* create(HouseParam* param, const Data& data, const Events& events);

  void updateUi();
  // A further condition for the buttons' touches (inside the visible part of the list).
  void setTouchTest(const std::function<bool(engine::Touch*)>& test);

  const std::string& getGoodsId() const { return _data.goodsId; }
  TouchSprite* getFeedButton() const { return _feedButton; }
  BuyButton* getBuyButton() const { return _buyButton; }
  TouchSprite* getDetailButton() const { return _detailButton; }
  NumNode* getLevelNum() const { return _levelNum; }

 protected:
  HouseGoodsShelfItem() = default;
  using engine::Node::init;
  bool initItem();

 private:
  HouseParam* _param = nullptr;
  Data _data;
  Events _events;
  TouchSprite* _feedButton = nullptr;
  BuyButton* _buyButton = nullptr;
  TouchSprite* _detailButton = nullptr;
  NumNode* _levelNum = nullptr;
};

}  // namespace house
