/*
 * Drives a character that waits, walks, presents an offer and can be dragged, one step per
 * update(). Its motions are child nodes built once in init; changeState shows the right one,
 * restarts the state's step count and draws a target for a walk. A drag bypasses the states: while
 * it lasts update() only hides the parade and counts nothing, and the drop enters the interrupted
 * state afresh. The waiting motion's flip is the shared record of the facing, read by the parade
 * and by getPooPosition.
 */
#include "scene/house/HouseTibboNode.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <utility>

#include "data/MasterCacheManager.h"
#include "engine/base/Random.h"
#include "engine/event/Touch.h"
#include "scene/house/HouseKemboNode.h"
#include "scene/house/HouseNodeUtil.h"
#include "scene/house/HouseParam.h"
#include "scene/house/ServantFactory.h"
#include "scene/house/ServantHouseNode.h"
#include "scene/house/ServantUtil.h"
#include "ui/FlashNode.h"
#include "ui/TouchLayer.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace house {

const engine::Vec2 HouseTibboNode::kStart(350, 550);
// While dragged the node sits at the touch point, so this offset draws the lifted picture 125
// units away from it.
const engine::Vec2 HouseTibboNode::kLiftUpOffset(0, -125);

namespace {

constexpr const char* kSource = "Classes/scene/house/HouseTibboNode";

HouseTibboNode::SeedSource& paradeSeedSource() {
  static HouseTibboNode::SeedSource source;
  return source;
}

uint32_t paradeSeed() {
  // An empty std::function tests false and falls through to the random device. The source is asked
  // once per node, from makeParade, so setting it later leaves existing parades as they are.
  if (const HouseTibboNode::SeedSource& source = paradeSeedSource()) return source();
  std::random_device device;
  return device();
}
constexpr const char* kPrFile = "flash/motion/tibbo_pr/tibbo_pr.lwf";

FlashNode* makeMotion(HouseTibboNode::eMOTION motion) {
  switch (motion) {
    case HouseTibboNode::MOTION_WAIT:
      return FlashNode::create("flash/motion/tibbo_wait/tibbo_wait.lwf");
    case HouseTibboNode::MOTION_WALK:
      return FlashNode::create("flash/motion/tibbo_walk/tibbo_walk.lwf");
    case HouseTibboNode::MOTION_PR:
      return FlashNode::create(kPrFile);
    case HouseTibboNode::MOTION_PR_MEDAL:
      // The medal offer is the same animation with one image swapped, so both offers share one
      // file.
      return FlashNode::create(kPrFile, {{"tibbo_pr04.png", "image/common/pr/medal_pr.png"}});
    case HouseTibboNode::MOTION_LIFTUP:
      return FlashNode::create("flash/motion/tibbo_liftup/tibbo_liftup.lwf");
  }
  return nullptr;
}

}  // namespace

void HouseTibboNode::setParadeSeedSource(SeedSource source) { paradeSeedSource() = std::move(source); }

HouseTibboNode* HouseTibboNode::create(HouseParam* param, const Data&, const Events& events) {
  auto* node = new HouseTibboNode(param, events);
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  // From here the autorelease pool holds the node; the caller has to add it to a parent or retain
  // it to keep it.
  node->autorelease();
  return node;
}

bool HouseTibboNode::init() {
  if (!engine::Node::init()) return false;
  for (eMOTION motion : {MOTION_WAIT, MOTION_WALK, MOTION_PR, MOTION_PR_MEDAL, MOTION_LIFTUP}) {
    FlashNode* node = makeMotion(motion);
    if (!node) return false;
    node->setVisible(false);
    if (motion == MOTION_LIFTUP) node->setPosition(kLiftUpOffset);
    addChild(node, kMotionZ);
    _motions[motion] = node;
  }
  const engine::Size wait = _motions[MOTION_WAIT]->getFlashSize();
  _touchLayer = TouchLayer::create(engine::Size(wait.width * 0.65f, wait.height * 0.65f), engine::Vec2::ANCHOR_MIDDLE,
                                   true);
  _touchLayer->setClickSe(false);
  _touchLayer->setMoveEvent([this](engine::Touch* touch, engine::Event*) { onMove(touch); });
  _touchLayer->setEndedEvent([this](engine::Touch*, engine::Event*) { onEnded(); });
  _touchLayer->setClickEvent([this]() { onClick(); });
  addChild(_touchLayer);
  makeParade();
  setPosition(kStart);
  // Matches the initial _state of WAIT, and both counters already start at 0.
  showMotion(MOTION_WAIT);
  return true;
}

