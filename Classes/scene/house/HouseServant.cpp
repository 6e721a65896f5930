/*
 * Keeps a node for each owned motion either in _placed or in _pool and moves nodes from the pool
 * into the room as steps are counted. The constructor restores the saved places first, then lets
 * makeAutoServant() play through the time since the snapshot, and update() carries on from the
 * same _frameCount. Live steps, rushes and catch-up all share canMakeServant() as the test and
 * makeServant() as the weighted draw, so type, id and event odds affect them alike. Callbacks hold
 * _alive weakly because nodes can outlive this object.
 */
#include "scene/house/HouseServant.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "data/MasterCacheManager.h"
#include "data/ServantUserData.h"
#include "data/SqliteManager.h"
#include "data/UserManager.h"
#include "engine/2d/Node.h"
#include "engine/animation/AnimationDescription.h"
#include "engine/base/Random.h"
#include "platform/AudioManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/GameEventUtil.h"
#include "scene/house/GoldenUtil.h"
#include "scene/house/HouseFlashUtil.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HouseServantLocation.h"
#include "scene/house/ServantFactory.h"
#include "scene/house/ServantHouseNode.h"
#include "scene/house/ServantUtil.h"
#include "scene/house/TutorialConductor.h"
#include "shop/ItemRewardDialog.h"
#include "ui/DialogConductor.h"
#include "ui/FlashNode.h"
#include "util/DateUtil.h"
#include "util/GameClock.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace house {

namespace {
constexpr const char* kLogFile = "Classes/scene/house/HouseServant";
// Turns the seconds of absence into steps; one update() call counts as one step.
constexpr int kStepsPerSecond = 60;

Log* log() { return Singleton<Log>::getInstance(); }

MasterCacheManager* master() { return MasterCacheManager::getInstance(); }
}  // namespace

HouseServant::HouseServant(HouseParam* param, const Data& /*data*/, const Events& events)
    : _param(param), _events(events) {
  // Gates only the arrivals in update(); walking and the end of a rush go on without it.
  _enabled = UserDefaultManager::getInstance().getBool(UserDefaultManager::SERVANT_ENABLED);
  _defaultAppearFrame = master()->house.servant_appear_frame;
  _appearFrame = _defaultAppearFrame;
  for (int type = 0; type <= ServantDefine::CORNER; ++type) {
    _typeOdds[static_cast<ServantDefine::eSERVANT_TYPE>(type)] = 0;
  }

  for (const auto& servant : _param->servantUserMap) {
    const std::string& id = servant.first;
    auto motions = _param->servantMotionUserMap.find(id);
    if (motions == _param->servantMotionUserMap.end()) continue;
    bool made = false;
    for (const ServantMotionUser& motion : motions->second) {
      ServantHouseNode* node = makeNode(id, motion.motion_no);
      if (!node) continue;
      made = true;
      int place = -1;
      auto saved = _param->snapshotServantMap.find(id);
      if (saved != _param->snapshotServantMap.end()) {
        auto row = saved->second.find(motion.motion_no);
        if (row != saved->second.end()) place = row->second.location_type;
      }
      // A place holds one servant. If two motions are saved on the same place, the first one read
      // keeps it and the second goes to the pool. A place of -1 means nothing was saved, so it
      // goes there without a warning.
      if (!HouseServantLocation::isValid(place) || _placed.count(place)) {
        if (place != -1) {
          log()->warning(kLogFile, __LINE__, "saved servant \"%s\" motion %d on place %d that is %s, back to the pool",
                         id.c_str(), motion.motion_no, place,
                         HouseServantLocation::isValid(place) ? "taken" : "unknown");
        }
        _pool.push_back(node);
        continue;
      }
      const engine::Vec2 position = HouseServantLocation::getPosition(place);
      node->setPosition(position);
      node->setMoveTarget(position);
      node->setLocationType(place);
      node->setLocalZOrder(HouseServantLocation::getZOrder(place));
      node->startFadeAppear(0);
      _placed[place] = node;
    }
    if (made) _idOdds[id] = 0;
  }

  // Must come after the places are restored and before the catch-up, which starts counting from
  // this value and draws only for places still free.
  _frameCount = _param->snapshot.servant_frame_count;
  makeAutoServant();

  _rushFlash = FlashNode::create(kRushFlashPath);
  if (_rushFlash) {
    _rushFlash->setPosition(engine::Vec2(375, 667));
    _rushFlash->stopFlash();
    _rushFlash->setVisible(false);
    if (_param->rootNode) _param->rootNode->addChild(_rushFlash, kRushZOrder);
  }
}

