#pragma once
// A colour layer that fades in or out; it starts fully transparent.
#include <functional>

#include "engine/2d/Node.h"

namespace engine {
class LayerColor;
}  // namespace engine

class Fade : public engine::Node {
 public:
  using Callback = std::function<void()>;

  // The layer is centred on the node's position.
  static Fade* create(const engine::Size& size, const engine::Color4B& color);

  virtual bool init(const engine::Size& size, const engine::Color4B& color);

  // `done` runs when the fade has ended.
  void fadeIn(float seconds, const Callback& done);
  void fadeOut(float seconds, const Callback& done);

  engine::LayerColor* getLayer() const;

 protected:
  Fade() = default;
  using engine::Node::init;
};
