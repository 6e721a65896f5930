#pragma once
// A touch node drawn as a picture, with an optional picture for the disabled state. Press feedback is on.
#include <string>

#include "ui/TouchNode.h"

namespace engine {
class Sprite;
}  // namespace engine

class TouchSprite : public TouchNode {
 public:
  static TouchSprite* create(const std::string& path, const std::string& disabledPath, bool swallow);
  static TouchSprite* create(const std::string& path);
  static TouchSprite* create(const std::string& path, const std::string& disabledPath);
  // Without this form a literal disabled path would pick the swallow-flag form below.
  static TouchSprite* create(const std::string& path, const char* disabledPath);
  static TouchSprite* create(const std::string& path, bool swallow);
  static TouchSprite* create(engine::Sprite* normal, engine::Sprite* disabled);
  static TouchSprite* create(engine::Sprite* normal, engine::Sprite* disabled, bool swallow);

  virtual bool init(const std::string& path, const std::string& disabledPath, bool swallow);
  virtual bool init(engine::Sprite* normal, engine::Sprite* disabled, bool swallow);

  // Also shows the normal picture when enabled and the disabled one otherwise.
  void setEnable(bool enable) override;
  void setViewEnable(bool enable);
  void setFlippedX(bool flipped);
  engine::Size getSpriteSize() const;

  engine::Sprite* getNormalSprite() const { return _normal; }
  engine::Sprite* getDisabledSprite() const { return _disabled; }

 protected:
  TouchSprite() = default;
  using TouchNode::init;

  bool _isInNode(const engine::Vec2& worldPoint) const override;

 private:
  engine::Sprite* _normal = nullptr;
  engine::Sprite* _disabled = nullptr;
};