HouseServant::~HouseServant() {
  *_alive = false;
  // The nodes hang under the root node and their touch callbacks capture this object, so they are
  // cleared here.
  for (auto& entry : _nodes) entry.second->setTouchEvent(nullptr);
  // Each queued entry holds a reference to its dialog, given back here for those still waiting.
  for (QueuedDialog& queued : _dialogQueue) queued.dialog->release();
}

std::string HouseServant::nodeKey(const std::string& servantId, int motionNo) {
  char key[64];
  std::snprintf(key, sizeof key, "%s_%d", servantId.c_str(), motionNo);
  return key;
}

ServantHouseNode* HouseServant::makeNode(const std::string& servantId, int motionNo) {
  const std::string key = nodeKey(servantId, motionNo);
  // Null for a motion that already has a node, which lets updateServant() run repeatedly and pick
  // up just the new ones. Rejected keys stop here too, before the factory is asked again.
  if (_nodes.count(key) || _rejected.count(key)) return nullptr;
  ServantHouseNode* node = nullptr;
  // A thrown int or out_of_range ends up as a null node and is handled like a missing record;
  // other exceptions pass through.
  try {
    node = ServantFactory::makeHouseServant(servantId, motionNo, true);
  } catch (int) {
  } catch (const std::out_of_range&) {
  }
  if (!node) {
    _rejected.insert(key);
    log()->error(kLogFile, __LINE__, "servant \"%s\" motion %d is not in the master data, left out", servantId.c_str(),
                 motionNo);
    return nullptr;
  }
  node->setVisible(false);
  std::weak_ptr<bool> alive = _alive;
  node->setTouchEvent([this, alive](ServantBase* tapped) {
    // The flag is tested before this object is touched, since the tap may come after its
    // destruction.
    if (alive.lock() && *alive.lock()) onTouchServant(tapped);
  });
  if (_param->rootNode) _param->rootNode->addChild(node);
  _nodes[key] = node;
  return node;
}

const ServantHouse* HouseServant::findMaster(const std::string& servantId) const {
  const auto& servants = master()->servantHouseMap;
  auto it = servants.find(servantId);
  return it == servants.end() ? nullptr : &it->second;
}

int HouseServant::eventUpOdds(const std::string& servantId) const {
  int odds = 0;
  for (const GameEvent& event : GameEventUtil::getOpeningGameEvent()) {
    auto it = event.servant_map.find(servantId);
    if (it != event.servant_map.end()) odds += it->second.up_odds;
  }
  return odds;
}

// Sum of the base odds and the type, id and event bonuses: base 10, type 5, id 0 and event 3 give
// 18. A servant without a master record weighs 0.
int HouseServant::getWeight(const ServantHouseNode* node) const {
  const ServantHouse* servant = findMaster(node->getServantId());
  if (!servant) return 0;
  auto type = _typeOdds.find(servant->type);
  auto id = _idOdds.find(servant->id);
  return servant->appear_odds + (type == _typeOdds.end() ? 0 : type->second) +
         (id == _idOdds.end() ? 0 : id->second) + eventUpOdds(servant->id);
}

// Looks at the sources separately instead of summing them: base plus event, type, or id above zero
// is enough. With base 5 and a type bonus of -10 this is true although getWeight() gives -5, so a
// passed check does not promise a successful draw.
bool HouseServant::isPositive(const ServantHouseNode* node) const {
  const ServantHouse* servant = findMaster(node->getServantId());
  if (!servant) return false;
  auto type = _typeOdds.find(servant->type);
  auto id = _idOdds.find(servant->id);
  return servant->appear_odds + eventUpOdds(servant->id) > 0 || (type != _typeOdds.end() && type->second > 0) ||
         (id != _idOdds.end() && id->second >= 1);
}

