/*
 * Keeps the droppings on the floor, one per slot, and derives how many there should be from a
 * single saved time, the moment when all slots would be full. The constructor restores the saved
 * ones and adds what fell due since; update later adds them one at a time. A tap goes through
 * onCleanPoo, which grants the points and moves the schedule, then through the clean and reward
 * animations to the onCleanPoo event. _poo holds those lying there and _cleaning those fading out,
 * and callbacks given to nodes check _alive before they touch this object.
 */
#include "scene/house/HousePoo.h"

#include <cmath>
#include <cstdio>

#include "data/SqliteManager.h"
#include "data/UserManager.h"
#include "engine/2d/Node.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/animation/AnimationDescription.h"
#include "engine/base/Random.h"
#include "platform/AudioManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/HouseFlashUtil.h"
#include "scene/house/HouseParam.h"
#include "ui/FlashNode.h"
#include "ui/TouchSprite.h"
#include "util/GameClock.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace house {

namespace {
constexpr const char* kLogFile = "Classes/scene/house/HousePoo";

Log* log() { return Singleton<Log>::getInstance(); }

UserDefaultManager& settings() { return UserDefaultManager::getInstance(); }

bool isOpen() { return settings().getBool(UserDefaultManager::UNLOCK_POO); }
}  // namespace

// Indexed by slot: the place of a dropping that came while the game was closed, or whose wanted
// position is too near another.
const engine::Vec2 HousePoo::POO_LOCATION[kMaxPoo] = {
    {256, 329}, {416, 393}, {490, 317}, {170, 468}, {55, 685},  {429, 695},
    {563, 587}, {332, 318}, {97, 589},  {692, 539}, {237, 716}, {533, 445},
};

int HousePoo::PooData::getFriendly(int kind) {
  switch (kind) {
    case BONUS_0:
      return 5;
    case BONUS_1:
      return 10;
    case BONUS_2:
      return 2;
    default:
      return 0;
  }
}

std::string HousePoo::PooData::getImagePath(int kind) {
  char path[64];
  // File numbers start at 1, so kind 0 uses the image ending in 01.
  std::snprintf(path, sizeof path, "image/house/poo/bg_parts_garbage_%02d.png", kind + 1);
  return path;
}

HousePoo::HousePoo(HouseParam* param, const Data& /*data*/, const Events& events) : _param(param), _events(events) {
  _toiletSheet = engine::Sprite::create(kToiletSheetPath);
  if (_toiletSheet) {
    _toiletSheet->setPosition(engine::Vec2(375, 332));
    if (_param->rootNode) _param->rootNode->addChild(_toiletSheet, kZOrder);
  }

  // Zero means no schedule was saved yet; one is worked out from the number of saved droppings.
  if (settings().getLong(UserDefaultManager::POO_FULL_TIME) == 0) {
    scheduleFrom(static_cast<int>(_param->snapshotPooVlist.size()));
  }

  for (const HouseSnapshotPoo& row : _param->snapshotPooVlist) {
    // The slot indexes POO_LOCATION and the kind picks image and points, so rows outside either
    // range are dropped. Of two rows for one slot the first is kept.
    if (row.seq < 0 || row.seq >= kMaxPoo || row.bonus < 0 || row.bonus >= PooData::kKindCount ||
        _poo.count(row.seq)) {
      log()->warning(kLogFile, __LINE__, "saved dropping of slot %d and kind %d left out", row.seq, row.bonus);
      continue;
    }
    makePoo(row.seq, row.bonus, row.x, row.y);
  }

  // What came while the game was closed lies at the slots' own places.
  if (static_cast<int>(_poo.size()) < kMaxPoo && isOpen()) {
    while (static_cast<int>(_poo.size()) < calcShouldBePooCount()) {
      // Cannot be -1 here: fewer than kMaxPoo slots are taken and nothing is being cleaned yet.
      const int slot = randomFreeSlot();
      makePoo(slot, engine::random(0, PooData::kKindCount - 1), static_cast<int>(POO_LOCATION[slot].x),
              static_cast<int>(POO_LOCATION[slot].y));
      if (static_cast<int>(_poo.size()) == kMaxPoo) {
        // The last slot fills only once the full time has passed, so this moves it up to now, and
        // the expected count stays at kMaxPoo.
        settings().setLong(UserDefaultManager::POO_FULL_TIME, static_cast<std::int32_t>(GameClock::nowSeconds()));
        break;
      }
    }
  }
  // If the feature is still locked, update watches for the unlock.
  _enabled = isOpen();
}

// Actions and flashes on the root node can outlive this object; their callbacks see the false flag
// or the expired pointer and leave.
HousePoo::~HousePoo() { *_alive = false; }

