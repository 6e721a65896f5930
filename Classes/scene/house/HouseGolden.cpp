/*
 * Builds the nodes of the placed golden items from the snapshot, works out what they have produced
 * since their last effect times, and runs the edit mode that places, moves and removes them. The
 * constructor fills _goldenMap, which production, editing and the snapshot share, and then makes
 * the offline production. Later production is granted first and shown afterwards: the node
 * bounces, a flash plays over it, and onGoldenEffect fires when the flash ends. An edit opens with
 * showEditMode and closes with onOk or onCancel; in between, _param->isGoldenEdit tells
 * getSnapshotData which positions to report.
 */
#include "scene/house/HouseGolden.h"

#include <algorithm>

#include "data/GoldenDefine.h"
#include "data/MasterCacheManager.h"
#include "data/UserManager.h"
#include "engine/2d/Node.h"
#include "engine/2d/Sprite.h"
#include "engine/animation/AnimationDescription.h"
#include "platform/Analyze.h"
#include "platform/AnalyzeManager.h"
#include "scene/house/GameEventUtil.h"
#include "scene/house/GoldenUtil.h"
#include "scene/house/HouseFlashUtil.h"
#include "scene/house/HouseGoldenNode.h"
#include "scene/house/HouseParam.h"
#include "scene/house/TutorialConductor.h"
#include "shop/ShopPurchase.h"
#include "ui/FlashNode.h"
#include "ui/TouchSprite.h"
#include "util/DateUtil.h"
#include "util/GameClock.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace house {

namespace {

constexpr const char* kLogFile = "Classes/scene/house/HouseGolden";

Log* log() { return Singleton<Log>::getInstance(); }

MasterCacheManager* master() { return MasterCacheManager::getInstance(); }

}  // namespace

HouseGolden::HouseGolden(HouseParam* param, const Data& /*data*/, const Events& events)
    : _param(param), _events(events) {
  engine::Node* root = _param->rootNode;

  _editButtons = engine::Node::create();
  TouchSprite* close = TouchSprite::create("image/common/button/btn_close.png");
  close->setPosition(275, 200);
  close->setClickEvent([this] { onCancel(); });
  _editButtons->addChild(close);
  TouchSprite* ok = TouchSprite::create("image/common/button/btn_ok.png");
  ok->setPosition(475, 200);
  ok->setClickEvent([this] { onOk(); });
  _editButtons->addChild(ok);
  _editButtons->setVisible(false);
  root->addChild(_editButtons, kEditButtonsZOrder);

  // The removal sprite has to exist before the loop below, because createGoldenNode hands its
  // bounding box to the nodes it makes.
  _removeArea = engine::Node::create();
  _removeSprite = engine::Sprite::create(kRemoveAreaPath);
  _removeSprite->setPosition(375, 333);
  _removeArea->addChild(_removeSprite);
  _removeArea->setVisible(false);
  root->addChild(_removeArea, kRemoveAreaZOrder);

  for (const auto& entry : _param->snapshotGoldenMap) {
    HouseGoldenNode* node = createGoldenNode(entry.first);
    // Left out of the room; the next save drops the placement, the item stays owned.
    if (!node) continue;
    node->setPosition(static_cast<float>(entry.second.x), static_cast<float>(entry.second.y));
    root->addChild(node, kNodeZOrder);
    GoldenInfo info;
    info.goldenId = entry.first;
    info.lastEffectTime = entry.second.last_effect_time;
    info.node = node;
    _goldenMap[entry.first] = info;
  }
  makeAutoGolden(true);
}

// Bounce and flash callbacks can outlive this object. They hold a weak pointer to this flag and
// test it before they touch a member.
HouseGolden::~HouseGolden() { *_alive = false; }

// The master data lookups are made for their exceptions: an unknown item or servant ends in null
// here. Both callers test for that.
HouseGoldenNode* HouseGolden::createGoldenNode(const std::string& goldenId) {
  try {
    const Golden golden = master()->getGoldenMast(goldenId);
    if (!golden.servant_id.empty()) master()->getServantHouse(golden.servant_id);
  } catch (...) {
    log()->error(kLogFile, __LINE__, "golden item \"%s\" or its servant is not in the master data, left out of the room",
                 goldenId.c_str());
    return nullptr;
  }
  HouseGoldenNode::Data data;
  data.goldenId = goldenId;
  data.removeRect = _removeSprite->getBoundingBox();
  return HouseGoldenNode::create(_param, data, HouseGoldenNode::Events());
}

void HouseGolden::update() {}

