/*
 * Wraps a coloured rectangle in a node whose own opacity is animated. init sets the node
 * transparent and lets its opacity pass to the layer; fadeIn and fadeOut then run on the node,
 * each followed by its callback.
 */
#include "ui/Fade.h"

#include "engine/2d/LayerColor.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {

engine::Action* then(engine::FiniteTimeAction* fade, const Fade::Callback& done) {
  // The callback is copied into the action, so it outlives the caller's reference; an empty one is
  // skipped.
  return engine::Sequence::create(fade, engine::CallFunc::create([done] {
                                    if (done) done();
                                  }));
}

}  // namespace

Fade* Fade::create(const engine::Size& size, const engine::Color4B& color) {
  auto* fade = new Fade();
  if (!fade->init(size, color)) {
    delete fade;
    return nullptr;
  }
  fade->autorelease();
  return fade;
}

bool Fade::init(const engine::Size& size, const engine::Color4B& color) {
  if (!engine::Node::init()) return false;
  engine::LayerColor* layer = engine::LayerColor::create(color, size.width, size.height);
  if (!layer) return false;
  // A LayerColor ignores its anchor by default, so without this line the middle anchor would not
  // centre it.
  layer->setIgnoreAnchorPointForPosition(false);
  layer->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  addChild(layer);
  // The fades act on this node, which draws nothing itself; without cascading the layer would keep
  // its own opacity.
  setCascadeOpacityEnabled(true);
  setOpacity(0);
  return true;
}

void Fade::fadeIn(float seconds, const Callback& done) { runAction(then(engine::FadeIn::create(seconds), done)); }

void Fade::fadeOut(float seconds, const Callback& done) { runAction(then(engine::FadeOut::create(seconds), done)); }

engine::LayerColor* Fade::getLayer() const {
  // Relies on the layer from init staying the first child; the cast is unchecked.
  return getChildren().empty() ? nullptr : static_cast<engine::LayerColor*>(getChildren().front());
}
