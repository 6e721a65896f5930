#pragma once
// A layer filled with one colour; its opacity is the colour's alpha. Like any layer it ignores its anchor
// for placement unless switched to honour it.
#include "engine/2d/Layer.h"

namespace engine {

class LayerColor : public Layer {
 public:
  // Transparent black, window-sized.
  static LayerColor* create();
  // Window-sized.
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);

  bool init() override;
  virtual bool initWithColor(const Color4B& color, float width, float height);

  void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
  void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
  void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

  // The fill colour as drawn: displayed colour and displayed opacity.
  Color4B getDisplayedColor4B() const { return Color4B(getDisplayedColor(), getDisplayedOpacity()); }

  // Fills the content rectangle with the displayed colour.
  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  LayerColor() = default;
};

}  // namespace engine
