/*
 * Holds two child sprites, normal and disabled, and shows one at a time on top of the touch
 * handling in TouchNode. The create forms all lead to the init that takes sprites; the path forms
 * build those sprites first.
 */
#include "ui/TouchSprite.h"

#include "engine/2d/Sprite.h"
#include "ui/SpriteUtil.h"

namespace {

// Owns the fresh sprite until init succeeds, then leaves it to the autorelease pool; a failed init
// deletes it and gives null.
template <typename... Args>
TouchSprite* make(TouchSprite* sprite, Args&&... args) {
  if (!sprite->init(std::forward<Args>(args)...)) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

}  // namespace

TouchSprite* TouchSprite::create(const std::string& path, const std::string& disabledPath, bool swallow) {
  return make(new TouchSprite(), path, disabledPath, swallow);
}

TouchSprite* TouchSprite::create(const std::string& path) { return create(path, std::string(), false); }

TouchSprite* TouchSprite::create(const std::string& path, const std::string& disabledPath) {
  return create(path, disabledPath, false);
}

TouchSprite* TouchSprite::create(const std::string& path, const char* disabledPath) {
  return create(path, std::string(disabledPath ? disabledPath : ""), false);
}

TouchSprite* TouchSprite::create(const std::string& path, bool swallow) { return create(path, std::string(), swallow); }

TouchSprite* TouchSprite::create(engine::Sprite* normal, engine::Sprite* disabled) {
  return create(normal, disabled, false);
}

TouchSprite* TouchSprite::create(engine::Sprite* normal, engine::Sprite* disabled, bool swallow) {
  return make(new TouchSprite(), normal, disabled, swallow);
}

bool TouchSprite::init(const std::string& path, const std::string& disabledPath, bool swallow) {
  engine::Sprite* normal = SpriteUtil::createOrEmpty(path);
  engine::Sprite* disabled = engine::Sprite::create();
  // Without a path the disabled picture stays empty, so disabling the node makes it show nothing.
  if (!disabledPath.empty()) disabled->setTexture(disabledPath);
  return init(normal, disabled, swallow);
}

bool TouchSprite::init(engine::Sprite* normal, engine::Sprite* disabled, bool swallow) {
  if (!normal || !TouchNode::init(swallow)) return false;
  _normal = normal;
  addChild(_normal);
  // A null disabled picture becomes an empty sprite, so the later methods can use both pointers
  // without a check.
  _disabled = disabled ? disabled : engine::Sprite::create();
  _disabled->setVisible(false);
  addChild(_disabled);
  _isPushAction = true;
  return true;
}

void TouchSprite::setEnable(bool enable) {
  TouchNode::setEnable(enable);
  setViewEnable(enable);
}

// Changes the look alone: a node shown as disabled this way still takes touches and clicks.
void TouchSprite::setViewEnable(bool enable) {
  _normal->setVisible(enable);
  _disabled->setVisible(!enable);
}

void TouchSprite::setFlippedX(bool flipped) {
  _normal->setFlippedX(flipped);
  _disabled->setFlippedX(flipped);
}

engine::Size TouchSprite::getSpriteSize() const { return _normal->getContentSize(); }

bool TouchSprite::_isInNode(const engine::Vec2& worldPoint) const {
  const engine::Vec2 point = convertToNodeSpace(worldPoint);
  // The normal picture sets the hit area even while it is hidden, so a disabled node keeps
  // claiming touches there.
  return isVisible() && _normal->getBoundingBox().containsPoint(point);
}
