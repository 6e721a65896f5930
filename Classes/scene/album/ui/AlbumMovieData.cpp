#include "scene/album/ui/AlbumMovieData.h"

#include "data/GameEvent.h"
#include "data/MasterCacheManager.h"
#include "platform/AnalyzeManager.h"
#include "platform/AudioManager.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumEvents.h"
#include "scene/album/AlbumFormat.h"
#include "scene/album/AlbumView.h"
#include "scene/album/ui/AlbumOneShotDialog.h"
#include "scene/album/ui/OpenBtnNode.h"
#include "scene/album/ui/ThumMovieSprite.h"
#include "scene/house/GameEventUtil.h"
#include "shop/TradeUtil.h"
#include "ui/DialogConductor.h"
#include "util/EventManager.h"
#include "util/StringUtil.h"

namespace album {

namespace {

enum Total { NONE, KEMBO, TIBBO, JOINT };

Total totalOf(HouseDefine::eHOUSE_MOTION_TYPE type) {
  switch (static_cast<int>(type)) {
    case 3:
    case 4: return KEMBO;
    case 5:
    case 6: return TIBBO;
    case 2:
    case 7:
    case 8: return JOINT;
    default: return NONE;
  }
}

}  // namespace

void AlbumMovieData::setData(const CellList& cells) {
  _cells = cells;
  _kemboTotal = _tibboTotal = _jointTotal = 0;
  for (const auto& cell : _cells) {
    if (cell) updateFriendlyTotal(*cell);
  }
  EventManager::safeAdd<EventShopBuy>(this, [this](std::shared_ptr<EventShopBuy>) {
    updateThum();
    updateDialog();
  });
}

ThumSpriteBase* AlbumMovieData::getThumNode(int index) {
  std::shared_ptr<DataMovie> cell = getMovieData(index);
  if (!cell) return nullptr;
  ThumMovieSprite* thum = ThumMovieSprite::create();
  thum->setup(cell->getThumFilename(), cell->getLockThumFilename(), cell->getIsLock(), cell->getIsNew(),
              cell->getIsLock() ? common->getLockType(*cell) : 3);
  return thum;
}

void AlbumMovieData::updateFriendlyTotal(const DataMovie& cell) {
  if (cell.getIsLock()) return;
  const int friendly = cell.getMaster().friendly;
  switch (totalOf(cell.getMotionType())) {
    case KEMBO: _kemboTotal += friendly; break;
    case TIBBO: _tibboTotal += friendly; break;
    case JOINT: _jointTotal += friendly; break;
    case NONE: break;
  }
}

std::string AlbumMovieData::makeDialogDescription(const DataMovie& cell) const {
  const std::string friendly = StringUtil::makeCurrencyFormat(cell.getMaster().friendly);
  auto line = [&friendly](const char* id, int total) {
    return common->getMsg(id, friendly.c_str(), StringUtil::makeCurrencyFormat(total).c_str());
  };
  switch (static_cast<int>(cell.getMotionType())) {
    case 2: return line("house_motion_friendly_kembotibbo_tv", _jointTotal);
    case 3:
    case 4: return line("house_motion_friendly_kembo", _kemboTotal);
    case 5:
    case 6: return line("house_motion_friendly_tibbo", _tibboTotal);
    case 7:
    case 8: return line("house_motion_friendly_kembotibbo", _jointTotal);
    default: return std::string();
  }
}

void AlbumMovieData::makeCondition(const DataMovie& cell, std::string& cond, std::string& now) const {
  const HouseMotion& master = cell.getMaster();
  const MasterCacheManager* cache = MasterCacheManager::getInstance();
  cond.clear();
  now.clear();
  switch (cell.getMotionOpenType()) {
    case HouseDefine::OPEN_FOOD: {
      std::string name;
      for (const Food& food : cache->foodVlist) {
        if (food.house_motion_id != master.id) continue;
        name = common->getMsg(format("food_name_%02d", StringUtil::toInt(food.id)));
        break;
      }
      cond = common->getMsg("album_open_food", name.c_str());
      break;
    }
    case HouseDefine::OPEN_GOODS:
      for (const Goods& goods : cache->goodsVlist) {
        if (goods.house_motion_id != master.id) continue;
        cond = common->getMsg("album_open_goods",
                              common->getMsg(format("goods_name_%02d", StringUtil::toInt(goods.id))).c_str());
        if (goods.is_event_only) {
          GameEvent event;
          const bool listed = GameEventUtil::getOpeningGameEvent(event) && event.goods_map.count(goods.id) > 0;
          cond += "\n" + common->getMsg(listed ? "album_event_condition" : "album_event_condition_out");
        }
        break;
      }
      break;
    case HouseDefine::OPEN_FIRST_TAP:
      cond = common->getMsg(format("album_open_first_tap%02d", cell.getNumId()));
      break;
    case HouseDefine::OPEN_FRIENDLY_UP: {
      int level = 0;
      std::shared_ptr<AlbumMasterInfo::Info> info = getInfoData();
      std::shared_ptr<AlbumMasterInfo::FriRwd> reward = info ? info->getFriRwd(master.id) : nullptr;
      if (reward && reward->friendlyReward) level = reward->friendlyReward->level;
      cond = common->getMsg("album_open_friendly_up", level);
      now = common->getOpenNowText(2);
      break;
    }
    case HouseDefine::OPEN_COIN:
      cond = common->getMsg("album_open_coin", master.open_qty);
      now = common->getOpenNowText(ItemDefine::COIN);
      break;
    case HouseDefine::OPEN_MEDAL:
      cond = common->getMsg("album_open_medal", master.open_qty);
      now = common->getOpenNowText(ItemDefine::MEDAL);
      break;
    case HouseDefine::OPEN_TIBBO_LIFTUP_TO_KEMBO:
      cond = common->getMsg("album_open_tibbo_liftup");
      break;
    case HouseDefine::OPEN_TRADE:
      cond = common->getMsg(TradeUtil::isTradeOpening(master.open_id) ? "album_trade_condition"
                                                                      : "album_trade_condition_out");
      break;
    default:
      // The tv, and any type no one knows: locked, without a condition.
      break;
  }
}

void AlbumMovieData::openDialog(int index) {
  std::shared_ptr<DataMovie> cell = getMovieData(index);
  if (!cell || !common || !common->getView()) return;
  const AlbumOneShotDialog::FileInfo info = AlbumOneShotDialog::FlashFileInfo::create(cell->getLwfFilename());
  _selectIndex = index;
  AlbumOneShotDialog* dialog = AlbumOneShotDialog::create();
  _dialog = dialog;
  dialog->setTitle(common->getMsg(format("house_motion_name_%03d", cell->getNumId())));
  dialog->setDescription(makeDialogDescription(*cell));
  dialog->addHideCallback(
      [this, dialog] {
        if (_dialog == dialog) _dialog = nullptr;
      },
      true);
  if (!cell->getIsLock()) {
    dialog->setup(info);
  } else {
    std::string cond;
    std::string now;
    makeCondition(*cell, cond, now);
    dialog->setCond(cond);
    dialog->setOpenItemNow(now);
    const HouseDefine::eHOUSE_MOTION_OPEN_TYPE type = cell->getMotionOpenType();
    if (type == HouseDefine::OPEN_COIN || type == HouseDefine::OPEN_MEDAL) {
      dialog->setupLock(info, type == HouseDefine::OPEN_COIN ? ItemDefine::COIN : ItemDefine::MEDAL,
                        cell->getMaster().open_qty);
      setPayCallbacks(cell);
    } else {
      dialog->setupLock(info);
    }
  }
  DialogConductor::getInstance().showWithBackKey(dialog, common->getView(), 100, AudioManager::SE_NONE);
}

void AlbumMovieData::setPayCallbacks(const std::shared_ptr<DataMovie>& cell) {
  OpenBtnNode* button = _dialog ? _dialog->getOpenButton() : nullptr;
  if (!button) return;
  button->setFuncOpen([cell] { EventManager::safeTrigger(std::make_shared<EventMovieOpen>(cell)); });
  button->setFuncOpenFailed([cell] {
    // The rolled-back row: the movie stays as the tables have it.
    cell->setIsLock(true);
    cell->setIsNew(false);
  });
  button->setFuncOpenEnd([this, cell] {
    EventManager::safeTrigger(std::make_shared<EventMovieUpdate>(cell));
    thumUnLock(*cell);
    updateFriendlyTotal(*cell);
    updateThum();
    if (_dialog) {
      _dialog->setDescription(makeDialogDescription(*cell));
      _dialog->updateLock(false);
    }
    if (cell->getMotionOpenType() == HouseDefine::OPEN_MEDAL) {
      sendMedalAnalyze(cell->getID(), cell->getMaster().open_qty);
    }
  });
}

void AlbumMovieData::thumUnLock(const DataMovie& cell) {
  auto found = _thumMap.find(cell.getID());
  if (found != _thumMap.end() && found->second.thum) found->second.thum->unlock();
}

void AlbumMovieData::updateThum() {
  for (auto& entry : _thumMap) {
    std::shared_ptr<DataMovie> cell = getMovieData(entry.second.index);
    if (cell && cell->getIsLock() && entry.second.thum) entry.second.thum->updateLock(common->getLockType(*cell));
  }
}

void AlbumMovieData::updateDialog() {
  if (!_dialog || !_dialog->getParent()) return;
  std::shared_ptr<DataMovie> cell = getMovieData(_selectIndex);
  // A dialog opened by a payment stays open.
  if (!cell || !cell->getIsLock() || !_dialog->getIsLock()) return;
  switch (cell->getMotionOpenType()) {
    case HouseDefine::OPEN_FRIENDLY_UP: _dialog->setOpenItemNow(common->getOpenNowText(2)); break;
    case HouseDefine::OPEN_COIN: _dialog->setOpenItemNow(common->getOpenNowText(ItemDefine::COIN)); break;
    case HouseDefine::OPEN_MEDAL: _dialog->setOpenItemNow(common->getOpenNowText(ItemDefine::MEDAL)); break;
    default: break;
  }
  _dialog->updateLock(true);
}

void AlbumMovieData::sendMedalAnalyze(const std::string& id, int amount) {
  AnalyzeManager::getInstance().sendAnalyze(AnalyzeManager::BUY_ITEM_BY_MEDAL,
                                            std::vector<Analyze::AnalyzeParam>{{"kind", "house_motion"},
                                                                               {"motionId", id},
                                                                               {"ammount", amount}});
}

}  // namespace album
