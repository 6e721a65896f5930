/*
 * Builds the confirmation from values fixed at creation. getContentAreaNode() has readNowNum()
 * settle the owned count and the icon, derives the remainder, then lets the two row builders turn
 * those members into nodes, which it stacks by measured height. The numbers must therefore be set
 * before the rows are built, and finishRow() must size a row before heightOf() reads it. The
 * labels are not refreshed afterwards, so they show the counts as they stood at building time.
 */
#include "shop/ItemUseDialog.h"

#include "data/BadgeUserData.h"
#include "data/UserManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/RefPtr.h"
#include "platform/MsgManager.h"
#include "ui/DialogUtil.h"
#include "ui/SpriteUtil.h"
#include "ui/UiLabel.h"
#include "util/StringUtil.h"

namespace {

const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kRed(255, 0, 0, 255);

// A row part: left-aligned, placed by its left edge.
engine::Label* createPart(const std::string& text, float fontSize) {
  engine::Label* label = UiLabel::create(text, fontSize, kBlack);
  label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
  // rightEnd() relies on this anchor: with x at the left edge, x plus the width is the right edge.
  label->setAnchorPoint(engine::Vec2(0, 0.5f));
  return label;
}

// Holds for unscaled parts anchored at their left edge: one at x = 110 that is 40 wide ends at
// 150. Fractions are dropped.
int rightEnd(const engine::Node* part) {
  return static_cast<int>(part->getPositionX() + part->getContentSize().width);
}

// Gives the row the size of what it holds, so its bounding box measures it, and centres it on x = 0.
void finishRow(engine::Node* row, int right) {
  engine::Rect box;
  bool first = true;
  for (const engine::Node* child : row->getChildren()) {
    const engine::Rect childBox = child->getBoundingBox();
    // The union starts from the first child's box, because starting from the default rect would
    // bring that rect into the measure.
    box = first ? childBox : box.unionWithRect(childBox);
    first = false;
  }
  row->setContentSize(engine::Size(static_cast<float>(right), box.size.height));
  // The gap after the last part counts towards the width: with right = 190 the row goes to x =
  // -100 and its parts end at 90.
  row->setPositionX(static_cast<float>(-(right + ItemUseDialog::kPartGap) / 2));
}

int heightOf(const engine::Node* node) { return static_cast<int>(node->getBoundingBox().size.height); }

}  // namespace