FlashNode* HouseTibboNode::getMotionNode(eMOTION motion) const { return _motions.at(motion); }

void HouseTibboNode::makeParade() {
  const MasterCacheManager* master = MasterCacheManager::getInstance();
  for (const auto& entry : _param->servantUserMap) {
    if (!entry.second.is_favorite) continue;
    const std::string& id = entry.first;
    ServantHouse servant;
    try {
      servant = master->getServantHouse(id);
    } catch (const std::out_of_range&) {
      Singleton<Log>::getInstance()->warning(kSource, __LINE__, "favourite servant %s is not in the master data",
                                             id.c_str());
      continue;
    }
    bool hasFirst = false;
    bool hasSecond = false;
    for (const ServantHouseMotion& motion : servant.motion_list) {
      hasFirst = hasFirst || motion.motion_no == 1;
      hasSecond = hasSecond || motion.motion_no == 2;
    }
    if (!hasFirst) {
      Singleton<Log>::getInstance()->warning(kSource, __LINE__, "favourite servant %s has no motion 1", id.c_str());
      continue;
    }
    // A servant without a walking motion walks in its first one.
    ServantHouseNode* first = ServantFactory::makeHouseServant(id, 1, false);
    // Two nodes are made even when both use motion 1, because the halves of a pair are shown and
    // hidden separately.
    ServantHouseNode* second = ServantFactory::makeHouseServant(id, hasSecond ? 2 : 1, false);
    for (ServantHouseNode* node : {first, second}) {
      node->setVisible(false);
      node->setScale(kParadeScale);
      // Holds the node until addChild below takes it over; each retain is matched by one release
      // there.
      node->retain();
    }
    _parade.emplace_back(first, second);
  }
  std::mt19937 generator(paradeSeed());
  std::shuffle(_parade.begin(), _parade.end(), generator);
  // Pairs get z 400, 390, 380 and so on in shuffled order, under the character's motions at 500.
  // With six pairs the row at y -85 takes 400 to 380 and the row at y -25 takes 370 to 350, so the
  // first row is drawn in front.
  int z = 400;
  for (ParadePair& pair : _parade) {
    addChild(pair.first, z);
    addChild(pair.second, z);
    pair.first->release();
    pair.second->release();
    z -= 10;
  }
}

// Up to five pairs share one row of five places; six or more get two rows of three. For 3 pairs
// and side -1 the places used are (-145, -50), (-200, -50) and (-255, -50).
std::vector<engine::Vec2> HouseTibboNode::getParadePlaces(size_t pairs, float side) {
  std::vector<engine::Vec2> places;
  if (pairs >= 6) {
    for (float x : {170.0f, 225.0f, 280.0f}) places.emplace_back(x * side, -85);
    for (float x : {145.0f, 200.0f, 255.0f}) places.emplace_back(x * side, -25);
  } else {
    for (float x : {145.0f, 200.0f, 255.0f, 310.0f, 365.0f}) places.emplace_back(x * side, -50);
  }
  return places;
}

void HouseTibboNode::updateParade() {
  const bool flipped = _motions[MOTION_WAIT]->isFlippedX();
  for (ParadePair& pair : _parade) {
    for (ServantHouseNode* node : {pair.first, pair.second}) {
      node->setVisible(false);
      node->setFlippedX(flipped);
    }
  }
  if (_isDragging) return;
  const std::vector<engine::Vec2> places = getParadePlaces(_parade.size(), flipped ? -1.0f : 1.0f);
  // Stops at the shorter list: of 8 pairs only the first 6 of the shuffle ever appear, the rest
  // stay hidden.
  for (size_t i = 0; i < _parade.size() && i < places.size(); ++i) {
    _parade[i].first->setVisible(_state != MOVE);
    _parade[i].second->setVisible(_state == MOVE);
    _parade[i].first->setPosition(places[i]);
    _parade[i].second->setPosition(places[i]);
  }
}

void HouseTibboNode::showMotion(eMOTION motion) {
  for (auto& entry : _motions) entry.second->setVisible(entry.first == motion);
}

