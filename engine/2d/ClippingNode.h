#pragma once
// Shows its children only where its stencil node draws (or only where it does not, when inverted). The
// stencil is not a child: it is drawn with the clipping node's transform, never shown, and follows the
// clipping node into and out of the scene. The alpha threshold picks which stencil pixels count: those
// whose alpha is above it, or, at 1 (the default), every pixel the stencil draws. Without a stencil the
// children draw unclipped.
#include "engine/2d/Node.h"

namespace engine {

class ClippingNode : public Node {
 public:
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);

  bool init() override;
  virtual bool init(Node* stencil);

  Node* getStencil() const { return stencil_; }
  // Keeps a reference on the stencil.
  void setStencil(Node* stencil);
  float getAlphaThreshold() const { return alphaThreshold_; }
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
  bool isInverted() const { return inverted_; }
  void setInverted(bool inverted) { inverted_ = inverted; }

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void onExit() override;

  void visit(Renderer* renderer, const AffineTransform& parentTransform) override;

 protected:
  ClippingNode() = default;
  ~ClippingNode() override;

 private:
  Node* stencil_ = nullptr;
  float alphaThreshold_ = 1.0f;
  bool inverted_ = false;
};

}  // namespace engine
