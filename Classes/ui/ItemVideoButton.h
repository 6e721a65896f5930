#pragma once
// Offers an item for watching a rewarded video, with a cool-down kept as the time of the last video in a
// setting: while it runs the button is grey and counts down as mm:ss; once it has passed a tap plays the
// video at once. The cool-down starts when the video starts, rewarded or not.
//
// The video's answers arrive on the main thread and carry the item and the setting themselves, so the
// grant and the cool-down happen even when the button is gone by then; only its owner's events are
// skipped once the button no longer exists.
#include <ctime>
#include <functional>
#include <memory>

#include "engine/2d/Node.h"
#include "platform/UserDefaultManager.h"
#include "util/ItemDefine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class TouchLayer;

class ItemVideoButton : public engine::Node {
 public:
  struct Data {
    ItemDefine::ItemInfo item;  // granted for a rewarded video
    UserDefaultManager::eTYPE timeKey = UserDefaultManager::TRADE_VIDEO_TIME;  // seconds of the last video
    int coolDown = 0;  // seconds
  };

  struct Events {
    std::function<void()> onStart;                          // the video started
    std::function<void(const ItemDefine::ItemInfo&)> onGet;  // the item was granted
  };

  static constexpr const char* kNormalPath = "image/common/button/btn_item_video.png";
  static constexpr const char* kDisabledPath = "image/common/button/btn_item_video_disable.png";
  static constexpr float kFontSize = 24;

  static ItemVideoButton* create(const Data& data, const Events& events);

  virtual bool init(const Data& data, const Events& events);

  // Enabled and bright when ready; grey with the countdown otherwise.
  void setActive(bool active);
  // Reads the cool-down; without force only a change of readiness (or the countdown) is applied.
  void updateUi(bool force);
  void update(float dt) override;
  void onClick();

  const Data& getData() const { return _data; }
  TouchLayer* getTouchLayer() const { return _touchLayer; }
  engine::Sprite* getNormalSprite() const { return _normal; }
  engine::Sprite* getDisabledSprite() const { return _disabled; }
  engine::Sprite* getIcon() const { return _icon; }
  engine::Label* getLabel() const { return _label; }

 protected:
  ItemVideoButton() = default;
  using engine::Node::init;

 private:
  void showCountdown(std::time_t readyAt);

  Data _data;
  // Owned by the button alone; the video's callbacks hold it weakly, so they reach the owner only while
  // the button exists.
  std::shared_ptr<Events> _events;
  TouchLayer* _touchLayer = nullptr;
  engine::Sprite* _normal = nullptr;
  engine::Sprite* _disabled = nullptr;
  engine::Sprite* _icon = nullptr;
  engine::Label* _label = nullptr;
};