// Takes the exp of the target level minus what the player already has, baseExp plus nowExp: with
// 5000, 3000 and 400, 1600 points are left. At level 49 of 50 the target is 50, not 52. An empty
// table, a player at the last level or a target that is not found gives 0.
std::int64_t HouseGolden::getFriendlyCap() {
  const std::vector<FriendlyLevel>& levels = master()->friendlyLevelVlist;
  if (levels.empty()) return 0;
  const FriendlyInfo info = UserManager::getInstance()->getFriendlyInfo();
  const int last = levels.back().level;
  if (info.level >= last) return 0;
  const FriendlyLevel* top = master()->findFriendlyLevel(std::min(info.level + 3, last));
  if (!top) return 0;
  return std::max<std::int64_t>(0, top->exp - info.baseExp - info.nowExp);
}

// Collects rewards and new times first, grants them in one go, and touches _goldenMap only when
// the grant went through.
void HouseGolden::makeAutoGolden(bool offline) {
  GameEvent event;
  const bool hasEvent = GameEventUtil::getOpeningGameEvent(event);
  const std::time_t now = GameClock::nowSeconds();
  // With no boost in activeMap this stays 0, so boosted below comes out far under 1 and the boost
  // branch is skipped.
  std::time_t boostEnd = 0;
  auto boost = _param->activeMap.find(HOUSE_ACTIVE_FRIENDLY_BOOST);
  if (boost != _param->activeMap.end()) boostEnd = DateUtil::getTime(boost->second.finish_time);
  const float boostRate = master()->house.friendly_boost_rate;
  const long maxSec = master()->house.golden_offline_max_sec;
  // One allowance for the whole run. Friendly rewards from servants draw on it in turn, so several
  // items together cannot pass the limit.
  std::int64_t cap = getFriendlyCap();

  struct Produced {
    HouseGoldenNode* node;
    ItemDefine::ItemInfo reward;
  };
  std::vector<Produced> produced;
  std::map<std::string, std::tm> newTimes;

  for (const auto& entry : _goldenMap) {
    const GoldenInfo& info = entry.second;
    Golden golden;
    ServantHouse servant;
    try {
      golden = master()->getGoldenMast(info.goldenId);
      if (!golden.servant_id.empty()) servant = master()->getServantHouse(golden.servant_id);
    } catch (...) {
      continue;  // refused at construction; never placed again
    }
    auto row = _param->goldenUserMap.find(info.goldenId);
    const int level = row != _param->goldenUserMap.end() ? row->second.level : 1;

    const std::time_t last = DateUtil::getTime(info.lastEffectTime);
    long elapsed = static_cast<long>(now - last);
    float rate = 1.0f;
    bool active = !golden.is_event_only;
    if (hasEvent) {
      auto listed = event.golden_map.find(info.goldenId);
      if (listed != event.golden_map.end()) {
        rate = listed->second.effect_rate;
        active = true;
        const std::time_t from = DateUtil::getTime(event.from);
        // An event-only item does not earn for the time before the event opened: with the last
        // effect 5000 s ago and the opening 1200 s ago, it counts 1200 s.
        if (golden.is_event_only && last < from) elapsed = static_cast<long>(now - from);
      }
    }
    elapsed = std::min(elapsed, maxSec);
    _maxElapsedSec = std::max(_maxElapsedSec, static_cast<int>(elapsed));
    // The boosted part runs from the start of the capped span to the boost's end, at most the
    // whole span. With elapsed 600 and a boost that ended 200 s ago it is 400; a boost still
    // running gives 600.
    const long boosted = std::min(static_cast<long>(boostEnd - (now - elapsed)), elapsed);

    for (const GoldenEffect& effect : golden.effect_vlist) {
      if (effect.type != GoldenDefine::AUTO_EFFECT || effect.sec <= 0) continue;
      const std::int64_t n = elapsed / effect.sec;
      if (n < 1) continue;
      // The remainder of the span is dropped.
      newTimes[info.goldenId] = DateUtil::getTm(now);
      // Tested after the time is moved, so an event-only item outside its event does not save up
      // periods to be paid once it becomes active.
      if (!active) continue;
      const std::int64_t amount = GoldenUtil::calculateEffectNum(level, effect);
      ItemDefine::ItemInfo reward;
      if (golden.servant_id.empty()) {
        reward.type = effect.item_type;
        reward.id = effect.item_id;
        reward.extraId = effect.item_extra_id;
        reward.qty = amount * n;
      } else {
        // The event's rate applies to servant items alone, and the cast drops the fraction: 35 at
        // rate 1.5 gives 52.
        std::int64_t total = static_cast<std::int64_t>(static_cast<float>(amount * n) * rate);
        if (servant.tap_reward.type == ItemDefine::FRIENDLY) {
          // Whole periods inside the boost are paid at boostRate, the rest plainly. With amount
          // 10, 60 s periods, n 10 and boosted 400, nb is 6; at boostRate 2 and rate 1 the total
          // is 4 * 10 + 120 = 160.
          if (boosted >= 1) {
            const std::int64_t nb = boosted / effect.sec;
            const std::int64_t boostedPart = static_cast<std::int64_t>(boostRate * static_cast<float>(amount * nb));
            total = static_cast<std::int64_t>(static_cast<float>((n - nb) * amount + boostedPart) * rate);
          }
          // A total cut to 0 by the limit is left out of the rewards below, yet the item's time
          // still moves on, so those periods are not paid later.
          total = std::min(total, cap);
          cap -= total;
        }
        reward = servant.tap_reward;
        reward.qty = total;
      }
      if (reward.qty >= 1 && reward.type != ItemDefine::NONE) {
        produced.push_back({info.node, reward});
        log()->print(kLogFile, __LINE__, "golden %s at level %d produced %lld of item type %d (%lld periods of %d s)%s",
                     info.goldenId.c_str(), level, static_cast<long long>(reward.qty), reward.type,
                     static_cast<long long>(n), effect.sec, offline ? " while away" : "");
      }
    }
  }

  // Nothing made and no time to advance (most of the once-a-second calls): no transaction to open.
  if (produced.empty() && newTimes.empty()) return;
  std::vector<ItemDefine::ItemInfo> rewards;
  for (const Produced& p : produced) rewards.push_back(p.reward);
  // The rewards and the advanced times go together: a grant that fails keeps the old times, so the
  // production is made again later instead of being lost.
  bool granted = false;
  // The completion sets granted by reference and the next statement reads it, so this relies on
  // grantOnly calling back before it returns. The list may be empty when just times have to move.
  ShopPurchase::grantOnly(
      [&rewards] {
        UserManager::getInstance()->gainItem(rewards);
        return rewards;
      },
      [&granted](ShopPurchase::eRESULT result, const ShopPurchase::Items&) { granted = result == ShopPurchase::DONE; });
  if (!granted) {
    log()->error(kLogFile, __LINE__, "golden production not granted, tried again later");
    return;
  }
  for (const auto& time : newTimes) _goldenMap[time.first].lastEffectTime = time.second;

  if (offline) {
    for (const ItemDefine::ItemInfo& reward : rewards) {
      auto same = std::find_if(_offlineRewardVlist.begin(), _offlineRewardVlist.end(),
                               [&](const ItemDefine::ItemInfo& kept) { return ItemDefine::isSameItem(kept, reward); });
      if (same != _offlineRewardVlist.end()) {
        same->qty += reward.qty;
      } else {
        _offlineRewardVlist.push_back(reward);
      }
    }
    std::stable_sort(_offlineRewardVlist.begin(), _offlineRewardVlist.end(),
                     [](const ItemDefine::ItemInfo& a, const ItemDefine::ItemInfo& b) { return a.type < b.type; });
    return;
  }
  std::weak_ptr<bool> alive = _alive;
  for (const Produced& p : produced) {
    HouseGoldenNode* node = p.node;
    const ItemDefine::ItemInfo reward = p.reward;
    log()->print(kLogFile, __LINE__, "golden %s bounces", node->getGoldenId().c_str());
    node->bounce([this, alive, node, reward] {
      auto lock = alive.lock();
      if (lock && *lock) startRewardEffect(node, reward);
    });
  }
}

