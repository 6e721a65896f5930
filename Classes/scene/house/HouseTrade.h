#pragma once
// The trade button: its container fades in while a trade is open, and an exclamation mark tells that the
// player holds enough of the trade's item for some exchange. The button itself stays hidden.
#include <cstdint>
#include <functional>

#include "data/Trade.h"
#include "util/ItemDefine.h"

namespace engine {
class Node;
}  // namespace engine
class TouchSprite;

namespace house {

struct HouseParam;

class HouseTrade {
 public:
  struct Data {};
  struct Events {
    // The two items of one completed exchange.
    std::function<void(const ItemDefine::ItemInfo& first, const ItemDefine::ItemInfo& second)> onTrade;
  };

  static constexpr int kFadeTag = 100;
  static constexpr float kFadeSeconds = 0.8f;

  HouseTrade(HouseParam* param, const Data& data, const Events& events);
  virtual ~HouseTrade();

  void update();
  void runFadeAction(bool show);
  // Shows the mark when `count` of the trade's item covers some open exchange not received yet.
  void checkExclamation(const Trade& trade, std::int64_t count);
  // Follows the count of the open trade's item from now on.
  void makeExclamationCheckEvent();
  void showOutingDialog();
  void showBtn();
  void hideBtn();

  engine::Node* getContainer() const { return _container; }
  TouchSprite* getButton() const { return _button; }
  engine::Node* getMark() const { return _mark; }

 private:
  HouseParam* _param;
  Events _events;
  engine::Node* _container = nullptr;
  TouchSprite* _button = nullptr;
  engine::Node* _mark = nullptr;
};

}  // namespace house
