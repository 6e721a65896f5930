// The tap on a visiting servant: its reward and drop in one transaction, the new-motion dialogs one after
// another, and the effects.
#include <stdexcept>

#include "data/MasterCacheManager.h"
#include "data/ServantUserData.h"
#include "data/SqliteManager.h"
#include "data/UserManager.h"
#include "engine/2d/Node.h"
#include "engine/animation/AnimationDescription.h"
#include "engine/base/Random.h"
#include "platform/AudioManager.h"
#include "scene/house/GameEventUtil.h"
#include "scene/house/GoldenUtil.h"
#include "scene/house/HouseFlashUtil.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HouseServant.h"
#include "scene/house/ServantHouseNode.h"
#include "scene/house/ServantUtil.h"
#include "scene/house/TutorialConductor.h"
#include "shop/ItemRewardDialog.h"
#include "ui/DialogConductor.h"
#include "ui/FlashNode.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace house {

namespace {
constexpr const char* kLogFile = "Classes/scene/house/HouseServantTap";

Log* log() { return Singleton<Log>::getInstance(); }

MasterCacheManager* master() { return MasterCacheManager::getInstance(); }

ItemDefine::ItemInfo noDrop() { return ItemDefine::ItemInfo{ItemDefine::NONE, "0", 0, -1}; }
}  // namespace

// Adds up what the golden items in the placement snapshot give this servant. An item counts only
// if its master row names the servant and the player has a row for it, whose level sets the
// effect. Effects of 10 and 7 give 17.
int HouseServant::getGoldenServantUpPercent(const std::string& servantId) const {
  const std::vector<GameEvent> events = GameEventUtil::getOpeningGameEvent();
  std::int64_t percent = 0;
  for (const auto& placed : _param->snapshotGoldenMap) {
    const std::string& goldenId = placed.first;
    Golden golden;
    try {
      golden = master()->getGoldenMast(goldenId);
    } catch (int) {
      continue;
    }
    if (golden.servant_id != servantId) continue;
    auto row = _param->goldenUserMap.find(goldenId);
    if (row == _param->goldenUserMap.end()) continue;
    std::int64_t effect = GoldenUtil::calculateEffectNum(GoldenDefine::SERVANT_UP, row->second.level, golden);
    // Every open event that lists the item multiplies it in turn.
    for (const GameEvent& event : events) {
      auto rate = event.golden_map.find(goldenId);
      if (rate != event.golden_map.end()) {
        // The fraction is cut after each event, so the result can be lower than with one combined
        // rate: 5 at 1.5 twice goes to 7, then 10, where 5 times 2.25 would give 11.
        effect = static_cast<std::int64_t>(static_cast<float>(effect) * rate->second.effect_rate);
      }
    }
    percent += effect;
  }
  return static_cast<int>(percent);
}

// Rolls first for whether anything drops, then for the kind by weight. Each path with nothing to
// give returns the noDrop value, whose quantity of -1 keeps grantTap and makeDropRewardEffect from
// acting on it.
ItemDefine::ItemInfo HouseServant::makeDropItemReward(const ServantBase* node) const {
  ItemDefine::ItemInfo drop = noDrop();
  const House& tuning = master()->house;
  const double r = engine::Random::unit();
  // The draw must be below the rate: at 0.2 a draw of 0.15 goes on, while 0.2 itself drops
  // nothing. The negated form also stops a NaN rate.
  if (!(r < tuning.drop_rate)) return drop;
  const std::int64_t sum = static_cast<std::int64_t>(tuning.drop_odds_medal) + tuning.drop_odds_badge +
                           tuning.drop_odds_goods_ticket;
  // Odds that leave nothing to draw from give nothing.
  if (sum < 1) return drop;
  const int k = engine::random(1, static_cast<int>(std::min<std::int64_t>(sum, INT32_MAX)));
  // The odds are laid end to end as badge, ticket, medal. With 10, 30 and 60, a k of 10 is still a
  // badge, 11 to 40 a ticket and 41 to 100 a medal.
  if (k <= tuning.drop_odds_badge) {
    const ServantHouse* servant = findMaster(node->getServantId());
    if (!servant) return drop;
    try {
      drop = ItemDefine::ItemInfo{ItemDefine::BADGE, master()->getBadge(servant->type).id, 0, 1};
    } catch (int) {
      log()->warning(kLogFile, __LINE__, "servant type %d has no badge, nothing dropped", servant->type);
    }
  } else if (k - tuning.drop_odds_badge <= tuning.drop_odds_goods_ticket) {
    drop = ItemDefine::ItemInfo{ItemDefine::GOODS_TICKET, "0", 0, 1};
  } else {
    drop = ItemDefine::ItemInfo{ItemDefine::MEDAL, "0", 0, 1};
  }
  return drop;
}

