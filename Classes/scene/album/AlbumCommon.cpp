/*
 * Answers the album's questions about what the player owns and what may be opened. Coins, medals
 * and badges are asked for on each call and not kept here, while the friendly level stays after
 * its first non-zero read and the user map changes only in loadUserData(). create() has to run
 * before common is used, and a control has to be registered before getModel() can return a model,
 * on which getFavoriteNow() depends. The lock rules turn the player's amounts into the values of
 * AlbumConst::LockType.
 */
#include "scene/album/AlbumCommon.h"

#include "data/AlbumUserData.h"
#include "data/BadgeDefine.h"
#include "data/BadgeUserData.h"
#include "data/UserManager.h"
#include "engine/2d/Node.h"
#include "engine/2d/TextureCache.h"
#include "engine/app/Director.h"
#include "scene/album/AlbumControl.h"
#include "scene/album/AlbumFormat.h"
#include "scene/album/AlbumModel.h"
#include "scene/album/DataMovie.h"
#include "scene/album/DataStudio.h"
#include "scene/miniGame/ScreenServices.h"
#include "util/ItemDefine.h"
#include "util/Log.h"
#include "util/Singleton.h"
#include "util/StringUtil.h"

namespace album {

// Owned by create() and destroy(). A copy of this pointer kept elsewhere dangles after either
// call.
AlbumCommon* common = nullptr;

namespace {
constexpr const char* kLogFile = "Classes/scene/album/AlbumCommon";
constexpr const char* kImageFolder = "image/album/%s";
}  // namespace

class AlbumCommon::Impl {
 public:
  // The size is taken once, so later changes of the visible area do not reach getWinSize(). Digit
  // 7, for example, is loaded and remembered as "image/album/num_achievement_07.png".
  Impl() : _winSize(engine::Director::getInstance()->getVisibleSize()) {
    for (int i = 0; i <= 9; ++i) {
      const std::string path = format(kImageFolder, format("num_achievement_%02d.png", i).c_str());
      engine::TextureCache::getInstance()->addImage(path);
      _numTex[i] = path;
    }
  }
  virtual ~Impl() = default;

  virtual engine::Size getWinSize() const { return _winSize; }
  virtual AlbumControl* getControl() const { return _control; }
  virtual void setControl(AlbumControl* control) { _control = control; }
  virtual AlbumView* getView() const { return _view; }
  virtual void setView(AlbumView* view) { _view = view; }
  virtual AlbumModel* getModel() const { return _model; }
  virtual void setModel(AlbumModel* model) { _model = model; }
  virtual const FriendlyInfo& getFriendlyInfo() const { return _friendlyInfo; }
  virtual void setFriendlyInfo(const FriendlyInfo& info) { _friendlyInfo = info; }

  std::map<std::string, AlbumUser> albumUserMap;
  // Digit -> the texture's path; the texture stays in the engine's cache.
  std::map<int, std::string> _numTex;

