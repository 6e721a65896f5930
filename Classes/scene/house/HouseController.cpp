/*
 * Builds and owns the components of the house scene and wires them together: a component reports
 * through a callback set in createComponents, and the handler here passes the effect on to the
 * others, so they need not know each other. They share one HouseParam, held here by value, whose
 * cached rows the handlers reload before asking a component to redraw. update() steps the
 * components and then writes the room to the database at most once a second. After the scene
 * transition a chain of dialogs runs, each step starting the next through an onDone callback.
 * initialize() has to come before update() and the handlers, since it creates the components they
 * use.
 */
#include "scene/house/HouseController.h"

#include <set>
#include <type_traits>
#include <vector>

#include "data/GameEventUserData.h"
#include "data/HouseUserData.h"
#include "data/MasterCacheManager.h"
#include "data/SqliteManager.h"
#include "data/UserManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Node.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/app/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "platform/AudioManager.h"
#include "platform/MsgManager.h"
#include "platform/PushNotificationManager.h"
#include "platform/UserDefaultManager.h"
#include "platform/Vrelmanager.h"
#include "scene/SceneUtil.h"
#include "scene/Util.h"
#include "scene/house/GameEventUtil.h"
#include "scene/house/HouseAlbum.h"
#include "scene/house/HouseBackground.h"
#include "scene/house/HouseField.h"
#include "scene/house/HouseFood.h"
#include "scene/house/HouseFriendly.h"
#include "scene/house/HouseGolden.h"
#include "scene/house/HouseGoods.h"
#include "scene/house/HouseMenu.h"
#include "scene/house/HouseMission.h"
#include "scene/house/HouseMoney.h"
#include "scene/house/HouseOuting.h"
#include "scene/house/HousePoo.h"
#include "scene/house/HouseServant.h"
#include "scene/house/HouseShelf.h"
#include "scene/house/HouseTrade.h"
#include "scene/house/TutorialConductor.h"
#include "shop/ItemRewardDialog.h"
#include "ui/DialogConductor.h"
#include "ui/MaskManager.h"
#include "ui/TouchSprite.h"
#include "ui/UiLabel.h"
#include "util/DateUtil.h"
#include "util/GameClock.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace house {

namespace {
constexpr const char* kLogFile = "Classes/scene/house/HouseController";
constexpr const char* kBonusAdText = "播放完整广告视频，赢取100枚金币！！";

Log* log() { return Singleton<Log>::getInstance(); }

TutorialConductor& tutorial() { return TutorialConductor::getInstance(); }

UserDefaultManager& settings() { return UserDefaultManager::getInstance(); }

// Components that are engine objects go with their last reference; the others are plain objects.
template <class T>
void destroy(T*& component) {
  // A component that was never created, or was already destroyed, is passed over, so a controller
  // that was not initialized can still be torn down.
  if (!component) return;
  // Decided at compile time for each component type, which needs the complete class: a forward
  // declaration is not enough here, so the component headers have to stay included.
  if constexpr (std::is_base_of<engine::Ref, T>::value) {
    component->release();
  } else {
    delete component;
  }
  // The pointer is taken by reference, so this clears the controller's own field and a second call
  // finds null instead of a dead object.
  component = nullptr;
}

// Database failures arrive in the catch blocks as thrown ints; this makes them readable for the
// log.
std::string describe(int code) { return "error " + std::to_string(code); }
}  // namespace

// The listener is registered for the controller's whole life, and its callback captures this,
// which is why the destructor must take it off again.
HouseController::HouseController() {
  _bonusAdListener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      Vrelmanager::EVENT_AD01_OK, [this](engine::EventCustom* event) { VrelADOK(event); });
  // Kept, so it can still be named when the dispatcher has let go of it first.
  _bonusAdListener->retain();
}

HouseController::~HouseController() {
  // Only its own: the next house may already listen while this one goes.
  engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_bonusAdListener);
  _bonusAdListener->release();
  // Comes after the listener is removed, because VrelADOK uses _money and must not be reached once
  // the components are gone.
  deleteComponents();
  UserManager::getInstance()->removeAllEvent();
}

void HouseController::initialize(const HouseParam& param) {
  // The copy must be in place before the components are made: they get a pointer to this member,
  // not to the caller's object, so the controller must also stay at its address while they live.
  _param = param;
  createComponents();
  _lastSaveTime = DateUtil::getNow(0);
  // Counts the current second as already tried, so update() does not write the room again in the
  // second it was built.
  _lastSaveAttempt = GameClock::nowSeconds();
}