// Reads the rows held in memory, so it can answer for a motion just granted only after
// onTouchServant has reloaded them. A motion without a row counts as not new.
bool HouseServant::isMotionNew(const std::string& servantId, int motionNo) const {
  auto motions = _param->servantMotionUserMap.find(servantId);
  if (motions == _param->servantMotionUserMap.end()) return false;
  for (const ServantMotionUser& motion : motions->second) {
    if (motion.motion_no == motionNo) return motion.is_new;
  }
  return false;
}

// Works out all the tap gives, saves it through grantTap, and only then changes the queue, the
// effects and the placement, so a failed save leaves the servant there to be tapped again. The
// same reward and drop values go to the save and to the effects.
void HouseServant::onTouchServant(ServantBase* tapped) {
  auto* node = dynamic_cast<ServantHouseNode*>(tapped);
  if (!node) return;
  auto placed = _placed.find(node->getLocationType());
  // A node already taken off its place, or replaced there, is ignored, so one visit does not pay
  // twice.
  if (placed == _placed.end() || placed->second != node) return;
  const std::string id = node->getServantId();
  const int motionNo = node->getMotionNo();
  const ServantHouse* servant = findMaster(id);
  if (!servant) return;

  int tapCount = 0;
  bool ownsNext = false;
  auto motions = _param->servantMotionUserMap.find(id);
  if (motions != _param->servantMotionUserMap.end()) {
    for (const ServantMotionUser& motion : motions->second) {
      if (motion.motion_no == motionNo) tapCount = motion.tap_count;
      if (motion.motion_no == motionNo + 1) ownsNext = true;
    }
  }
  bool hasNext = false;
  if (!ownsNext) {
    for (const ServantHouseMotion& motion : servant->motion_list) {
      // Compared with the count including this tap: with open_qty 5 and 4 taps stored, this tap
      // opens the next motion.
      if (motion.motion_no == motionNo + 1 && motion.open_type == ServantDefine::OPEN_BEFORE_MOTION_COUNT &&
          motion.open_qty == tapCount + 1) {
        hasNext = true;
        break;
      }
    }
  }
  const ItemDefine::ItemInfo next{ItemDefine::SERVANT_MOTION, id, motionNo + 1, 1};

  int level = 1;
  auto row = _param->servantUserMap.find(id);
  if (row != _param->servantUserMap.end()) level = row->second.level;
  ItemDefine::ItemInfo reward = servant->tap_reward;
  reward.qty = ServantUtil::calculateEffect(level, *servant, ServantUtil::searchMotion(*servant, motionNo),
                                            getGoldenServantUpPercent(id));
  if (reward.type == ItemDefine::FRIENDLY) {
    // The boosted amount is cut to a whole number: 3 points at 1.5 give 4.
    reward.qty = static_cast<std::int64_t>(_param->getFriendlyBoost() * static_cast<float>(reward.qty));
  }
  const ItemDefine::ItemInfo drop = makeDropItemReward(node);

  if (!grantTap(node, reward, drop, hasNext ? &next : nullptr, tapCount + 1)) return;
  // isMotionNew below reads this map, so the rows written by the tap have to be loaded first.
  _param->servantMotionUserMap[id] = ServantUserData::selectServantMotionUserVlist(id);

  const bool wasEmpty = _dialogQueue.empty();
  bool queued = false;
  // The first tap on a motion announces that motion, ahead of the one it may open: a first tap
  // with open_qty 1 queues two dialogs.
  if (tapCount == 0) {
    makePushNewServantMotion(ItemDefine::ItemInfo{ItemDefine::SERVANT_MOTION_GET, id, motionNo, 1},
                             isMotionNew(id, motionNo));
    queued = true;
  }
  if (hasNext) {
    updateServant();
    makePushNewServantMotion(next, isMotionNew(id, motionNo + 1));
    queued = true;
  }
  // Only a queue that was idle starts: a running one shows the new dialogs when it gets to them.
  const bool startDialogs = queued && wasEmpty;

  AudioManager::getInstance().playSe(AudioManager::SE_HOUSE_SERVANT_TAP);
  makeAttackEffect(node->getPosition(), reward, drop, startDialogs);

  node->hide();
  _placed.erase(placed);
  _pool.push_back(node);
}

