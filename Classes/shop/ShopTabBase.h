#pragma once
// One tab of the shop dialog: its tab button (active and inactive pictures over their backgrounds), a
// framed holder, and the content it builds the first time it is shown and keeps afterwards. The tab tells
// the dialog when its button was tapped, when the player's money changed and what it granted.
#include <functional>
#include <string>

#include "engine/2d/Node.h"
#include "util/ItemDefine.h"

namespace engine {
class Sprite;
}  // namespace engine

class TouchSprite;

class ShopTabBase : public engine::Node {
 public:
  struct BaseEvents {
    std::function<void()> onTab;
    std::function<void()> onMoneyChanged;
    std::function<void(const ItemDefine::ItemInfo&)> onBought;
  };

  static constexpr const char* kImageDir = "image/common/shop/";
  static constexpr float kFrameOffsetY = -30;

  virtual void setActive(bool active);
  virtual bool init(const BaseEvents& events);
  virtual engine::Node* makeContent() = 0;
  virtual int getTabX() = 0;
  virtual std::string getTabActiveImageName() = 0;
  virtual std::string getTabNonActiveImageName() = 0;
  virtual std::string getBackgroundHeaderImageName() = 0;

  bool isActive() const { return _isActive; }
  // The content once built; null before the first activation.
  engine::Node* getContent() const { return _content; }
  engine::Node* getContentHolder() const { return _contentHolder; }
  TouchSprite* getNonActiveButton() const { return _nonActiveButton; }

 protected:
  ShopTabBase() = default;
  using engine::Node::init;

  BaseEvents _baseEvents;
  float _frameOffsetY = kFrameOffsetY;

 private:
  engine::Sprite* _activeBg = nullptr;
  engine::Sprite* _nonActiveBg = nullptr;
  engine::Sprite* _activeButton = nullptr;
  TouchSprite* _nonActiveButton = nullptr;
  engine::Node* _contentHolder = nullptr;
  engine::Node* _frame = nullptr;
  engine::Node* _content = nullptr;
  bool _isActive = false;
};