// The callbacks capture this and look up the component fields when they run, not when they are
// set. That lets the background ask _field and the field ask _background although one of them is
// made first. It also means that no component may call back from its constructor to one created
// further down.
void HouseController::createComponents() {
  HouseParam* p = &_param;

  HouseBackground::Events background;
  background.onShowTv = [this] { onShowTv(); };
  background.onHideTv = [this] { onHideTv(); };
  background.onRewardedFlyer = [this] { onRewardedFlyer(); };
  background.onRewardedTvRush = [this] { onRewardedTvRush(); };
  background.onRewardedTvMedal = [this] { onRewardedTvMedal(); };
  background.onRewardedServiceMedal = [this] { onRewardedServiceMedal(); };
  background.onRewardedKemboPrMedal = [this] { onRewardedKemboPrMedal(); };
  // _field is still null at this point; the background may ask only after the field has been
  // created below.
  background.isKemboWait = [this] { return _field->isKemboWait(); };
  _background = new HouseBackground(p, HouseBackground::Data(), background);

  HouseField::Events field;
  field.onEndFoodMotion = [this](const std::string& id, std::int64_t points) { onEndFoodMotion(id, points); };
  field.onEndGoodsMotion = [this](const std::string& id, std::int64_t points) { onEndGoodsMotion(id, points); };
  field.onEndTibboPrRewardEffect = [this] { onEndTibboPrRewardEffect(); };
  field.onEndTibboPrMedalEffect = [this] { onEndTibboPrMedalEffect(); };
  field.onGetAlbum = [this] { onGetAlbum(); };
  field.onEndAutoSpecialMotion = [this](std::int64_t points) { onEndAutoSpecialMotion(points); };
  field.isShowingTv = [this] { return _background->isShowingTv(); };
  _field = new HouseField(p, HouseField::Data(), field);

  _food = new HouseFood(p, HouseFood::Data(), HouseFood::Events());
  _goods = new HouseGoods(p, HouseGoods::Data(), HouseGoods::Events());

  HouseGolden::Events golden;
  golden.onGoldenEffect = [this](const ItemDefine::ItemInfo& item) { onGoldenEffect(item); };
  golden.onEndEditGolden = [this] { onEndEditGolden(); };
  golden.onCancelEditGolden = [this] { onCancelEditGolden(); };
  _golden = new HouseGolden(p, HouseGolden::Data(), golden);

  HouseServant::Events servant;
  servant.onTouchServantFriendly = [this](int points) { onTouchServantFriendly(points); };
  servant.onTouchServantCoin = [this] { onTouchServantCoin(); };
  servant.onTouchServantItem = [this](const ItemDefine::ItemInfo& item) { applyItem(item); };
  servant.onGetDropItem = [this](const ItemDefine::ItemInfo& item) { applyItem(item); };
  servant.onAppearServant = [this] { onAppearServant(); };
  servant.onGetAlbum = [this] { onGetAlbum(); };
  _servant = new HouseServant(p, HouseServant::Data(), servant);

  _album = new HouseAlbum(p, HouseAlbum::Data());
  createBonusAdPanel();
  _outing = new HouseOuting(p, HouseOuting::Data());

  HouseTrade::Events trade;
  trade.onTrade = [this](const ItemDefine::ItemInfo& first, const ItemDefine::ItemInfo& second) {
    onTrade(first, second);
  };
  _trade = new HouseTrade(p, HouseTrade::Data(), trade);

  HouseMenu::Events menu;
  menu.onUseItem = [this](ItemDefine::eITEM_TYPE type, const ItemDefine::ItemInfo& item) { onUseItem(type, item); };
  menu.onBuyItem = [this](const ItemDefine::ItemInfo& item) { onBuyItem(item); };
  _menu = new HouseMenu(p, HouseMenu::Data(), menu);

  _mission = new HouseMission(p, HouseMission::Data());

  HouseFriendly::Events friendly;
  friendly.onEndFriendlyUpEffect = [this](int level) { onEndFriendlyUpEffect(level); };
  friendly.onApplyItem = [this](const ItemDefine::ItemInfo& item) { applyItem(item); };
  _friendly = new HouseFriendly(p, HouseFriendly::Data(), friendly);

  HouseMoney::Events money;
  money.onBuyItem = [this](const ItemDefine::ItemInfo& item) { onBuyItem(item); };
  _money = new HouseMoney(p, HouseMoney::Data(), money);

  HousePoo::Events poo;
  poo.onCleanPoo = [this](int points) { onCleanPoo(points); };
  poo.getPooPosition = [this] { return _field->getTibboPooPosition(); };
  // A spot is refused when either the front objects or the waiting figure of the field cover it;
  // the poo component itself knows neither.
  poo.isBlockedPosition = [this](const engine::Vec2& point) {
    return _background->isContainBackFrontObject(point) || _field->isContainsKemboWait(point);
  };
  _poo = new HousePoo(p, HousePoo::Data(), poo);

  HouseShelf::Events shelf;
  shelf.onBuyItem = [this](const ItemDefine::ItemInfo& item) { onBuyItem(item); };
  shelf.onBuyFood = [this] { onBuyFood(); };
  shelf.onBuyGoods = [this] { onBuyGoods(); };
  shelf.onPutFood = [this](const std::string& id, std::int64_t points) { onPutFood(id, points); };
  shelf.onPutGoods = [this](const std::string& id, std::int64_t points) { onPutGoods(id, points); };
  shelf.onEndFoodEffect = [this] { onEndFoodEffect(); };
  shelf.onEndGoodsEffect = [this] { onEndGoodsEffect(); };
  shelf.onLevelUpGoods = [this](const std::string& id) { onLevelUpGoods(id); };
  shelf.onEditGolden = [this] { onEditGolden(); };
  shelf.onPutEditGolden = [this](const std::string& id) { onPutEditGolden(id); };
  shelf.onRemoveGolden = [this](const std::string& id) { onRemoveGolden(id); };
  shelf.onUpGoldenLevel = [this](const std::string& id) { onUpGoldenLevel(id); };
  shelf.onShelfShow = [this] { onShelfShow(); };
  shelf.onShelfHide = [this] { onShelfHide(); };
  shelf.onGetAlbum = [this] { onGetAlbum(); };
  _shelf = new HouseShelf(p, HouseShelf::Data(), shelf);
}

// Runs in the order of creation and clears the fields as it goes, so a component's destructor must
// not call back into one listed above it. A component added to createComponents needs its line
// here as well, or it leaks.
void HouseController::deleteComponents() {
  destroy(_background);
  destroy(_field);
  destroy(_food);
  destroy(_goods);
  destroy(_golden);
  destroy(_servant);
  destroy(_album);
  destroy(_outing);
  destroy(_trade);
  destroy(_menu);
  destroy(_mission);
  destroy(_friendly);
  destroy(_money);
  destroy(_poo);
  destroy(_shelf);
}