std::vector<int> HouseServant::freePlaces(bool wandering) const {
  std::vector<int> places;
  for (int place = 0; place < HouseServantLocation::kCount; ++place) {
    if (HouseServantLocation::isMoveLocation(place) == wandering && !_placed.count(place)) places.push_back(place);
  }
  return places;
}

// The interval is tested only for its sign, so 0 passes. A pool node counts when a place of its
// own kind is free and its odds are positive.
bool HouseServant::canMakeServant(int interval) const {
  if (isServantAppearMax() || interval < 0 || _pool.empty()) return false;
  const bool wanderingFree = !freePlaces(true).empty();
  const bool fixedFree = !freePlaces(false).empty();
  for (const ServantHouseNode* node : _pool) {
    const bool hasPlace = node->getIsMoveFile() ? wanderingFree : fixedFree;
    if (hasPlace && isPositive(node)) return true;
  }
  return false;
}

bool HouseServant::makeServant(bool withSound) {
  if (isServantAppearMax()) return false;
  const std::vector<int> wandering = freePlaces(true);
  const std::vector<int> fixed = freePlaces(false);
  std::vector<ServantHouseNode*> candidates;
  // A kind joins the draw only when it has a free place, which guarantees that the place list used
  // for the chosen node is not empty.
  if (!wandering.empty()) {
    for (ServantHouseNode* node : _pool) {
      if (node->getIsMoveFile()) candidates.push_back(node);
    }
  }
  if (!fixed.empty()) {
    for (ServantHouseNode* node : _pool) {
      if (!node->getIsMoveFile()) candidates.push_back(node);
    }
  }
  std::vector<int> weights;
  std::int64_t sum = 0;
  for (const ServantHouseNode* node : candidates) {
    weights.push_back(getWeight(node));
    sum += weights.back();
  }
  if (sum < 1) return false;
  // The sum is 64-bit and is capped because the random range takes ints.
  const int r = engine::random(1, static_cast<int>(std::min<std::int64_t>(sum, INT32_MAX)));
  ServantHouseNode* chosen = nullptr;
  std::int64_t running = 0;
  // Picks the first candidate whose running sum reaches r. Weights 3, 0 and 2 give sums 3, 3 and
  // 5: r from 1 to 3 takes the first, 4 or 5 the third, and the zero weight is never taken.
  for (size_t i = 0; i < candidates.size(); ++i) {
    running += weights[i];
    if (running >= r) {
      chosen = candidates[i];
      break;
    }
  }
  if (!chosen) return false;
  const std::vector<int>& places = chosen->getIsMoveFile() ? wandering : fixed;
  const int place = places[engine::random(0, static_cast<int>(places.size()) - 1)];
  showServant(chosen, place, 0);
  takeFromPool(chosen);
  if (withSound) AudioManager::getInstance().playSe(AudioManager::SE_HOUSE_SERVANT_APPEAR);
  // Also fires for silent catch-up arrivals, and so from within the constructor; the listener must
  // cope with a call before construction has finished.
  if (_events.onAppearServant) _events.onAppearServant();
  return true;
}

// Matches by servant id and motion number, which together identify one node, and does nothing when
// no entry fits.
void HouseServant::takeFromPool(const ServantHouseNode* node) {
  for (auto it = _pool.begin(); it != _pool.end(); ++it) {
    if ((*it)->getServantId() == node->getServantId() && (*it)->getMotionNo() == node->getMotionNo()) {
      _pool.erase(it);
      return;
    }
  }
}

