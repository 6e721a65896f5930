/*
 * Draws a number as a row of digit sprites with an optional per-cent sign. setNum() and
 * setPercent() may come in either order, as both end in layout(), which places the whole row
 * again.
 */
#include "scene/album/ui/AlbumNumber.h"

#include <algorithm>
#include <string>

#include "engine/2d/Sprite.h"
#include "scene/album/AlbumCommon.h"

namespace album {

void AlbumNumber::setNum(unsigned int n) {
  _num = n;
  const std::string text = std::to_string(n);
  // Sprites are reused and only ever added. Going from 105 to 7 keeps three sprites: the first
  // shows 7 and the other two are hidden.
  while (_digits.size() < text.size()) {
    engine::Sprite* sprite = engine::Sprite::create();
    addChild(sprite);
    _digits.push_back(sprite);
  }
  for (size_t i = 0; i < _digits.size(); ++i) {
    const bool shown = i < text.size();
    _digits[i]->setVisible(shown);
    // A missing digit picture leaves its sprite empty.
    if (shown) _digits[i]->setTexture(common->getNumTex(text[i] - '0'));
  }
  layout();
}

void AlbumNumber::setPercent(bool on) {
  if (on && !_percent) {
    _percent = engine::Sprite::create(common->getImagePath("num_achievement_percent.png"));
    if (_percent) addChild(_percent);
  } else if (!on && _percent) {
    _percent->removeFromParent();
    // The pointer is cleared because the removed sprite may be destroyed, and so that a later
    // setPercent(true) creates a new one.
    _percent = nullptr;
  }
  layout();
}

void AlbumNumber::layout() {
  // Takes only the digits in use, leaving out hidden ones. The minimum covers setPercent() running
  // before setNum(), when there are no digit sprites yet.
  std::vector<engine::Sprite*> row(_digits.begin(),
                                   _digits.begin() + std::min<size_t>(_digits.size(), AlbumCommon::getDigit(_num)));
  if (_percent) row.push_back(_percent);
  float width = 0;
  float height = 0;
  for (engine::Sprite* sprite : row) {
    sprite->setAnchorPoint(engine::Vec2(0, 0.5f));
    sprite->setPosition(width, 0);
    width += sprite->getContentSize().width;
    height = std::max(height, sprite->getContentSize().height);
  }
  setContentSize(engine::Size(width, height));
  // The row is first built from x = 0 and then moved as a whole, since its width is known only at
  // the end. A row 90 wide with anchor x 0.5 moves 45 to the left.
  const engine::Vec2 shift(-width * getAnchorPoint().x, -height * (0.5f - getAnchorPoint().y));
  for (engine::Sprite* sprite : row) sprite->setPosition(sprite->getPosition() + shift);
}

}  // namespace album
