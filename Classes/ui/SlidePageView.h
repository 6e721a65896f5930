#pragma once
// A pager: one of several equally sized pages shows at a time, clipped to the page size, and slides to
// the next or previous one with an eased half-second move, driven by flicks (left goes forward, right
// back), by optional arrow buttons, or by its owner. The pager's origin is the pages' bottom-left corner.
// While a slide runs further moves are ignored.
#include <functional>
#include <vector>

#include "engine/2d/Node.h"

namespace engine {
class ClippingRectangleNode;
}  // namespace engine

class FlickLayer;
class TouchSprite;

class SlidePageView : public engine::Node {
 public:
  struct Option {
    unsigned initialPage = 0;
    bool loop = false;  // wrap around from the last page to the first and back
    bool flick = false;
    TouchSprite* backArrow = nullptr;
    TouchSprite* nextArrow = nullptr;
    int arrowInset = -1;    // from the middle; negative: half the page width
    int arrowYOffset = 0;   // from the middle
    int slideDistance = -1;  // below 1: the page width
    std::function<void(unsigned to, unsigned from)> beforeMove;
    std::function<void(unsigned page)> afterMove;  // once the slide has ended
  };

  static constexpr int kSlideActionTag = 100;
  static constexpr float kSlideSeconds = 0.5f;

  static SlidePageView* create(const std::vector<engine::Node*>& pages, const engine::Size& pageSize,
                               const Option& option);

  virtual bool init(const std::vector<engine::Node*>& pages, const engine::Size& pageSize, const Option& option);

  void moveNext();
  void moveBack();
  void moveShowPage(unsigned to, bool forward);
  // A fixed pager ignores flicks and shows no arrows.
  void setSlideFixed(bool fixed);
  bool isSlideFixed() const { return _slideFixed; }
  void refleshArrowBtn();

  unsigned getPageIndex() const { return _current; }
  size_t getPageCount() const { return _pages.size(); }
  engine::Node* getPage(unsigned index) const { return index < _pages.size() ? _pages[index] : nullptr; }
  const engine::Size& getPageSize() const { return _pageSize; }
  FlickLayer* getFlickLayer() const { return _flickLayer; }
  bool isSliding() const;

 protected:
  SlidePageView() = default;
  using engine::Node::init;

 private:
  std::vector<engine::Node*> _pages;
  engine::Size _pageSize;
  Option _option;
  unsigned _current = 0;
  bool _slideFixed = false;
  FlickLayer* _flickLayer = nullptr;
};