void HousePoo::scheduleFrom(int count) {
  // Dates the schedule back by one hour for each dropping already there, so the expected count
  // matches the given one and the next follows an hour later.
  const std::int64_t due = GameClock::nowSeconds() - static_cast<std::int64_t>(count) * kHourSec + kFullSec;
  settings().setLong(UserDefaultManager::POO_FULL_TIME, static_cast<std::int32_t>(due));
}

int HousePoo::randomFreeSlot() const {
  std::vector<int> free;
  for (int slot = 0; slot < kMaxPoo; ++slot) {
    // A slot still fading out is not free, since _cleaning is keyed by slot and a second entry
    // would replace the first. The result is -1 when no slot is left.
    if (!_poo.count(slot) && !_cleaning.count(slot)) free.push_back(slot);
  }
  if (free.empty()) return -1;
  return free[engine::random(0, static_cast<int>(free.size()) - 1)];
}

void HousePoo::makePoo(int slot, int kind, int x, int y) {
  if (slot < 0 || slot >= kMaxPoo) return;
  engine::Vec2 position(static_cast<float>(x), static_cast<float>(y));
  for (const auto& entry : _poo) {
    const engine::Vec2 other = entry.second.node->getPosition();
    // Both axes must be within kNearPoints to count as too near; the dropping then goes to its
    // slot's own place.
    if (std::fabs(other.x - position.x) <= kNearPoints && std::fabs(other.y - position.y) <= kNearPoints) {
      position = POO_LOCATION[slot];
      break;
    }
  }
  TouchSprite* node = TouchSprite::create(PooData::getImagePath(kind), true);
  if (!node) return;
  node->setPosition(position);
  std::weak_ptr<bool> alive = _alive;
  node->setClickEvent([this, alive, slot, node]() {
    auto lock = alive.lock();
    if (!lock || !*lock) return;
    auto it = _poo.find(slot);
    // Slots are used again, so the tap counts only while the slot still holds this very node.
    if (it != _poo.end() && it->second.node == node) onCleanPoo(slot);
  });
  if (_param->rootNode) _param->rootNode->addChild(node, kZOrder);
  // Made while the mode hides droppings, it skips the fade and keeps full opacity, so showModePoo
  // has only to make it visible.
  if (_modeHidden) {
    node->setVisible(false);
  } else {
    node->setOpacity(0);
    node->runAction(engine::FadeIn::create(kFadeInSec));
  }
  PooData data;
  data.kind = kind;
  data.node = node;
  _poo[slot] = data;
}

void HousePoo::makePoo(int x, int y) {
  const int slot = randomFreeSlot();
  if (slot < 0) return;
  makePoo(slot, engine::random(0, PooData::kKindCount - 1), x, y);
}

void HousePoo::update() {
  if (!_enabled) {
    _enabled = isOpen();
    if (!_enabled) return;
    // Counts from the unlock, so the time spent locked brings no droppings.
    scheduleFrom(static_cast<int>(_poo.size()));
  }
  // Adds at most one per call and waits while Tibbo is in a special, food, goods or TV motion.
  if (calcShouldBePooCount() > static_cast<int>(_poo.size()) && !_param->isPlayingTibboAny()) {
    if (!_events.getPooPosition) return;
    const engine::Vec2 point = _events.getPooPosition();
    // Nothing is stored for a blocked point; the next update asks for a new one.
    if (_events.isBlockedPosition && _events.isBlockedPosition(point)) return;
    makePoo(static_cast<int>(point.x), static_cast<int>(point.y));
  }
}

int HousePoo::calcShouldBePooCount() const {
  const std::int64_t due = settings().getLong(UserDefaultManager::POO_FULL_TIME);
  const std::int64_t left = due - static_cast<std::int64_t>(GameClock::nowSeconds());
  if (left <= 0) return kMaxPoo;
  // Hours left are rounded up: 9000 seconds give (9000 + 3599) / 3600 = 3, so three are still to
  // come. A full time further off than kMaxPoo hours gives a negative count, which adds nothing.
  return kMaxPoo - static_cast<int>((left + kHourSec - 1) / kHourSec);
}

bool HousePoo::grantClean(int points, int remaining) {
  SqliteManager* db = SqliteManager::getInstance();
  UserManager* user = UserManager::getInstance();
  try {
    db->startTransactionWithOpen();
    user->gainItem(ItemDefine::ItemInfo{ItemDefine::FRIENDLY, "0", 0, points});
    // Failed statements are counted by the database manager, so the count is checked before the
    // commit and turned into the throw that leads to the rollback.
    if (db->getFailedStatementCount() > 0) throw -1;
    db->commitTransactionWithClose();
  } catch (int code) {
    db->rollbackTransactionWithClose();
    // Reloaded after the rollback, so that the counts are read without the gain that was undone.
    user->reloadItemCounts();
    log()->error(kLogFile, __LINE__, "cleaning not granted (error %d), the dropping stays", code);
    return false;
  }
  // The schedule moves only with a granted cleaning: the next one is due an hour from now.
  scheduleFrom(remaining);
  return true;
}

