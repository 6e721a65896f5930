#pragma once
// The countdown of the item active in the room, above a tab of the shelf panel: the item's icon and the
// time left as "h:mm:ss" with the hours not wrapped. Hidden while nothing is active. It fires onEnd once
// when, during play, the time runs out; a slot that ran out while the game was closed fires nothing.
#include <ctime>
#include <functional>
#include <string>

#include "data/HouseActive.h"
#include "engine/2d/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace house {

struct HouseParam;

class HouseShelfTimerBase : public engine::Node {
 public:
  static constexpr const char* kPanelPath = "image/house/shelf/panel_remain_time.png";
  static constexpr float kY = 652;
  static constexpr float kFontSize = 22;

  virtual bool init(HouseParam* param, const std::function<void()>& onEnd);
  // Every fixed step, whether the panel is open or not.
  virtual void update();
  virtual void changeActive(const std::string& itemId);

  virtual HouseActiveType getActiveType() const = 0;
  virtual float getPosX() const = 0;
  virtual std::string getFileName(const std::string& itemId) const = 0;

  bool isRunning() const { return _running; }
  engine::Node* getContainer() const { return _container; }
  engine::Sprite* getIcon() const { return _icon; }
  engine::Label* getTimeLabel() const { return _label; }

 protected:
  HouseShelfTimerBase() = default;
  ~HouseShelfTimerBase() override = default;
  using engine::Node::init;
  using engine::Node::update;

  // Shows the time left; true while any of hours, minutes and seconds is not zero.
  bool updateTime();

  HouseParam* _param = nullptr;
  std::function<void()> _onEnd;
  bool _running = false;
  engine::Node* _container = nullptr;
  engine::Sprite* _icon = nullptr;
  engine::Label* _label = nullptr;
  // The time left changes once a game second: it is worked out again (two local-time conversions) and the
  // label written only when the second or the finish time changed since the last step.
  std::time_t _checkedAt = -1;
  std::tm _checkedFinish{};
  long _left = -1;
  long _shown = -1;  // the seconds the label shows
};

class HouseFoodTimer : public HouseShelfTimerBase {
 public:
  static HouseFoodTimer* create(HouseParam* param, const std::function<void()>& onEnd);
  HouseActiveType getActiveType() const override { return HOUSE_ACTIVE_FOOD; }
  float getPosX() const override { return 125; }
  std::string getFileName(const std::string& itemId) const override;
};

class HouseGoodsTimer : public HouseShelfTimerBase {
 public:
  static HouseGoodsTimer* create(HouseParam* param, const std::function<void()>& onEnd);
  HouseActiveType getActiveType() const override { return HOUSE_ACTIVE_GOODS; }
  float getPosX() const override { return 375; }
  std::string getFileName(const std::string& itemId) const override;
};

}  // namespace house
