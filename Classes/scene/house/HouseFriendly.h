#pragma once
// The affection gauge: the level, a vertical gauge of the points inside it and the boost's time left. When
// the gauge fills it runs the level-up presentation, then the tutorials and notices a level opens.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "util/ItemDefine.h"

class Gauge;
class NumNode;

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace house {

struct HouseParam;

class HouseFriendly {
 public:
  // Nothing is passed in it.
  using Data = std::vector<unsigned char>;
  struct Events {
    std::function<void(int level)> onEndFriendlyUpEffect;
    std::function<void(const ItemDefine::ItemInfo& item)> onApplyItem;
  };

  static constexpr int kZOrder = 21;
  static constexpr int kBoostIconZ = 10;
  static constexpr int kPulseTag = 99;
  static constexpr int kDialogZ = 28;
  static constexpr std::int64_t kTutorialMedals = 250;

  HouseFriendly(HouseParam* param, const Data& data, const Events& events);
  virtual ~HouseFriendly();

  void update();
  void gainGauge(std::int64_t points);
  // Starts the catch-up presentation of the levels gained since the last one shown; false when none.
  bool showFirstFriendly();
  // Presents from..to; `to` at most 0 presents `from` alone.
  void showUpEffect(int from, int to);
  void onCloseReward();
  void onFinishFriendlyUpProcess();
  void updateBoostTime();
  void remakeGauge();

  // "%d:%02d:%02d" of the seconds; a negative count reads 0:00:00.
  static std::string formatBoostTime(long seconds);

  int getDisplayedLevel() const { return _displayedLevel; }
  engine::Node* getContainer() const { return _container; }
  Gauge* getGauge() const { return _gauge; }
  NumNode* getLevelNum() const { return _levelNum; }
  engine::Sprite* getBoostPanel() const { return _boostPanel; }
  engine::Label* getBoostLabel() const { return _boostLabel; }
  engine::Sprite* getBoostIcon() const { return _boostIcon; }

  HouseFriendly(const HouseFriendly&) = delete;
  HouseFriendly& operator=(const HouseFriendly&) = delete;

 private:
  void onGaugeComplete();
  void setBoostVisible(bool visible);

  HouseParam* _param;
  Events _events;
  int _displayedLevel = 0;
  engine::Node* _container = nullptr;
  engine::Sprite* _boostPanel = nullptr;
  engine::Label* _boostLabel = nullptr;
  Gauge* _gauge = nullptr;
  NumNode* _levelNum = nullptr;
  engine::Sprite* _boostIcon = nullptr;
};

}  // namespace house