void HousePoo::onCleanPoo(int slot) {
  auto it = _poo.find(slot);
  if (it == _poo.end()) return;
  // The fraction is cut off: 5 points at a rate of 1.5 give 7.
  const int points = static_cast<int>(_param->getFriendlyBoost() * static_cast<float>(PooData::getFriendly(it->second.kind)));
  const PooData data = it->second;
  // Taken out before the grant, so that the size passed on is the number remaining. A failed grant
  // puts the same entry back and the dropping can be tapped again.
  _poo.erase(it);
  if (!grantClean(points, static_cast<int>(_poo.size()))) {
    _poo[slot] = data;
    return;
  }
  // The entry must be here before playCleanFlash, which looks it up with at().
  _cleaning[slot] = data;
  playCleanFlash(slot, points);
}

void HousePoo::playCleanFlash(int slot, int points) {
  TouchSprite* node = _cleaning.at(slot).node;
  const engine::Vec2 position = node->getPosition();
  node->setEnable(false);
  // Ends a fade-in still running, which would otherwise work against the fade-out.
  node->stopAllActions();
  std::weak_ptr<bool> alive = _alive;
  // Runs beside the fade as a separate action. The callback captures nothing, so it needs no check
  // of _alive.
  node->runAction(engine::Sequence::create({engine::DelayTime::create(kCleanUpSoundSec), engine::CallFunc::create([] {
                                              AudioManager::getInstance().playSe(AudioManager::SE_POO_CLEAN_UP);
                                            })}));
  node->runAction(engine::Sequence::create({engine::FadeOut::create(kCleanFadeSec),
                                            engine::CallFunc::create([this, alive, slot, node] {
                                              // Frees the slot once the fade is over. This comes
                                              // before RemoveSelf, the step that takes the node
                                              // away.
                                              auto lock = alive.lock();
                                              if (!lock || !*lock) return;
                                              auto it = _cleaning.find(slot);
                                              if (it != _cleaning.end() && it->second.node == node) _cleaning.erase(it);
                                            }),
                                            engine::RemoveSelf::create()}));

  char path[96];
  std::snprintf(path, sizeof path, "flash/house/%s/%s.lwf", kCleanFlashName, kCleanFlashName);
  FlashNode* flash = FlashNode::create(path);
  AudioManager::getInstance().playSe(AudioManager::SE_POO_CLEAN);
  // Without a flash or a root node the reward follows at once, so the event is not lost.
  if (!flash || !_param->rootNode) {
    playCleanRewardFlash(points, position);
    return;
  }
  flash->setPosition(position);
  _param->rootNode->addChild(flash, kCleanZOrder);
  flash->addEvent(engine::AnimationDescription::kFinish, [this, alive, flash, points, position]() {
    // The flash is removed even when this object is gone; only the reward depends on _alive.
    HouseFlashUtil::removeFlashFromParent(flash);
    auto lock = alive.lock();
    if (lock && *lock) playCleanRewardFlash(points, position);
  });
  flash->playFlashFirst();
}

void HousePoo::playCleanRewardFlash(int points, const engine::Vec2& position) {
  FlashNode* flash = HouseFlashUtil::makeFriendlyGetFlash(points);
  if (!flash || !_param->rootNode) {
    // The points were already granted in grantClean; the event merely reports them, here without
    // waiting for an animation.
    if (_events.onCleanPoo) _events.onCleanPoo(points);
    return;
  }
  flash->setPosition(position);
  _param->rootNode->addChild(flash, kRewardZOrder);
  std::weak_ptr<bool> alive = _alive;
  flash->addEvent(engine::AnimationDescription::kFinish, [this, alive, flash, points]() {
    HouseFlashUtil::removeFlashFromParent(flash);
    auto lock = alive.lock();
    if (lock && *lock && _events.onCleanPoo) _events.onCleanPoo(points);
  });
  flash->playFlashFirst();
}

void HousePoo::showModePoo() {
  for (auto& entry : _poo) entry.second.node->setVisible(true);
  // The flag also decides how makePoo shows droppings that come later.
  _modeHidden = false;
}

void HousePoo::hideModePoo() {
  for (auto& entry : _poo) entry.second.node->setVisible(false);
  _modeHidden = true;
}

std::vector<HouseSnapshotPoo> HousePoo::getHouseSnapshotPooVlist() const {
  std::vector<HouseSnapshotPoo> rows;
  // Those in _cleaning are left out, so a save during the fade does not bring back a dropping
  // already paid for.
  for (const auto& entry : _poo) {
    HouseSnapshotPoo row;
    row.seq = entry.first;
    row.x = static_cast<int>(entry.second.node->getPosition().x);
    row.y = static_cast<int>(entry.second.node->getPosition().y);
    // The constructor does not read this field back; the points follow from the kind saved in
    // bonus.
    row.friendly = -1;
    row.bonus = entry.second.kind;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace house
