/*
 * Shows a list of rewards as a row of pictures over a text with an entry for each, closed by a
 * single button or answered with yes or no. Each reward passes through two parallel switches on
 * its type, one for its text and one for its picture, and both first ask whether the master record
 * exists. The content area creates the picture holder and the label, so the methods that change
 * pictures or text can run only after it has been built.
 */
#include "shop/ItemRewardDialog.h"

#include <stdexcept>

#include "data/MasterCacheManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Node.h"
#include "engine/2d/Sprite.h"
#include "platform/MsgManager.h"
#include "scene/house/ServantBase.h"
#include "scene/house/ServantFactory.h"
#include "ui/DialogUtil.h"
#include "ui/FlashNode.h"
#include "ui/UiLabel.h"
#include "util/CheckedFormat.h"
#include "util/Log.h"
#include "util/Singleton.h"
#include "util/StringUtil.h"

namespace {

constexpr const char* kLogFile = "Classes/shop/ItemRewardDialog";
constexpr float kServantScale = 0.8f;
constexpr float kFittedWidth = 190;
constexpr float kServantMotionWidth = 150;

const MsgManager& msgs() { return MsgManager::getInstance(); }

// A message id made from a pattern and an id read as a number.
std::string keyOf(const char* pattern, const std::string& id) {
  // The id goes through a number to get the pattern's padding: "food_name_%02d" and "3" give
  // "food_name_03".
  return CheckedFormat::format(pattern, StringUtil::toInt(id)).text;
}

std::string nameOf(const char* pattern, const std::string& id) { return msgs().getMsg(keyOf(pattern, id)); }

// The picture, or an empty node when it is missing, so the row keeps its places.
engine::Node* pictureOf(const std::string& path, float scale) {
  engine::Node* picture = path.empty() ? nullptr : engine::Sprite::create(path);
  if (!picture) return engine::Node::create();
  picture->setScale(scale);
  return picture;
}

// Scales evenly to the wanted width: for 190, a picture 380 wide gets 0.5 and one 95 wide gets 2,
// so small ones are enlarged. It replaces any scale set before. A width of 0 leaves the node
// alone, which also avoids a division by zero.
void fitWidth(engine::Node* node, float contentWidth, float width) {
  if (contentWidth > 0) node->setScale(width / contentWidth);
}

// Whether the item's master record exists; the types without one always pass.
bool hasMasterRecord(const ItemDefine::ItemInfo& item) {
  MasterCacheManager* master = MasterCacheManager::getInstance();
  try {
    // The getters are called just for the exception they throw on an unknown id; their results are
    // dropped. For the servant motion types this checks the servant, not the motion.
    switch (item.type) {
      case ItemDefine::GOLDEN: master->getGoldenMast(item.id); break;
      case ItemDefine::FOOD: master->getFoodMast(item.id); break;
      case ItemDefine::GOODS: master->getGoodsMast(item.id); break;
      case ItemDefine::SERVANT:
      case ItemDefine::SERVANT_MOTION:
      case ItemDefine::SERVANT_MOTION_GET: master->getServantHouse(item.id); break;
      default: break;
    }
  } catch (int) {
    return false;
  } catch (const std::out_of_range&) {
    return false;
  }
  return true;
}

}  // namespace

