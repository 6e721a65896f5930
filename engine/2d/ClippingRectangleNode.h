#pragma once
// Shows its children only inside a rectangle of its own space (while clipping is enabled).
#include "engine/2d/Node.h"

namespace engine {

class ClippingRectangleNode : public Node {
 public:
  static ClippingRectangleNode* create();
  static ClippingRectangleNode* create(const Rect& clippingRegion);

  const Rect& getClippingRegion() const { return region_; }
  void setClippingRegion(const Rect& region) { region_ = region; }
  bool isClippingEnabled() const { return enabled_; }
  void setClippingEnabled(bool enabled) { enabled_ = enabled; }

  void visit(Renderer* renderer, const AffineTransform& parentTransform) override;

 protected:
  ClippingRectangleNode() = default;

 private:
  Rect region_;
  bool enabled_ = true;
};

}  // namespace engine