void HouseGolden::startRewardEffect(HouseGoldenNode* node, const ItemDefine::ItemInfo& reward) {
  FlashNode* flash = nullptr;
  if (reward.type == ItemDefine::COIN) {
    flash = HouseFlashUtil::makeCoinGetFlash(reward.qty);
  } else if (reward.type == ItemDefine::FRIENDLY) {
    flash = HouseFlashUtil::makeFriendlyGetFlash(reward.qty);
  } else {
    flash = HouseFlashUtil::makeFriendlyLikeGetFlash(reward);
  }
  if (!flash) {
    if (_events.onGoldenEffect) _events.onGoldenEffect(reward);
    return;
  }
  flash->setPosition(node->getPosition() + engine::Vec2(0, kEffectAbove));
  _param->rootNode->addChild(flash, kEffectZOrder);
  std::weak_ptr<bool> alive = _alive;
  log()->print(kLogFile, __LINE__, "golden %s shows its reward: %lld of item type %d", node->getGoldenId().c_str(),
               static_cast<long long>(reward.qty), reward.type);
  // The flash is removed before the alive test, as it hangs on the root node and must go even when
  // this component has been destroyed.
  flash->addEvent(engine::AnimationDescription::kFinish, [this, alive, flash, reward] {
    HouseFlashUtil::removeFlashFromParent(flash);
    auto lock = alive.lock();
    if (lock && *lock && _events.onGoldenEffect) _events.onGoldenEffect(reward);
  });
  flash->playFlashFirst();
}