// The caller must pass a free place, as _placed is overwritten, and must take the node out of the
// pool itself.
void HouseServant::showServant(ServantHouseNode* node, int place, float delay) {
  const engine::Vec2 position = HouseServantLocation::getPosition(place);
  node->setPosition(position);
  // Target equal to position makes walk() choose a fresh goal on its first step.
  node->setMoveTarget(position);
  node->setLocationType(place);
  node->setLocalZOrder(HouseServantLocation::getZOrder(place));
  node->startFadeAppear(delay);
  node->setVisible(!_modeHidden);
  _placed[place] = node;
}

void HouseServant::update() {
  if (_enabled) {
    if (_isRush) {
      // Refills a nearly empty room quickly: with three placed, up to five arrive in this one
      // step, making eight.
      if (static_cast<int>(_placed.size()) < kRushFewPlaced) {
        for (int i = 0; i < kRushBurst; ++i) {
          if (!makeServant(true)) break;
        }
      }
      if (canMakeServant(kRushInterval)) {
        // The old count is compared, so it passes at 29, on the 30th step that had room for a
        // servant.
        if (_rushSpawnCount++ >= kRushInterval - 1) {
          makeServant(true);
          _rushSpawnCount = 0;
        }
      }
    } else if (_appearFrame >= 1 && canMakeServant(_appearFrame)) {
      // Steps count only while a servant could be placed, so the count stands still with a full
      // room or an empty pool. An _appearFrame of 0 or less stops normal arrivals.
      if (++_frameCount >= _appearFrame) {
        makeServant(true);
        _frameCount = 0;
      }
    }
  }

  for (auto& entry : _placed) {
    if (!HouseServantLocation::isMoveLocation(entry.first)) continue;
    const ServantHouse* servant = findMaster(entry.second->getServantId());
    if (servant && servant->move_speed != 0) walk(entry.second, servant->move_speed);
  }

  // Ends the rush on its 900th step, whether or not arrivals are enabled.
  if (_isRush && _rushStepCount++ >= kRushSteps - 1) {
    _isRush = false;
    if (_rushFlash) {
      _rushFlash->stopFlash();
      _rushFlash->setVisible(false);
    }
    // The next normal servant waits a full interval after the rush.
    _frameCount = 0;
  }
}

void HouseServant::walk(ServantHouseNode* node, float speed) {
  const engine::Vec2 position = node->getPosition();
  const engine::Vec2 target = node->getMoveTarget();
  // Arrival is recognised by equality, which works because the last step below puts the node
  // exactly on its target.
  if (position == target) {
    const engine::Size size = node->getTouchSize();
    // Half the touch size is kept from each edge. A 100 by 120 servant gets x from 50 to 700 and y
    // from 305 to 730.
    const float x = engine::random(kWanderX + size.width / 2, kWanderX + kWanderWidth - size.width / 2);
    const float y = engine::random(kWanderY + size.height / 2, kWanderY + kWanderHeight - size.height / 2);
    node->setMoveTarget(engine::Vec2(x, y));
    return;
  }
  engine::Vec2 direction = target - position;
  direction.normalize();
  const engine::Vec2 step = direction * speed;
  const engine::Vec2 next = position + step;
  node->setFlippedX(position.x <= next.x);
  node->setPosition(next);
  // A dot product of zero or less means this step reached or passed the target. With 2 points left
  // and a speed of 5 the node would land 3 beyond, so it is set on the target instead of swinging
  // around it.
  if ((target - next).dot(step) <= 0) node->setPosition(target);
}

void HouseServant::startServantRush() {
  if (_rushFlash) {
    _rushFlash->playFlashFirst();
    _rushFlash->setVisible(true);
  }
  // Starting again during a rush resets both counters, giving it the full length once more.
  _isRush = true;
  _rushStepCount = 0;
  _rushSpawnCount = 0;
  bool withSound = true;
  while (canMakeServant(kRushInterval)) {
    // A failed draw changes nothing that canMakeServant() looks at, so without this break the loop
    // would never end.
    if (!makeServant(withSound)) break;
    // Only the first of the group plays the appear sound.
    withSound = false;
  }
  AudioManager::getInstance().playSe(AudioManager::SE_SERVANT_RUSH);
}