// The button in the room opens the panel, and the panel's yes button starts the video. No reward
// is given here: that waits for EVENT_AD01_OK, which VrelADOK handles. Text and buttons are
// children of the panel, so their positions are relative to it and they appear and vanish with it.
void HouseController::createBonusAdPanel() {
  engine::Node* root = _param.rootNode;

  _bonusAdPanel = engine::Sprite::create("image/Vrel/AdBG.png");
  _bonusAdPanel->setPosition(Util::getDisplayCenterPos());
  _bonusAdPanel->setVisible(false);
  root->addChild(_bonusAdPanel, kBonusAdPanelZOrder);

  TouchSprite* yes = TouchSprite::create("image/Vrel/AdYes.png");
  yes->setPosition(414.75f, 55);
  // Starting the video only closes the panel. The waiting time begins when the reward arrives, so
  // a video that brings none leaves the room button usable.
  yes->setClickEvent([this] {
    Vrelmanager::VrelManagerCallJni("Ad01");
    _bonusAdPanel->setVisible(false);
  });
  _bonusAdPanel->addChild(yes);

  TouchSprite* no = TouchSprite::create("image/Vrel/AdNo.png");
  no->setPosition(138.25f, 55);
  no->setClickEvent([this] { _bonusAdPanel->setVisible(false); });
  _bonusAdPanel->addChild(no);

  engine::Label* label = UiLabel::create(kBonusAdText, 28, engine::Color4B(0, 0, 0, 255));
  label->setPosition(275, 237);
  _bonusAdPanel->addChild(label);

  _bonusAdButton = TouchSprite::create("image/Vrel/Adbtn2.png");
  _bonusAdButton->setPosition(318, 179);
  _bonusAdButton->setScale(0.688f);
  _bonusAdButton->setClickEvent([this] { _bonusAdPanel->setVisible(true); });
  root->addChild(_bonusAdButton, kBonusAdButtonZOrder);

  // The extra button exists only if the platform side asks for it when the room is built;
  // otherwise its pointer is not set here.
  if (Vrelmanager::getInstance()->isExtraOfferButton()) {
    _bonusAdExtraButton = TouchSprite::create("image/Vrel/More.png");
    _bonusAdExtraButton->setPosition(450, 189);
    _bonusAdExtraButton->setClickEvent([] { Vrelmanager::VrelManagerCallJni("TEVU"); });
    root->addChild(_bonusAdExtraButton, kBonusAdButtonZOrder);
  }
  // Sets the room button's visibility at once, so it does not show for a moment during a waiting
  // time that began before this scene.
  updateBonusAdWaiting();
}

// One controller step. The components move first, so the snapshot taken afterwards holds the state
// at the end of this step and not a mixture of two.
void HouseController::update() {
  ++_stepCount;
  _background->update();
  _field->update();
  _food->update();
  _goods->update();
  _golden->update();
  _servant->update();
  _album->update();
  _outing->update();
  _trade->update();
  _menu->update();
  _mission->update();
  _friendly->update();
  _money->update();
  _poo->update();
  _shelf->update();

  saveSnapshot(false);
  // Stays off until the entry sequence has finished its own check, so the two do not grant side by
  // side. After a failed grant the check pauses for the rest of that second, instead of hitting
  // the database again at the next step.
  if (_isEventCheckEnabled && GameClock::nowSeconds() != _eventRetryAfter) startEventCheckProcess(nullptr);
  updateBonusAdWaiting();
}

// Derives the waiting state from the stored time of the last reward, so it survives a restart.
void HouseController::updateBonusAdWaiting() {
  const std::time_t last = settings().getBonusAdTime();
  // Zero means that no reward time has been stored, so there is nothing to wait for.
  if (last == 0) {
    _isBonusAdWaiting = false;
  } else {
    const std::time_t now = Vrelmanager::getNowTime();
    // A clock at or before the stored time counts as waiting. With a reward at 1000, a clock of
    // 990 keeps the button hidden although the difference of -10 is below any waiting time;
    // setting the clock back does not end the wait. From 1001 on, the elapsed seconds are compared
    // with the cooldown.
    _isBonusAdWaiting = now <= last || now - last < kBonusAdCooldownSec;
  }
  if (_bonusAdButton) _bonusAdButton->setVisible(!_isBonusAdWaiting);
}

