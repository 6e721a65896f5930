/*
 * Lays out a loading screen at fixed positions and passes progress to a gauge whose maximum is the
 * number of steps. The gauge has no easing, so _onComplete runs inside the gainProgress call that
 * reaches the last step.
 */
#include "ui/LoadingNode.h"

#include "engine/2d/Sprite.h"
#include "ui/FlashNode.h"
#include "ui/Gauge.h"
#include "ui/Mask.h"
#include "ui/SpriteUtil.h"

bool LoadingNode::init() {
  if (!engine::Node::init()) return false;
  engine::Sprite* background = SpriteUtil::createOrEmpty(kBackgroundPath);
  background->setPosition(375, 667);
  addChild(background);

  FlashNode* animation = FlashNode::create(kAnimationPath);
  animation->setPosition(375, 580);
  addChild(animation);

  engine::Sprite* frame = SpriteUtil::createOrEmpty(kGaugeFramePath);
  frame->setPosition(375, 410);
  addChild(frame);

  // Until setCompleteInfo supplies the real number, a single step fills the gauge.
  _gauge = Gauge::create(Gauge::HORIZONTAL, "", kGaugeBarPath, 1, 0);
  _gauge->setPosition(375, 375);
  _gauge->setCompleteCallback([this] {
    if (_onComplete) {
      std::function<void()> callback = _onComplete;
      callback();
    }
  });
  addChild(_gauge);

  Mask* mask = Mask::create();
  mask->setPosition(375, 667);
  addChild(mask);
  return true;
}

void LoadingNode::setCompleteInfo(int steps, const std::function<void()>& onComplete) {
  _steps = steps;
  _gauge->resetProgress(_steps, _gauge->getTarget());
  _onComplete = onComplete;
}

void LoadingNode::addCompleteCount(int count) {
  _steps += count;
  // Progress already made is kept: 3 of 5 becomes 3 of 8 after adding 3, so the bar shrinks.
  _gauge->resetProgress(_steps, _gauge->getTarget());
}

void LoadingNode::gainProgress() { _gauge->gainProgress(1); }