void HouseServant::makeAutoServant() {
  const std::int64_t snapshot = DateUtil::getTime(_param->snapshot.snapshot_time);
  const std::int64_t now = GameClock::nowSeconds();
  const std::int64_t steps = (now - snapshot) * kStepsPerSecond;

  std::int64_t foodSteps = 0;
  std::int64_t foodInterval = 0;
  bool foodActive = false;
  auto food = _param->activeMap.find(HOUSE_ACTIVE_FOOD);
  if (food != _param->activeMap.end()) {
    const std::int64_t end = DateUtil::getTime(food->second.finish_time);
    // Food that ended before the snapshot has no part in the absence. If the snapshot is 600
    // seconds old and the food ended 400 seconds ago, 200 * 60 = 12000 steps run at the food
    // interval and the other 24000 at the default.
    if (end >= snapshot) {
      try {
        // This lookup comes first in the block: if it throws, foodSteps stays 0 and the whole
        // absence runs at the default interval.
        foodInterval = master()->getFoodMast(food->second.id).servant_appear_frame;
        foodActive = end >= now;
        foodSteps = foodActive ? steps : (end - snapshot) * kStepsPerSecond;
      } catch (int) {
        log()->error(kLogFile, __LINE__, "placed food \"%s\" is not in the master data, no food interval",
                     food->second.id.c_str());
      }
    }
  }

  // The goods bonuses below are added to the current odds, so a repeated catch-up would count them
  // twice without this reset.
  resetAppearOddsAll();
  std::int64_t goodsSteps = 0;
  std::int64_t goodsEnd = 0;
  auto goods = _param->activeMap.find(HOUSE_ACTIVE_GOODS);
  if (goods != _param->activeMap.end()) {
    goodsEnd = DateUtil::getTime(goods->second.finish_time);
    if (goodsEnd >= snapshot) {
      const std::string& id = goods->second.id;
      auto row = _param->goodsUserMap.find(id);
      const GoodsLevel* level = row == _param->goodsUserMap.end() ? nullptr : master()->findGoodsLevel(row->second.level);
      try {
        const Goods record = master()->getGoodsMast(id);
        if (level) {
          for (const GoodsServantUp& up : record.servant_up_list) {
            // The cast drops the fraction: 15 at a rate of 1.5 gives 22.
            changeAppearOdds(up.type, static_cast<int>(static_cast<float>(up.up_num) * level->servant_appear_rate));
          }
          for (const GoodsServantUpSpecific& up : record.servant_up_specific_list) {
            changeAppearOdds(up.id, static_cast<int>(static_cast<float>(up.up_num) * level->servant_appear_rate));
          }
        } else {
          log()->error(kLogFile, __LINE__, "placed goods \"%s\" has no level record, no servant odds", id.c_str());
        }
        goodsSteps = goodsEnd >= now ? steps : (goodsEnd - snapshot) * kStepsPerSecond;
      } catch (int) {
        log()->error(kLogFile, __LINE__, "placed goods \"%s\" is not in the master data, no servant odds", id.c_str());
      }
    }
  }

  std::int64_t counter = _frameCount;
  // The food stretch runs first because it directly follows the snapshot. Counter and goodsSteps
  // are passed by reference, so the second run continues where this one stopped.
  runAutoServant(foodSteps, foodInterval, counter, goodsSteps);
  runAutoServant(steps - foodSteps, _defaultAppearFrame, counter, goodsSteps);
  // With no one waiting or no place left the partial count is dropped, and the next wait starts
  // from zero.
  _frameCount = (!_pool.empty() && !isServantAppearMax()) ? static_cast<int>(counter) : 0;

  if (foodActive) _appearFrame = static_cast<int>(foodInterval);
  // goodsEnd is 0 without a goods row, so this also covers an empty slot. Goods still running keep
  // their odds for the live draws.
  if (goodsEnd <= now) resetAppearOddsAll();
}

