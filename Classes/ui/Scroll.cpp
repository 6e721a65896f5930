/*
 * Runs a small state machine over two independent axes that share one content node. A touch moves
 * it from idle to touched, and enough travel to dragging; release starts a glide or a spring on
 * each axis, or goes back to idle. While dragging, touch moves shift the content and update()
 * measures the last step; while animating, update() itself does the moving. pos and prevPos are
 * the engine's own whole-point record of where the content is, and moveView writes them to the
 * node.
 */
#include "ui/Scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/Node.h"
#include "engine/app/Director.h"
#include "engine/event/Touch.h"

namespace {

// rawMin is the unscaled low end: a view of 400 over content of 1000 gives -600.
void initAxis(Scroll::ScrollInfo& info, engine::Node* content, float view, float contentSize, bool isX) {
  info.viewSize = static_cast<int>(view);
  info.contentSize = static_cast<int>(contentSize);
  info.rawMin = info.viewSize - info.contentSize;
  info.rawMax = 0;
  info.content = content;
  info.isX = isX;
}

}  // namespace

Scroll::Scroll(engine::Node* content, const engine::Size& view, const engine::Size& contentSize,
               const Option& option)
    : _option(option) {
  initAxis(_x, content, view.width, contentSize.width, true);
  initAxis(_y, content, view.height, contentSize.height, false);
}

void Scroll::touchBegan(engine::Touch* touch) { touchesBegan({touch}); }
void Scroll::touchMoved(engine::Touch* touch) { touchesMoved({touch}); }
void Scroll::touchEnded(engine::Touch* touch) { touchesEnded({touch}); }

void Scroll::touchesBegan(const std::vector<engine::Touch*>& touches) {
  for (engine::Touch* touch : touches) {
    const engine::Vec2 location = touch->getLocation();
    _touches.emplace(touch->getID(), location);  // an id already present keeps its first location
    // Touching gliding content catches it, since start drops both animations. A second finger
    // during a touch or drag does not restart it.
    if ((_state == STATE_IDLE || _state == STATE_ANIMATING) && !isExcluded(location)) start(location);
  }
}

void Scroll::touchesMoved(const std::vector<engine::Touch*>& touches) {
  for (engine::Touch* touch : touches) {
    // Content follows a single finger; with two down, moves are ignored here.
    if (_touches.size() != 1) continue;
    const engine::Vec2 location = touch->getLocation();
    // After the finger count has changed, _last may belong to another finger. Starting afresh
    // avoids a jump by the distance between them.
    if (_prevTouchCount != 1) start(location);
    if (_state == STATE_DRAGGING) {
      scroll(static_cast<int>(location.x - _last.x), static_cast<int>(location.y - _last.y));
    } else if (_state == STATE_TOUCHED && touch->getStartLocation().distance(location) >= kDragDistance) {
      // This move only changes the state; scrolling begins with the next one.
      _state = STATE_DRAGGING;
    }
    // Kept up to date before the drag as well, so the content does not leap by the 25 points of
    // the threshold.
    _last = location;
  }
  for (engine::Touch* touch : touches) {
    auto it = _touches.find(touch->getID());
    if (it != _touches.end()) it->second = touch->getLocation();
  }
  _prevTouchCount = static_cast<int>(_touches.size());
}

void Scroll::touchesEnded(const std::vector<engine::Touch*>& touches) {
  for (engine::Touch* touch : touches) {
    // Tested before the erase, because the last finger is recognised by the map still holding it
    // alone.
    if (_touches.size() == 1 && _touches.count(touch->getID())) release();
    _touches.erase(touch->getID());
  }
}

void Scroll::cancel() {
  release();
  _touches.clear();
}

void Scroll::release() {
  // A tap has nothing to animate. A release during an animation leaves it running.
  if (_state == STATE_IDLE || _state == STATE_TOUCHED) {
    _state = STATE_IDLE;
  } else if (_state == STATE_DRAGGING) {
    endAxis(_x);
    endAxis(_y);
  }
}

