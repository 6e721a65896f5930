#pragma once
// The coin and medal counters of the room. A change counts up or down over a second of steps; the
// number never grows wider than its panel.
#include <cstdint>
#include <functional>

#include "ui/Easing.h"
#include "util/ItemDefine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace house {

struct HouseParam;

class HouseMoney {
 public:
  struct Data {};
  struct Events {
    std::function<void(const ItemDefine::ItemInfo& item)> onBuyItem;
  };

  static constexpr int kCountSteps = 60;
  static constexpr float kMaxLabelWidth = 185;
  static constexpr std::int64_t kCoinTutorialThreshold = 50;

  HouseMoney(HouseParam* param, const Data& data, const Events& events);
  virtual ~HouseMoney();

  void updateCoin(bool animate);
  void updateMedal(bool animate);
  // Both counters, animated.
  void updateMoney();
  // One step of a running counter, written to its label.
  void update();

  engine::Label* getCoinLabel() const { return _coinLabel; }
  engine::Label* getMedalLabel() const { return _medalLabel; }
  const Easing& getCoinEasing() const { return _coinEasing; }
  const Easing& getMedalEasing() const { return _medalEasing; }
  std::int64_t getShownCoins() const { return _shownCoins; }
  std::int64_t getShownMedals() const { return _shownMedals; }

 private:
  void resetCounter(Easing& easing, engine::Label* label, std::int64_t value, bool animate);
  static void writeCounter(engine::Label* label, const Easing& easing);

  HouseParam* _param;
  Events _events;
  std::int64_t _shownCoins = -1;
  std::int64_t _shownMedals = -1;
  Easing _coinEasing{Easing::CUBIC_OUT};
  Easing _medalEasing{Easing::CUBIC_OUT};
  engine::Sprite* _coinPanel = nullptr;
  engine::Label* _coinLabel = nullptr;
  engine::Sprite* _medalPanel = nullptr;
  engine::Label* _medalLabel = nullptr;
};

}  // namespace house
