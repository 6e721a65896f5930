/*
 * Fills a reusable dialog for one goods item and runs its level-up. changeGoods is the entry
 * point: it stores the id, then redraws texts, gain, ticket cost and servants from the master data
 * and the player's rows in _param. The level-up button leads to upLevel, which rereads the level,
 * pays in tickets through ShopPurchase and, once done, reloads _param, calls changeGoods again and
 * notifies the owner. The nodes come from getContentAreaNode, so changeGoods must not run before
 * the dialog is built.
 */
#include "scene/house/HouseGoodsDetailDialog.h"

#include "data/GoodsUserData.h"
#include "data/MasterCacheManager.h"
#include "data/UserManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "platform/AudioManager.h"
#include "platform/MsgManager.h"
#include "scene/house/HouseParam.h"
#include "shop/ShopPurchase.h"
#include "shop/ShopUtil.h"
#include "ui/DialogUtil.h"
#include "ui/LevelNowParts.h"
#include "ui/LevelUpParts.h"
#include "ui/UiLabel.h"
#include "util/CheckedFormat.h"
#include "util/Log.h"
#include "util/Singleton.h"
#include "util/StringUtil.h"

namespace house {

namespace {

constexpr const char* kLogFile = "Classes/scene/house/HouseGoodsDetailDialog";

Log* log() { return Singleton<Log>::getInstance(); }

const MsgManager& msg() { return MsgManager::getInstance(); }

MasterCacheManager* master() { return MasterCacheManager::getInstance(); }

// An exception from the master lookup becomes an empty id, so drawing the dialog goes on without
// the ticket record.
std::string ticketId() {
  try {
    return master()->getItem(ItemDefine::GOODS_TICKET).id;
  } catch (...) {
    return "";
  }
}

// A failed count reads as 0 tickets, which sends upLevel to the shop offer for any cost above 0
// instead of into a purchase.
std::int64_t tickets() {
  try {
    return UserManager::getInstance()->getNowCount(ItemDefine::GOODS_TICKET);
  } catch (...) {
    return 0;
  }
}

}  // namespace

HouseGoodsDetailDialog* HouseGoodsDetailDialog::create(HouseParam* param, const Events& events) {
  auto* dialog = new HouseGoodsDetailDialog();
  dialog->_events = events;
  return initDetail(dialog, param);
}

Dialog::NodeInfo HouseGoodsDetailDialog::getContentAreaNode() {
  engine::Node* area = createFramedArea();
  // Created without a picture; changeGoods sets the texture, just as it fills the two empty labels
  // below.
  _icon = engine::Sprite::create();
  _icon->setPosition(0, 150);
  area->addChild(_icon);
  _nameLabel = UiLabel::create("", 40);
  _nameLabel->setPosition(0, 25);
  area->addChild(_nameLabel);
  _descriptionLabel = UiLabel::create("", 25, engine::Color4B(71, 71, 71, 255));
  _descriptionLabel->setPosition(0, -18);
  area->addChild(_descriptionLabel);
  if (engine::Sprite* separator = engine::Sprite::create("image/house/goods/detail/dialog_itemdetail_separat.png")) {
    separator->setPosition(0, -83);
    area->addChild(separator);
  }
  _servantList = engine::Node::create();
  // The scale applies to all that makeServantListUi adds, so positions in there are in the
  // unscaled units of this node.
  _servantList->setScale(0.55f);
  _servantList->setPositionY(-190);
  area->addChild(_servantList);
  _levelNow = LevelNowParts::create();
  _levelNow->setPosition(-180, 200);
  area->addChild(_levelNow);
  _levelUp = LevelUpParts::create([this](bool met) { upLevel(met); });
  _levelUp->setPosition(194, 134);
  area->addChild(_levelUp);
  return contentAreaInfo(area);
}

Dialog::NodeInfo HouseGoodsDetailDialog::getBtnAreaNode() {
  return DialogUtil::getOnlyCloseBtnArea([this] { hide(); });
}

// On a missing record `gain` is left as the caller set it, so callers preset the value to show in
// that case. A quantity of 15 at a rate of 1.5 gives 22.5, cut to 22.
bool HouseGoodsDetailDialog::getGain(const Goods& goods, int level, std::int64_t& gain) {
  const GoodsLevel* record = master()->findGoodsLevel(level);
  if (!record) return false;
  gain = static_cast<std::int64_t>(static_cast<float>(goods.put_reward.qty) * record->friendly_up_rate);
  return true;
}

// The rate comes from the record above `level`: going from 3 to 4 reads record 4. With a base of 5
// and a rate of 1.5 the cost is 7.5, cut to 7 tickets. `cost` is untouched on false.
bool HouseGoodsDetailDialog::getTicketCost(const Goods& goods, int level, std::int64_t& cost) {
  // The record of the level reached.
  const GoodsLevel* record = master()->findGoodsLevel(level + 1);
  if (!record) return false;
  cost = static_cast<std::int64_t>(record->need_ticket_qty_rate * static_cast<float>(goods.need_ticket_base_qty));
  return true;
}

void HouseGoodsDetailDialog::changeGoods(const std::string& goodsId) {
  // Set first, because makeServantListUi at the end and a later upLevel take the goods from this
  // field and not from an argument.
  _goodsId = goodsId;
  const Goods goods = master()->getGoodsMast(goodsId);
  const int number = StringUtil::toInt(goodsId);
  _icon->setTexture(CheckedFormat::format("image/common/goods/item_goods_%02d.png", number).text);
  _nameLabel->setString(msg().getMsg(CheckedFormat::format("goods_name_%02d", number).text));
  _descriptionLabel->setString(msg().getMsg(CheckedFormat::format("goods_description_%02d", number).text));
  _levelNow->changeItemGainName(msg().getMsg(ItemDefine::getItemNameMsgId(goods.put_reward)));
  const std::vector<GoodsLevel>& levels = master()->goodsLevelVlist;
  // Takes the last record as the highest level, so the list must be in ascending order. An empty
  // list gives 0, which no level from 1 up is below.
  const int lastLevel = levels.empty() ? 0 : levels.back().level;

  LevelUpParts::NeedItem need;
  need.type = ItemDefine::GOODS_TICKET;
  need.id = ticketId();
  need.owned = tickets();
  auto row = _param->goodsUserMap.find(goodsId);
  // The dialog is reused, so a level-up part hidden for an earlier goods has to be shown again
  // before the cases below decide.
  _levelUp->setVisible(true);
  // Goods the player lacks are shown as at level 1, with no next gain, and with the tickets that
  // going from 1 to 2 would take.
  if (row == _param->goodsUserMap.end()) {
    std::int64_t gain = 0;
    getGain(goods, 1, gain);
    _levelNow->setInfo(1, static_cast<int>(gain), -1);
    getTicketCost(goods, 1, need.needed);
    ItemDefine::ItemBasicInfo item;
    item.type = ItemDefine::GOODS;
    item.id = goodsId;
    _levelUp->setNoInfo(item, need);
  } else {
    const int level = row->second.level;
    std::int64_t gain = 0;
    // Stays -1 when no higher level exists, the same value the branch above passes for goods not
    // owned.
    std::int64_t next = -1;
    // Without a record for the current level there is no gain to show, so 0 is displayed and the
    // offer is hidden.
    if (!getGain(goods, level, gain)) {
      log()->error(kLogFile, __LINE__, "goods \"%s\" has level %d without a goods level record, no level-up offered",
                   goodsId.c_str(), level);
      _levelNow->setInfo(level, 0, -1);
      _levelUp->setVisible(false);
    } else {
      if (level < lastLevel) getGain(goods, level + 1, next);
      _levelNow->setInfo(level, static_cast<int>(gain), static_cast<int>(next));
      if (level >= lastLevel) {
        _levelUp->setMax();
      } else if (getTicketCost(goods, level, need.needed)) {
        // Reached when a higher level exists and its record gives a cost; a gap in the level list
        // hides the offer instead.
        _levelUp->setInfo(need);
      } else {
        _levelUp->setVisible(false);
      }
    }
  }
  makeServantListUi();
}

void HouseGoodsDetailDialog::makeServantListUi() {
  // Drops the servants of the goods shown before, as this runs on each refill.
  _servantList->removeAllChildren();
  const Goods goods = master()->getGoodsMast(_goodsId);
  const std::vector<GoodsServantUpSpecific>& servants = goods.servant_up_specific_list;
  // Moves the row left by 86 for each servant after the first: one gives 0, two give -86, three
  // give -172. The 270 between servants shrinks to 148.5 in the dialog through the node's scale of
  // 0.55.
  _servantList->setPositionX(86 - static_cast<float>(servants.size()) * 86);
  for (size_t i = 0; i < servants.size(); ++i) {
    const float x = 270 * static_cast<float>(i);
    const int number = StringUtil::toInt(servants[i].id);
    if (engine::Sprite* base = engine::Sprite::create("image/album/album_listbase02.png")) {
      base->setPosition(x, 0);
      _servantList->addChild(base);
    }
    // A picture that can't be created is skipped, and the servant's name is still added.
    if (engine::Sprite* picture =
            engine::Sprite::create(CheckedFormat::format("image/album/other/other_%02d_1.png", number).text)) {
      picture->setPosition(x, 0);
      picture->setScale(0.55f);
      _servantList->addChild(picture);
    }
    engine::Label* name = UiLabel::create(msg().getMsg(CheckedFormat::format("servant_name_%03d", number).text), 34);
    name->setPosition(x, -105);
    _servantList->addChild(name);
  }
}

// Does nothing for goods the player doesn't own, since there is no level to raise. Ownership,
// level and cost are read afresh here and not taken from what the dialog displays.
void HouseGoodsDetailDialog::upLevel(bool /*allNeedsMet*/) {
  auto row = _param->goodsUserMap.find(_goodsId);
  if (row == _param->goodsUserMap.end()) return;
  // A copy, because changeGoods may switch _goodsId to another goods before the purchase or shop
  // callbacks run.
  const std::string id = _goodsId;
  const int level = row->second.level;
  const Goods goods = master()->getGoodsMast(id);
  std::int64_t cost = 0;
  if (!getTicketCost(goods, level, cost)) {
    log()->error(kLogFile, __LINE__, "goods \"%s\" has no goods level record above level %d, nothing spent",
                 id.c_str(), level);
    return;
  }
  ItemDefine::ItemInfo price;
  price.type = ItemDefine::GOODS_TICKET;
  price.id = ticketId();
  price.qty = cost;
  // Redraws to show the new ticket count, but only while the same goods is on display; the owner
  // is told in either case.
  auto onBought = [this, id](const ItemDefine::ItemInfo& granted) {
    if (_goodsId == id) changeGoods(id);
    if (_events.onBuyItem) _events.onBuyItem(granted);
  };
  // Offers the shop straight away when the count is already too low. The NOT_ENOUGH result below
  // makes the same offer when the shortage only shows during the purchase.
  if (tickets() < cost) {
    ShopUtil::startConfirmToGo(_param->rootNode, kDialogZOrder, ItemDefine::GOODS_TICKET, price.id, onBought);
    return;
  }
  ShopPurchase::buy(
      price,
      [id, level] {
        // Writes the level computed from the one the price was based on, so cost and result belong
        // together. No items are granted, hence the empty list.
        GoodsUserData::updateGoodsUserForLevel(id, level + 1);
        return ShopPurchase::Items();
      },
      [this, id, level, price, onBought](ShopPurchase::eRESULT result, const ShopPurchase::Items&) {
        if (result == ShopPurchase::NOT_ENOUGH) {
          ShopUtil::startConfirmToGo(_param->rootNode, kDialogZOrder, ItemDefine::GOODS_TICKET, price.id, onBought);
          return;
        }
        // Any other result ends here with no sound, reload or report.
        if (result != ShopPurchase::DONE) return;
        AudioManager::getInstance().playSe(AudioManager::SE_LEVEL_UP);
        log()->print(kLogFile, __LINE__, "goods %s up to level %d", id.c_str(), level + 1);
        // Must come before changeGoods and onLevelUp: both the dialog and the shelf card read the
        // level from _param's map, and would otherwise draw the old one.
        _param->loadGoods();
        if (_goodsId == id) changeGoods(id);
        if (_events.onLevelUp) _events.onLevelUp(id);
        sendAnalyze(id, level + 1);
      });
}

// `level` is the level reached, not the one left.
void HouseGoodsDetailDialog::sendAnalyze(const std::string& goodsId, int level) {
  sendLevelUpAnalyze(AnalyzeManager::GOODS_LEVEL_UP, "goods_id", goodsId, level);
}

}  // namespace house
