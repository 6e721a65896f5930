#pragma once
// A scrolling view: clips a content node to the view's rectangle, feeds a Scroll engine with the touches
// that start inside it (without swallowing them, so the items can still be tapped) and steps the engine
// in fixed steps of the display's animation interval, several per frame when a frame took longer.
#include "engine/2d/Layer.h"

namespace engine {
class ClippingRectangleNode;
class Event;
class Touch;
}  // namespace engine

class Scroll;

class ScrollLayer : public engine::Layer {
 public:
  struct Option {
    bool horizontal = false;
    bool vertical = false;
  };

  static ScrollLayer* create(const engine::Size& view, engine::Node* content, const engine::Size& contentSize,
                             const Option& option);

  virtual bool init(const engine::Size& view, engine::Node* content, const engine::Size& contentSize,
                    const Option& option);

  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  // Whether the touch lies within the view; lists give it to their items as the touch nodes' extra test,
  // so items scrolled out of the view cannot be tapped.
  bool isTouchInLayer(engine::Touch* touch) const;

  void update(float dt) override;
  // Shows the far end of a vertical list (its top), relative to where the content is.
  void moveToTop();
  void cancel();

  Scroll* getScroll() const { return _scroll; }
  engine::Node* getContent() const { return _content; }
  const engine::Size& getScrollContentSize() const { return _contentSize; }

 protected:
  ScrollLayer() = default;
  ~ScrollLayer() override;
  using engine::Layer::init;

 private:
  Scroll* _scroll = nullptr;
  engine::Node* _content = nullptr;
  engine::Size _contentSize;
  float _accumulator = 0;
};