// The tapCount passed in is the new total with this tap included, and next is null when no motion
// opens. False means the transaction was rolled back and the caller must leave the servant as it
// was.
bool HouseServant::grantTap(const ServantHouseNode* node, const ItemDefine::ItemInfo& reward,
                            const ItemDefine::ItemInfo& drop, const ItemDefine::ItemInfo* next, int tapCount) {
  SqliteManager* db = SqliteManager::getInstance();
  UserManager* user = UserManager::getInstance();
  try {
    db->startTransactionWithOpen();
    user->gainItem(reward);
    if (drop.qty >= 1) user->gainItem(drop);
    if (next) user->gainItem(*next);
    ServantUserData::updateServantMotionUserTapCount(node->getServantId(), node->getMotionNo(), tapCount);
    // Statements can fail without throwing, so a nonzero count is turned into an int error that
    // takes the same rollback path.
    if (db->getFailedStatementCount() > 0) throw -1;
    db->commitTransactionWithClose();
  } catch (int code) {
    db->rollbackTransactionWithClose();
    // The rollback covers the database; the item counts held by UserManager are reloaded to match
    // it.
    user->reloadItemCounts();
    log()->error(kLogFile, __LINE__, "tap on servant \"%s\" motion %d not granted (error %d), the servant stays",
                 node->getServantId().c_str(), node->getMotionNo(), code);
    return false;
  }
  return true;
}

// Builds the dialog hidden and puts it at the back of the queue, where it waits until
// showQueuedDialog reaches it.
void HouseServant::makePushNewServantMotion(const ItemDefine::ItemInfo& item, bool isNew) {
  TutorialConductor::getInstance().prepareTutorial(TutorialConductor::TYPE_5);
  std::weak_ptr<bool> alive = _alive;
  // The close action needs the dialog itself: it is bound once the dialog exists.
  auto self = std::make_shared<ItemRewardDialog*>(nullptr);
  ItemRewardDialog* dialog = ItemRewardDialog::createAlert(
      item,
      [this, alive, self]() {
        auto lock = alive.lock();
        if (lock && *lock) onCloseQueuedDialog(*self);
      },
      "");
  if (!dialog) return;
  *self = dialog;
  // This reference belongs to the queue entry and is given back in onCloseQueuedDialog, so the
  // pointer stays valid even without a root node to hold the dialog.
  dialog->retain();
  dialog->setVisible(false);
  if (_param->rootNode) _param->rootNode->addChild(dialog, kDialogZOrder);
  _dialogQueue.push_back(QueuedDialog{dialog, isNew});
}