// The fields are filled before init(), so whatever it runs already sees them. A failed init()
// deletes the dialog and gives null; otherwise the result is autoreleased, and the caller must add
// it to a parent or retain it.
ItemUseDialog* ItemUseDialog::create(const std::string& msg, ItemDefine::eITEM_TYPE type, const std::string& id,
                                     std::int64_t haveNum, std::int64_t useNum, const Callback& onYes) {
  auto* dialog = new ItemUseDialog();
  dialog->_msg = msg;
  dialog->_type = type;
  dialog->_id = id;
  dialog->_haveNum = haveNum;
  dialog->_useNum = useNum;
  dialog->_onYes = onYes;
  if (!dialog->init()) {
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  return dialog;
}

ItemUseDialog* ItemUseDialog::create(const std::string& msg, ItemDefine::eITEM_TYPE type, std::int64_t haveNum,
                                     std::int64_t useNum, const Callback& onYes) {
  return create(msg, type, std::string(), haveNum, useNum, onYes);
}

// The -1 goes unread for badges, medals and coins, which readNowNum() looks up itself. Other types
// would count down from it, so they need the overload that takes haveNum.
ItemUseDialog* ItemUseDialog::create(const std::string& msg, ItemDefine::eITEM_TYPE type, std::int64_t useNum,
                                     const Callback& onYes) {
  return create(msg, type, std::string(), -1, useNum, onYes);
}

ItemUseDialog* ItemUseDialog::createBadge(const std::string& msg, const std::string& badgeId, std::int64_t useNum,
                                          const Callback& onYes) {
  return create(msg, ItemDefine::BADGE, badgeId, -1, useNum, onYes);
}

// Badges, medals and coins are counted from the user's data and ignore _haveNum; food and the
// remaining types take the caller's number.
void ItemUseDialog::readNowNum(std::string& iconPath, float& iconScale) {
  iconScale = 1;
  const UserManager* users = UserManager::getInstance();
  switch (_type) {
    case ItemDefine::BADGE:
      _nowNum = BadgeUserData::selectBadgeUser(_id).qty;
      iconPath = ItemDefine::getItemIconImageFileName(_type, _id);
      break;
    case ItemDefine::MEDAL:
      _nowNum = users->getMedalInfo().total;
      iconPath = ItemDefine::getItemIconImageFileName(_type, _id);
      break;
    case ItemDefine::COIN:
      _nowNum = users->getItem(ItemDefine::COIN).qty;
      iconPath = ItemDefine::getItemIconImageFileName(_type, _id);
      break;
    case ItemDefine::FOOD:
      _nowNum = _haveNum;
      iconPath = ItemDefine::getItemImageFileName(_type, _id, 0);
      iconScale = kFoodIconScale;
      break;
    default:
      _nowNum = _haveNum;
      // An empty path makes buildUseRow() leave out the icon, so _icon stays null.
      iconPath.clear();
      break;
  }
}

Dialog::NodeInfo ItemUseDialog::getContentAreaNode() {
  std::string iconPath;
  float iconScale = 1;
  readNowNum(iconPath, iconScale);
  // May go below zero, which is shown rather than clamped: owning 3 and spending 5 gives -2.
  _afterNum = _nowNum - _useNum;

  engine::Node* content = engine::Node::create();
  _msgLabel = UiLabel::create(_msg, kMsgFontSize, kBlack);
  _msgLabel->setHorizontalAlignment(engine::TextHAlignment::CENTER);
  content->addChild(_msgLabel);
  buildUseRow(iconPath, iconScale);
  content->addChild(_useRow);
  buildHaveRow();
  content->addChild(_haveRow);

  // Top to bottom: the message, 50, the amount, 50, the counts.
  const int msgHeight = heightOf(_msgLabel);
  const int useHeight = heightOf(_useRow);
  const int haveHeight = heightOf(_haveRow);
  // Puts the message's lower edge at y = 0: a message 80 high gets msgY = 40, and an amount row 40
  // high then gets useY = -70.
  const int msgY = msgHeight / 2;
  const int useY = (msgY - msgHeight / 2) - (kGap + useHeight / 2);
  const int haveY = useY - useHeight - (kGap + haveHeight / 2);
  _msgLabel->setPositionY(static_cast<float>(msgY));
  _useRow->setPositionY(static_cast<float>(useY));
  _haveRow->setPositionY(static_cast<float>(haveY));

  const float height = static_cast<float>(msgHeight + kGap + useHeight + kGap + haveHeight);
  return NodeInfo(content, engine::Size(_msgLabel->getContentSize().width, height), false);
}

void ItemUseDialog::buildUseRow(const std::string& iconPath, float iconScale) {
  _useRow = engine::Node::create();
  int labelX = 0;
  if (!iconPath.empty()) {
    _icon = SpriteUtil::createOrEmpty(iconPath);
    _icon->setScale(iconScale);
    _icon->setPosition(0, -1);
    _useRow->addChild(_icon);
    // The content size ignores the scale, so it is applied here: a food picture 150 wide at one
    // third puts the amount at x = 50.
    labelX = static_cast<int>(_icon->getContentSize().width * iconScale);
  }
  _useLabel = createPart(StringUtil::makeCurrencyFormat(_useNum), kRowFontSize);
  _useLabel->setPositionX(static_cast<float>(labelX));
  _useRow->addChild(_useLabel);
  finishRow(_useRow, rightEnd(_useLabel));
}

void ItemUseDialog::buildHaveRow() {
  const MsgManager& msgs = MsgManager::getInstance();
  _haveRow = engine::Node::create();
  _nowLabel = createPart(StringUtil::makeCurrencyFormat(_nowNum), kRowFontSize);
  _afterLabel = createPart(StringUtil::makeCurrencyFormat(_afterNum), kRowFontSize);
  // Spending everything leaves 0, which stays black.
  _afterLabel->setTextColor(_afterNum < 0 ? kRed : kBlack);
  engine::Label* parts[] = {createPart(msgs.getMsg("current_have"), kRowFontSize), _nowLabel,
                            createPart(msgs.getMsg("arrow_right"), kRowFontSize), _afterLabel};
  // Parts run left to right in array order, each starting kPartGap after the previous one's end:
  // after a part 100 wide, the next starts at 110.
  int x = 0;
  for (engine::Label* part : parts) {
    part->setPositionX(static_cast<float>(x));
    _haveRow->addChild(part);
    x = rightEnd(part) + kPartGap;
  }
  finishRow(_haveRow, rightEnd(_afterLabel));
}

Dialog::NodeInfo ItemUseDialog::getBtnAreaNode() {
  return DialogUtil::getOnlyYesNoBtnArea(
      [this] {
        // The callback may drop the last other reference to this dialog, for instance by removing
        // it from its parent; this one keeps it alive for hide().
        engine::RefPtr<ItemUseDialog> keep(this);
        if (_onYes) _onYes();
        hide();
      },
      [this] { hide(); });
}

// This can free the dialog, so nothing may touch its members afterwards.
void ItemUseDialog::hideEnd() { removeFromParent(); }