void HouseGolden::showEditMode() {
  for (auto& entry : _goldenMap) {
    entry.second.node->changeToEditMode();
    entry.second.node->setLocalZOrder(kEditNodeZOrder);
  }
  _editButtons->setVisible(true);
  _removeArea->setVisible(true);
  _param->isGoldenEdit = true;
  TutorialConductor::getInstance().startTutorial(TutorialConductor::TYPE_16);
}

// The general edit mode comes first; its loop has already run when the new node is made, so that
// node is switched separately. When the master data lacks the item, the edit stays open without
// it.
void HouseGolden::showEditMode(const std::string& goldenId) {
  showEditMode();
  if (_goldenMap.count(goldenId)) return;  // already standing in the room
  HouseGoldenNode* node = createGoldenNode(goldenId);
  if (!node) return;
  node->setPosition(kNewX, kNewY);
  _param->rootNode->addChild(node, kEditNodeZOrder);
  node->changeToEditMode();
  log()->print(kLogFile, __LINE__, "golden %s placed at %d,%d for the edit", goldenId.c_str(), static_cast<int>(kNewX),
               static_cast<int>(kNewY));
  GoldenInfo info;
  info.goldenId = goldenId;
  info.lastEffectTime = DateUtil::getTm(GameClock::nowSeconds());
  info.node = node;
  info.isNew = true;
  _goldenMap[goldenId] = info;
}

void HouseGolden::removeGolden(const std::string& goldenId) {
  auto it = _goldenMap.find(goldenId);
  if (it == _goldenMap.end()) return;
  it->second.node->removeFromParent();
  _goldenMap.erase(it);
}

// Removal is tested first: an item placed and dropped into the removal area in the same edit goes
// without a GOLDEN_PUT report. Clearing isNew lets getSnapshotData include the item.
void HouseGolden::onOk() {
  for (auto it = _goldenMap.begin(); it != _goldenMap.end();) {
    GoldenInfo& info = it->second;
    if (info.node->isRemove()) {
      info.node->removeFromParent();
      it = _goldenMap.erase(it);
      continue;
    }
    if (info.isNew) {
      AnalyzeManager::getInstance().sendAnalyze(AnalyzeManager::GOLDEN_PUT,
                                                Analyze::AnalyzeParam("goldenId", info.goldenId));
      info.isNew = false;
    }
    info.node->changeToNormalMode(true);
    info.node->setLocalZOrder(kNodeZOrder);
    ++it;
  }
  // Comes before the event, so a listener that takes a snapshot sees isGoldenEdit false and gets
  // the new positions.
  hideEditUi();
  log()->print(kLogFile, __LINE__, "golden edit confirmed: %zu in the room", _goldenMap.size());
  if (_events.onEndEditGolden) _events.onEndEditGolden();
}

// Items new in this edit are taken out, while older ones stay even if they were dropped into the
// removal area, because isRemove is not asked here.
void HouseGolden::onCancel() {
  for (auto it = _goldenMap.begin(); it != _goldenMap.end();) {
    GoldenInfo& info = it->second;
    if (info.isNew) {
      info.node->removeFromParent();
      it = _goldenMap.erase(it);
      continue;
    }
    info.node->changeToNormalMode(false);
    info.node->setLocalZOrder(kNodeZOrder);
    ++it;
  }
  hideEditUi();
  log()->print(kLogFile, __LINE__, "golden edit cancelled: %zu in the room", _goldenMap.size());
  if (_events.onCancelEditGolden) _events.onCancelEditGolden();
}

void HouseGolden::hideEditUi() {
  _editButtons->setVisible(false);
  _removeArea->setVisible(false);
  _param->isGoldenEdit = false;
}

// Not a plain getter: production is brought up to date first, which can grant rewards and start
// bounces, so the reported times match what has been paid.
std::vector<HouseSnapshotGolden> HouseGolden::getSnapshotData() {
  makeAutoGolden(false);
  std::vector<HouseSnapshotGolden> rows;
  for (const auto& entry : _goldenMap) {
    const GoldenInfo& info = entry.second;
    if (info.isNew) continue;
    const engine::Vec2 pos = _param->isGoldenEdit ? info.node->getEditStartPos() : info.node->getPosition();
    HouseSnapshotGolden row;
    row.id = info.goldenId;
    row.x = static_cast<int>(pos.x);
    row.y = static_cast<int>(pos.y);
    row.last_effect_time = info.lastEffectTime;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace house
