/*
 * Shows one golden item with its level, its effects and the question whether to put it in the room
 * or take it out. changeGolden stores the item and the display type, and three remake methods then
 * fill the widgets that the two area methods created, so those must have run before. A level-up
 * works out the cost again, pays and writes the new level through ShopPurchase::buy, then reloads
 * and redraws; when the player lacks the cost it leads to the shop instead. Putting and removing
 * are not done here but reported through the events as the dialog hides.
 */
#include "scene/house/HouseGoldenDetailDialog.h"

#include "data/BadgeDefine.h"
#include "data/GoldenDefine.h"
#include "data/GoldenUserData.h"
#include "data/MasterCacheManager.h"
#include "data/UserManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "platform/AudioManager.h"
#include "platform/MsgManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/GoldenUtil.h"
#include "scene/house/HouseParam.h"
#include "shop/ShopPurchase.h"
#include "shop/ShopUtil.h"
#include "ui/DialogConductor.h"
#include "ui/DialogUtil.h"
#include "ui/LevelNowParts.h"
#include "ui/TouchSprite.h"
#include "ui/UiLabel.h"
#include "util/ItemDefine.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace house {

namespace {

constexpr const char* kLogFile = "Classes/scene/house/HouseGoldenDetailDialog";

const MsgManager& msg() { return MsgManager::getInstance(); }

MasterCacheManager* master() { return MasterCacheManager::getInstance(); }

std::string nameOf(ItemDefine::eITEM_TYPE type, const std::string& id) {
  return msg().getMsg(ItemDefine::getItemNameMsgId(type, id, 0));
}

// The servant's record, or false when the item has none (or it is missing).
bool findServant(const Golden& golden, ServantHouse& servant) {
  if (golden.servant_id.empty()) return false;
  try {
    servant = master()->getServantHouse(golden.servant_id);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

HouseGoldenDetailDialog* HouseGoldenDetailDialog::create(HouseParam* param, const Events& events) {
  auto* dialog = new HouseGoldenDetailDialog();
  dialog->_events = events;
  return initDetail(dialog, param);
}

// Widgets that change with the item are kept in members and start without content; changeGolden
// uses them without a null test, so it must not come before this.
Dialog::NodeInfo HouseGoldenDetailDialog::getContentAreaNode() {
  engine::Node* area = createFramedArea();
  _levelNow = LevelNowParts::create();
  _levelNow->setPosition(-180, 193);
  area->addChild(_levelNow);
  _levelUp = LevelUpParts::create([this](bool met) { onLevelUpClick(met); });
  _levelUp->setPosition(190, 130);
  area->addChild(_levelUp);
  _icon = engine::Sprite::create();
  _icon->setPosition(0, 175);
  area->addChild(_icon);
  _placeMark = engine::Sprite::create("image/house/shelf/tab/golden/golden_place_on_mark.png");
  _placeMark->setPosition(175, 250);
  area->addChild(_placeMark);
  _nameLabel = UiLabel::create("", 40);
  _nameLabel->setPosition(0, 25);
  area->addChild(_nameLabel);
  if (engine::Sprite* effectFrame = engine::Sprite::create("image/house/shelf/tab/golden/golden_effect_frame.png")) {
    effectFrame->setPosition(0, -100);
    area->addChild(effectFrame);
  }
  TouchSprite* help = TouchSprite::create("image/common/button/btn_help.png");
  help->setPosition(225, -165);
  help->setScale(0.95f);
  help->setClickEvent([] { DialogConductor::getInstance().showSimpleAlert(msg().getMsg("help_golden")); });
  area->addChild(help);
  _effectArea = engine::Node::create();
  _effectArea->setPosition(0, -8);
  area->addChild(_effectArea);
  _msgLabel = UiLabel::create("", 36);
  _msgLabel->setPosition(0, -240);
  area->addChild(_msgLabel);
  return contentAreaInfo(area);
}

// Both button rows share one parent, and remakeDialogMsgArea shows one of them at a time. The
// reported size is that of the yes/no row.
Dialog::NodeInfo HouseGoldenDetailDialog::getBtnAreaNode() {
  engine::Node* area = engine::Node::create();
  Dialog::NodeInfo close = DialogUtil::getOnlyCloseBtnArea([this] { hide(); });
  Dialog::NodeInfo yesNo = DialogUtil::getOnlyYesNoBtnArea([this] { onYes(); }, [this] { hide(); });
  _closeArea = close.node;
  _yesNoArea = yesNo.node;
  area->addChild(_closeArea);
  area->addChild(_yesNoArea);
  return NodeInfo(area, yesNo.size, false);
}

// The id and type are copied because the callback runs later, when the members may already
// describe another item. For PLACE_MAX and NOT_HAVE neither event fires; the yes button is hidden
// then anyway.
void HouseGoldenDetailDialog::onYes() {
  const std::string id = _goldenId;
  const eDISP_TYPE type = _dispType;
  addHideCallback(
      [this, id, type] {
        if (type == ON_PLACE && _events.onRemove) _events.onRemove(id);
        if (type == CAN_PUT && _events.onPut) _events.onPut(id);
      },
      true);
  hide();
}

void HouseGoldenDetailDialog::changeGolden(const std::string& goldenId, eDISP_TYPE type) {
  _goldenId = goldenId;
  _dispType = type;
  _icon->setTexture(ItemDefine::getItemImageFileName(ItemDefine::GOLDEN, goldenId, 0));
  _placeMark->setVisible(_param->isActiveGolden(goldenId));
  _nameLabel->setString(nameOf(ItemDefine::GOLDEN, goldenId));
  remakeLevelArea();
  remakeEffectArea();
  remakeDialogMsgArea();
}

// The first effect alone decides the unit, matching remakeLevelArea, which takes its numbers from
// the same effect. An item without effects reads as plain.
int HouseGoldenDetailDialog::getEffectQtyType(const Golden& golden) {
  if (!golden.effect_vlist.empty() && golden.effect_vlist.front().type == GoldenDefine::SERVANT_UP) {
    return LevelNowParts::PERCENT;
  }
  return LevelNowParts::PLAIN;
}

std::string HouseGoldenDetailDialog::getLevelNowEffectName(const Golden& golden) const {
  if (golden.effect_vlist.empty()) return "";
  const GoldenEffect& effect = golden.effect_vlist.front();
  // Depends on the numeric order of the effect types: one past AUTO_EFFECT gets no name.
  if (effect.type > GoldenDefine::AUTO_EFFECT) return "";
  ServantHouse servant;
  // A servant's tap reward takes precedence over the effect's own item, as it does in the
  // production itself.
  if (findServant(golden, servant)) return msg().getMsg(ItemDefine::getItemNameMsgId(servant.tap_reward));
  return nameOf(effect.item_type, effect.item_id);
}

// False means the player does not own the item, and need is then left as it was. The cost depends
// on the current level, so a result from before a level-up must not be used after it.
bool HouseGoldenDetailDialog::getLevelUpNeed(LevelUpParts::NeedItem& need) const {
  auto row = _param->goldenUserMap.find(_goldenId);
  if (row == _param->goldenUserMap.end()) return false;
  const Golden golden = master()->getGoldenMast(_goldenId);
  const int level = row->second.level;
  const GoldenCost& cost = GoldenUtil::getCost(level, golden);
  need.type = cost.type;
  need.id = cost.id;
  // A badge cost has its id derived from the servant's type, replacing the one in the cost. With
  // no servant found the cost's own id stands.
  if (cost.type == ItemDefine::BADGE) {
    ServantHouse servant;
    if (findServant(golden, servant)) need.id = BadgeDefine::convertBadgeId(servant.type);
  }
  need.needed = GoldenUtil::calculateCostNum(level, cost);
  try {
    need.owned = UserManager::getInstance()->getNowCount(need.type, need.id);
  } catch (...) {
    need.owned = 0;
  }
  return true;
}

// The numbers are those of the first effect at this level and the next: at level 3, the amounts
// for 3 and 4, or 0 and 0 when there are no effects. An item not owned hides both parts and skips
// the rest.
void HouseGoldenDetailDialog::remakeLevelArea() {
  auto row = _param->goldenUserMap.find(_goldenId);
  const bool owned = row != _param->goldenUserMap.end();
  _levelNow->setVisible(owned);
  _levelUp->setVisible(owned);
  if (!owned) return;
  const Golden golden = master()->getGoldenMast(_goldenId);
  const int level = row->second.level;
  _levelNow->changeQtyType(static_cast<LevelNowParts::eQTY_TYPE>(getEffectQtyType(golden)));
  _levelNow->changeItemGainName(getLevelNowEffectName(golden));
  std::int64_t now = 0;
  std::int64_t next = 0;
  if (!golden.effect_vlist.empty()) {
    now = GoldenUtil::calculateEffectNum(level, golden.effect_vlist.front());
    next = GoldenUtil::calculateEffectNum(level + 1, golden.effect_vlist.front());
  }
  _levelNow->setInfo(level, static_cast<int>(now), static_cast<int>(next));
  LevelUpParts::NeedItem need;
  if (getLevelUpNeed(need)) _levelUp->setInfo(need);
}

void HouseGoldenDetailDialog::remakeEffectArea() {
  _effectArea->removeAllChildren();
  _effectLabel = nullptr;
  const Golden golden = master()->getGoldenMast(_goldenId);
  auto row = _param->goldenUserMap.find(_goldenId);
  // An item the player does not own is described with its level 1 amounts.
  const int level = row != _param->goldenUserMap.end() ? row->second.level : 1;
  ServantHouse servant;
  const bool hasServant = findServant(golden, servant);
  std::string text;
  for (const GoldenEffect& effect : golden.effect_vlist) {
    const long long amount = static_cast<long long>(GoldenUtil::calculateEffectNum(level, effect));
    std::string line;
    if (effect.type == GoldenDefine::AUTO_EFFECT) {
      const std::string reward = hasServant ? msg().getMsg(ItemDefine::getItemNameMsgId(servant.tap_reward))
                                            : nameOf(effect.item_type, effect.item_id);
      line = msg().getMsg("golden_effect_text_auto_effect", effect.sec, reward, amount);
    } else if (effect.type == GoldenDefine::SERVANT_UP) {
      line = msg().getMsg("golden_effect_text_servant_up", nameOf(ItemDefine::SERVANT, golden.servant_id), amount);
    } else {
      // Other effect types add neither a line nor a line break, so the break below comes just
      // between lines that were written.
      continue;
    }
    if (!text.empty()) text += "\n";
    text += line;
  }
  _effectLabel = UiLabel::create(text, 28, engine::Color4B(53, 35, 11, 255));
  _effectLabel->setHorizontalAlignment(engine::TextHAlignment::LEFT);
  _effectLabel->setLineHeight(48);
  // Anchored at the middle of the left edge, so the text starts at x -205 and extra lines spread
  // evenly above and below y -103.
  _effectLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
  _effectLabel->setPosition(-205, -103);
  _effectArea->addChild(_effectLabel);
}

// The yes/no row is shown when there is something to confirm, the close row otherwise. NOT_HAVE
// clears the message left by the item shown before.
void HouseGoldenDetailDialog::remakeDialogMsgArea() {
  std::string text;
  bool yesNo = false;
  switch (_dispType) {
    case CAN_PUT:
      text = msg().getMsg("golden_detail_put_confirm");
      yesNo = true;
      break;
    case ON_PLACE:
      text = msg().getMsg("golden_detail_remove_confirm");
      yesNo = true;
      break;
    case PLACE_MAX: text = msg().getMsg("golden_detail_put_max"); break;
    case NOT_HAVE: break;
  }
  _msgLabel->setString(text);
  _yesNoArea->setVisible(yesNo);
  _closeArea->setVisible(!yesNo);
}

void HouseGoldenDetailDialog::onLevelUpClick(bool allNeedsMet) {
  if (allNeedsMet) {
    upLevel();
    return;
  }
  LevelUpParts::NeedItem need;
  if (getLevelUpNeed(need)) showGoToShop(need);
}

void HouseGoldenDetailDialog::showGoToShop(const LevelUpParts::NeedItem& need) {
  ShopUtil::startConfirmToGo(need.type, need.id, [this](const ItemDefine::ItemInfo& granted) {
    // A purchase changes the balance but not the level, so the effect text can stay as it is.
    remakeLevelArea();
    if (_events.onBuyItem) _events.onBuyItem(granted);
  });
}

// The cost is computed again here instead of taken from the display. A true result also proves the
// row exists, so at(id) below cannot throw.
void HouseGoldenDetailDialog::upLevel() {
  LevelUpParts::NeedItem need;
  if (!getLevelUpNeed(need)) return;
  // The balance is tested first; the level is written only in the spend's completion, in its transaction.
  const std::string id = _goldenId;
  const int level = _param->goldenUserMap.at(id).level;
  ItemDefine::ItemInfo price;
  price.type = need.type;
  price.id = need.id;
  price.qty = need.needed;
  // The callbacks hold id and level by value, so the write and the report concern the item paid
  // for even if the dialog has moved on to another.
  ShopPurchase::buy(
      price,
      [id, level] {
        GoldenUserData::updateGoldenUserForLevel(id, level + 1);
        // The first-golden message stops hinting at level-ups.
        UserDefaultManager::getInstance().setBool(UserDefaultManager::GOLDEN_LEVELED_UP, true);
        return ShopPurchase::Items();
      },
      [this, id, level, need](ShopPurchase::eRESULT result, const ShopPurchase::Items&) {
        if (result == ShopPurchase::NOT_ENOUGH) {
          showGoToShop(need);
          return;
        }
        if (result != ShopPurchase::DONE) {
          Singleton<Log>::getInstance()->error(kLogFile, __LINE__, "level-up of golden item \"%s\" not made",
                                               id.c_str());
          return;
        }
        Singleton<Log>::getInstance()->print(kLogFile, __LINE__, "golden %s up to level %d", id.c_str(), level + 1);
        // Both remake methods read the level from goldenUserMap, so it is reloaded before them.
        // They are skipped if the dialog shows another item by now; the event, the sound and the
        // report still follow.
        _param->loadGolden();
        if (_goldenId == id) {
          remakeLevelArea();
          remakeEffectArea();
        }
        if (_events.onLevelUp) _events.onLevelUp(id);
        AudioManager::getInstance().playSe(AudioManager::SE_LEVEL_UP);
        sendAnalyze(id, level + 1);
      });
}

void HouseGoldenDetailDialog::sendAnalyze(const std::string& goldenId, int level) {
  sendLevelUpAnalyze(AnalyzeManager::GOLDEN_LEVEL_UP, "golden_id", goldenId, level);
}

}  // namespace house