void HouseServant::showQueuedDialog() {
  // The queue can be empty here when creating the dialog failed after onTouchServant had decided
  // to start.
  if (_dialogQueue.empty()) return;
  ItemRewardDialog* dialog = _dialogQueue.front().dialog;
  dialog->setVisible(true);
  DialogConductor::getInstance().showWithBackKey(dialog, AudioManager::SE_SERVANT_MOTION_GET);
}

// Closing one dialog drives the next: with two queued, the first close shows the second, and the
// second close starts the tutorial.
void HouseServant::onCloseQueuedDialog(ItemRewardDialog* dialog) {
  bool isNew = false;
  for (auto it = _dialogQueue.begin(); it != _dialogQueue.end(); ++it) {
    if (it->dialog == dialog) {
      isNew = it->isNew;
      _dialogQueue.erase(it);
      dialog->release();
      break;
    }
  }
  if (isNew && _events.onGetAlbum) _events.onGetAlbum();
  if (_dialogQueue.empty()) {
    TutorialConductor::getInstance().startTutorial(TutorialConductor::TYPE_5);
  } else {
    showQueuedDialog();
  }
}

// Without a flash or a root node onFinish runs at once, so the steps chained on it, such as the
// dialogs, the owner's events and the drop effect, still happen.
void HouseServant::addEffect(FlashNode* flash, const engine::Vec2& position, int zOrder,
                             const std::function<void()>& onFinish) {
  if (!flash || !_param->rootNode) {
    if (onFinish) onFinish();
    return;
  }
  flash->setPosition(position);
  _param->rootNode->addChild(flash, zOrder);
  std::weak_ptr<bool> alive = _alive;
  // The flash is removed even when this object is gone, but onFinish is then skipped because it
  // uses the object's members.
  flash->addEvent(engine::AnimationDescription::kFinish, [flash, alive, onFinish]() {
    HouseFlashUtil::removeFlashFromParent(flash);
    auto lock = alive.lock();
    if (lock && *lock && onFinish) onFinish();
  });
  flash->playFlashFirst();
}

// Starts two effects side by side. The end of the tap flash opens the dialogs if asked to; the end
// of the reward flash reports the reward to the owner and then starts the drop effect.
void HouseServant::makeAttackEffect(const engine::Vec2& position, const ItemDefine::ItemInfo& reward,
                                    const ItemDefine::ItemInfo& drop, bool startDialogs) {
  addEffect(FlashNode::create(kTapFlashPath), position, kTapEffectZOrder, [this, startDialogs]() {
    if (startDialogs) showQueuedDialog();
  });

  FlashNode* flash = nullptr;
  std::function<void()> onReward;
  if (reward.type == ItemDefine::COIN) {
    flash = HouseFlashUtil::makeCoinGetFlash(reward.qty);
    onReward = [this]() {
      if (_events.onTouchServantCoin) _events.onTouchServantCoin();
    };
  } else if (reward.type == ItemDefine::FRIENDLY) {
    flash = HouseFlashUtil::makeFriendlyGetFlash(reward.qty);
    const int points = static_cast<int>(reward.qty);
    onReward = [this, points]() {
      if (_events.onTouchServantFriendly) _events.onTouchServantFriendly(points);
    };
  } else {
    flash = HouseFlashUtil::makeFriendlyLikeGetFlash(reward);
    onReward = [this, reward]() {
      if (_events.onTouchServantItem) _events.onTouchServantItem(reward);
    };
  }
  addEffect(flash, position, kRewardEffectZOrder, [this, onReward, drop, position]() {
    onReward();
    makeDropRewardEffect(drop, position);
  });
}

void HouseServant::makeDropRewardEffect(const ItemDefine::ItemInfo& drop, const engine::Vec2& position) {
  if (drop.qty < 1) return;
  AudioManager::getInstance().playSe(AudioManager::SE_BADGE_GET);
  addEffect(HouseFlashUtil::makeItemGetFlash(drop.type, drop.id), position, kRewardEffectZOrder, [this, drop]() {
    if (_events.onGetDropItem) _events.onGetDropItem(drop);
  });
}

}  // namespace house
