/*
 * Keeps a target, the value last asked for, apart from the shown value that is drawn.
 * updateProgress either starts the easing from the shown value or, without a curve, jumps straight
 * to the target; update then advances the easing and crops the bar picture to match. Either way
 * reachMax takes over once the shown value is at or above the maximum.
 */
#include "ui/Gauge.h"

#include <algorithm>

#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "ui/SpriteUtil.h"

Gauge* Gauge::create(eDIRECTION dir, const std::string& framePath, const std::string& barPath, int max, int value) {
  auto* gauge = new Gauge();
  // Set before init, which anchors the bar by direction and draws the first crop from these
  // values.
  gauge->_direction = dir;
  gauge->_max = max;
  gauge->_target = gauge->_shown = value;
  if (!gauge->init(framePath, barPath)) {
    delete gauge;
    return nullptr;
  }
  gauge->autorelease();
  return gauge;
}

Gauge::Gauge() = default;

Gauge::~Gauge() = default;

bool Gauge::init(const std::string& framePath, const std::string& barPath) {
  if (!engine::Node::init()) return false;
  _frame = engine::Sprite::create();
  if (!framePath.empty()) _frame->setTexture(framePath);
  addChild(_frame);

  _bar = SpriteUtil::createOrEmpty(barPath);
  const engine::Size barSize = _bar->getContentSize();
  // The bar is anchored at the edge it grows from and shifted back by half its size, so the full
  // bar is centred and that edge stays put while cropped: a bar 200 wide starts at x -100.
  if (_direction == VERTICAL) {
    _bar->setAnchorPoint(engine::Vec2(0.5f, 0));
    _bar->setPositionY(-barSize.height / 2);
  } else {
    _bar->setAnchorPoint(engine::Vec2(0, 0.5f));
    _bar->setPositionX(-barSize.width / 2);
  }
  addChild(_bar);
  setProgressGauge();
  scheduleUpdate();
  return true;
}

void Gauge::setEasing(Easing::eFUNCTION type) { _easing = std::make_unique<Easing>(type); }

// Adds to the target, so gains made during an easing are not lost: with target 3 and shown 1, a
// gain of 1 eases towards 4.
void Gauge::gainProgress(long long delta) { updateProgress(_target + delta); }

void Gauge::updateProgress(long long value) {
  _target = value;
  if (_easing) {
    _easing->reset(static_cast<double>(_shown), static_cast<double>(_target), kEasingFrames);
    return;
  }
  _shown = _target;
  // Completion is reported inside this call, before update redraws the bar; a gain on a full gauge
  // reports it again.
  if (_shown >= _max) reachMax();
}

void Gauge::resetProgress(long long max, long long value) {
  _max = max;
  _target = _shown = value;
  setProgressGauge();
}

void Gauge::update(float) {
  if (_easing && !_easing->isEnd()) {
    _easing->update();
    _shown = static_cast<long long>(_easing->getValue());
    if (_shown >= _max) {
      // Ended before the callback runs, so that an easing the callback starts through
      // updateProgress is not cut off.
      _easing->toEnd();
      reachMax();
    }
  }
  setProgressGauge();
}

void Gauge::reachMax() {
  _target = _shown = _max;
  if (_onComplete) {
    std::function<void()> callback = _onComplete;
    callback();
  }
}

void Gauge::setProgressGauge() {
  engine::Texture2D* texture = _bar->getTexture();
  if (!texture) return;
  const engine::Size size = texture->getContentSize();
  // In floating point, and an empty bar for a maximum of 0.
  double ratio = _max > 0 ? static_cast<double>(_shown) / static_cast<double>(_max) : 0.0;
  ratio = std::clamp(ratio, 0.0, 1.0);
  if (_direction == HORIZONTAL) {
    _bar->setTextureRect(engine::Rect(0, 0, static_cast<float>(size.width * ratio), size.height));
  } else {
    // The crop keeps the lower part of the picture: at height 80 and ratio 0.5 the rectangle
    // starts at y 40 and is 40 high.
    const int shown = static_cast<int>(size.height * ratio);
    _bar->setTextureRect(engine::Rect(0, size.height - shown, size.width, static_cast<float>(shown)));
  }
}