void HouseTibboNode::changeState(eSTATE next) {
  // The medal draw happens only on a state change, so it falls on the first change after 9000
  // counted steps. The counter is reset before drawing, so a lost draw costs another 9000. A win
  // replaces whatever state was asked for, even WAIT from changeToWait.
  if (_waitMoveCount >= kMedalDrawAfter) {
    _waitMoveCount = 0;
    const int rate = MasterCacheManager::getInstance()->house.pr_medal_rate;
    // A rate below 1 offers no medals.
    if (rate >= 1 && engine::Random::intRange(1, rate) == 1) next = PR_MEDAL;
  }
  switch (next) {
    case WAIT:
      showMotion(MOTION_WAIT);
      break;
    case MOVE: {
      showMotion(MOTION_WALK);
      _target = HouseKemboNode::makeRandomTarget(getPosition(), _motions[MOTION_WAIT]->getFlashSize(), kMinLeg,
                                                 kMaxLeg);
      // Flipped means facing right; the parade then takes negative x and trails behind the walk.
      const bool right = _target.x > getPositionX();
      _motions[MOTION_WAIT]->setFlippedX(right);
      _motions[MOTION_WALK]->setFlippedX(right);
      break;
    }
    case PR_COIN:
      showMotion(MOTION_PR);
      break;
    case PR_MEDAL:
      showMotion(MOTION_PR_MEDAL);
      break;
  }
  _state = next;
  _count = 0;
}

void HouseTibboNode::changeToWait() { changeState(WAIT); }

void HouseTibboNode::update() {
  if (!isVisible()) return;
  updateParade();
  if (_isDragging) return;
  // The first step in a state sees n = 0. Incrementing before the switch lets changeState's reset
  // to 0 stand.
  const int n = _count++;
  switch (_state) {
    case PR_COIN:
    case PR_MEDAL:
      // An offer ends on its 3600th step. Returning here keeps offer steps out of _waitMoveCount,
      // so only waiting and walking lead to the next medal draw.
      if (n >= kOfferLastStep) changeState(WAIT);
      return;
    case WAIT:
      // Draws fall on n = 239, 269, 299 and so on, so a wait lasts at least 240 steps.
      if (n >= kMoveDrawStart && (n - kMoveDrawStart) % kDrawEvery == 0 && engine::Random::intRange(0, 10) == 0) {
        changeState(MOVE);
      }
      break;
    case MOVE:
      if (HouseNodeUtil::moveGradually(this, _target, kStep)) {
        setPosition(_target);
        changeState(WAIT);
      }
      break;
  }
  ++_waitMoveCount;
}

void HouseTibboNode::onMove(engine::Touch* touch) {
  if (_isDropLocked) return;
  if (!_isDragging) {
    showMotion(MOTION_LIFTUP);
    _isDragging = true;
  }
  const engine::Vec2 point =
      _param->rootNode ? _param->rootNode->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
  // Points outside the field are never taken over, so the character stays at its last place inside
  // it.
  if (HouseKemboNode::kField.containsPoint(point)) {
    setPosition(point);
    return;
  }
  // Leaving the field drops the character at once. The lock makes the remaining moves of the same
  // touch do nothing, or the next one would pick it up again; onEnded clears it.
  _isDropLocked = true;
  _isDragging = false;
  drop();
}

void HouseTibboNode::onEnded() {
  _isDropLocked = false;
  if (!_isDragging) return;
  _isDragging = false;
  drop();
}

void HouseTibboNode::drop() {
  // Re-entering the same state replaces the lifted picture, restarts the step count and, for MOVE,
  // draws a new target from the place of the drop.
  changeState(_state);
  if (_events.onDrop) _events.onDrop();
}

void HouseTibboNode::onClick() {
  if (_motions[MOTION_PR]->isVisible()) {
    if (_events.onTouchPrCoin) _events.onTouchPrCoin();
  } else if (_motions[MOTION_PR_MEDAL]->isVisible()) {
    if (_events.onTouchPrMedal) _events.onTouchPrMedal();
  } else if (_events.onTap) {
    _events.onTap();
  }
}

engine::Vec2 HouseTibboNode::getPooPosition() const {
  const engine::Vec2& p = getPosition();
  // Tested first because _state keeps its value from before the drag.
  if (_isDragging) return engine::Vec2(p.x + 15, p.y - 185);
  // The spot lies behind the character: waiting unflipped at (350, 550) gives (400, 510).
  const float x = _motions.at(MOTION_WAIT)->isFlippedX() ? p.x - 50 : p.x + 50;
  switch (_state) {
    case WAIT:
      return engine::Vec2(x, p.y - 40);
    case MOVE:
      return engine::Vec2(x, p.y - 25);
    default:
      return engine::Vec2(x, p.y - 20);
  }
}

}  // namespace house
