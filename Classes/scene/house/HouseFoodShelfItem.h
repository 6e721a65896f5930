#pragma once
// One card of the food tab: the food's picture, the player's stock, name and description, and a feed
// button while the player owns some or a buy button (coins) while not.
#include <functional>
#include <string>

#include "data/Food.h"
#include "engine/2d/Node.h"

class BuyButton;
class NumNode;
class TouchNode;
class TouchSprite;

namespace engine {
class Touch;
}  // namespace engine

namespace house {

struct HouseParam;

class HouseFoodShelfItem : public engine::Node {
 public:
  struct Data {
    std::string foodId;
  };
  struct Events {
    std::function<void(const Food& food)> onGive;
    std::function<void(const Food& food)> onBuy;
  };

  static constexpr const char* kPanelPath = "image/house/shelf/panel_shelf_item.png";
  static constexpr const char* kFeedPath = "image/house/shelf/btn_feed.png";
  static constexpr const char* kTimesPath = "image/common/num/num_timer_11.png";
  static constexpr const char* kNumPrefix = "image/common/num/num_timer_0";

  static HouseFoodShelfItem* create(HouseParam* param, const Data& data, const Events& events);

  // Stock and which button shows.
  void updateUi();
  // Buttons answer only touches that pass the test (inside the list's view).
  void setTouchTest(const std::function<bool(engine::Touch*)>& test);

  const std::string& getFoodId() const { return _data.foodId; }
  TouchSprite* getFeedButton() const { return _feedButton; }
  BuyButton* getBuyButton() const { return _buyButton; }
  NumNode* getStockNum() const { return _stockNum; }

 protected:
  HouseFoodShelfItem() = default;
  ~HouseFoodShelfItem() override = default;
  using engine::Node::init;
  bool initItem();

 private:
  HouseParam* _param = nullptr;
  Data _data;
  Events _events;
  TouchSprite* _feedButton = nullptr;
  BuyButton* _buyButton = nullptr;
  NumNode* _stockNum = nullptr;
};

}  // namespace house