void Scroll::start(const engine::Vec2& location) {
  _framesSinceMove = 0;
  _last = location;
  resetAxis(_x);
  resetAxis(_y);
  engine::Node* content = _x.content;
  // Read back from the node, so a position set from outside is picked up, cut to whole points.
  // Equal pos and prevPos mean no movement yet.
  _x.pos = _x.prevPos = content ? static_cast<int>(content->getPositionX()) : 0;
  _y.pos = _y.prevPos = content ? static_cast<int>(content->getPositionY()) : 0;
  _state = STATE_TOUCHED;
}

void Scroll::resetAxis(ScrollInfo& info) {
  info.animation = ANIMATION_NONE;
  info.velocity = 0;
  info.accVelocity = 0;
  info.inertiaStep = 0;
  info.tween.toEnd();
}

bool Scroll::isExcluded(const engine::Vec2& location) const {
  const engine::Rect& area = _option.excluded;
  return area.size.width > 0 && area.size.height > 0 && area.containsPoint(location);
}

// The lowest position allowed, at the node's current scale. View 400 and content 1000 give -600 at
// scale 1 and -1600 at scale 2.
int Scroll::getMin(const ScrollInfo& info) const {
  const engine::Node* content = info.content;
  const float scale = info.isX ? content->getScaleX() : content->getScaleY();
  // Content as large as the view and anchored at its top right keeps 0 at any scale.
  if (info.rawMin == 0 && content->getAnchorPoint() == engine::Vec2(1, 1)) return 0;
  return static_cast<int>(info.viewSize - scale * info.contentSize);
}

// The highest position allowed. It is 0 at scale 1; with view 400, scale 2 and an anchor other
// than (0, 0) it is 400.
int Scroll::getMax(const ScrollInfo& info) const {
  const engine::Node* content = info.content;
  const float scale = info.isX ? content->getScaleX() : content->getScaleY();
  if (info.rawMax == 0 && content->getAnchorPoint() == engine::Vec2(0, 0)) return 0;
  return static_cast<int>(scale * (info.rawMax + info.viewSize) - info.viewSize);
}

void Scroll::scroll(int dx, int dy) {
  const int mx = moveAmount(_x, dx);
  const int my = moveAmount(_y, dy);
  // A zero move must be skipped: moveView would set prevPos to pos and hide the last step from
  // trackVelocity.
  if (mx != 0 || my != 0) moveView(engine::Vec2(static_cast<float>(mx), static_cast<float>(my)));
}

// Inside the range the finger is followed in full. Past an end an enabled axis moves a quarter as
// far, and not at all once the target is over a quarter of the view out. With view 400 and maximum
// 0, a drag of 20 from 0 moves 5, but from 90 it moves nothing, as 110 exceeds 100. A disabled
// axis with content equal to its view has both ends at 0 and so stays put.
int Scroll::moveAmount(const ScrollInfo& info, int delta) const {
  const int next = info.pos + delta;
  const int min = getMin(info);
  const int max = getMax(info);
  if (min <= next && next <= max) return delta;
  const int reach = info.viewSize / 4;
  if (next < min) {
    if (next < min - reach) return 0;
    return isEnabled(info) ? delta / 4 : 0;
  }
  if (next > max + reach) return 0;
  return isEnabled(info) ? delta / 4 : 0;
}

// Applies no limits; those are the caller's business. Fractions of the delta are dropped.
void Scroll::moveView(const engine::Vec2& delta) {
  _x.prevPos = _x.pos;
  _x.pos += static_cast<int>(delta.x);
  _y.prevPos = _y.pos;
  _y.pos += static_cast<int>(delta.y);
  if (_x.content) _x.content->setPosition(static_cast<float>(_x.pos), static_cast<float>(_y.pos));
}

void Scroll::update() {
  if (_state == STATE_DRAGGING) {
    trackVelocity();
  } else if (_state == STATE_ANIMATING) {
    const float sx = frameStep(_x);
    const float sy = frameStep(_y);
    moveView(engine::Vec2(sx, sy));
    // An axis that has just stopped is ended again: out of bounds it gets its spring, otherwise
    // the state falls to idle once both axes are still. This precedes the tween updates, so a new
    // spring advances in the same frame.
    if (_x.animation == ANIMATION_NONE) endAxis(_x);
    if (_y.animation == ANIMATION_NONE) endAxis(_y);
    _x.tween.update();
    _y.tween.update();
  }
}