 private:
  engine::Size _winSize;
  AlbumControl* _control = nullptr;
  AlbumView* _view = nullptr;
  AlbumModel* _model = nullptr;  // the model is reached through the control
  FriendlyInfo _friendlyInfo;
};

AlbumCommon::AlbumCommon() : _impl(std::make_unique<Impl>()) {}
AlbumCommon::~AlbumCommon() = default;

AlbumCommon* AlbumCommon::create() {
  // The old instance goes first, together with its control and view pointers and its user data, so
  // the new one starts with none of them.
  destroy();
  common = new AlbumCommon();
  return common;
}

void AlbumCommon::destroy() {
  delete common;
  // Resetting the pointer makes a second destroy() harmless, since deleting null does nothing.
  common = nullptr;
}

void AlbumCommon::destroy(const AlbumCommon* instance) {
  if (instance && instance == common) destroy();
}

engine::Size AlbumCommon::getWinSize() const { return _impl->getWinSize(); }
float AlbumCommon::getWinWidth() const { return _impl->getWinSize().width; }
float AlbumCommon::getWinHeight() const { return _impl->getWinSize().height; }

void AlbumCommon::setControl(AlbumControl* control) { _impl->setControl(control); }
AlbumControl* AlbumCommon::getControl() const { return _impl->getControl(); }
void AlbumCommon::setView(AlbumView* view) { _impl->setView(view); }
AlbumView* AlbumCommon::getView() const { return _impl->getView(); }

std::shared_ptr<AlbumModel> AlbumCommon::getModel() const {
  AlbumControl* control = _impl->getControl();
  // Null until setControl() has been called, so callers have to test the result.
  return control ? control->getModel() : nullptr;
}

std::string AlbumCommon::getImagePath(const std::string& name) const { return format(kImageFolder, name.c_str()); }

std::string AlbumCommon::getBadgeId(int servantType) const {
  // The range test comes before the cast, so the converter is only given types from CAT to CORNER.
  if (servantType < ServantDefine::CAT || servantType > ServantDefine::CORNER) return "0";
  return BadgeDefine::convertBadgeId(static_cast<ServantDefine::eSERVANT_TYPE>(servantType));
}

std::string AlbumCommon::getMsgBadge(int servantType) const {
  // The id is turned into a number and padded to two digits: "3" asks for "badge_name_03", and the
  // "0" of an unknown type for "badge_name_00".
  return getMsg(format("badge_name_%02d", StringUtil::toInt(getBadgeId(servantType))));
}

int AlbumCommon::getBadgeNow(int servantType) const { return getBadgeNow(getBadgeId(servantType)); }

int AlbumCommon::getBadgeNow(const std::string& badgeId) const { return BadgeUserData::selectBadgeUser(badgeId).qty; }

int AlbumCommon::getFriendlyLevelNow() {
  // Level 0 doubles as the mark for "not read yet". Once a higher level is stored, a later rise is
  // not seen until a new instance is made.
  if (_impl->getFriendlyInfo().level == 0) _impl->setFriendlyInfo(UserManager::getInstance()->getFriendlyInfo());
  return _impl->getFriendlyInfo().level;
}

std::int64_t AlbumCommon::getCoinNow() const { return UserManager::getInstance()->getNowCount(ItemDefine::COIN); }

int AlbumCommon::getMedalNow() const { return UserManager::getInstance()->getMedalInfo().total; }

int AlbumCommon::getFavoriteNow() const {
  std::shared_ptr<AlbumModel> model = getModel();
  if (!model) return 0;
  int n = 0;
  // Counts the flags held by the model's cells, so a cell has to be given its new user row before
  // a favourite change shows here.
  for (const auto& cell : model->getStudio()->getCells()) n += cell->getUser().is_favorite ? 1 : 0;
  return n;
}

std::string AlbumCommon::getOpenNowText(int itemType) {
  switch (itemType) {
    case ItemDefine::COIN: return getMsg("current_have_qty", StringUtil::makeCurrencyFormat(getCoinNow()).c_str());
    case ItemDefine::MEDAL: return getMsg("current_have_qty", StringUtil::makeCurrencyFormat(getMedalNow()).c_str());
    case 2: return getMsg("current_num", std::to_string(getFriendlyLevelNow()).c_str());
    default: return std::string();
  }
}

int AlbumCommon::getDigit(unsigned int n) {
  int digits = 1;
  // Each division drops one digit: 1234 becomes 123, 12 and 1, which gives 4. A 0 skips the loop
  // and keeps the initial 1.
  while (n >= 10) {
    n /= 10;
    ++digits;
  }
  return digits;
}

std::string AlbumCommon::getNumTex(int n) const {
  auto found = _impl->_numTex.find(n);
  return found == _impl->_numTex.end() ? std::string() : found->second;
}

// Replaces the whole map, so iterators and element references taken earlier through
// getAlbumUserMap() become invalid.
void AlbumCommon::loadUserData() { _impl->albumUserMap = AlbumUserData::selectMap(); }

const std::map<std::string, AlbumUser>& AlbumCommon::getAlbumUserMap() const { return _impl->albumUserMap; }

int AlbumCommon::getLockType(const DataMovie& cell) const {
  switch (cell.getMotionOpenType()) {
    case HouseDefine::OPEN_COIN: return getLockTypeCoin(cell.getMaster().open_qty);
    case HouseDefine::OPEN_MEDAL: return getLockTypeMedal(cell.getMaster().open_qty);
    // A movie opened by neither coins nor medals has no payment path.
    default: return 3;
  }
}

int AlbumCommon::getLockTypeCoin(std::int64_t price) const {
  // A free entry can be opened whatever the balance, and the balance is not even read.
  if (price == 0) return 2;
  const std::int64_t coins = getCoinNow();
  // A price of 500 gives 1 with 499 coins and 2 with exactly 500.
  if (coins <= 0 || coins < price) return 1;
  return 2;
}

int AlbumCommon::getLockTypeMedal(int price) const { return getMedalNow() < price ? 1 : 2; }

int AlbumCommon::getLockType(const DataStudio& cell, int motionIndex) const {
  const auto& motions = cell.getMotions();
  // The index is checked first because the lines below use it to reach into the list.
  if (motionIndex < 0 || motionIndex >= static_cast<int>(motions.size())) return 3;
  // Motions open in order: while motion index 1 is locked, index 2 gives 1 however many badges the
  // player has. Index 0 has no predecessor, so this test is skipped for it.
  if (motionIndex > 0 && motions[motionIndex - 1]->getIsLock()) return 1;
  const ServantHouseMotion& master = motions[motionIndex]->getMaster();
  if (master.open_type == ServantDefine::OPEN_BADGE) return getLockTypeBadge(cell.getBadgeType(), master.open_qty);
  return 3;
}

int AlbumCommon::getLockTypeBadge(int servantType, int need) const {
  // No badges needed means it can be opened without looking up the player's count.
  if (need == 0) return 2;
  return getBadgeNow(servantType) < need ? 1 : 2;
}

void AlbumCommon::setActive(engine::Node* node, bool on) const { MiniGame::ScreenServices::setNodeTreeActive(node, on); }

void AlbumCommon::setWCenter(engine::Node* node) const {
  if (!node) {
    Singleton<Log>::getInstance()->print(kLogFile, __LINE__, "AlbumCommon::setWCenter Node Null");
    return;
  }
  // Only the horizontal anchor changes; the node keeps its vertical anchor and its y position.
  node->setAnchorPoint(engine::Vec2(0.5f, node->getAnchorPoint().y));
  node->setPositionX(getWinWidth() / 2);
}

}  // namespace album
