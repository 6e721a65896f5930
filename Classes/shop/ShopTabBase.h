#pragma once
// One tab of the shop: its tab button (active and inactive looks) above the dialog, and a framed content
// holder that builds the tab's content the first time the tab becomes active and keeps it afterwards,
// hidden while another tab shows. Everything a tab does is reported to the dialog through its events.
#include <functional>
#include <string>

#include "engine/2d/Node.h"
#include "engine/2d/Sprite.h"
#include "util/ItemDefine.h"

namespace engine {
class Scale9Sprite;
}  // namespace engine

class TouchSprite;

class ShopTabBase : public engine::Node {
 public:
  struct BaseEvents {
    std::function<void()> onTab;           // the tab's button was tapped
    std::function<void()> onMoneyChanged;  // the player's coins or medals changed
    std::function<void(const ItemDefine::ItemInfo&)> onBought;  // the tab granted an item
  };

  static constexpr const char* kTabActivePath = "image/common/shop/tab_shop_01.png";
  static constexpr const char* kTabNonActivePath = "image/common/shop/tab_shop_02.png";
  static constexpr const char* kFrameCenterPath = "image/common/shop/dialog_shopframe_center.png";
  static constexpr const char* kFrameFooterPath = "image/common/shop/dialog_shopframe_footer.png";
  static constexpr float kFrameOffset = -30;

  virtual void setActive(bool active);
  virtual bool init(const BaseEvents& events);
  // The tab's content, asked for once, at its first activation.
  virtual engine::Node* makeContent() = 0;
  virtual int getTabX() = 0;
  virtual std::string getTabActiveImageName() = 0;
  virtual std::string getTabNonActiveImageName() = 0;
  virtual std::string getBackgroundHeaderImageName() = 0;

  bool isActive() const;
  const BaseEvents& getEvents() const { return _events; }
  float getFrameOffset() const { return _frameOffset; }
  engine::Sprite* getActiveBackground() const { return _activeBg; }
  engine::Sprite* getNonActiveBackground() const { return _nonActiveBg; }
  engine::Sprite* getActiveButton() const { return _activeBtn; }
  TouchSprite* getNonActiveButton() const { return _nonActiveBtn; }
  engine::Node* getContentHolder() const { return _contentHolder; }
  engine::Node* getFrame() const { return _frame; }

 protected:
  ShopTabBase() = default;
  ~ShopTabBase() override = default;
  using engine::Node::init;

  // An empty node at the frame's offset, for a tab's content to be built in.
  engine::Node* createContentNode() const;

 private:
  BaseEvents _events;
  float _frameOffset = kFrameOffset;
  engine::Sprite* _activeBg = nullptr;
  engine::Sprite* _nonActiveBg = nullptr;
  engine::Sprite* _activeBtn = nullptr;
  TouchSprite* _nonActiveBtn = nullptr;
  engine::Node* _contentHolder = nullptr;
  engine::Node* _frame = nullptr;
};