// Replaces the stored room with the present one in a single transaction. update() calls it
// unforced at each step, and the second check thins that out to one try a second; edits of the
// golden ones force it, because the current second may already have been used.
void HouseController::saveSnapshot(bool force) {
  const std::time_t now = GameClock::nowSeconds();
  // Any other second will do: a clock set back must not stop the saves.
  if (!force && now == _lastSaveAttempt) return;
  // Set before the work and not after it, so a failing save is also tried once a second rather
  // than at each step.
  _lastSaveAttempt = now;

  HouseSnapshot snapshot;
  // The room has one snapshot row with a fixed id; the old row is deleted below before this one
  // goes in.
  snapshot.id = "1";
  snapshot.snapshot_time = DateUtil::getTm(now);
  snapshot.servant_frame_count = _servant->getFrameCount();
  const std::vector<HouseSnapshotPoo> poo = _poo->getHouseSnapshotPooVlist();
  const std::vector<HouseSnapshotGolden> golden = _golden->getSnapshotData();
  const std::vector<HouseSnapshotServant> servants = _servant->getHouseSnapshotServantVlist();

  SqliteManager* db = SqliteManager::getInstance();
  try {
    // Once a second: the connection is kept from one save to the next.
    db->startTransactionOnKept();
    // The old rows go and the new ones come inside the same transaction, so a rollback brings the
    // previous room back whole.
    HouseUserData::deleteHouseSnapshot();
    HouseUserData::deleteHouseSnapshotPoo();
    HouseUserData::deleteHouseSnapshotGolden();
    HouseUserData::deleteHouseSnapshotServant();
    HouseUserData::insertHouseSnapshot(snapshot);
    HouseUserData::insertHouseSnapshotPoo(poo);
    HouseUserData::insertHouseSnapshotGolden(golden);
    HouseUserData::insertHouseSnapshotServant(servants);
    // Half a room is worse than the last one: any statement that did not run undoes the save.
    const int failed = db->getFailedStatementCount();
    if (failed > 0) {
      db->rollbackTransactionWithClose();
      log()->error(kLogFile, __LINE__, "room snapshot not saved: %d statements failed, the last one kept", failed);
      return;
    }
    // Read back on the committing connection: reads of their own would each open and key another one.
    _param.loadSnapshot();
    // Reached only with no failed statement and after the snapshot was read back. If the commit
    // itself throws, the catch block reloads _param, which by then holds the rows that were not
    // kept.
    db->commitTransactionWithKeep();
  } catch (int code) {
    // Closes the connection too, unlike the commit above, so the next try starts with a fresh one.
    db->rollbackTransactionWithClose();
    // The rows of the last save that did commit.
    _param.loadSnapshot();
    log()->error(kLogFile, __LINE__, "room snapshot not saved (%s), tried again in another second",
                 describe(code).c_str());
    return;
  }
  // Moves only after a commit, whereas _lastSaveAttempt moves with each try; the two differ while
  // saves fail.
  _lastSaveTime = snapshot.snapshot_time;
}

// Even a delay of zero hands the start to the action system, so the entry sequence does not run
// inside this transition callback.
void HouseController::enterTransitionDidFinish() {
  _param.rootNode->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0), engine::CallFunc::create([this] { runEntrySequence(); })}));
}

// The steps run strictly one after the other: event rewards, then what the golden ones earned
// offline, then the first friendly display, then the tutorials. Each waits for the dialogs of the
// one before, so they do not pile up.
void HouseController::runEntrySequence() {
  startEventCheckProcess([this] {
    // Reached also when a grant failed, since that path calls onDone too; from here on update()
    // takes over the retries.
    _isEventCheckEnabled = true;
    startFirstGoldenProcess([this] {
      // Either of these returning true means that it has taken over the screen, and the sequence
      // ends there without starting the tutorials below.
      if (_friendly->showFirstFriendly()) return;
      if (tutorial().startPreparingTutorial()) return;
      tutorial().prepareTutorial(TutorialConductor::TYPE_0);
      tutorial().startTutorial(TutorialConductor::TYPE_0);
      // This tutorial is started only for a player who has finished TYPE_5, and the registration
      // for push notifications is handed to it as a callback instead of being done here.
      if (tutorial().isEnd(TutorialConductor::TYPE_5)) {
        tutorial().prepareTutorial(TutorialConductor::TYPE_10);
        tutorial().startTutorial(TutorialConductor::TYPE_10,
                                 [] { PushNotificationManager::getInstance().regist(); });
      }
    });
  });
}

void HouseController::applicationWillEnterForeground() {
  _servant->makeAutoServant();
  _golden->makeAutoGolden(false);
}

// Gives the rewards and records the event in one transaction. If they were separate, a failure
// between them could give the rewards twice or lose them.
bool HouseController::grantEventStart(const GameEvent& event) {
  SqliteManager* db = SqliteManager::getInstance();
  try {
    db->startTransactionWithOpen();
    UserManager::getInstance()->gainItem(event.init.reward_vlist);
    GameEventUserData::insert(event.id);
    const int failed = db->getFailedStatementCount();
    // Sends counted statement failures down the same path as thrown ones, so rollback and reload
    // are written once.
    if (failed > 0) throw -1;
    db->commitTransactionWithClose();
  } catch (int code) {
    db->rollbackTransactionWithClose();
    // gainItem has already run, so the counts are read again to match the database after the
    // rollback.
    UserManager::getInstance()->reloadItemCounts();
    log()->error(kLogFile, __LINE__, "start rewards of event \"%s\" not granted (%s), tried again later",
                 event.id.c_str(), describe(code).c_str());
    return false;
  }
  return true;
}

// Handles one event per call and comes back through the dialog's close callback. With events A and
// B open, the first call grants A and shows its dialog, closing that grants B, and closing the
// second finds nothing left and calls onDone. An empty onDone is allowed; update() passes none.
void HouseController::startEventCheckProcess(const Callback& onDone) {
  // Runs at every step: the open events are looked through in place, and only one to grant is copied (the
  // grant and what follows may reload the master data).
  const GameEvent* found = nullptr;
  // Returning true goes on to the next event and false stops, so the first open event without a
  // user row is the one taken.
  GameEventUtil::forEachOpeningGameEvent(DateUtil::getNow(0), [this, &found](const GameEvent& event) {
    if (_param.gameEventUserMap.count(event.id)) return true;
    found = &event;
    return false;
  });
  if (!found) {
    if (onDone) onDone();
    return;
  }
  const GameEvent next = *found;
  if (!grantEventStart(next)) {
    // Remembers the second of the failure for update(). The caller's chain goes on meanwhile, so a
    // database error does not hold up the entry sequence.
    _eventRetryAfter = GameClock::nowSeconds();
    if (onDone) onDone();
    return;
  }
  // Puts the new row into gameEventUserMap. Without it the next check would find this same event
  // and grant it again.
  _param.loadGameEvents();

  // What the grant changed shows before the alert does, each kind once.
  std::set<ItemDefine::eITEM_TYPE> applied;
  for (const ItemDefine::ItemInfo& item : next.init.reward_vlist) {
    if (applied.insert(item.type).second) applyItem(item);
  }

  ItemRewardDialog* dialog =
      ItemRewardDialog::createAlert(next.init.reward_vlist, [this, onDone] { startEventCheckProcess(onDone); }, "");
  if (next.init.is_msg) dialog->changeMsg(MsgManager::getInstance().getMsg("event_init_" + next.id), true);
  DialogConductor::getInstance().showWithBackKey(dialog, _param.rootNode, kDialogZOrder, AudioManager::SE_REWARD_GET);
}

