/*
 * Pages hang under one clipping node with just the current one shown at rest, and flicks, arrows
 * and the owner's calls end in moveShowPage. It runs two moves side by side, one taking the old
 * page out and one bringing the new page in, and makes the new page current as soon as they start.
 * A running slide is recognised by the action tag on the current page, so index and tag have to
 * change together. Arrows and afterMove follow when the incoming move has ended.
 */
#include "ui/SlidePageView.h"

#include "engine/2d/ClippingRectangleNode.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "ui/FlickLayer.h"
#include "ui/TouchSprite.h"

SlidePageView* SlidePageView::create(const std::vector<engine::Node*>& pages, const engine::Size& pageSize,
                                     const Option& option) {
  auto* view = new SlidePageView();
  if (!view->init(pages, pageSize, option)) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

bool SlidePageView::init(const std::vector<engine::Node*>& pages, const engine::Size& pageSize, const Option& option) {
  if (!engine::Node::init()) return false;
  _pages = pages;
  _pageSize = pageSize;
  _option = option;
  _current = option.initialPage;
  // With three pages an initial index of 7 becomes 2; with none it becomes 0, and getPage then
  // gives null.
  if (_current >= _pages.size()) _current = _pages.empty() ? 0 : static_cast<unsigned>(_pages.size() - 1);

  if (_option.flick) {
    _flickLayer = FlickLayer::create(pageSize);
    _flickLayer->setPosition(pageSize.width / 2, pageSize.height / 2);
    _flickLayer->addFlickEvent([this](FlickLayer::eFLICK_DIRECTION direction) {
      // Fixing blocks flicks here and hides the arrows, but direct calls to moveNext or moveBack
      // still slide.
      if (_slideFixed) return;
      if (direction == FlickLayer::LEFT) moveNext();
      if (direction == FlickLayer::RIGHT) moveBack();
    });
    addChild(_flickLayer);
  }

  auto* clip = engine::ClippingRectangleNode::create(engine::Rect(0, 0, pageSize.width, pageSize.height));
  for (unsigned i = 0; i < _pages.size(); ++i) {
    _pages[i]->setVisible(i == _current);
    clip->addChild(_pages[i]);
  }
  addChild(clip);

  // The arrows work as a pair: with one missing, neither is placed nor added.
  if (_option.backArrow && _option.nextArrow) {
    const int halfWidth = static_cast<int>(pageSize.width) / 2;
    // For a 640 wide page an inset of 200 puts the arrows at x 120 and 520, and a negative one at
    // the edges, 0 and 640.
    const int inset = _option.arrowInset < 0 ? halfWidth : _option.arrowInset;
    const float y = pageSize.height / 2 + _option.arrowYOffset;
    _option.backArrow->setPosition(static_cast<float>(halfWidth - inset), y);
    _option.nextArrow->setPosition(static_cast<float>(halfWidth + inset), y);
    _option.backArrow->setClickEvent([this] { moveBack(); });
    _option.nextArrow->setClickEvent([this] { moveNext(); });
    addChild(_option.backArrow);
    addChild(_option.nextArrow);
    refleshArrowBtn();
  }
  return true;
}

void SlidePageView::moveNext() {
  // A single page has nowhere to go, even when looping.
  if (_pages.size() < 2) return;
  if (_current + 1 < _pages.size()) {
    moveShowPage(_current + 1, true);
  } else if (_option.loop) {
    moveShowPage(0, true);
  }
}

void SlidePageView::moveBack() {
  if (_pages.size() < 2) return;
  if (_current > 0) {
    moveShowPage(_current - 1, false);
  } else if (_option.loop) {
    moveShowPage(static_cast<unsigned>(_pages.size() - 1), false);
  }
}

bool SlidePageView::isSliding() const {
  engine::Node* page = getPage(_current);
  return page && page->getActionByTag(kSlideActionTag) != nullptr;
}

void SlidePageView::moveShowPage(unsigned to, bool forward) {
  if (to >= _pages.size() || to == _current || isSliding()) return;
  if (_option.beforeMove) _option.beforeMove(to, _current);

  const float distance =
      static_cast<float>(_option.slideDistance >= 1 ? _option.slideDistance : static_cast<int>(_pageSize.width));
  engine::Node* current = _pages[_current];
  engine::Node* target = _pages[to];
  // The current page is at rest here, since a running slide was refused above, so its position is
  // also the resting place for the new page.
  const engine::Vec2 home = current->getPosition();
  // Forward over 640 points, the old page goes to home minus 640 while the new one comes from home
  // plus 640; backward the signs swap.
  const float shift = forward ? distance : -distance;

  current->runAction(engine::Sequence::create(
      engine::EaseCubicActionOut::create(engine::MoveTo::create(kSlideSeconds, home + engine::Vec2(-shift, 0))),
      engine::Hide::create()));

  target->setPosition(home + engine::Vec2(shift, 0));
  target->setVisible(true);
  auto* slideIn = engine::Sequence::create(
      engine::EaseCubicActionOut::create(engine::MoveTo::create(kSlideSeconds, home)),
      engine::CallFunc::create([this, to] {
        refleshArrowBtn();
        if (_option.afterMove) _option.afterMove(to);
      }));
  slideIn->setTag(kSlideActionTag);
  target->runAction(slideIn);
  // Set while the slide is still running: isSliding looks for the tag on this page, so a later
  // update would let a second move start.
  _current = to;
}

void SlidePageView::setSlideFixed(bool fixed) {
  _slideFixed = fixed;
  refleshArrowBtn();
}

void SlidePageView::refleshArrowBtn() {
  TouchSprite* back = _option.backArrow;
  TouchSprite* next = _option.nextArrow;
  if (!back || !next) return;
  if (_slideFixed || _pages.size() < 2) {
    back->setVisible(false);
    next->setVisible(false);
  } else if (_option.loop) {
    back->setVisible(true);
    next->setVisible(true);
  } else {
    // Of three pages, page 0 shows next alone, page 1 both and page 2 back alone.
    back->setVisible(_current != 0);
    next->setVisible(_current + 1 != _pages.size());
  }
}
