#pragma once
// What the shop's and the trade's cards share: the framed panel whose height follows the description, a
// name, a buy button that answers only inside the list's visible part.
#include "engine/2d/Node.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class BuyButton;
class ScrollLayer;

class ShopCardNode : public engine::Node {
 public:
  static constexpr int kMinHeight = 125;

  // The buy button takes a touch only inside the list's visible part.
  void setScrollTouchTest(ScrollLayer* layer);

  int getHeight() const { return _height; }
  BuyButton* getBuyButton() const { return _buyButton; }
  engine::Label* getNameLabel() const { return _nameLabel; }

 protected:
  ShopCardNode() = default;

  // The frame's header, centre and footer, tinted when a tint is given.
  void addFrame(const engine::Color3B* tint = nullptr);
  // The card's height from its description's, the frame stretched to it.
  void fitFrame(float descriptionHeight);

  BuyButton* _buyButton = nullptr;
  ScrollLayer* _scrollLayer = nullptr;
  engine::Label* _nameLabel = nullptr;
  int _height = kMinHeight;

 private:
  engine::Sprite* _frameHeader = nullptr;
  engine::Scale9Sprite* _frameCenter = nullptr;
  engine::Sprite* _frameFooter = nullptr;
};