// Reports what was earned while away. Nothing is granted here: the list comes ready from _golden,
// and this only builds the text.
void HouseController::startFirstGoldenProcess(const Callback& onDone) {
  const std::vector<ItemDefine::ItemInfo>& rewards = _golden->getOfflineRewardVlist();
  // A short absence or an empty list shows no alert, but onDone must still run or the entry
  // sequence would stop here.
  if (_golden->getMaxElapsedSec() < kFirstGoldenMinSec || rewards.empty()) {
    if (onDone) onDone();
    return;
  }
  const MsgManager& msg = MsgManager::getInstance();
  std::string lines;
  for (const ItemDefine::ItemInfo& item : rewards) {
    lines += msg.getMsg("item_reward", msg.getMsg(ItemDefine::getItemNameMsgId(item)).c_str(),
                        static_cast<long long>(item.qty));
    lines += "\n";
  }
  std::string text = msg.getMsg("golden_first", lines.c_str());
  // The hint is added until the player has levelled a golden one up for the first time, as the
  // setting records.
  if (!settings().getBool(UserDefaultManager::GOLDEN_LEVELED_UP)) text += "\n" + msg.getMsg("golden_hint");
  DialogConductor::getInstance().showSimpleAlert(text, [onDone] {
    if (onDone) onDone();
  });
}

// Grants and shows one broadcast reward per call, using _broadcastIndex as the position in the
// list; closing a dialog moves it on and starts the next.
void HouseController::startBroadcastProcess(const Callback& onDone) {
  const std::vector<BroadcastReward>& rewards = _param.startData.broadcastRewardVlist;
  if (_broadcastIndex >= static_cast<int>(rewards.size())) {
    if (onDone) onDone();
    return;
  }
  const BroadcastReward& reward = rewards[_broadcastIndex];
  SqliteManager* db = SqliteManager::getInstance();
  try {
    db->startTransactionWithOpen();
    UserManager::getInstance()->gainItem(reward.reward_vlist);
    settings().setBool(UserDefaultManager::BROADCAST_REWARD_RECEIVED, reward.id, true);
    db->commitTransactionWithClose();
  } catch (int code) {
    db->rollbackTransactionWithClose();
    UserManager::getInstance()->reloadItemCounts();
    log()->error(kLogFile, __LINE__, "broadcast reward \"%s\" not granted (%s)", reward.id.c_str(),
                 describe(code).c_str());
    // The index stays where it is, so a later call starts again with this reward; the ones behind
    // it wait too.
    if (onDone) onDone();
    return;
  }
  ItemRewardDialog* dialog = ItemRewardDialog::createAlert(
      reward.reward_vlist,
      [this, onDone] {
        // Moved on when the dialog closes, not when the grant commits, so the index counts the
        // rewards that have been shown.
        ++_broadcastIndex;
        startBroadcastProcess(onDone);
      },
      reward.message);
  DialogConductor::getInstance().showWithBackKey(dialog, _param.rootNode, kDialogZOrder, AudioManager::SE_REWARD_GET);
}

// Grants all outstanding user rewards together, reports them as received, and only then shows them
// one by one. The indices count from the last received one: with three rewards and a received
// index of 0, first is 1 and last is 2, so two items are granted. A received index of 2 makes
// first 3, and nothing is left to do.
void HouseController::startUserRewardProcess(const Callback& onDone) {
  UserManager* user = UserManager::getInstance();
  const std::vector<UserReward>& rewards = user->user.rewardVlist;
  const int first = user->user.receivedRewardIndex + 1;
  const int last = static_cast<int>(rewards.size()) - 1;
  if (first > last) {
    if (onDone) onDone();
    return;
  }
  // The flag marks rewards that are granted here but not yet confirmed as received. When a report
  // failed earlier, this block is skipped, so the retry only reports and does not grant a second
  // time.
  if (!settings().getBool(UserDefaultManager::USER_REWARD_GRANTED)) {
    std::vector<ItemDefine::ItemInfo> items;
    for (int i = first; i <= last; ++i) items.push_back(rewards[i].item);
    SqliteManager* db = SqliteManager::getInstance();
    try {
      db->startTransactionWithOpen();
      user->gainItem(items);
      db->commitTransactionWithClose();
    } catch (int code) {
      db->rollbackTransactionWithClose();
      user->reloadItemCounts();
      log()->error(kLogFile, __LINE__, "user rewards not granted (%s)", describe(code).c_str());
      if (onDone) onDone();
      return;
    }
    settings().setBool(UserDefaultManager::USER_REWARD_GRANTED, true);
  }
  // Blocks input while the answer is awaited; the callback lifts it first, whatever the result, so
  // that the dialogs can be used.
  MaskManager::getInstance().showSkeltonMask();
  // The range start is captured from before the report, so the dialogs begin at the first new
  // reward even if the received index has changed by then.
  user->receiveUserReward(last, [this, first, onDone](bool ok) {
    MaskManager::getInstance().hideSkeltonMask();
    if (ok) {
      settings().setBool(UserDefaultManager::USER_REWARD_GRANTED, false);
      startUserRewardProcess(first, onDone);
    } else {
      // This path leads back to the title and does not call onDone. USER_REWARD_GRANTED stays set,
      // so the next attempt reports without granting.
      DialogConductor::getInstance().showSimpleAlert(MsgManager::getInstance().getMsg("error_user_reward"),
                                                     [] { SceneUtil::replaceToTitle(); });
    }
  });
}

