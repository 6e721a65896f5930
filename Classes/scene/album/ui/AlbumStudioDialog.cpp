/*
 * Shows one servant with a button per motion, and switches the shared area between the playing
 * motion and the condition of a locked one. playMotion() and showMotionOpen() are the two ways in,
 * and both record the selected index that later refreshes use. Payments, level-ups and favourite
 * changes go out as events, and the handlers registered in setup() bring the results back to the
 * widgets. Motion numbers start at 1, while list and button indexes start at 0.
 */
#include "scene/album/ui/AlbumStudioDialog.h"

#include "data/MasterCacheManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "platform/AdvertiseManager.h"
#include "platform/AudioManager.h"
#include "platform/RewardedVideoConductor.h"
#include "platform/UserDefaultManager.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumConst.h"
#include "scene/album/AlbumEvents.h"
#include "scene/album/AlbumFormat.h"
#include "scene/album/ui/AlbumCondNode.h"
#include "scene/album/ui/AlbumShopConfirmDialog.h"
#include "scene/album/ui/AnimBtnNode.h"
#include "scene/album/ui/OpenBtnNode.h"
#include "scene/house/GameEventUtil.h"
#include "scene/house/ServantBase.h"
#include "scene/house/ServantFactory.h"
#include "scene/house/ServantUtil.h"
#include "shop/TradeUtil.h"
#include "ui/AlertDialog.h"
#include "ui/DialogConductor.h"
#include "ui/DialogUtil.h"
#include "ui/LevelNowParts.h"
#include "ui/LevelUpParts.h"
#include "ui/TouchSprite.h"
#include "util/DateUtil.h"
#include "util/EventManager.h"
#include "util/StringUtil.h"

