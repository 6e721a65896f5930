/*
 * Moves nodes in a straight line at a fixed step and builds the exclamation mark. moveGradually
 * keeps no state of its own, so it is called once per tick until it returns true.
 */
#include "scene/house/HouseNodeUtil.h"

#include "engine/2d/Node.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInterval.h"

namespace house {

bool HouseNodeUtil::moveGradually(engine::Node* node, const engine::Vec2& target, float step) {
  const engine::Vec2 position = node->getPosition();
  // Leaves before a zero vector would be normalized.
  if (position == target) return true;
  engine::Vec2 direction = target - position;
  direction.normalize();
  const engine::Vec2 moved = position + direction * step;
  // Reached or passed: the step no longer points toward what is left.
  if ((moved - position).dot(target - moved) <= 0) {
    // With 0.5 pixels left and a step of 0.9 the node would overshoot by 0.4, so it is put exactly
    // on the target, which the equality test above needs on later calls.
    node->setPosition(target);
    return true;
  }
  node->setPosition(moved);
  return false;
}

engine::Node* HouseNodeUtil::getExclamationMark(bool animated) {
  engine::Node* holder = engine::Node::create();
  engine::Sprite* mark = engine::Sprite::create(kExclamationImage);
  // Anchored at the bottom centre, so the vertical scaling stretches the mark upward from its
  // foot.
  mark->setAnchorPoint(engine::Vec2(0.5f, 0));
  mark->setPosition(0, -26);
  holder->addChild(mark);
  if (animated) {
    mark->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.2f, 1, 0.3f), engine::ScaleTo::create(0.2f, 1, 1.1f),
        engine::ScaleTo::create(0.1f, 1, 0.95f), engine::ScaleTo::create(0.1f, 1, 1),
        engine::DelayTime::create(1))));
  }
  return holder;
}

}  // namespace house