// Shows the rewards from rewardIndex to the end of the list, one dialog each. It grants nothing;
// the other overload has done that before.
void HouseController::startUserRewardProcess(int rewardIndex, const Callback& onDone) {
  const std::vector<UserReward>& rewards = UserManager::getInstance()->user.rewardVlist;
  if (rewardIndex < 0 || rewardIndex >= static_cast<int>(rewards.size())) {
    if (onDone) onDone();
    return;
  }
  // Copied, because the dialog callback uses it long after this call has returned.
  const ItemDefine::ItemInfo item = rewards[rewardIndex].item;
  ItemRewardDialog* dialog = ItemRewardDialog::createAlert(
      item,
      [this, item, rewardIndex, onDone] {
        // The display follows when the dialog closes, unlike the event rewards, which are shown
        // before their dialog opens.
        applyItem(item);
        startUserRewardProcess(rewardIndex + 1, onDone);
      },
      "");
  DialogConductor::getInstance().showWithBackKey(dialog, _param.rootNode, kDialogZOrder, AudioManager::SE_REWARD_GET);
}

void HouseController::startNewsProcess(const Callback& onDone) {
  const LatestNewsInfo& news = _param.startData.latestNews;
  // Read before the setting is overwritten below, because the news view needs the earlier time to
  // tell what is new since then.
  const std::int32_t previous = settings().getLong(UserDefaultManager::NEWS_OPEN_TIME);
  // Only news older than the last opening is skipped; news dated exactly at that time is still
  // offered.
  if (DateUtil::getTime(news.date) < previous) {
    if (onDone) onDone();
    return;
  }
  // Stored before the player answers, so declining counts as having seen it and the same news does
  // not ask again at the next start.
  settings().setLong(UserDefaultManager::NEWS_OPEN_TIME, static_cast<std::int32_t>(GameClock::nowSeconds()));
  const std::string text = MsgManager::getInstance().getMsg("new_news_exist", news.text.c_str());
  DialogConductor::getInstance().showSimpleConfirm(
      _param.rootNode, kDialogZOrder, text,
      [this, previous, onDone] {
        // onDone follows right after the call, without being tied to the closing of the news view.
        _menu->openNews(previous);
        if (onDone) onDone();
      },
      [onDone] {
        if (onDone) onDone();
      });
}

// Makes a change to the player's items visible. It does not call gainItem itself: it reloads the
// affected rows into _param and then has the components redraw. The reload has to come first,
// because they share that _param.
void HouseController::applyItem(const ItemDefine::ItemInfo& item) {
  switch (item.type) {
    case ItemDefine::COIN: _money->updateCoin(true); break;
    case ItemDefine::MEDAL: _money->updateMedal(true); break;
    case ItemDefine::FRIENDLY:
      // The servants and their motions are reloaded before the gauge moves, so updateServant works
      // on current rows.
      _param.loadServants();
      _param.loadServantMotions();
      _servant->updateServant();
      _friendly->gainGauge(item.qty);
      break;
    case ItemDefine::GOLDEN:
      _param.loadGolden();
      _shelf->updateUi();
      break;
    // No rows of _param are reloaded for this kind; redrawing the shelf is enough.
    case ItemDefine::GOLDEN_MAX_PLUS: _shelf->updateUi(); break;
    case ItemDefine::FOOD:
      _param.loadFood();
      _shelf->updateUi();
      break;
    case ItemDefine::GOODS:
      _param.loadGoods();
      _shelf->updateUi();
      break;
    case ItemDefine::SERVANT:
      // A new servant needs everything a new motion does and its own rows besides, hence the fall
      // through into the next case.
      _param.loadServants();
      [[fallthrough]];
    case ItemDefine::SERVANT_MOTION:
      _param.loadServantMotions();
      _servant->updateServant();
      _album->showNew();
      break;
    case ItemDefine::SPECIAL_MOTION:
      _param.loadHouseMotions();
      _album->showNew();
      break;
    case ItemDefine::ALBUM: _album->showNew(); break;
    // Other kinds have nothing to refresh in the room, so they may be passed in without harm.
    default: break;
  }
}

// The TV is shown by the background, but the reaction to it belongs to the field; this and
// onHideTv carry it across.
void HouseController::onShowTv() { _field->doTvAction(); }

void HouseController::onHideTv() { _field->rejectTvAction(); }

void HouseController::onRewardedFlyer() { _money->updateCoin(true); }

void HouseController::onRewardedTvRush() { _servant->startServantRush(); }

void HouseController::onRewardedTvMedal() { _money->updateMedal(true); }

void HouseController::onRewardedServiceMedal() { _money->updateMedal(true); }

void HouseController::onRewardedKemboPrMedal() { _money->updateMedal(true); }

// Second half of onPutFood: the dish hidden there appears once the motion is over, and the points
// count only now. While tutorial TYPE_4 is running, it also lifts the mask set there. Both
// handlers test the same tutorial, so it must not end between them, or the mask would stay up.
void HouseController::onEndFoodMotion(const std::string& foodId, std::int64_t points) {
  _food->show(foodId);
  _friendly->gainGauge(points);
  if (!tutorial().isEnd(TutorialConductor::TYPE_4)) MaskManager::getInstance().hideSkeltonMask();
}

