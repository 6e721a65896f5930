/*
 * Plays the special animations of the room through a queue. A start method chooses a motion and
 * playStartMotionQueue appends it, then starts the waiting entries that canPlay allows. playMotion
 * records the entry in _playingMap and sets busy flags in the shared HouseParam; endMotion clears
 * them, reports the result and runs the queue again, so one ending can release what was waiting.
 * Flash nodes are made once, kept hidden between plays and reused, with the node's tag leading
 * back to its entry in _playingMap.
 */
#include "scene/house/HouseSpecialMotionNode.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "data/HouseUserData.h"
#include "data/MasterCacheManager.h"
#include "data/UserManager.h"
#include "engine/animation/AnimationDescription.h"
#include "engine/base/Random.h"
#include "platform/AudioManager.h"
#include "scene/Util.h"
#include "scene/house/GameEventUtil.h"
#include "scene/house/HouseFlashUtil.h"
#include "scene/house/HouseParam.h"
#include "ui/FlashNode.h"
#include "ui/TouchLayer.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace house {

namespace {

constexpr const char* kSource = "Classes/scene/house/HouseSpecialMotionNode";
const engine::Vec2 kFoodGoodsPosition(375, 668);
const engine::Vec2 kTvPosition(210, 797);

// Food and goods ids name an item instead of a house motion, which is why several methods treat
// these two types apart.
bool isFoodGoods(HouseDefine::eHOUSE_MOTION_TYPE type) {
  return type == HouseDefine::MOTION_FOOD || type == HouseDefine::MOTION_GOODS;
}

}  // namespace

