#pragma once
// A touch node whose hit area is an invisible rectangle of a given size, placed by its anchor point on the
// node's position (centred by default). Press feedback is off.
#include "ui/TouchNode.h"

namespace engine {
class Layer;
}  // namespace engine

class TouchLayer : public TouchNode {
 public:
  static TouchLayer* create(const engine::Size& size, const engine::Vec2& anchor, bool swallow);
  static TouchLayer* create(const engine::Size& size, const engine::Vec2& anchor);
  static TouchLayer* create(const engine::Size& size, bool swallow);
  static TouchLayer* create(const engine::Size& size);

  virtual bool init(const engine::Size& size, const engine::Vec2& anchor, bool swallow);

  void changeSize(const engine::Size& size);
  engine::Size getLayerSize() const;
  engine::Layer* getHitLayer() const { return _layer; }

 protected:
  TouchLayer() = default;
  using TouchNode::init;

  bool _isInNode(const engine::Vec2& worldPoint) const override;

 private:
  engine::Layer* _layer = nullptr;
};