namespace album {

namespace {

// Shared by the backdrop and the motion area, so that the servant and the condition panel lie on
// the backdrop's centre.
constexpr float kAreaY = 160;

engine::Label* makeLabel(const std::string& text, float y) {
  engine::Label* label = engine::Label::createWithTTF(text, AlbumConst::kFont, 40, engine::Size::ZERO,
                                                      engine::TextHAlignment::CENTER);
  label->setTextColor(engine::Color4B(AlbumConst::ColorText, 255));
  label->setPosition(0, y);
  return label;
}

// The three favourite buttons share this position and start hidden; setFavoriteNow() decides which
// one shows. An empty sprite replaces a picture that does not load, because the code below uses
// the button unchecked.
TouchSprite* makeButton(const std::string& name) {
  TouchSprite* button = TouchSprite::create(common->getImagePath(name));
  if (!button) button = TouchSprite::create(engine::Sprite::create(), nullptr);
  button->setPosition(216, 353);
  button->setVisible(false);
  return button;
}

void setTexture(engine::Sprite* sprite, const std::string& name) {
  if (sprite) sprite->setTexture(common->getImagePath(name));
}

}  // namespace

// The handlers capture this dialog, so they must be gone before it is.
AlbumStudioDialog::~AlbumStudioDialog() { EventManager::safeAllRemove(this); }

// Returns the first threshold above the level: 12 gives 25, and 25 itself gives 40. From 70 on,
// and for a negative level, it returns 0, which onFavoriteOn() takes as no hint to show.
int AlbumStudioDialog::getFavoriteNextLevel(int level) {
  for (int threshold : {10, 25, 40, 55, 70}) {
    if (level >= 0 && level < threshold) return threshold;
  }
  return 0;
}

// Each row of the table holds the places for that many buttons: with three buttons, index 2 lies
// at 170. Any other count or index gives 0, the centre. The playing mark uses the same function,
// so it lines up with its button.
float AlbumStudioDialog::buttonX(int count, int index) {
  static const float kX[4][4] = {{0}, {-85, 85}, {-170, 0, 170}, {-250, -85, 85, 250}};
  if (count < 1 || count > 4 || index < 0 || index >= count) return 0;
  return kX[count - 1][index];
}

// The cell must not be null and has to be stored first: the handlers take its id, and the content
// is built from its motions.
void AlbumStudioDialog::setup(const std::shared_ptr<DataStudio>& cell) {
  _cell = cell;
  addHandlers();
  Dialog::init();
}

// A motion that does not exist counts as locked. A servant with a single motion therefore has a
// locked second one in setFavoriteNow().
bool AlbumStudioDialog::isMotionLocked(int index) const {
  const Motions& motions = _cell->getMotions();
  return index < 0 || index >= static_cast<int>(motions.size()) || motions[index]->getIsLock();
}

void AlbumStudioDialog::addHandlers() {
  const std::string id = _cell->getID();
  // Follows a motion that has just opened: its button is unlocked and the motion starts at once.
  // Events of other servants are told apart by id.
  EventManager::safeAdd<EventServantUpdate>(this, [this, id](std::shared_ptr<EventServantUpdate> e) {
    const auto& motion = e->getData();
    if (!motion || motion->getId() != id) return;
    const int n = motion->getMaster().motion_no;
    // The motion number is one above the button index: motion 3 belongs to button 2.
    if (n >= 1 && n <= static_cast<int>(_motionButtons.size())) _motionButtons[n - 1]->unlock();
    playMotion(id, n);
  });
  EventManager::safeAdd<EventServantLevelUpUpdate>(this, [this](std::shared_ptr<EventServantLevelUpUpdate> e) {
    // Compares the shared pointers, so the event has to carry the same cell object that this
    // dialog holds, not a copy.
    if (e->getData() == _cell) refreshLevelUi(_selectIndex + 1);
  });
  // A purchase can make a locked motion payable or a level-up affordable, so the lock types and
  // the selected motion's view are renewed.
  EventManager::safeAdd<EventShopBuy>(this, [this](std::shared_ptr<EventShopBuy>) {
    const Motions& motions = _cell->getMotions();
    for (size_t i = 0; i < motions.size() && i < _motionButtons.size(); ++i) {
      // Must come before the condition is shown again, because the badge case of showMotionOpen()
      // reads the lock type from the button.
      if (motions[i]->getIsLock()) _motionButtons[i]->updateLock(common->getLockType(*_cell, static_cast<int>(i)));
    }
    if (_selectIndex < 0 || _selectIndex >= static_cast<int>(motions.size())) return;
    if (motions[_selectIndex]->getIsLock()) {
      showMotionOpen(motions, motions[_selectIndex], _selectIndex);
    } else {
      refreshLevelUi(_selectIndex + 1);
    }
  });
  EventManager::safeAdd<EventServantFavoriteOnUpdate>(this,
                                                      [this](std::shared_ptr<EventServantFavoriteOnUpdate> e) {
                                                        if (e->getData() != _cell) return;
                                                        // The visible button is the action still possible,
                                                        // so a servant that has become a favourite shows the
                                                        // off button.
                                                        _favoriteOff->setVisible(true);
                                                        _favoriteOn->setVisible(false);
                                                      });
  EventManager::safeAdd<EventServantFavoriteOffUpdate>(this,
                                                       [this](std::shared_ptr<EventServantFavoriteOffUpdate> e) {
                                                         if (e->getData() != _cell) return;
                                                         _favoriteOn->setVisible(true);
                                                         _favoriteOff->setVisible(false);
                                                       });
}

// Builds all widgets first and picks the opening view last, since playMotion() and
// showMotionOpen() use the widgets without checking them.
Dialog::NodeInfo AlbumStudioDialog::getContentAreaNode() {
  const engine::Size size(kContentWidth, kContentHeight);
  engine::Node* content = engine::Node::create();
  content->setContentSize(size);
  const Motions& motions = _cell->getMotions();
  _animNum = static_cast<int>(motions.size());

  _backdrop = engine::Sprite::create(common->getImagePath("album_chromakey03.png"));
  // Stands in for a missing picture; the backdrop is moved, scaled and given new textures later
  // without a null check.
  if (!_backdrop) _backdrop = engine::Sprite::create();
  _backdrop->setPosition(0, kAreaY);
  content->addChild(_backdrop);
  _motionArea = engine::Node::create();
  _motionArea->setPosition(0, kAreaY);
  content->addChild(_motionArea);

  _titleLabel = makeLabel(_cell->getIsLock() ? common->getMsg("album_open_lock_title") : _cell->getName(), -110);
  content->addChild(_titleLabel);
  // Starts without a texture: playMotion() and showMotionOpen() each set the one for their view.
  _titleBase = engine::Sprite::create();
  _titleBase->setPosition(0, -180);
  content->addChild(_titleBase);
  _motionNameLabel = makeLabel(_cell->getMotionName(1), -180);
  content->addChild(_motionNameLabel);

  _openButton = OpenBtnNode::create();
  _openButton->setPosition(0, 0);
  _openButton->setVisible(false);
  _openButton->setFuncShopBuy([] {});
  content->addChild(_openButton);

  _favoriteOn = makeButton("album_favorite_on.png");
  _favoriteOn->setClickEvent([this] { onFavoriteOn(); });
  _favoriteOff = makeButton("album_favorite_off.png");
  _favoriteOff->setClickEvent([this] { onFavoriteOff(); });
  _favoriteDisable = makeButton("album_favorite_disable.png");
  _favoriteDisable->setClickEvent([this] {
    DialogConductor::getInstance().showWithBackKey(AlertDialog::create(common->getMsg("album_favorite_disable")),
                                                   this, 100, AudioManager::SE_NONE);
  });
  content->addChild(_favoriteOn);
  content->addChild(_favoriteOff);
  content->addChild(_favoriteDisable);

  _playing = engine::Sprite::create(common->getImagePath("album_btn_anime_playing01.png"));
  if (!_playing) _playing = engine::Sprite::create();
  _playing->setPosition(0, -285);
  _playing->setVisible(false);
  content->addChild(_playing);

  // The level panel is headed with the name of the item that a tap on this servant earns.
  const ItemDefine::ItemInfo& tapReward = _cell->getMaster().tap_reward;
  _levelNow = LevelNowParts::create(common->getMsg(ItemDefine::getItemNameMsgId(tapReward)));
  _levelNow->setPosition(-255, 294);
  content->addChild(_levelNow);
  _levelUp = LevelUpParts::create([this](bool enough) { onClickLevelUp(enough); });
  _levelUp->setPosition(264, -20);
  content->addChild(_levelUp);

  for (int i = 0; i < _animNum; ++i) {
    // An open motion passes 0; the lock type is worked out only for a locked one.
    const int lockType = motions[i]->getIsLock() ? common->getLockType(*_cell, i) : 0;
    AnimBtnNode* button = AnimBtnNode::create();
    button->setup(i + 1, lockType);
    button->setPosition(buttonX(_animNum, i), -270);
    // Reads the list and the lock at the moment of the tap, so a motion opened since the dialog
    // was built plays instead of showing its condition.
    button->setOnClick([this, i] {
      const Motions& list = _cell->getMotions();
      if (i >= static_cast<int>(list.size())) return;
      if (list[i]->getIsLock()) {
        showMotionOpen(list, list[i], i);
      } else {
        _openButton->setVisible(false);
        playMotion(_cell->getID(), i + 1);
      }
    });
    content->addChild(button);
    _motionButtons.push_back(button);
  }

  // The first motion decides the opening view: its condition while locked, otherwise the motion
  // itself. A servant without motions also takes the second way, where playMotion() may find
  // nothing to show.
  if (_animNum > 0 && motions[0]->getIsLock()) {
    showMotionOpen(motions, motions[0], 0);
  } else {
    _openButton->setVisible(false);
    playMotion(_cell->getID(), 1);
  }
  return NodeInfo(content, size, false);
}

Dialog::NodeInfo AlbumStudioDialog::getBtnAreaNode() {
  return DialogUtil::getOnlyCloseBtnArea([this] { hide(); });
}

void AlbumStudioDialog::hideEnd() { removeFromParent(); }

// Replaces the view with the given motion. The new node is made before anything is touched, so
// when there is none the function returns false and the old view stays as it was.
bool AlbumStudioDialog::playMotion(const std::string& servantId, int motionNo) {
  ServantBase* node = nullptr;
  try {
    node = ServantFactory::create(ServantFactory::HOUSE, servantId, motionNo, true);
  } catch (...) {
    // A motion that throws while being created is treated like one that does not exist.
    node = nullptr;
  }
  if (!node) return false;

  setTexture(_titleBase, "album_motion_titlebase02.png");
  setTexture(_backdrop, "album_chromakey03.png");
  // Takes back the stretch that showCond() gives the backdrop.
  _backdrop->setScaleY(1);
  playSprite(motionNo - 1);
  _openButton->setVisible(false);
  if (_servantNode) {
    // The old node may be the one whose callback runs now: it goes at the next tick.
    _servantNode->setVisible(false);
    _servantNode->runAction(engine::Sequence::create(engine::DelayTime::create(0), engine::RemoveSelf::create()));
  }
  // Only hidden, not removed: showCond() uses the same node again with a new text.
  if (_condNode) _condNode->setVisible(false);
  _servantNode = node;
  _motionArea->addChild(node);

  _motionNameLabel->setString(_cell->getMotionName(motionNo));
  setFavoriteNow();
  // hideLevelAndFavorite() may have hidden both panels for a locked motion, so they are shown
  // again here.
  _levelNow->setVisible(true);
  _levelUp->setVisible(true);
  refreshLevelUi(motionNo);
  return true;
}

// Shows exactly one of the three buttons. A favourite can be taken off even with locked motions;
// otherwise the on button needs the first two motions open, and the disabled one takes its place
// until then.
void AlbumStudioDialog::setFavoriteNow() {
  const bool favorite = _cell->getUser().is_favorite;
  const bool unavailable = isMotionLocked(0) || isMotionLocked(1);
  _favoriteOff->setVisible(favorite);
  _favoriteOn->setVisible(!favorite && !unavailable);
  _favoriteDisable->setVisible(!favorite && unavailable);
}

// Records the selection and moves the playing mark with it. showMotionOpen() calls this too, so
// the mark also stands at a locked motion the player has tapped.
void AlbumStudioDialog::playSprite(int index) {
  _selectIndex = index;
  _playing->setPositionX(buttonX(_animNum, index));
  _playing->setVisible(true);
}

// Renews the level, the effect and the costs for one motion. A motion number out of range is
// worked out with a default motion row instead of reading past the list.
void AlbumStudioDialog::refreshLevelUi(int motionNo) {
  const ServantHouse& servant = _cell->getMaster();
  const Motions& motions = _cell->getMotions();
  const int level = _cell->getUser().level;
  const int maxLevel = MasterCacheManager::getInstance()->house.servant_max_level;
  ServantHouseMotion motion;
  if (motionNo >= 1 && motionNo <= static_cast<int>(motions.size())) motion = motions[motionNo - 1]->getMaster();
  const int effect = static_cast<int>(ServantUtil::calculateEffect(level, servant, motion, 0));
  // At the highest level there is no next effect, and -1 is passed in its place.
  const int next =
      level < maxLevel ? static_cast<int>(ServantUtil::calculateEffect(level + 1, servant, motion, 0)) : -1;
  _levelNow->setInfo(level, effect, next);
  // Leaves before the costs are worked out, as there is no further level to pay for.
  if (level >= maxLevel) {
    _levelUp->setMax();
    return;
  }
  std::vector<LevelUpParts::NeedItem> needs;
  needs.push_back({ItemDefine::COIN, "", ServantUtil::calculateLevelUpNeedCoin(level, servant), common->getCoinNow()});
  const int badges = ServantUtil::calculateLevelUpNeedBadge(level);
  // Coins are listed for each level-up, badges only for levels that ask for them.
  if (badges > 0) {
    const std::string badgeId = common->getBadgeId(_cell->getBadgeType());
    needs.push_back({ItemDefine::BADGE, badgeId, badges, common->getBadgeNow(badgeId)});
  }
  _levelUp->setInfo(needs);
}

// Clears what belongs to an open motion. The name line is replaced as well, so that a locked
// motion's name does not stay on screen.
void AlbumStudioDialog::hideLevelAndFavorite() {
  _motionNameLabel->setString(common->getMsg("album_open_lock_title"));
  _favoriteOn->setVisible(false);
  _favoriteOff->setVisible(false);
  _favoriteDisable->setVisible(false);
  _levelNow->setVisible(false);
  _levelUp->setVisible(false);
}

// Short form for a condition with a current amount but no payment: the empty image keeps the open
// button hidden.
void AlbumStudioDialog::showCond(int index, engine::Node* node, const std::string& cond, const std::string& now) {
  showCond(index, node, cond, "", 1, 0, false, now);
}

void AlbumStudioDialog::showCond(int index, engine::Node* node, const std::string& cond) {
  showCond(index, node, cond, "", 1, 0, false, "");
}

// Switches the shared area to the condition panel. A non-empty image means the condition can be
// paid, and brings up the open button with the amount needed; all other conditions pass an empty
// one.
void AlbumStudioDialog::showCond(int index, engine::Node* /*node*/, const std::string& cond, const std::string& image,
                                 float scale, int need, bool canOpen, const std::string& now) {
  _selectIndex = index;
  setTexture(_backdrop, "album_chromakey01.png");
  // Stretches the backdrop to a height of 460, so a texture 230 high gets a scale of 2. It follows
  // the texture change because the height is that of the new picture, and an empty sprite with
  // height 0 is left alone to avoid dividing by zero.
  if (_backdrop->getContentSize().height > 0) _backdrop->setScaleY(460 / _backdrop->getContentSize().height);
  if (_servantNode) {
    _servantNode->setVisible(false);
    // Removed at the next tick for the same reason as in playMotion(): the call may come from the
    // servant node itself.
    _servantNode->runAction(engine::Sequence::create(engine::DelayTime::create(0), engine::RemoveSelf::create()));
    // Cleared at once, so that the next change of view does not schedule a second removal of the
    // same node.
    _servantNode = nullptr;
  }
  // The panel is made at the first locked motion and afterwards only gets new texts.
  if (!_condNode) {
    _condNode = AlbumCondNode::create();
    _condNode->setup(cond, now);
    _motionArea->addChild(_condNode);
  } else {
    _condNode->setText(cond, now);
  }
  _condNode->setVisible(true);
  if (!image.empty()) {
    _openButton->setupBadge(_cell->getBadgeType(), image, need, canOpen);
    _openButton->setSprScale(scale);
    _openButton->setVisible(true);
  } else {
    _openButton->setVisible(false);
  }
  hideLevelAndFavorite();
}

// Picks the condition text for a locked motion. The checks go from the servant to the motion: the
// first motion must be open, then the one directly before, and only then does the motion's own way
// of opening count.
void AlbumStudioDialog::showMotionOpen(const Motions& motions, const std::shared_ptr<DataStudio::MotionData>& motion,
                                       int index) {
  if (!motion) return;
  playSprite(index);
  setTexture(_titleBase, "album_motion_titlebase01.png");
  if (index >= 1 && isMotionLocked(0)) {
    // Only an alert: the area keeps the view it had, although the playing mark has already moved
    // to the tapped button.
    DialogConductor::getInstance().showWithBackKey(AlertDialog::create(common->getMsg("album_open_servant_anim1")),
                                                   this, 100, AudioManager::SE_NONE);
    return;
  }
  if (index >= 1 && isMotionLocked(index - 1)) {
    showCond(index, _motionArea, common->getMsg("album_open_servant_before"));
    return;
  }
  const ServantHouseMotion& master = motion->getMaster();
  // The first motion opens together with the servant, so its condition comes from the servant's
  // data: a needed level goes first, then a trade or an event, and goods for everything else.
  if (index == 0) {
    const int needLevel = _cell->getNeedLevel();
    if (needLevel >= 1) {
      showCond(index, _motionArea, common->getMsg("album_open_friendly_up", needLevel),
               common->getMsg("current_num", std::to_string(common->getFriendlyLevelNow()).c_str()));
      return;
    }
    switch (master.open_type) {
      case ServantDefine::OPEN_TRADE:
        showCond(index, _motionArea,
                 common->getMsg(TradeUtil::isTradeOpening(master.open_id) ? "album_trade_condition"
                                                                          : "album_trade_condition_out"));
        return;
      case ServantDefine::OPEN_EVENT:
        showCond(index, _motionArea,
                 common->getMsg(GameEventUtil::isOpeningGameEvent(master.open_id) ? "album_event_condition"
                                                                                   : "album_event_condition_out"));
        return;
      default: {
        const std::string goods =
            common->getMsg(format("goods_name_%02d", StringUtil::toInt(_cell->getNeedGoodsId())));
        showCond(index, _motionArea, common->getMsg("album_open_goods", goods.c_str()));
        return;
      }
    }
  }
  switch (master.open_type) {
    case ServantDefine::OPEN_FRIENDLY_UP:
      showCond(index, _motionArea, common->getMsg("album_open_friendly_up", master.open_qty),
               common->getOpenNowText(2));
      return;
    case ServantDefine::OPEN_BADGE: {
      const int type = _cell->getBadgeType();
      const std::string have = common->getMsg(
          "current_have_qty", StringUtil::makeCurrencyFormat(common->getBadgeNow(type)).c_str());
      const std::string image = ItemDefine::getItemImageFileName(ItemDefine::BADGE, common->getBadgeId(type), 0);
      // Prefers the button's lock type, which the purchase handler keeps up to date; the type is
      // worked out only when there is no button for this index. Type 2 is the one that lets the
      // open button be used.
      const int lockType = index < static_cast<int>(_motionButtons.size()) ? _motionButtons[index]->getLockType()
                                                                           : common->getLockType(*_cell, index);
      showCond(index, _motionArea,
               common->getMsg("album_open_badge", common->getMsgBadge(type).c_str(), master.open_qty), image,
               0.3f, master.open_qty, lockType == 2, have);
      // Holds the motion rather than the dialog. The lock is read right after the event, so the
      // event's handler has to open the motion before the trigger returns.
      _openButton->setFuncOpen([motion] {
        EventManager::safeTrigger(std::make_shared<EventServantMotionOpen>(motion));
        // The motion's rows could not be written: nothing is spent.
        if (motion->getIsLock()) throw -1;
      });
      // Comes back to this dialog through its own update handler, which unlocks the button and
      // plays the motion.
      _openButton->setFuncOpenEnd(
          [motion] { EventManager::safeTrigger(std::make_shared<EventServantUpdate>(motion)); });
      return;
    }
    case ServantDefine::OPEN_BEFORE_MOTION_COUNT: {
      // Counts the taps on the motion before this one: for index 2 they are read from the motion
      // at index 1.
      const int taps = index >= 1 ? motions[index - 1]->getUser().tap_count : 0;
      showCond(index, _motionArea, common->getMsg("album_open_prev_tap", master.open_qty),
               common->getMsg("current_num", std::to_string(taps).c_str()));
      return;
    }
    case ServantDefine::OPEN_TRADE:
      showCond(index, _motionArea,
               common->getMsg(TradeUtil::isTradeOpening(master.open_id) ? "album_trade_condition"
                                                                        : "album_trade_condition_out"));
      return;
    default:
      // An event motion shows no condition.
      return;
  }
}

void AlbumStudioDialog::onClickLevelUp(bool enough) {
  if (enough) {
    // The order matters: this event asks for the level-up, and the next one redraws the panel from
    // the cell, which has to hold the new level by then.
    EventManager::safeTrigger(std::make_shared<EventServantLevelUp>(_cell));
    EventManager::safeTrigger(std::make_shared<EventServantLevelUpUpdate>(_cell));
    return;
  }
  // Items gained in the shop come back as a purchase event, which renews the amounts shown in this
  // dialog.
  AlbumShopConfirmDialog::Show(common->getMsg("need_material"), getParent(),
                               [] { EventManager::safeTrigger(std::make_shared<EventShopBuy>()); });
}

// Makes the servant a favourite if the limit allows it, either at once or after a rewarded video.
// At the limit it only shows an alert, with the next level that matters as long as there is one.
void AlbumStudioDialog::onFavoriteOn() {
  UserDefaultManager& settings = UserDefaultManager::getInstance();
  const int limit = settings.getInt(UserDefaultManager::FAVORITE_MAX);
  // With a limit of 3, a third favourite is accepted and a fourth is refused.
  if (common->getFavoriteNow() >= limit) {
    const int next = getFavoriteNextLevel(common->getFriendlyLevelNow());
    const std::string text = next > 0 ? common->getMsg("album_favorite_next", next) : std::string();
    DialogConductor::getInstance().showWithBackKey(AlertDialog::create(common->getMsg("album_favorite_limit"), text),
                                                   this, 100, AudioManager::SE_NONE);
    return;
  }
  const House& house = MasterCacheManager::getInstance()->house;
  const long now = static_cast<long>(DateUtil::getNowTime(0));
  // One true line is enough to skip the video: none is ready, this servant was the last one taken
  // off, the wait since the last video still runs, the video is switched off by a negative count,
  // or too few changes were made. With a wait of 600 and a last video at 1000, 1599 still skips
  // and 1600 does not; with a count of 3, changes 0 to 2 skip.
  const bool atOnce =
      !AdvertiseManager::getInstance().isReadyRewardedVideo(6) ||
      settings.getString(UserDefaultManager::FAVORITE_LAST_OFF_SERVANT) == _cell->getID() ||
      static_cast<long>(settings.getLong(UserDefaultManager::FAVORITE_VIDEO_TIME)) + house.favorite_change_sec_video >
          now ||
      house.favorite_change_count_video < 0 ||
      settings.getInt(UserDefaultManager::FAVORITE_CHANGE_COUNT) < house.favorite_change_count_video;
  // The callbacks keep the cell itself, so setting the favourite does not depend on the dialog's
  // members.
  std::shared_ptr<DataStudio> cell = _cell;
  auto setFavorite = [cell] {
    // The change is requested first and announced second, because the handlers of the second event
    // redraw the buttons and the count.
    EventManager::safeTrigger(std::make_shared<EventServantFavoriteOn>(cell));
    EventManager::safeTrigger(std::make_shared<EventServantFavoriteOnUpdate>(cell));
  };
  if (atOnce) {
    setFavorite();
    return;
  }
  RewardedVideoConductor::getInstance().startRewardedVideo(
      6, this, 101, common->getMsg("album_favorite_video"), "",
      [] {
        UserDefaultManager& s = UserDefaultManager::getInstance();
        // Starts a new round of changes without a video, and the time stored next starts the wait
        // checked above.
        s.setInt(UserDefaultManager::FAVORITE_CHANGE_COUNT, 0);
        s.setLong(UserDefaultManager::FAVORITE_VIDEO_TIME, static_cast<std::int32_t>(DateUtil::getNowTime(0)));
      },
      [setFavorite](bool) {
        // Reads the change count again and goes on only at 0, the value the callback above writes.
        if (UserDefaultManager::getInstance().getInt(UserDefaultManager::FAVORITE_CHANGE_COUNT) == 0) setFavorite();
      });
}

// Taking a favourite off has neither a limit nor a video. As with setting one, the change goes out
// before the event that redraws the buttons.
void AlbumStudioDialog::onFavoriteOff() {
  EventManager::safeTrigger(std::make_shared<EventServantFavoriteOff>(_cell));
  EventManager::safeTrigger(std::make_shared<EventServantFavoriteOffUpdate>(_cell));
}

}  // namespace album