void Scroll::trackVelocity() {
  const int framesBefore = _framesSinceMove;
  ++_framesSinceMove;
  if (_x.pos != _x.prevPos || _y.pos != _y.prevPos) {
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    for (ScrollInfo* info : {&_x, &_y}) {
      // Previous minus current, so the velocity points against the movement; the minus sign in
      // inertiaStep turns it back. Going from -100 to -88 gives a step of 12.
      const double delta = info->prevPos - info->pos;
      const double time = interval * _framesSinceMove;
      const double velocity = delta / time;
      info->accVelocity = static_cast<float>(info->accVelocity + time * ((velocity - info->velocity) / time));
      info->velocity = static_cast<float>(velocity);
      // Works out to the displacement over the last step that moved: a whole number of points, rounded
      // so that float noise cannot truncate a point away when the glide is stepped.
      info->inertiaStep = static_cast<float>(std::round(-(time * info->accVelocity)));
      // Marks the movement as measured, or the next frame would count it again.
      info->prevPos = info->pos;
    }
    // A pause shorter than the limit keeps the last step, so a release then still glides.
    _framesSinceMove = 0;
  } else if (framesBefore >= kStillFrames) {
    // Held still for about a second: the release will not glide.
    for (ScrollInfo* info : {&_x, &_y}) {
      info->velocity = 0;
      info->accVelocity = 0;
      info->inertiaStep = 0;
    }
    _framesSinceMove = 0;
  }
}

// Picks what follows a drag or a finished animation. Being out of bounds comes before gliding:
// with a range of -600 to 0, position 30 springs to 0 whatever the step, while -200 with a step of
// 12 glides. View 400 over content 300 has minimum 100 and rests there.
void Scroll::endAxis(ScrollInfo& info) {
  const int min = getMin(info);
  // Content shorter than the view has a minimum above its maximum. It rests at the minimum: springing on
  // to the maximum from there would bounce between the two for ever.
  const int max = std::max(min, getMax(info));
  if (info.pos < min) {
    info.animation = ANIMATION_SPRING;
    info.tween.reset(Easing::EXPO_OUT, info.pos, min, kAnimationFrames);
  } else if (info.pos > max) {
    info.animation = ANIMATION_SPRING;
    info.tween.reset(Easing::EXPO_OUT, info.pos, max, kAnimationFrames);
  } else if (info.inertiaStep != 0) {
    info.animation = ANIMATION_INERTIA;
    info.tween.reset(Easing::CUBIC_OUT, info.inertiaStep, 0.0, kAnimationFrames);
  }
  _state = (_x.animation != ANIMATION_NONE || _y.animation != ANIMATION_NONE) ? STATE_ANIMATING : STATE_IDLE;
}

float Scroll::frameStep(ScrollInfo& info) {
  if (info.animation == ANIMATION_NONE) return 0;
  const int min = getMin(info);
  const int max = getMax(info);
  const bool inside = min <= info.pos && info.pos <= max;
  const double value = info.tween.getValue();
  double step = 0;
  if (info.animation == ANIMATION_SPRING) {
    step = value - info.pos;  // the spring's tween runs over positions
  } else if (!isEnabled(info)) {
    // A disabled axis may not overrun, so its glide is cut at the bound: from -5 with maximum 0, a
    // step of 12 becomes 5. The clamp limits are in order only because the position is inside.
    if (inside) step = std::clamp(value, static_cast<double>(min - info.pos), static_cast<double>(max - info.pos));
  } else if (inside) {
    // Not clamped, so an enabled axis can pass its end; from then on it stands still until the
    // tween is half done. Steps below one point move nothing, as moveView drops fractions.
    step = value;  // the glide's tween runs over step sizes
  } else if (info.tween.getProgress() >= 0.5) {
    stopAxis(info);  // glided out of bounds: halt there, the next end springs it back
  }
  // The step already worked out is still returned, so the last frame's movement is not lost.
  if (info.tween.isEnd()) stopAxis(info);
  return static_cast<float>(step);
}

void Scroll::stopAxis(ScrollInfo& info) {
  info.animation = ANIMATION_NONE;
  // A finished glide or spring must not leave a step behind: the end that follows would glide again.
  info.velocity = 0;
  info.accVelocity = 0;
  info.inertiaStep = 0;
}
