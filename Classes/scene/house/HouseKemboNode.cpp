/*
 * Runs one character of the room as a three-state machine that advances once per update call. It
 * waits at kHome, after a long wait may set out by chance, walks random legs through kField, then
 * goes back to kWalkSpot and jumps home. changeState is where the motion, position and target of a
 * new state are set, while update counts, moves the node and decides on the next state. The two
 * motions are cached child nodes, one of them visible at a time, and init builds them together
 * with the touch layer that the hit tests measure.
 */
#include "scene/house/HouseKemboNode.h"

#include "engine/base/Random.h"
#include "scene/house/HouseNodeUtil.h"
#include "ui/FlashNode.h"
#include "ui/TouchLayer.h"

namespace house {

const engine::Vec2 HouseKemboNode::kHome(609, 799);
const engine::Vec2 HouseKemboNode::kWalkSpot(559, 799);
const engine::Rect HouseKemboNode::kField(0, 245, 750, 545);

namespace {
// Indexed by eMOTION, so the order must follow the enum values.
const char* const kMotionFiles[] = {"flash/motion/kembo_wait/kembo_wait.lwf", "flash/motion/kembo_walk/kembo_walk.lwf"};
}  // namespace

HouseKemboNode* HouseKemboNode::create(HouseParam* param, const Data&, const Events& events) {
  auto* node = new HouseKemboNode(param, events);
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool HouseKemboNode::init() {
  if (!engine::Node::init()) return false;
  const engine::Size walk = getMotionNode(MOTION_WALK)->getFlashSize();
  _touchLayer = TouchLayer::create(engine::Size(walk.width * kTouchScale, walk.height * kTouchScale),
                                   engine::Vec2::ANCHOR_MIDDLE, true);
  _touchLayer->setClickSe(false);
  // The handler is looked up at the time of the tap, and an empty one is skipped.
  _touchLayer->setClickEvent([this]() {
    if (_events.onTap) _events.onTap();
  });
  addChild(_touchLayer);
  // isContainsWait reads the wait motion with at(), which throws for a missing key, so the node
  // has to exist once init is done.
  getMotionNode(MOTION_WAIT);
  setPosition(kHome);
  showMotion(MOTION_WAIT);
  return true;
}

// Builds a motion on first request and returns the same node afterwards. A new one stays hidden
// until showMotion picks it.
FlashNode* HouseKemboNode::getMotionNode(eMOTION motion) {
  auto it = _motions.find(motion);
  if (it != _motions.end()) return it->second;
  FlashNode* node = FlashNode::create(kMotionFiles[motion]);
  node->setVisible(false);
  addChild(node);
  _motions[motion] = node;
  return node;
}

void HouseKemboNode::showMotion(eMOTION motion) {
  FlashNode* shown = getMotionNode(motion);
  for (auto& entry : _motions) entry.second->setVisible(entry.second == shown);
  const int z = motion == MOTION_WALK ? kZWalk : kZWait;
  // init gets here before the node has a parent, so the order is then stored on the node itself;
  // later changes re-sort it among its siblings.
  if (getParent()) {
    getParent()->reorderChild(this, z);
  } else {
    setLocalZOrder(z);
  }
}

engine::Vec2 HouseKemboNode::fitTarget(const engine::Vec2& from, const engine::Vec2& to, float minDistance,
                                       float maxDistance) {
  const engine::Vec2 delta = to - from;
  // The length is cut to whole pixels before the test, so 500.7 passes a maximum of 500 and the
  // target is returned unchanged.
  const int distance = static_cast<int>(delta.length());
  if (distance <= maxDistance && distance >= minDistance) return to;
  engine::Vec2 direction = delta;
  direction.normalize();
  // With limits 150 and 500, going from (700, 700) to (100, 700) is 600 long and ends at (200,
  // 700); a target 54 away is pushed out to 150.
  return from + direction * (distance > maxDistance ? maxDistance : minDistance);
}

engine::Vec2 HouseKemboNode::makeRandomTarget(const engine::Vec2& from, const engine::Size& size, float minDistance,
                                              float maxDistance) {
  const float x = engine::random(kField.getMinX() + size.width / 2, kField.getMaxX() - size.width / 2);
  const float y = engine::random(kField.getMinY() + size.height / 2, kField.getMaxY() - size.height / 2);
  return fitTarget(from, engine::Vec2(x, y), minDistance, maxDistance);
}

void HouseKemboNode::setTarget(const engine::Vec2& target) {
  _target = target;
  // Compares with the current position, so the node must already stand where the leg begins.
  getMotionNode(MOTION_WALK)->setFlippedX(target.x > getPositionX());
}

void HouseKemboNode::changeState(eSTATE next) {
  const eSTATE previous = _state;
  switch (next) {
    case WAIT:
      showMotion(MOTION_WAIT);
      setPosition(kHome);
      break;
    case WALK:
      showMotion(MOTION_WALK);
      // A further leg enters WALK from WALK and keeps the count; a new walk starts it at zero.
      if (previous != WALK) _legCount = 0;
      // Must come before the target is drawn, since the leg is measured from the current position.
      if (previous == WAIT) setPosition(kWalkSpot);
      setTarget(makeRandomTarget(getPosition(), getMotionNode(MOTION_WAIT)->getFlashSize(), kMinLeg, kMaxLeg));
      break;
    case GO_HOME:
      showMotion(MOTION_WALK);
      setTarget(kWalkSpot);
      break;
  }
  _state = next;
  // Reset on each change, even from WALK to WALK, so the wait is counted from the moment WAIT is
  // entered.
  _count = 0;
}

void HouseKemboNode::changeToWaitPrepare() { changeState(GO_HOME); }

void HouseKemboNode::update() {
  // While hidden, both the count and the movement stand still and go on from there when shown.
  if (!isVisible()) return;
  const int n = _count++;
  switch (_state) {
    case WAIT:
      // Draws happen at counts 7199, 7229, 7259 and so on, and a drawn 0 starts the walk.
      if (n >= kWalkDrawStart && (n - kWalkDrawStart) % kDrawEvery == 0 && engine::Random::intRange(0, 10) == 0) {
        changeState(WALK);
      }
      break;
    case WALK:
      if (HouseNodeUtil::moveGradually(this, _target, kStep)) {
        ++_legCount;
        // The limit is drawn anew after each leg, so a walk grows likelier to end the longer it
        // lasts, and the tenth leg is the last.
        changeState(_legCount < engine::Random::intRange(1, 10) ? WALK : GO_HOME);
      }
      break;
    case GO_HOME:
      // Arrival is at kWalkSpot; the change to WAIT then moves the node the remaining 50 pixels to
      // kHome.
      if (HouseNodeUtil::moveGradually(this, kWalkSpot, kStep)) changeState(WAIT);
      break;
  }
}

bool HouseKemboNode::isContains(const engine::Vec2& point) const {
  const engine::Size size = _touchLayer->getLayerSize();
  const engine::Rect box(getPositionX() - size.width / 2, getPositionY() - size.height / 2, size.width, size.height);
  return box.containsPoint(point);
}

// Tests the box around kHome wherever the character stands now, unlike isContains, which follows
// it.
bool HouseKemboNode::isContainsWait(const engine::Vec2& point) const {
  const engine::Size size = _motions.at(MOTION_WAIT)->getFlashSize();
  const engine::Rect box(kHome.x - size.width / 2, kHome.y - size.height / 2, size.width, size.height);
  return box.containsPoint(point);
}

}  // namespace house