HouseSpecialMotionNode* HouseSpecialMotionNode::create(HouseParam* param, const Events& events) {
  auto* node = new HouseSpecialMotionNode(param, events);
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool HouseSpecialMotionNode::init() {
  if (!engine::Node::init()) return false;
  // Relies on MOTION_FOOD being the lowest type and MOTION_KEMBO_TIBBO the highest, as do the
  // range checks that throw further down. Indexing creates the empty inner map of each type in
  // advance.
  for (int type = HouseDefine::MOTION_FOOD; type <= HouseDefine::MOTION_KEMBO_TIBBO; ++type) {
    _motionMap[type];
    _eventMotionMap[type];
  }
  const MasterCacheManager* master = MasterCacheManager::getInstance();
  for (const Food& food : master->foodVlist) makeMotion(HouseDefine::MOTION_FOOD, food.id, 0);
  for (const Goods& goods : master->goodsVlist) makeMotion(HouseDefine::MOTION_GOODS, goods.id, 0);
  // Default motions are made whether or not the player has them, since startCharacterEffect grants
  // the first one when it is first needed. The motions the player has follow through
  // checkNewMotion.
  for (const HouseMotion& motion : master->houseMotionVlist) {
    if (motion.motion_type == HouseDefine::MOTION_KEMBO_TAP_DEFAULT ||
        motion.motion_type == HouseDefine::MOTION_TIBBO_TAP_DEFAULT ||
        motion.motion_type == HouseDefine::MOTION_KEMBO_TIBBO_DEFAULT) {
      makeMotion(motion.motion_type, motion.id, motion.friendly);
    }
  }
  checkNewMotion();
  return true;
}

// The id "7" gives "flash/motion/special_07/special_07.lwf". Even two 11-character numbers make a
// path of 56 characters, so the buffer is not exceeded. An id without leading digits counts as 0.
std::string HouseSpecialMotionNode::makeFlashPath(const std::string& houseMotionId) {
  const int number = std::atoi(houseMotionId.c_str());
  char path[80];
  std::snprintf(path, sizeof(path), "flash/motion/special_%02d/special_%02d.lwf", number, number);
  return path;
}

// A food or goods record names the house motion it shows, so different items can share one
// animation file; for other types the id already is the motion's.
std::string HouseSpecialMotionNode::getHouseMotionId(eTYPE type, const std::string& id) {
  const MasterCacheManager* master = MasterCacheManager::getInstance();
  if (type == HouseDefine::MOTION_FOOD) return master->getFoodMast(id).house_motion_id;
  if (type == HouseDefine::MOTION_GOODS) return master->getGoodsMast(id).house_motion_id;
  return id;
}

// Returns a reference, so makeMotion can add to the total and playStartMotionQueue can read it
// through the same lookup. A default type shares its total with the matching own type, and TV
// counts with the joint motions. Food and goods get a dummy that is reset to zero at each lookup,
// so nothing builds up there.
int& HouseSpecialMotionNode::groupTotal(eTYPE type) {
  static int none = 0;
  switch (type) {
    case HouseDefine::MOTION_KEMBO_TAP_DEFAULT:
    case HouseDefine::MOTION_KEMBO:
      return _kemboFriendlyTotal;
    case HouseDefine::MOTION_TIBBO_TAP_DEFAULT:
    case HouseDefine::MOTION_TIBBO:
      return _tibboFriendlyTotal;
    case HouseDefine::MOTION_TV:
    case HouseDefine::MOTION_KEMBO_TIBBO_DEFAULT:
    case HouseDefine::MOTION_KEMBO_TIBBO:
      return _jointFriendlyTotal;
    default:
      none = 0;
      return none;
  }
}

void HouseSpecialMotionNode::makeMotion(eTYPE type, const std::string& id, int friendly) {
  // Looking in both maps keeps a motion from being built twice, which would also add its friendly
  // value to the group total a second time.
  if (_motionMap[type].count(id) || _eventMotionMap[type].count(id)) return;
  const bool isEvent = !isFoodGoods(type) && MasterCacheManager::getInstance()->getHouseMotion(id).is_event_only;
  FlashNode* flash = FlashNode::create(makeFlashPath(getHouseMotionId(type, id)));
  // Leaving before the total and the map are touched means a file that failed to load adds
  // nothing, and a later call can try again.
  if (!flash) return;
  flash->setVisible(false);
  flash->stopFlash();
  // The TV motion gets a touch layer in place of a finish event, so it does not end by itself
  // here: stopTvEffect ends it.
  if (type == HouseDefine::MOTION_TV) {
    const engine::Size size = flash->getFlashSize();
    TouchLayer* layer =
        TouchLayer::create(engine::Size(size.width * kTvTouchScale, size.height * kTvTouchScale), true);
    layer->setClickSe(false);
    layer->setClickEvent([this]() {
      if (_events.onTapTvMotion) _events.onTapTvMotion();
    });
    flash->addChild(layer);
    _tvTouchLayer = layer;
  } else {
    // The captured isEvent tells which map the node was filed in, so endMotion looks in the right
    // one even if the motion was queued with the other flag.
    flash->addEvent(engine::AnimationDescription::kFinish, [this, type, id, isEvent]() { endMotion(type, id, isEvent); });
  }
  addChild(flash);
  groupTotal(type) += friendly;
  (isEvent ? _eventMotionMap : _motionMap)[type][id] = flash;
}

// Makes nodes for the motions the player has gained since the last call. It can be repeated freely
// because makeMotion skips known ids. Other types are passed over, as init has already handled
// them.
void HouseSpecialMotionNode::checkNewMotion() {
  const MasterCacheManager* master = MasterCacheManager::getInstance();
  for (const auto& entry : _param->houseMotionUserMap) {
    const HouseMotion motion = master->getHouseMotion(entry.first);
    switch (motion.motion_type) {
      case HouseDefine::MOTION_TV:
      case HouseDefine::MOTION_KEMBO:
      case HouseDefine::MOTION_TIBBO:
      case HouseDefine::MOTION_KEMBO_TIBBO:
        makeMotion(motion.motion_type, motion.id, motion.friendly);
        break;
      default:
        break;
    }
  }
}

// Finds the node, or makes it on demand. If an event motion that is not event-only is asked for
// with isEvent true, the first search misses, makeMotion leaves a known id alone, and the last
// line finds it in the ordinary map. The result is null when the node could not be made.
FlashNode* HouseSpecialMotionNode::getMotionNode(eTYPE type, const std::string& id, bool isEvent) {
  auto find = [&](MotionMap& map) -> FlashNode* {
    auto it = map[type].find(id);
    return it != map[type].end() ? it->second : nullptr;
  };
  FlashNode* node = find(isEvent ? _eventMotionMap : _motionMap);
  if (node) return node;
  const int friendly = type > HouseDefine::MOTION_TV ? MasterCacheManager::getInstance()->getHouseMotion(id).friendly : 0;
  makeMotion(type, id, friendly);
  // The master record decides which map a new motion lands in.
  node = find(isEvent ? _eventMotionMap : _motionMap);
  return node ? node : find(isEvent ? _motionMap : _eventMotionMap);
}

bool HouseSpecialMotionNode::canExecSpecialMotion() const {
  // At level 1 the character effects do nothing. Food, goods and TV do not ask this.
  return UserManager::getInstance()->getFriendlyInfo().level > 1;
}

// Lists the motions of the open event that the player already has and that are of the given type;
// empty when no event is open.
std::vector<std::string> HouseSpecialMotionNode::getEventTargetMotionVlist(eTYPE type) const {
  std::vector<std::string> ids;
  GameEvent event;
  if (!GameEventUtil::getOpeningGameEvent(event)) return ids;
  const MasterCacheManager* master = MasterCacheManager::getInstance();
  for (const auto& entry : event.house_motion_map) {
    const std::string& id = entry.second.motion_id;
    if (!_param->houseMotionUserMap.count(id)) continue;
    if (master->getHouseMotion(id).motion_type == type) ids.push_back(id);
  }
  return ids;
}

void HouseSpecialMotionNode::startKemboSpecialEffect(const engine::Vec2& position, bool isAuto) {
  startCharacterEffect(HouseDefine::MOTION_KEMBO_TAP_DEFAULT, HouseDefine::MOTION_KEMBO, position, isAuto);
}

void HouseSpecialMotionNode::startTibboSpecialEffect(const engine::Vec2& position, bool isAuto) {
  startCharacterEffect(HouseDefine::MOTION_TIBBO_TAP_DEFAULT, HouseDefine::MOTION_TIBBO, position, isAuto);
}

void HouseSpecialMotionNode::startKemboTibboSpecialEffect(const engine::Vec2& position, bool isAuto) {
  startCharacterEffect(HouseDefine::MOTION_KEMBO_TIBBO_DEFAULT, HouseDefine::MOTION_KEMBO_TIBBO, position, isAuto);
}

// Decides what a character plays, in this order: the first default motion if the player lacks it,
// a joint motion for some automatic Kembo starts, a motion of the open event, and last a draw
// between the default and own motions. Each branch queues its choice and returns.
void HouseSpecialMotionNode::startCharacterEffect(eTYPE defaultType, eTYPE ownType, const engine::Vec2& position,
                                                  bool isAuto) {
  if (!canExecSpecialMotion()) return;
  const std::map<std::string, FlashNode*>& defaults = _motionMap[defaultType];
  if (defaults.empty()) {
    // Without a default motion the character has nothing to play.
    if (_missingDefaultLogged.insert(defaultType).second) {
      Singleton<Log>::getInstance()->warning(kSource, __LINE__, "no default motion of type %d", defaultType);
    }
    return;
  }
  // The map is ordered by id as text, so this is the lowest id in string order.
  const std::string first = defaults.begin()->first;
  if (!_param->houseMotionUserMap.count(first)) {
    HouseUserData::insertHouseMotion(first, true, 0, 0);
    // Reloaded before the motion is queued, because playMotion looks the id up in this map to
    // decide whether to count the play.
    _param->loadHouseMotions();
    if (_events.onGetAlbum) _events.onGetAlbum();
    playStartMotionQueue(defaultType, first, position, isAuto, false, "");
    return;
  }
  // Must come before the draws below, so that motions gained since the last start can take part in
  // them.
  checkNewMotion();
  // With nobody busy, one automatic Kembo start in four becomes a joint one. That call comes back
  // into startCharacterEffect with the joint default type, which fails the first test here, so it
  // cannot repeat.
  if (defaultType == HouseDefine::MOTION_KEMBO_TAP_DEFAULT && isAuto && !_param->isFoodGoodsPlaying &&
      !_param->isKemboPlaying && !_param->isTibboPlaying && engine::Random::intRange(0, 3) == 0) {
    startKemboTibboSpecialEffect(position, true);
    return;
  }
  const std::vector<std::string> events = getEventTargetMotionVlist(ownType);
  if (!events.empty()) {
    const int n = static_cast<int>(events.size());
    // Gives the event motions one chance in three altogether. With two of them r runs from 0 to 5:
    // 0 and 1 pick that entry, while 2 to 5 fall through to the ordinary draw.
    const int r = engine::Random::intRange(0, 3 * n - 1);
    if (r < n) {
      playStartMotionQueue(ownType, events[r], position, isAuto, true, "");
      return;
    }
  }
  const int m = static_cast<int>(_motionMap[ownType].size());
  // The default group weighs as much as one own motion. With three own motions the draw runs from
  // 0 to 3, so the default group comes up one time in four and an own motion three times in four.
  // Event-only motions are kept in the other map and do not count.
  if (m == 0 || engine::Random::intRange(0, m) == 0) {
    playStartMotionQueue(defaultType, position, isAuto, false, "");
  } else {
    playStartMotionQueue(ownType, position, isAuto, false, "");
  }
}

void HouseSpecialMotionNode::startKemboSpecialEffectOnTap(const engine::Vec2& position) {
  AudioManager::getInstance().playSe(AudioManager::SE_KEMBO_TIBBO_TAP);
  startKemboSpecialEffect(position, false);
}

void HouseSpecialMotionNode::startTibboSpecialEffectOnTap(const engine::Vec2& position) {
  AudioManager::getInstance().playSe(AudioManager::SE_KEMBO_TIBBO_TAP);
  startTibboSpecialEffect(position, false);
}

void HouseSpecialMotionNode::startKemboTibboSpecialEffectOnListup(const engine::Vec2& position) {
  AudioManager::getInstance().playSe(AudioManager::SE_KEMBO_TIBBO_TAP);
  startKemboTibboSpecialEffect(position, false);
}

// Passes isAuto as false, so no friendly points are given. The point text travels with the queue
// entry and is handed back through onEndFoodMotion.
void HouseSpecialMotionNode::startFoodEffect(const std::string& foodId, const std::string& pointText) {
  playStartMotionQueue(HouseDefine::MOTION_FOOD, foodId, kFoodGoodsPosition, false, false, pointText);
}

void HouseSpecialMotionNode::startGoodsEffect(const std::string& goodsId, const std::string& pointText) {
  playStartMotionQueue(HouseDefine::MOTION_GOODS, goodsId, kFoodGoodsPosition, false, false, pointText);
}

void HouseSpecialMotionNode::startTvEffect() {
  checkNewMotion();
  if (_motionMap[HouseDefine::MOTION_TV].empty()) return;
  playStartMotionQueue(HouseDefine::MOTION_TV, kTvPosition, false, false, "");
}

void HouseSpecialMotionNode::stopTvEffect() {
  if (!_param->isTvPlaying) return;
  for (const auto& entry : _playingMap) {
    if (entry.second.type == HouseDefine::MOTION_TV) {
      // Copied because endMotion erases this entry from _playingMap. The loop has to be left right
      // after the call for the same reason, as its iterator is no longer valid.
      const SpecialEffectInfo info = entry.second;
      endMotion(info.type, info.id, info.isEvent);
      return;
    }
  }
}

bool HouseSpecialMotionNode::isFoodGoodsQueued() const {
  for (const SpecialEffectInfo& info : _queue) {
    if (isFoodGoods(info.type)) return true;
  }
  return false;
}

bool HouseSpecialMotionNode::isExistsFoodGoodsMotion() const { return _param->isFoodGoodsPlaying || isFoodGoodsQueued(); }

// Hides the nodes without ending anything: the queue, _playingMap and the busy flags stay as they
// were.
void HouseSpecialMotionNode::setVisibleOffAllMotion() {
  for (auto& type : _motionMap) {
    for (auto& entry : type.second) entry.second->setVisible(false);
  }
}

void HouseSpecialMotionNode::playStartMotionQueue(eTYPE type, const std::string& id, const engine::Vec2& position,
                                                  bool isAuto, bool isEvent, const std::string& pointText) {
  SpecialEffectInfo info;
  info.seq = _seq;
  info.type = type;
  info.id = id;
  info.position = position;
  // Automatic plays earn the group total times the boost, cut to a whole number: a total of 15
  // with a boost of 1.5 gives 22. Tapped plays get 0, which playMotion later uses to tell the two
  // apart.
  info.friendly = isAuto ? static_cast<int>(groupTotal(type) * _param->getFriendlyBoost()) : 0;
  info.isEvent = isEvent;
  info.pointText = pointText;
  _queue.push_back(info);
  // The entry is tried at once and stays queued if something blocks it. Effects that finished
  // earlier are removed after this pass.
  playStartMotionQueue();
  ++_seq;
  removeEffects();
}

void HouseSpecialMotionNode::playStartMotionQueue(eTYPE type, const engine::Vec2& position, bool isAuto, bool isEvent,
                                                  const std::string& pointText) {
  const std::map<std::string, FlashNode*>& motions = _motionMap[type];
  if (motions.empty()) return;
  auto it = motions.begin();
  // Picks evenly among the ordinary motions of the type; the check above is needed because an
  // empty map has no valid index.
  std::advance(it, engine::Random::intRange(0, static_cast<int>(motions.size()) - 1));
  playStartMotionQueue(type, it->first, position, isAuto, isEvent, pointText);
}

// Food, goods and joint motions need both characters and the food or goods slot free. TV needs the
// same and also gives way to food or goods still waiting. A single character waits for its own
// motion, food or goods, and TV, but not for the other character, so Kembo and Tibbo can play side
// by side.
bool HouseSpecialMotionNode::canPlay(const SpecialEffectInfo& info) const {
  const HouseParam& p = *_param;
  switch (info.type) {
    case HouseDefine::MOTION_FOOD:
    case HouseDefine::MOTION_GOODS:
    case HouseDefine::MOTION_KEMBO_TIBBO_DEFAULT:
    case HouseDefine::MOTION_KEMBO_TIBBO:
      return !p.isKemboPlaying && !p.isTibboPlaying && !p.isFoodGoodsPlaying;
    case HouseDefine::MOTION_TV:
      return !p.isKemboPlaying && !p.isTibboPlaying && !p.isFoodGoodsPlaying && !isFoodGoodsQueued();
    case HouseDefine::MOTION_KEMBO_TAP_DEFAULT:
    case HouseDefine::MOTION_KEMBO:
      return !p.isFoodGoodsPlaying && !p.isKemboPlaying && !p.isTvPlaying;
    case HouseDefine::MOTION_TIBBO_TAP_DEFAULT:
    case HouseDefine::MOTION_TIBBO:
      return !p.isFoodGoodsPlaying && !p.isTibboPlaying && !p.isTvPlaying;
  }
  return false;
}

// A blocked entry is stepped over, not waited for, so a later one can overtake it. The flags are
// read afresh for each entry: with two Kembo motions waiting, the first sets isKemboPlaying and
// the second stays in the queue.
void HouseSpecialMotionNode::playStartMotionQueue() {
  for (auto it = _queue.begin(); it != _queue.end();) {
    // With no isShowingTv handler set, the TV counts as not shown and the entry is dropped.
    if (it->type == HouseDefine::MOTION_TV && !(_events.isShowingTv && _events.isShowingTv())) {
      it = _queue.erase(it);  // the TV has gone
      continue;
    }
    if (it->type < HouseDefine::MOTION_FOOD || it->type > HouseDefine::MOTION_KEMBO_TIBBO) throw -1;
    if (!canPlay(*it)) {
      ++it;
      continue;
    }
    // Copied first, since erasing destroys the entry. As it leaves the queue before it is played,
    // a motion whose node cannot be made is dropped and not tried again at each pass.
    const SpecialEffectInfo info = *it;
    it = _queue.erase(it);
    playMotion(info);
  }
}

void HouseSpecialMotionNode::setBusy(eTYPE type, bool busy) {
  switch (type) {
    case HouseDefine::MOTION_FOOD:
    case HouseDefine::MOTION_GOODS:
      _param->isFoodGoodsPlaying = busy;
      break;
    case HouseDefine::MOTION_TV:
      _param->isTvPlaying = busy;
      break;
    case HouseDefine::MOTION_KEMBO_TAP_DEFAULT:
    case HouseDefine::MOTION_KEMBO:
      _param->isKemboPlaying = busy;
      break;
    case HouseDefine::MOTION_TIBBO_TAP_DEFAULT:
    case HouseDefine::MOTION_TIBBO:
      _param->isTibboPlaying = busy;
      break;
    // A joint motion occupies both characters, so it holds both flags and keeps either one from
    // starting a motion of its own.
    case HouseDefine::MOTION_KEMBO_TIBBO_DEFAULT:
    case HouseDefine::MOTION_KEMBO_TIBBO:
      _param->isKemboPlaying = busy;
      _param->isTibboPlaying = busy;
      break;
    default:
      throw -1;
  }
}

void HouseSpecialMotionNode::playMotion(const SpecialEffectInfo& info) {
  FlashNode* node = getMotionNode(info.type, info.id, info.isEvent);
  // Leaving here sets no busy flag, so a missing node cannot block the queue.
  if (!node) return;
  engine::Vec2 position = info.position;
  const engine::Size size = node->getFlashSize();
  if (info.type == HouseDefine::MOTION_TIBBO && size.height == kType6TallHeight) position.y += kType6Raise;
  const float half = static_cast<float>(static_cast<int>(size.width / 2));
  const float visibleWidth = Util::getDisplayVisibleSize().width;
  // Keeps the animation inside the screen's width. At a width of 300 on a visible 750, x = 700
  // would reach 850 and is moved to 600. If the animation is wider than the screen, the right-hand
  // limit decides, as it is applied last.
  if (position.x < half) position.x = half;
  if (position.x + half > visibleWidth) position.x = visibleWidth - half;
  node->setPosition(position);
  node->setVisible(true);
  node->playFlashFirst();

  _playingMap[info.seq] = info;
  // endMotion receives just the type and id, so the tag is what leads it to this play's entry. It
  // is overwritten each time the node is reused.
  node->setTag(info.seq);
  // Counted on the house motion the file shows, which for food and goods is not their own id.
  const bool tapped = info.friendly < 1;
  const std::string motionId = getHouseMotionId(info.type, info.id);
  if (_param->houseMotionUserMap.count(motionId)) {
    HouseUserData::updateHouseMotionCount(motionId, tapped ? 1 : 0, tapped ? 0 : 1);
  }
  setBusy(info.type, true);
  // The points are credited as the motion starts; endMotion later shows the amount without
  // granting it again.
  execFriendlyGain(info);
}

void HouseSpecialMotionNode::execFriendlyGain(const SpecialEffectInfo& info) {
  if (info.friendly <= 0) return;
  UserManager::getInstance()->gainItem(ItemDefine::ItemInfo{ItemDefine::FRIENDLY, "0", 0, info.friendly});
}

void HouseSpecialMotionNode::endMotion(eTYPE type, const std::string& id, bool isEvent) {
  if (type < HouseDefine::MOTION_FOOD || type > HouseDefine::MOTION_KEMBO_TIBBO) throw -1;
  FlashNode* node = getMotionNode(type, id, isEvent);
  if (!node) return;
  node->stopFlash();
  node->setVisible(false);
  auto playing = _playingMap.find(node->getTag());
  // A call for a motion that is not playing stops here, so a second end neither clears the flags
  // nor raises the end events again.
  if (playing == _playingMap.end()) return;
  // Copied because the entry is erased below, while its point text is still needed for the end
  // events.
  const SpecialEffectInfo info = playing->second;

  if (info.friendly > 0) {
    FlashNode* effect = HouseFlashUtil::makeFriendlyGetFlash(info.friendly);
    if (effect) {
      effect->setPosition(node->getPosition());
      addChild(effect);
      const std::int64_t points = info.friendly;
      effect->addEvent(engine::AnimationDescription::kFinish, [this, effect, points]() {
        effect->stopFlash();
        effect->setVisible(false);
        // The effect cannot be removed inside its own finish event, so it is hidden and put aside
        // until the next motion is queued and removeEffects runs.
        _removeList.push_back(effect);
        if (_events.onEndAutoSpecialMotion) _events.onEndAutoSpecialMotion(points);
      });
      effect->playFlashFirst();
    }
  }
  // Cleared before the end events and the queue pass, since canPlay reads these flags: a handler
  // that queues a new motion can have it start at once.
  setBusy(type, false);
  _playingMap.erase(playing);
  if (type == HouseDefine::MOTION_FOOD && _events.onEndFoodMotion) _events.onEndFoodMotion(id, info.pointText);
  if (type == HouseDefine::MOTION_GOODS && _events.onEndGoodsMotion) _events.onEndGoodsMotion(id, info.pointText);
  playStartMotionQueue();
}

void HouseSpecialMotionNode::removeEffects() {
  std::vector<FlashNode*> nodes;
  // Emptying the member list before the loop means a node put aside during removal lands in a
  // fresh list and does not disturb this one.
  nodes.swap(_removeList);
  // Deferred, since the request may come from inside an effect's own event.
  for (FlashNode* node : nodes) HouseFlashUtil::removeFlashFromParent(node);
}

}  // namespace house
