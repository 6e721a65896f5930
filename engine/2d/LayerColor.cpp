/*
 * Fills its content rectangle with one colour. The create() overloads lead to initWithColor(),
 * which splits the RGBA value into node colour and opacity, so tint and fading from a cascading
 * parent reach the fill when draw() joins the displayed values.
 */
#include "engine/2d/LayerColor.h"

#include "engine/app/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create() { return create(Color4B(0, 0, 0, 0)); }

LayerColor* LayerColor::create(const Color4B& color) {
  const Size win = Director::getInstance()->getWinSize();
  return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  auto* layer = new LayerColor();
  if (!layer->initWithColor(color, width, height)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool LayerColor::init() {
  const Size win = Director::getInstance()->getWinSize();
  return initWithColor(Color4B(0, 0, 0, 0), win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) return false;
  setColor(Color3B(color.r, color.g, color.b));
  setOpacity(color.a);
  // Must come after Layer::init(), which sets the window size and would overwrite this one.
  setContentSize(Size(width, height));
  return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform) {
  if (!renderer) return;
  renderer->fillRect(transform, Rect(Vec2::ZERO, getContentSize()), Color4F(getDisplayedColor4B()));
}

}  // namespace engine
