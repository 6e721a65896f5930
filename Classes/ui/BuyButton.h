#pragma once
// A price on a buy picture: the icon of the currency item and its amount, or a price text (store products),
// with a greyed disabled state. Long prices are fitted to the button one frame after it is built.
#include <functional>
#include <string>

#include "engine/2d/Node.h"
#include "util/ItemDefine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class TouchLayer;

class BuyButton : public engine::Node {
 public:
  using ClickCallback = std::function<void()>;

  struct Data {
    ItemDefine::ItemInfo price;
    std::string priceText;  // shown instead of the amount when not empty
    bool noIcon = false;
  };

  static constexpr const char* kNormalPath = "image/common/button/btn_buy.png";
  static constexpr const char* kDisabledPath = "image/common/button/btn_buy_disable.png";
  static constexpr float kFontSize = 32;
  // Amounts above this get a wider button.
  static constexpr long long kWidePrice = 9999;
  static constexpr float kWideStretch = 1.15f;
  static constexpr float kLabelFitWidth = 125;

  static BuyButton* create(const Data& data);

  virtual bool init(const Data& data);

  void setClickEvent(const ClickCallback& callback) { _onClick = callback; }
  // Disabled: no taps, the disabled picture, and a grey icon.
  void setEnable(bool enable);

  const Data& getData() const { return _data; }
  TouchLayer* getTouchLayer() const { return _touchLayer; }
  engine::Sprite* getIcon() const { return _icon; }
  engine::Sprite* getNormalSprite() const { return _normal; }
  engine::Sprite* getDisabledSprite() const { return _disabled; }
  engine::Label* getLabel() const { return _label; }

 protected:
  BuyButton() = default;
  using engine::Node::init;

 private:
  Data _data;
  TouchLayer* _touchLayer = nullptr;
  engine::Sprite* _icon = nullptr;
  engine::Sprite* _normal = nullptr;
  engine::Sprite* _disabled = nullptr;
  engine::Label* _label = nullptr;
  ClickCallback _onClick;
};
