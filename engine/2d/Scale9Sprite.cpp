/*
 * Turns one texture into a three by three grid of quads that fill the node's content size. The
 * factories end in initWithTexture(), which stores the insets and lets setTexture() take the
 * picture's size as both the original and the content size. The insets are kept as given and are
 * only resolved by getCentreSlice(), which draw() calls afresh, so insets or a content size
 * changed later need no further call. Source cells are measured in the texture's original size,
 * destination cells in the content size.
 */
#include "engine/2d/Scale9Sprite.h"

#include <algorithm>

#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/render/Renderer.h"

namespace engine {

Scale9Sprite::Scale9Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Scale9Sprite::~Scale9Sprite() = default;

Scale9Sprite* Scale9Sprite::create(const std::string& path) { return create(path, Rect::ZERO); }

Scale9Sprite* Scale9Sprite::create(const std::string& path, const Rect& capInsets) {
  auto* sprite = new Scale9Sprite();
  if (!sprite->initWithFile(path, capInsets)) {
    // Deleted directly, since autorelease() has not yet been called on the node at this point.
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

Scale9Sprite* Scale9Sprite::createWithTexture(Texture2D* texture, const Rect& capInsets) {
  auto* sprite = new Scale9Sprite();
  if (!sprite->initWithTexture(texture, capInsets)) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

bool Scale9Sprite::init() { return Node::init(); }

bool Scale9Sprite::initWithFile(const std::string& path, const Rect& capInsets) {
  return initWithTexture(TextureCache::getInstance()->addImage(path), capInsets);
}

bool Scale9Sprite::initWithTexture(Texture2D* texture, const Rect& capInsets) {
  if (!texture || !init()) return false;
  capInsets_ = capInsets;
  setTexture(texture);
  return true;
}

void Scale9Sprite::setTexture(const std::string& path) {
  // An empty path clears the texture through the pointer overload instead of asking the cache for
  // it.
  setTexture(path.empty() ? nullptr : TextureCache::getInstance()->addImage(path));
}

void Scale9Sprite::setTexture(Texture2D* texture) {
  texture_ = texture;
  originalSize_ = texture ? texture->getContentSize() : Size::ZERO;
  // This replaces any size set earlier, so call setPreferredSize() after setTexture(), not before.
  setContentSize(originalSize_);
}

Rect Scale9Sprite::getCentreSlice() const {
  const float w = originalSize_.width;
  const float h = originalSize_.height;
  // The default applies only when the origin is zero and neither size is positive: a 90 by 60
  // picture then gives (30, 20, 30, 20). An origin of (10, 0) with no size is taken literally and
  // gives an empty centre at x = 10.
  if (capInsets_.size.width <= 0 && capInsets_.size.height <= 0 && capInsets_.origin.isZero()) {
    return Rect(w / 3, h / 3, w / 3, h / 3);
  }
  const float x = std::clamp(capInsets_.origin.x, 0.0f, w);
  const float y = std::clamp(capInsets_.origin.y, 0.0f, h);
  // The size is limited to what is left beyond the clamped origin, so the upper bound cannot fall
  // below zero: in a picture 100 wide, x = 80 with width 40 leaves 20.
  return Rect(x, y, std::clamp(capInsets_.size.width, 0.0f, w - x), std::clamp(capInsets_.size.height, 0.0f, h - y));
}

void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& transform) {
  if (!renderer || !texture_) return;
  const Size content = getContentSize();
  if (content.width <= 0 || content.height <= 0) return;
  // Slicing a stand-in box would smear its name across the centre: it is drawn whole at the content size.
  if (texture_->isPlaceholder()) {
    renderer->drawPlaceholder(transform, Rect(Vec2::ZERO, content), texture_->getPath(), getDisplayedColor(),
                              getDisplayedOpacity());
    return;
  }
  const Rect centre = getCentreSlice();
  const float texW = originalSize_.width;
  const float texH = originalSize_.height;
  // Source columns and rows (pixels; rows from the top).
  const float sx[4] = {0, centre.origin.x, centre.getMaxX(), texW};
  const float sy[4] = {0, centre.origin.y, centre.getMaxY(), texH};
  float left = sx[1], right = texW - sx[2], top = sy[1], bottom = texH - sy[2];
  // Both caps take the same factor: 30 and 10 in a content width of 20 become 15 and 5, and the
  // middle column gets no width.
  if (left + right > content.width) {
    const float k = content.width / (left + right);
    left *= k;
    right *= k;
  }
  if (top + bottom > content.height) {
    const float k = content.height / (top + bottom);
    top *= k;
    bottom *= k;
  }
  // Destination columns left to right, rows top to bottom (node space, y up).
  const float dx[4] = {0, left, content.width - right, content.width};
  const float dy[4] = {content.height, content.height - top, bottom, 0};
  TextureQuad quad;
  quad.texture = texture_.get();
  quad.tint = getDisplayedColor();
  quad.opacity = getDisplayedOpacity();
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      quad.source = Rect(sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]);
      // Row edges in dy fall as the row number rises, so the cell's lower edge is dy[row + 1] and
      // the subtraction gives a positive height.
      quad.dest = Rect(dx[col], dy[row + 1], dx[col + 1] - dx[col], dy[row] - dy[row + 1]);
      renderer->drawQuad(transform, quad);
    }
  }
}

}  // namespace engine