void HouseServant::runAutoServant(std::int64_t steps, std::int64_t interval, std::int64_t& counter,
                                  std::int64_t& goodsSteps) {
  // A clock at or behind the snapshot gives no positive steps and ends here.
  if (steps < 1 || interval < 0) return;
  while (true) {
    // Steps left until the next arrival. Interval 600, counter 500 and 2000 steps: the first
    // servant comes after 100, three more after 600 each, and the remaining 100 stay in the
    // counter.
    const std::int64_t due = interval - counter;
    if (steps < due) {
      counter += steps;
      return;
    }
    // Charged before the draw, so a servant due after the goods ended is drawn without their
    // bonus. Once negative, goodsSteps is left alone and the reset happens once.
    if (goodsSteps >= 0) {
      goodsSteps -= due;
      if (goodsSteps < 0) resetAppearOddsAll();  // the goods ran out
    }
    if (!canMakeServant(static_cast<int>(interval))) return;
    if (!makeServant(false)) return;
    counter = 0;
    steps -= due;
    if (steps <= 0) return;
  }
}

void HouseServant::changeAppearFrame(int frames) { _appearFrame = frames; }

void HouseServant::resetAppearFrame() { _appearFrame = _defaultAppearFrame; }

// Adds to the bonus; taking one back needs a negative amount or a reset.
void HouseServant::changeAppearOdds(ServantDefine::eSERVANT_TYPE type, int odds) { _typeOdds[type] += odds; }

void HouseServant::changeAppearOdds(const std::string& servantId, int odds) { _idOdds[servantId] += odds; }

void HouseServant::resetAppearOdds(ServantDefine::eSERVANT_TYPE type) { _typeOdds[type] = 0; }

void HouseServant::resetAppearOdds(const std::string& servantId) {
  // An id without an entry stays without one, whereas changeAppearOdds() creates it.
  auto it = _idOdds.find(servantId);
  if (it != _idOdds.end()) it->second = 0;
}

void HouseServant::resetAppearOddsAll() {
  for (auto& entry : _typeOdds) entry.second = 0;
  for (auto& entry : _idOdds) entry.second = 0;
}

void HouseServant::updateServant() {
  for (const auto& servant : _param->servantUserMap) {
    auto motions = _param->servantMotionUserMap.find(servant.first);
    if (motions == _param->servantMotionUserMap.end()) continue;
    for (const ServantMotionUser& motion : motions->second) {
      ServantHouseNode* node = makeNode(servant.first, motion.motion_no);
      if (node) _pool.push_back(node);
    }
    // emplace leaves an existing entry alone, so a running bonus survives the update.
    _idOdds.emplace(servant.first, 0);
  }
}

void HouseServant::showModeServant() {
  for (auto& entry : _placed) entry.second->setVisible(true);
  _modeHidden = false;
}

void HouseServant::hideModeServant() {
  for (auto& entry : _placed) entry.second->setVisible(false);
  // Remembered so that showServant() keeps servants arriving in this mode hidden until
  // showModeServant().
  _modeHidden = true;
}

bool HouseServant::isServantAppearMax() const { return static_cast<int>(_placed.size()) >= kLocationCount; }

void HouseServant::makeTutorialServant() {
  // The place may hold a servant already: that one stays where it is.
  if (!_placed.count(HouseServantLocation::TYPE_1)) {
    for (ServantHouseNode* node : _pool) {
      if (node->getServantId() == "1" && node->getMotionNo() == 1) {
        showServant(node, HouseServantLocation::TYPE_1, kTutorialDelay);
        takeFromPool(node);
        // takeFromPool() has erased the element this loop stands on, so the loop must not advance.
        break;
      }
    }
  }
  // Stored as well as set, since the constructor reads the setting the next time the house is
  // built.
  UserDefaultManager::getInstance().setBool(UserDefaultManager::SERVANT_ENABLED, true);
  _enabled = true;
}

std::vector<HouseSnapshotServant> HouseServant::getHouseSnapshotServantVlist() const {
  std::vector<HouseSnapshotServant> rows;
  for (const auto& entry : _placed) {
    HouseSnapshotServant row;
    row.id = entry.second->getServantId();
    row.motion_no = entry.second->getMotionNo();
    row.location_type = entry.first;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace house
