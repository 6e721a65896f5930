#pragma once
// One card of the food tab: the food's picture, the player's stock, name and description, and a feed
// button while the player owns some or a buy button (coins) while not.
#include <functional>
#include <string>

#include "data/Food.h"
#include "scene/house/HouseShelfBuyableItem.h"

class NumNode;

namespace house {

struct HouseParam;

class HouseFoodShelfItem : public HouseShelfBuyableItem {
 public:
  struct Data {
    std::string foodId;
  };
  struct Events {
    std::function<void(const Food& food)> onGive;
    std::function<void(const Food& food)> onBuy;
  };

  static constexpr const char* kTimesPath = "image/common/num/num_timer_11.png";
  static constexpr const char* kNumPrefix = "image/common/num/num_timer_0";

  static HouseFoodShelfItem* create(HouseParam* param, const Data& data, const Events& events);

  // Stock and which button shows.
  void updateUi();

  const std::string& getFoodId() const { return _data.foodId; }
  NumNode* getStockNum() const { return _stockNum; }

 protected:
  HouseFoodShelfItem() = default;
  ~HouseFoodShelfItem() override = default;
  bool initItem() override;

 private:
  Data _data;
  Events _events;
  NumNode* _stockNum = nullptr;
};

}  // namespace house
