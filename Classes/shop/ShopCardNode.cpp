/*
 * Assembles a card's three-part frame and sizes it to the description. addFrame() must run before
 * fitFrame(), which otherwise changes the height alone, and the buy button must exist before
 * setScrollTouchTest().
 */
#include "shop/ShopCardNode.h"

#include <algorithm>

#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "ui/BuyButton.h"
#include "ui/ScrollLayer.h"
#include "ui/TouchLayer.h"

void ShopCardNode::addFrame(const engine::Color3B* tint) {
  _frameHeader = engine::Sprite::create("image/common/shop/dialog_shopitemframe_header.png");
  _frameCenter = engine::Scale9Sprite::create("image/common/shop/dialog_shopitemframe_center.png");
  _frameFooter = engine::Sprite::create("image/common/shop/dialog_shopitemframe_footer.png");
  for (engine::Node* part : {static_cast<engine::Node*>(_frameHeader), static_cast<engine::Node*>(_frameCenter),
                             static_cast<engine::Node*>(_frameFooter)}) {
    // A part that failed to load stays null, and fitFrame() skips it too.
    if (!part) continue;
    if (tint) part->setColor(*tint);
    addChild(part);
  }
}

void ShopCardNode::fitFrame(float descriptionHeight) {
  // A description 60 high gives 60 + 15 + 125 = 200: header at y = 87, footer at -87, centre 174
  // high.
  _height = std::max(kMinHeight, static_cast<int>(descriptionHeight + 15) + kMinHeight);
  const int half = _height / 2;
  if (_frameHeader) _frameHeader->setPosition(0, static_cast<float>(half - 13));
  if (_frameCenter) {
    _frameCenter->setContentSize(engine::Size(_frameCenter->getOriginalSize().width, static_cast<float>(_height - 26)));
  }
  if (_frameFooter) _frameFooter->setPosition(0, static_cast<float>(13 - half));
}

void ShopCardNode::setScrollTouchTest(ScrollLayer* layer) {
  _scrollLayer = layer;
  TouchLayer* touch = _buyButton->getTouchLayer();
  if (!touch) return;
  // The layer is read at each touch, so a later null lifts the restriction.
  touch->setAdditionalTouchTest([this](engine::Touch* t) { return !_scrollLayer || _scrollLayer->isTouchInLayer(t); });
}