void HouseController::onEndGoodsMotion(const std::string& goodsId, std::int64_t points) {
  _goods->show(goodsId);
  const Goods goods = MasterCacheManager::getInstance()->getGoodsMast(goodsId);
  // Goods can carry another kind of put reward; in that case the points are not friendly points
  // and must not move the gauge.
  if (goods.put_reward.type == ItemDefine::FRIENDLY) _friendly->gainGauge(points);
}

void HouseController::onEndTibboPrRewardEffect() { _money->updateCoin(true); }

void HouseController::onEndTibboPrMedalEffect() { _money->updateMedal(true); }

void HouseController::onGetAlbum() { _album->showNew(); }

void HouseController::onEndAutoSpecialMotion(std::int64_t points) { _friendly->gainGauge(points); }

// Only coins and friendly points have a display to update here; an item of another kind is
// ignored.
void HouseController::onGoldenEffect(const ItemDefine::ItemInfo& item) {
  if (item.type == ItemDefine::COIN) {
    _money->updateCoin(true);
  } else if (item.type == ItemDefine::FRIENDLY) {
    _friendly->gainGauge(item.qty);
  }
}

// Leaves the edit mode entered by onEditGolden or onPutEditGolden. The save is forced so that the
// new arrangement does not wait for the next second, and the servants and poo hidden for editing
// come back.
void HouseController::onEndEditGolden() {
  saveSnapshot(true);
  _shelf->updateUi();
  _servant->showModeServant();
  _poo->showModePoo();
  _shelf->showShelf(true);
}

// The counterpart for a cancelled edit: the same things reappear, but there is nothing to save and
// the shelf contents are not refreshed.
void HouseController::onCancelEditGolden() {
  _servant->showModeServant();
  _poo->showModePoo();
  _shelf->showShelf(true);
}

void HouseController::onTouchServantFriendly(int points) {
  _friendly->gainGauge(points);
  _shelf->updateUi();
}

void HouseController::onTouchServantCoin() {
  _money->updateCoin(true);
  _shelf->updateUi();
}

void HouseController::onAppearServant() {}

void HouseController::onTrade(const ItemDefine::ItemInfo& first, const ItemDefine::ItemInfo& second) {
  applyItem(first);
  applyItem(second);
}

// Decides by the type passed beside the item, not by item.type.
void HouseController::onUseItem(ItemDefine::eITEM_TYPE type, const ItemDefine::ItemInfo& item) {
  switch (type) {
    case ItemDefine::FRIENDLY_PACK_S:
    case ItemDefine::FRIENDLY_PACK_M:
    case ItemDefine::FRIENDLY_PACK_L: _friendly->gainGauge(item.qty); break;
    case ItemDefine::FRIENDLY_BOOST:
    case ItemDefine::FRIENDLY_BOOST_SMALL:
      // Using the boost changed its row in the database, so the cached copy in activeMap is
      // replaced; readers of the map would otherwise still see the old one.
      _param.activeMap[HOUSE_ACTIVE_FRIENDLY_BOOST] = HouseUserData::selectHouseActive(HOUSE_ACTIVE_FRIENDLY_BOOST);
      break;
    default: break;
  }
}

void HouseController::onBuyItem(const ItemDefine::ItemInfo& item) {
  applyItem(item);
  // Comes on top of applyItem, because a purchase may change what was paid with as well as what
  // was bought.
  _money->updateMoney();
}

void HouseController::onEndFriendlyUpEffect(int level) {
  const FriendlyReward* reward = MasterCacheManager::getInstance()->findFriendlyReward(level);
  if (!reward) {
    log()->error(kLogFile, __LINE__, "no friendly reward of level %d, nothing applied", level);
    return;
  }
  std::set<ItemDefine::eITEM_TYPE> applied;
  for (const ItemDefine::ItemInfo& item : reward->reward_vlist) {
    // insert() reports whether the kind is new, so an item whose kind has already come up in the
    // list is skipped.
    if (applied.insert(item.type).second) applyItem(item);
  }
}

void HouseController::onCleanPoo(int points) {
  _money->updateCoin(true);
  _friendly->gainGauge(points);
}

void HouseController::onBuyFood() { _money->updateCoin(true); }

void HouseController::onBuyGoods() {
  // Goods refresh the medals, where onBuyFood refreshes the coins.
  _money->updateMedal(true);
  _servant->updateServant();
}

// Starts the eating motion with the old dish put away; onEndFoodMotion shows the new one. The
// servants' appearance time follows the food until onEndFoodEffect resets it.
void HouseController::onPutFood(const std::string& foodId, std::int64_t points) {
  const Food food = MasterCacheManager::getInstance()->getFoodMast(foodId);
  _money->updateCoin(true);
  _field->doFoodAction(foodId, points);
  _food->hide();
  _servant->changeAppearFrame(food.servant_appear_frame);
  if (!tutorial().isEnd(TutorialConductor::TYPE_4)) {
    // During this tutorial a servant is made at once instead of being left to the timer, and input
    // stays blocked until the motion ends.
    _servant->makeTutorialServant();
    MaskManager::getInstance().showSkeltonMask();
  }
}

// Looks up the factor that belongs to a goods level. On false, rate is left untouched, so the
// caller must test the result before using it.
bool HouseController::findGoodsAppearRate(const std::string& goodsId, int level, float& rate) const {
  const GoodsLevel* record = MasterCacheManager::getInstance()->findGoodsLevel(level);
  if (!record) {
    log()->error(kLogFile, __LINE__, "no goods level %d for goods \"%s\", servant odds unchanged", level,
                 goodsId.c_str());
    return false;
  }
  rate = record->servant_appear_rate;
  return true;
}