ItemRewardDialog* ItemRewardDialog::create(bool alert, const std::vector<ItemDefine::ItemInfo>& items,
                                           const std::function<void()>& onClose,
                                           const std::function<void()>& onYes, const std::string& msg) {
  auto* dialog = new ItemRewardDialog();
  // The fields are filled before init, because the content and button areas are built from them.
  dialog->_alert = alert;
  dialog->_items = items;
  dialog->_onClose = onClose;
  dialog->_onYes = onYes;
  dialog->_msg = msg;
  if (!dialog->init()) {
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  return dialog;
}

ItemRewardDialog* ItemRewardDialog::createAlert(const std::vector<ItemDefine::ItemInfo>& items,
                                                const std::function<void()>& onClose, const std::string& msg) {
  // An alert has no yes button, so it passes no yes callback.
  return create(true, items, onClose, nullptr, msg);
}

ItemRewardDialog* ItemRewardDialog::createAlert(const ItemDefine::ItemInfo& item,
                                                const std::function<void()>& onClose, const std::string& msg) {
  return createAlert(std::vector<ItemDefine::ItemInfo>{item}, onClose, msg);
}

bool ItemRewardDialog::init() { return Dialog::init(); }

std::string ItemRewardDialog::makeItemLine(const ItemDefine::ItemInfo& item) {
  // Without a master record there is no name to look up, so the raw id stands in its place and the
  // line still shows what was granted.
  if (!hasMasterRecord(item)) return msgs().getMsg("item_reward", item.id, item.qty);
  switch (item.type) {
    case ItemDefine::COIN:
    case ItemDefine::MEDAL:
    case ItemDefine::FRIENDLY:
      // These types are named by their type number instead of an item id; the number is turned
      // into text because nameOf expects an id.
      return msgs().getMsg("item_reward", nameOf("item_type_name_%03d", std::to_string(item.type)), item.qty);
    case ItemDefine::GOLDEN:
      // The line break after the name moves whatever the message puts behind it to the next line.
      return msgs().getMsg("item_reward", nameOf("golden_name_%03d", item.id) + "\n", item.qty);
    case ItemDefine::FOOD: return msgs().getMsg("item_reward", nameOf("food_name_%02d", item.id), item.qty);
    case ItemDefine::GOODS: return msgs().getMsg("item_reward", nameOf("goods_name_%02d", item.id), item.qty);
    // Servants and motions use messages of their own that take no quantity.
    case ItemDefine::SERVANT: return msgs().getMsg("item_reward_servant", nameOf("servant_name_%03d", item.id));
    case ItemDefine::SERVANT_MOTION:
      return msgs().getMsg("item_reward_servant_motion", nameOf("servant_name_%03d", item.id));
    case ItemDefine::SPECIAL_MOTION: return msgs().getMsg("item_reward_special_motion");
    case ItemDefine::ALBUM: return msgs().getMsg("item_reward_album", msgs().getMsg("album_" + item.id));
    case ItemDefine::BADGE:
      return msgs().getMsg("item_reward", nameOf("badge_name_%02d", item.id) + "\n", item.qty);
    case ItemDefine::SERVANT_MOTION_GET: {
      // The key joins servant and motion: id "3" with extraId 2 gives "servant_motion_003_02".
      const std::string motionKey = CheckedFormat::format("servant_motion_%03d_%02d", StringUtil::toInt(item.id),
                                                          item.extraId)
                                        .text;
      return msgs().getMsg("item_reward_servant_motion_get", nameOf("servant_name_%03d", item.id),
                           msgs().getMsg(motionKey));
    }
    default: return msgs().getMsg("item_reward", msgs().getMsg(ItemDefine::getItemNameMsgId(item)) + "\n", item.qty);
  }
}

// Returns a node also when there is nothing to show, because placePictures uses each entry without
// a check and the pictures have to stay in step with the items.
engine::Node* ItemRewardDialog::makeItemPicture(const ItemDefine::ItemInfo& item) {
  if (!hasMasterRecord(item)) {
    // Logged here and not in makeItemLine, so that an item gives one warning although both methods
    // test it.
    Singleton<Log>::getInstance()->warning(kLogFile, __LINE__, "reward item type %d id %s has no master record",
                                           static_cast<int>(item.type), item.id.c_str());
    return engine::Node::create();
  }
  const int id = StringUtil::toInt(item.id);
  switch (item.type) {
    case ItemDefine::COIN:
    case ItemDefine::MEDAL: return pictureOf(ItemDefine::getItemImageFileName(item.type, "", 0), 1);
    // Friendly points have no picture; the empty node still takes up a place in the row.
    case ItemDefine::FRIENDLY: return engine::Node::create();
    case ItemDefine::GOLDEN:
      return pictureOf(CheckedFormat::format("image/common/golden/item_golden_%03d.png", id).text, 1);
    case ItemDefine::FOOD: return pictureOf(CheckedFormat::format("image/common/food/item_food_%02d.png", id).text, 1);
    case ItemDefine::GOODS:
      return pictureOf(CheckedFormat::format("image/common/goods/item_goods_%02d.png", id).text, 1);
    case ItemDefine::SERVANT:
      return pictureOf(CheckedFormat::format("image/album/other_disable/other_%02d_1.png", id).text, kServantScale);
    case ItemDefine::SERVANT_MOTION:
      // The extraId selects the motion's picture: id "4" with extraId 2 gives other_04_2.png,
      // while a plain servant uses number 1.
      return pictureOf(CheckedFormat::format("image/album/other_disable/other_%02d_%d.png", id, item.extraId).text,
                       kServantScale);
    case ItemDefine::SPECIAL_MOTION: {
      FlashNode* flash =
          FlashNode::create(CheckedFormat::format("flash/motion/special_%02d/special_%02d.lwf", id, id).text);
      // The animation is stopped, so it serves as a still picture.
      flash->stopFlash();
      fitWidth(flash, flash->getFlashSize().width, kFittedWidth);
      return flash;
    }
    case ItemDefine::ALBUM: {
      engine::Node* picture = pictureOf(ItemDefine::getItemImageFileName(item.type, item.id, 0), 1);
      // Replaces the scale of 1 given above with the one that fits the width.
      fitWidth(picture, picture->getContentSize().width, kFittedWidth);
      return picture;
    }
    case ItemDefine::BADGE: return pictureOf(ItemDefine::getItemImageFileName(item.type, item.id, 0), 1);
    case ItemDefine::SERVANT_MOTION_GET: {
      ServantBase* servant = nullptr;
      try {
        // The servant is known by now, but the motion may not be. An int thrown for it is logged
        // and leaves an empty node in the row.
        servant = ServantFactory::create(ServantFactory::HOUSE, item.id, item.extraId, false);
      } catch (int) {
        Singleton<Log>::getInstance()->warning(kLogFile, __LINE__, "servant %s has no motion %d", item.id.c_str(),
                                               item.extraId);
      }
      if (!servant) return engine::Node::create();
      fitWidth(servant, servant->getFlashSize().width, kServantMotionWidth);
      return servant;
    }
    default: return pictureOf(ItemDefine::getItemIconImageFileName(item.type, ""), 1);
  }
}

// Builds the text and the pictures in one pass over the items, so both follow the same order.
Dialog::NodeInfo ItemRewardDialog::getContentAreaNode() {
  engine::Node* area = engine::Node::create();
  engine::Sprite* frame = engine::Sprite::create(kFramePath);
  if (frame) {
    frame->setPosition(0, kPictureRowY);
    area->addChild(frame);
  }
  // Added after the frame, so the pictures are drawn on top of it.
  _holder = engine::Node::create();
  area->addChild(_holder);

  std::string text = _msg;
  if (!_msg.empty()) text += "\n\n";
  std::vector<engine::Node*> pictures;
  for (const ItemDefine::ItemInfo& item : _items) {
    text += makeItemLine(item) + "\n";
    pictures.push_back(makeItemPicture(item));
  }
  placePictures(pictures);

  _label = UiLabel::create(text, kFontSize);
  _label->setAlignment(engine::TextHAlignment::CENTER);
  _label->setPosition(0, kLabelY);
  area->addChild(_label);

  // Tied to hiding and not to a button, so _onClose runs for the close button and for "no" alike.
  addHideBeforeCallback(
      [this] {
        if (_onClose) _onClose();
      },
      false);
  // The width comes from the finished text, so the label has to be complete before this.
  return NodeInfo(area, engine::Size(_label->getContentSize().width, kContentHeight), false);
}

Dialog::NodeInfo ItemRewardDialog::getBtnAreaNode() {
  if (_alert) return DialogUtil::getOnlyCloseBtnArea([this] { hide(); });
  // "Yes" calls _onYes and nothing else, so the dialog stays up until something hides it; "no"
  // hides it.
  return DialogUtil::getOnlyYesNoBtnArea(
      [this] {
        if (_onYes) _onYes();
      },
      [this] { hide(); });
}

void ItemRewardDialog::hideEnd() { removeFromParent(); }

void ItemRewardDialog::placePictures(const std::vector<engine::Node*>& nodes) {
  const float n = static_cast<float>(nodes.size());
  // Shifts the holder left by 100 for each picture after the first: 0 for one, -100 for two, -200
  // for three. This centres the row for a spacing of 200, so the numbers here and kPictureSpacing
  // have to change together.
  _holder->setPosition(100 - 100 * n, kPictureRowY);
  for (size_t i = 0; i < nodes.size(); ++i) {
    nodes[i]->setPosition(kPictureSpacing * static_cast<float>(i), 0);
    _holder->addChild(nodes[i]);
  }
}

void ItemRewardDialog::changeImage(engine::Node* node) { changeImage(std::vector<engine::Node*>{node}); }

// The old pictures are removed first, so the nodes passed in must be new ones without a parent.
// The holder is placed again because the number of pictures may differ.
void ItemRewardDialog::changeImage(const std::vector<engine::Node*>& nodes) {
  _holder->removeAllChildren();
  placePictures(nodes);
}

void ItemRewardDialog::changeMsg(const std::string& text, bool keep) {
  // With keep, the new text goes above the old one with a blank line between; otherwise it
  // replaces the old text.
  _label->setString(keep ? text + "\n\n" + _label->getString() : text);
}
