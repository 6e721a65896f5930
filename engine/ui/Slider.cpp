/*
 * Turns touches on a bar or its ball into a whole number from 0 to maxPercent_ and places three
 * child sprites to match. Touch handlers set pressed_, pick the ball picture through updateBall
 * and convert the position in percentFromTouch; layout then derives the sprites from percent_ and
 * the content size. ON_PERCENTAGE_CHANGED is sent for touches only, so setPercent called from code
 * stays silent.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/base/RefPtr.h"
#include "engine/event/Touch.h"

namespace engine {
namespace ui {

Slider* Slider::create(const std::string& barPath, const std::string& ballPath) {
  Slider* slider = create();
  slider->loadBarTexture(barPath);
  slider->loadSlidBallTextures(ballPath);
  return slider;
}

bool Slider::init() {
  if (!Widget::init()) return false;
  bar_ = Sprite::create();
  progress_ = Sprite::create();
  ball_ = Sprite::create();
  // Anchored at the left middle, so it grows rightwards from the bar's start.
  progress_->setAnchorPoint(Vec2(0, 0.5f));
  addChild(bar_, -1);
  addChild(progress_, -1);
  addChild(ball_, 1);
  setTouchEnabled(true);
  return true;
}

void Slider::loadBarTexture(const std::string& path) {
  bar_->setTexture(path);
  setContentSize(bar_->getContentSize());
  layout();
}

void Slider::loadProgressBarTexture(const std::string& path) {
  progress_->setTexture(path);
  layout();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                                  const std::string& disabled) {
  ballNormal_ = normal;
  ballPressed_ = pressed;
  ballDisabled_ = disabled;
  updateBall();
}

void Slider::loadSlidBallTextureNormal(const std::string& path) { loadSlidBallTextures(path, ballPressed_, ballDisabled_); }

void Slider::setPercent(int percent) {
  percent_ = std::clamp(percent, 0, maxPercent_);
  layout();
}

void Slider::setMaxPercent(int maxPercent) {
  // At least 1, as layout divides by it. setPercent then clamps the old value: 80 under a new
  // maximum of 50 becomes 50.
  maxPercent_ = std::max(maxPercent, 1);
  setPercent(percent_);
}

void Slider::setEnabled(bool enabled) {
  Widget::setEnabled(enabled);
  updateBall();
}

void Slider::updateBall() {
  std::string path = ballNormal_;
  // Disabled wins over pressed, and a state without a picture falls back to the normal one.
  if (!isEnabled() && !ballDisabled_.empty()) path = ballDisabled_;
  else if (pressed_ && !ballPressed_.empty()) path = ballPressed_;
  if (path != shownBall_) {
    shownBall_ = path;
    ball_->setTexture(path);
  }
  layout();
}

void Slider::layout() {
  const Size size = getContentSize();
  // With a width of 200 and 25 of 100, the ball sits at 50; a progress picture 100 wide is cropped
  // to 25 and scaled by 2, so it ends at 50 too.
  const float fraction = static_cast<float>(percent_) / static_cast<float>(maxPercent_);
  bar_->setPosition(size.width / 2, size.height / 2);
  ball_->setPosition(size.width * fraction, size.height / 2);
  progress_->setPosition(0, size.height / 2);
  if (Texture2D* texture = progress_->getTexture()) {
    const Size full = texture->getContentSize();
    progress_->setTextureRect(Rect(0, 0, full.width * fraction, full.height));
    // A progress picture of another width than the bar still ends at the ball.
    progress_->setScaleX(full.width > 0 ? size.width / full.width : 1.0f);
  }
}

bool Slider::hitTest(const Vec2& worldPoint) const {
  if (Widget::hitTest(worldPoint)) return true;
  // The ball is placed on the bar's very ends at 0 and at the maximum, so the part reaching past
  // the bar is tested separately.
  if (!ball_->getTexture()) return false;
  const Vec2 local = ball_->convertToNodeSpace(worldPoint);
  return Rect(Vec2::ZERO, ball_->getContentSize()).containsPoint(local);
}

void Slider::percentFromTouch(const Vec2& worldPoint) {
  const float width = getContentSize().width;
  if (width <= 0) return;
  const float x = convertToNodeSpace(worldPoint).x;
  // Touches past either end clamp to it; x 50 on a width of 200 with a maximum of 10 is 2.5,
  // rounded to 3.
  const int percent = static_cast<int>(std::lround(std::clamp(x / width, 0.0f, 1.0f) * maxPercent_));
  if (percent == percent_) return;
  setPercent(percent);
  notify(EventType::ON_PERCENTAGE_CHANGED);
}

void Slider::notify(EventType type) {
  // Keeps the slider alive until the callback returns, even if the callback releases it.
  RefPtr<Slider> keep(this);
  if (sliderCallback_) sliderCallback_(this, type);
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
  if (!Widget::onTouchBegan(touch, event)) return false;
  pressed_ = true;
  updateBall();
  // Sent before the touch position is applied, so listeners get the press before the first change.
  notify(EventType::ON_SLIDEBALL_DOWN);
  percentFromTouch(touch->getLocation());
  return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
  Widget::onTouchMoved(touch, event);
  percentFromTouch(touch->getLocation());
}

void Slider::onTouchEnded(Touch* touch, Event* event) {
  Widget::onTouchEnded(touch, event);
  pressed_ = false;
  updateBall();
  notify(EventType::ON_SLIDEBALL_UP);
}

void Slider::onTouchCancelled(Touch* touch, Event* event) {
  Widget::onTouchCancelled(touch, event);
  pressed_ = false;
  updateBall();
  notify(EventType::ON_SLIDEBALL_CANCEL);
}

}  // namespace ui
}  // namespace engine
