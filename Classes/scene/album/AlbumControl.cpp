/*
 * Carries out what the album's bus events ask for: it writes to the database, brings the affected
 * cell in line and plays the sound. setup() ties the scene's model, the view and common together
 * and registers the handlers last. Opening a motion and levelling up run inside a transaction, and
 * a failure there ends in a rollback, reloaded item counts and a log entry. The update events that
 * follow an opening touch no table; they raise the open count and redraw the gauge. common has to
 * exist before setup() is called.
 */
#include "scene/album/AlbumControl.h"

#include <exception>
#include <string>

#include "data/HouseUserData.h"
#include "data/ServantUserData.h"
#include "data/SqliteManager.h"
#include "data/SqliteTransaction.h"
#include "data/UserManager.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "platform/AudioManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumEvents.h"
#include "scene/album/AlbumModel.h"
#include "scene/album/AlbumView.h"
#include "scene/album/SceneAlbum.h"
#include "scene/album/ui/AlbumDialog.h"
#include "scene/house/ServantUtil.h"
#include "scene/house/TutorialConductor.h"
#include "util/EventManager.h"
#include "util/Log.h"
#include "util/Mode.h"
#include "util/Singleton.h"

namespace album {

namespace {

constexpr const char* kLogFile = "Classes/scene/album/AlbumControl";

Log* log() { return Singleton<Log>::getInstance(); }

// Throws when a statement of the thread's open transaction failed, so that it is rolled back.
void checkStatements() {
  // Failed statements are counted, not thrown, so each transaction has to ask here before it
  // commits. The thrown -1 appears in the log as "code -1".
  if (SqliteManager::getInstance()->getFailedStatementCount() > 0) throw -1;
}

// What a failed album write reports: the thrown code, or the exception's text.
std::string describeFailure() {
  try {
    // Rethrows the exception being handled to find out its type. Call this only from inside a
    // catch block: with no active exception, a bare throw ends the program.
    throw;
  } catch (int code) {
    return "code " + std::to_string(code);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace

class AlbumControl::Impl {
 public:
  explicit Impl(AlbumControl* owner) : owner(owner) {}

  void addHandlers();
  void onServantMotionOpen(const std::shared_ptr<DataStudio::MotionData>& motion);
  void onServantLevelUp(const std::shared_ptr<DataStudio>& cell);
  void onServantUpdate();
  void onMovieOpen(const std::shared_ptr<DataMovie>& cell);
  void onMovieUpdate();
  void onFavoriteOn(const std::shared_ptr<DataStudio>& cell);
  void onFavoriteOff(const std::shared_ptr<DataStudio>& cell);

  // Points back to the control that owns this object, so it stays valid for the object's whole
  // life. It is also the key under which the bus handlers are registered.
  AlbumControl* owner;
  // Null until setup(), which also uses it as the sign that it has already run.
  AlbumView* view = nullptr;
  std::shared_ptr<AlbumModel> model;
  Mode mode;
};

AlbumControl::AlbumControl() : _impl(std::make_unique<Impl>(this)) {}

// The handlers capture the Impl, which is destroyed after this body, so they have to leave the bus
// here first.
AlbumControl::~AlbumControl() { EventManager::safeAllRemove(this); }

bool AlbumControl::init() {
  if (!engine::Node::init()) return false;
  // The album's one mode; nothing steps it.
  _impl->mode.add(0, nullptr, nullptr, nullptr);
  return true;
}

void AlbumControl::setup(SceneAlbum* scene) {
  if (_impl->view) return;
  _impl->model = scene->getModel();
  _impl->view = AlbumView::create();
  // The model is already stored, so from here on common->getModel() returns it to the dialog and
  // view code that runs below.
  common->setControl(this);
  common->setView(_impl->view);
  _impl->view->getAlbumDialog()->setup(_impl->model);
  addChild(_impl->view);
  _impl->mode.init(0);
  // Comes after the model and view are in place, because the update handlers use the model without
  // testing it.
  _impl->addHandlers();
}

void AlbumControl::onStart() {
  // Even a zero-length delay makes this an action, so the tutorial starts when the action is
  // stepped and not inside this call.
  runAction(engine::Sequence::create(engine::DelayTime::create(0), engine::CallFunc::create([] {
    TutorialConductor::getInstance().startTutorial(TutorialConductor::TYPE_6);
  })));
}

std::shared_ptr<AlbumModel> AlbumControl::getModel() const { return _impl->model; }
AlbumView* AlbumControl::getView() const { return _impl->view; }

void AlbumControl::Impl::addHandlers() {
  EventManager::safeAdd<EventNewDelete>(owner, [](std::shared_ptr<EventNewDelete>) {});
  // The handler takes the cell out of the event and passes it on, and the methods below return at
  // once when that cell is null.
  EventManager::safeAdd<EventServantMotionOpen>(
      owner, [this](std::shared_ptr<EventServantMotionOpen> e) { onServantMotionOpen(e->getData()); });
  EventManager::safeAdd<EventServantLevelUp>(
      owner, [this](std::shared_ptr<EventServantLevelUp> e) { onServantLevelUp(e->getData()); });
  EventManager::safeAdd<EventServantUpdate>(owner, [this](std::shared_ptr<EventServantUpdate>) { onServantUpdate(); });
  EventManager::safeAdd<EventMovieOpen>(owner,
                                        [this](std::shared_ptr<EventMovieOpen> e) { onMovieOpen(e->getData()); });
  EventManager::safeAdd<EventMovieUpdate>(owner, [this](std::shared_ptr<EventMovieUpdate>) { onMovieUpdate(); });
  EventManager::safeAdd<EventServantFavoriteOn>(
      owner, [this](std::shared_ptr<EventServantFavoriteOn> e) { onFavoriteOn(e->getData()); });
  EventManager::safeAdd<EventServantFavoriteOff>(
      owner, [this](std::shared_ptr<EventServantFavoriteOff> e) { onFavoriteOff(e->getData()); });
}

void AlbumControl::Impl::onServantMotionOpen(const std::shared_ptr<DataStudio::MotionData>& motion) {
  if (!motion) return;
  const std::string& id = motion->getId();
  const int n = motion->getMaster().motion_no;
  // Unlocked ahead of the writes, so the failure branch has to lock it again.
  motion->setIsLock(false);
  try {
    SqliteTransaction transaction;
    // The first motion brings the servant along: it inserts the servant's row and the motion's
    // row. Motion 2 and later ones add just their own row.
    if (n == 1) {
      ServantUserData::insertServantUser(id, 1);
      ServantUserData::insertServantMotionUser(id, 1, 0);
    } else {
      ServantUserData::insertServantMotionUser(id, n, 0);
    }
    ServantUserData::updateServantMotionUserNew(id, n, false);
    // Has to stand between the last write and the commit; otherwise a failed insert would go
    // unnoticed and the remaining writes would be kept.
    checkStatements();
    transaction.commit();
  } catch (...) {
    // Rolled back by the transaction's scope: the motion stays as the tables have it.
    motion->setIsLock(true);
    UserManager::getInstance()->reloadItemCounts();
    log()->error(kLogFile, __LINE__, "motion %d of servant \"%s\" not opened (%s)", n, id.c_str(),
                 describeFailure().c_str());
    return;
  }
  // Reached only after the commit, so a failed opening makes no sound.
  AudioManager::getInstance().playSe(AudioManager::SE_ALBUM_OPEN);
}

void AlbumControl::Impl::onServantLevelUp(const std::shared_ptr<DataStudio>& cell) {
  if (!cell) return;
  const ServantHouse& servant = cell->getMaster();
  const std::string id = servant.id;
  // Read once, so that both prices, the new level and the log messages all refer to the same
  // starting level.
  const int level = cell->getUser().level;
  const ItemDefine::ItemInfo coins =
      ItemDefine::createItemReward(ItemDefine::COIN, ServantUtil::calculateLevelUpNeedCoin(level, servant));
  const ItemDefine::ItemInfo badges = ItemDefine::createItemReward(
      ItemDefine::BADGE, common->getBadgeId(cell->getBadgeType()), ServantUtil::calculateLevelUpNeedBadge(level));
  UserManager* user = UserManager::getInstance();

  // Tested before anything is written, so a short balance leaves no trace.
  if (common->getCoinNow() < coins.qty || common->getBadgeNow(cell->getBadgeType()) < badges.qty) {
    log()->error(kLogFile, __LINE__, "level-up of servant \"%s\" at level %d: not enough coins or badges", id.c_str(),
                 level);
    return;
  }
  // A spend of nothing is skipped: it would need a row of an item the player may never have held.
  auto spend = [user](const ItemDefine::ItemInfo& item, const std::function<void()>& then) {
    if (item.qty <= 0) {
      then();
      return;
    }
    user->useItem(item, then);
  };
  try {
    SqliteTransaction transaction;
    ServantUserData::updateServantUser(id, level + 1);
    bool spent = false;
    // The steps are nested: badges are spent from the callback of the coin spend, and the flag is
    // set from the callback of the badge spend. It is therefore true only when both went through.
    // With 0 coins and 3 badges to pay, the outer step calls straight on and only the badges reach
    // useItem().
    spend(coins, [&] {
      spend(badges, [&] {
        UserDefaultManager::getInstance().setBool(UserDefaultManager::COIN_TUTORIAL_DONE, true);
        spent = true;
      });
    });
    // Coins and badges are spent at once; a spend still pending would keep the transaction across frames.
    if (!spent) throw -1;
    checkStatements();
    transaction.commit();
  } catch (...) {
    // Leaving the try block has already destroyed the transaction, so the counts are read after
    // the rollback and lose any spend made inside it.
    user->reloadItemCounts();
    log()->error(kLogFile, __LINE__, "level-up of servant \"%s\" at level %d not made (%s)", id.c_str(), level,
                 describeFailure().c_str());
    return;
  }
  // The row is read back after the commit instead of raising the level in memory, so the cell
  // shows what the table holds.
  cell->setUser(ServantUserData::selectServantUser(id));
  AudioManager::getInstance().playSe(AudioManager::SE_LEVEL_UP);
}

void AlbumControl::Impl::onServantUpdate() {
  // The count goes up before the gauge is refreshed, so that the gauge can show the new number.
  model->getStudio()->addOpen(1);
  if (view) view->updateOpenGauge();
}

void AlbumControl::Impl::onMovieOpen(const std::shared_ptr<DataMovie>& cell) {
  if (!cell) return;
  cell->setIsNew(true);
  cell->setIsLock(false);
  // Written directly, without a transaction of its own, unlike the opening of a servant motion.
  HouseUserData::insertHouseMotion(cell->getID(), false, 0, 0);
  AudioManager::getInstance().playSe(AudioManager::SE_ALBUM_OPEN);
}

void AlbumControl::Impl::onMovieUpdate() {
  model->getMovie()->addOpen(1);
  if (view) view->updateOpenGauge();
}

void AlbumControl::Impl::onFavoriteOn(const std::shared_ptr<DataStudio>& cell) {
  if (!cell) return;
  UserDefaultManager& settings = UserDefaultManager::getInstance();
  // Counts switches to favourite only; switching off leaves the number alone. A stored 4 becomes
  // 5.
  settings.setInt(UserDefaultManager::FAVORITE_CHANGE_COUNT, settings.getInt(UserDefaultManager::FAVORITE_CHANGE_COUNT) + 1);
  ServantUserData::updateServantUserFavoriteOn(cell->getID());
  // Reading the row back puts the new flag into the cell, where AlbumCommon::getFavoriteNow()
  // counts it.
  cell->setUser(ServantUserData::selectServantUser(cell->getID()));
}

void AlbumControl::Impl::onFavoriteOff(const std::shared_ptr<DataStudio>& cell) {
  if (!cell) return;
  // Holds a single servant id, so each switch-off replaces the one before.
  UserDefaultManager::getInstance().setString(UserDefaultManager::FAVORITE_LAST_OFF_SERVANT, cell->getID());
  ServantUserData::updateServantUserFavoriteOff(cell->getID());
  cell->setUser(ServantUserData::selectServantUser(cell->getID()));
}

}  // namespace album
