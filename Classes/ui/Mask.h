#pragma once
// A full-screen colour layer that swallows every touch while it and its ancestors are visible. It sits at
// the display centre with a cover twice the frame, so it hides the whole display whatever the offset of
// the scene it is added to.
#include "engine/2d/Node.h"
#include "engine/math/Color.h"

namespace engine {
class LayerColor;
}  // namespace engine

class Mask : public engine::Node {
 public:
  static constexpr engine::Color4B TRANSPARENT_COLOR{255, 255, 255, 0};
  static constexpr engine::Color4B BLACK_COLOR{0, 0, 0, 200};

  static Mask* create(const engine::Color4B& color);
  // The transparent touch mask.
  static Mask* create();
  static Mask* createBlack();

  bool init(const engine::Color4B& color);

  // The colour layer (the mask's one child).
  engine::LayerColor* getLayer() const;

 protected:
  Mask() = default;

 private:
  using engine::Node::init;
};