// Raises the odds of the servants named by the goods, by type and by single id. The increase is
// scaled by the level's rate and cut to a whole number: an up_num of 15 at a rate of 1.5 gives
// 22.5 and counts as 22. resetFirst clears the earlier increase, so that a level up replaces it
// and does not add to it.
void HouseController::changeGoodsOdds(const std::string& goodsId, float rate, bool resetFirst) {
  const Goods goods = MasterCacheManager::getInstance()->getGoodsMast(goodsId);
  for (const GoodsServantUp& up : goods.servant_up_list) {
    if (resetFirst) _servant->resetAppearOdds(up.type);
    _servant->changeAppearOdds(up.type, static_cast<int>(static_cast<float>(up.up_num) * rate));
  }
  for (const GoodsServantUpSpecific& up : goods.servant_up_specific_list) {
    if (resetFirst) _servant->resetAppearOdds(up.id);
    _servant->changeAppearOdds(up.id, static_cast<int>(static_cast<float>(up.up_num) * rate));
  }
}

void HouseController::onPutGoods(const std::string& goodsId, std::int64_t points) {
  MasterCacheManager::getInstance()->getGoodsMast(goodsId);  // a goods without record throws before anything shows
  auto row = _param.goodsUserMap.find(goodsId);
  // The cached row is preferred; goods not yet in the map are read from the database.
  const int level = row != _param.goodsUserMap.end() ? row->second.level : GoodsUserData::selectGoodsUser(goodsId).level;
  float rate = 0;
  // Looked up before anything is shown. A missing level only leaves the odds alone; the motion and
  // the medals go ahead.
  const bool hasRate = findGoodsAppearRate(goodsId, level, rate);
  _money->updateMedal(true);
  _field->doGoodsAction(goodsId, points);
  _goods->hide();
  // No reset is asked for: the odds of goods put earlier are cleared by onEndGoodsEffect when
  // their effect ends.
  if (hasRate) changeGoodsOdds(goodsId, rate, false);
}

// Levelling up matters at once only for the goods now in effect; for others, the new level is read
// when they are put out.
void HouseController::onLevelUpGoods(const std::string& goodsId) {
  auto slot = _param.activeMap.find(HOUSE_ACTIVE_GOODS);
  if (slot == _param.activeMap.end() || slot->second.id != goodsId) return;
  // The slot keeps its entry after the effect has run out, so the finish time is checked too;
  // otherwise expired goods would raise the odds again.
  if (!DateUtil::isFutureFromNow(slot->second.finish_time, true)) return;
  auto row = _param.goodsUserMap.find(goodsId);
  const int level = row != _param.goodsUserMap.end() ? row->second.level : GoodsUserData::selectGoodsUser(goodsId).level;
  float rate = 0;
  // Resets first, because the increase of the old level is still in force and the two would add
  // up.
  if (findGoodsAppearRate(goodsId, level, rate)) changeGoodsOdds(goodsId, rate, true);
}

// Undoes both lasting effects of onPutFood: the dish on display and the changed appearance time.
void HouseController::onEndFoodEffect() {
  _food->hide();
  _servant->resetAppearFrame();
}

void HouseController::onEndGoodsEffect() {
  _goods->hide();
  // Clears the odds of all servants, so nothing has to know which ones the finished goods had
  // raised.
  _servant->resetAppearOddsAll();
}

// Servants and poo are hidden while golden ones are arranged; onEndEditGolden and
// onCancelEditGolden both bring them back, so something newly hidden here needs its line in both.
void HouseController::onEditGolden() {
  _golden->showEditMode();
  _servant->hideModeServant();
  _poo->hideModePoo();
}

// The same edit mode, opened with a particular golden one passed along.
void HouseController::onPutEditGolden(const std::string& goldenId) {
  _golden->showEditMode(goldenId);
  _servant->hideModeServant();
  _poo->hideModePoo();
}

void HouseController::onRemoveGolden(const std::string& goldenId) {
  _golden->removeGolden(goldenId);
  // Forced and placed after the removal, so the stored room no longer has it even if the app
  // closes within this second.
  saveSnapshot(true);
  _shelf->updateUi();
}

void HouseController::onUpGoldenLevel(const std::string& /*goldenId*/) { _money->updateCoin(true); }

void HouseController::onShelfShow() { hideUiBtn(); }

void HouseController::onShelfHide() { showUiBtn(); }

// Clears the room's buttons while the shelf is open. showUiBtn has to name the same components, or
// a button would stay hidden after the shelf closes.
void HouseController::hideUiBtn() {
  _menu->hideBtn();
  _album->hideBtn();
  _outing->hideBtn();
  _mission->hideBtn();
  _shelf->hideBtn();
}

void HouseController::showUiBtn() {
  _menu->showBtn();
  _album->showBtn();
  _outing->showBtn();
  _mission->showBtn();
  _shelf->showBtn();
}

void HouseController::setDebugEvent() {}

// Runs when the platform side reports the bonus video as done, and is the only place here that
// gives its reward.
void HouseController::VrelADOK(engine::EventCustom* /*event*/) {
  ItemDefine::ItemInfo medals;
  medals.type = ItemDefine::MEDAL;
  medals.id = "0";
  medals.qty = kBonusAdMedals;
  UserManager::getInstance()->gainItem(medals);
  _money->updateMedal(true);
  AudioManager::getInstance().playSe(AudioManager::SE_BADGE_GET);
  // Starts the waiting time. It has to use the same clock as updateBonusAdWaiting, which compares
  // the two; the button disappears at the next update, not here.
  settings().setBonusAdTime(static_cast<int>(Vrelmanager::getNowTime()));
}

}  // namespace house
