/*
 * Rebuilds the needs on each setInfo or setNoInfo: the holder node is emptied, a layout adds an
 * icon and two labels per need through addNeed, and the button is moved to suit. The layouts also
 * work out _allNeedsMet, which a click passes on, so the callback learns the state at the last
 * layout and not the amounts owned at the moment of the tap. Button and message label share one
 * spot, and setInfo and setNoInfo show one or the other.
 */
#include "ui/LevelUpParts.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "platform/MsgManager.h"
#include "ui/SpriteUtil.h"
#include "ui/TouchSprite.h"
#include "ui/UiLabel.h"
#include "util/StringUtil.h"

namespace {

constexpr float kMsgFontSize = 22;
const engine::Color4B kOwnedColor(71, 71, 71, 255);
// Right edge of the wide amounts.
constexpr float kRightEdge = 60;

// Values follow the field order of NeedStyle. Heights are relative to the parent given to addNeed:
// the holder node for the single style, the need's own row for the row style.
const LevelUpParts::NeedStyle kSingleStyle{0.85f, 13, 28, 14, 3, 16, -15};
const LevelUpParts::NeedStyle kRowStyle{0.75f, 0, 24, 0, 2, 14, -27};

}  // namespace

LevelUpParts* LevelUpParts::create(const ClickCallback& onClick) {
  auto* parts = new LevelUpParts();
  if (!parts->init(onClick)) {
    delete parts;
    return nullptr;
  }
  parts->autorelease();
  return parts;
}

bool LevelUpParts::init(const ClickCallback& onClick) {
  if (!engine::Node::init()) return false;
  _onClick = onClick;

  _needsNode = engine::Node::create();
  _needsNode->setPosition(0, kNeedsY);
  addChild(_needsNode);

  _button = TouchSprite::create(kButtonPath);
  _button->setClickEvent([this] {
    if (_onClick) {
      // Called through a copy, since the callback may remove this node and _onClick with it.
      ClickCallback onClick = _onClick;
      onClick(_allNeedsMet);
    }
  });
  addChild(_button);

  _msgLabel = UiLabel::create("", kMsgFontSize);
  _msgLabel->setVisible(false);
  addChild(_msgLabel);
  return true;
}

void LevelUpParts::setInfo(const std::vector<NeedItem>& needs) {
  clearNeeds();
  // An empty list also goes to layoutRows, which adds nothing, counts all needs as met and puts
  // the button at y -32.
  if (needs.size() == 1) {
    layoutSingle(needs.front(), nullptr);
  } else {
    layoutRows(needs);
  }
  _button->setVisible(true);
  _msgLabel->setVisible(false);
}

void LevelUpParts::setInfo(const NeedItem& need) { setInfo(std::vector<NeedItem>{need}); }

void LevelUpParts::setNoInfo(const ItemDefine::ItemBasicInfo& item, const NeedItem& need) {
  clearNeeds();
  MsgManager& msgs = MsgManager::getInstance();
  const std::string noQty = msgs.getMsg("no_qty");
  // Only the text is replaced; need.needed still decides the alignment in addNeed and the value of
  // _allNeedsMet.
  layoutSingle(need, &noQty);
  _button->setVisible(false);
  // The item's name is looked up first and then inserted into the sentence.
  _msgLabel->setString(msgs.getMsg("goods_no_have_s", msgs.getMsg(ItemDefine::getItemNameMsgId(item))));
  _msgLabel->setVisible(true);
}

void LevelUpParts::setMax() {
  // Created on first use and then kept, as it is a child of this node and not of the holder that
  // clearNeeds empties.
  if (!_maxLabel) {
    _maxLabel = UiLabel::create(MsgManager::getInstance().getMsg("goods_level_max"), kMsgFontSize);
    _maxLabel->setPosition(0, 0);
    addChild(_maxLabel);
  }
  _maxLabel->setVisible(true);
  _needsNode->setVisible(false);
  _button->setVisible(false);
  _msgLabel->setVisible(false);
}

void LevelUpParts::clearNeeds() {
  // The labels belong to the node tree and _needLabels holds plain pointers to them, so both must
  // be cleared together.
  _needsNode->removeAllChildren();
  _needLabels.clear();
}

void LevelUpParts::layoutSingle(const NeedItem& need, const std::string* noQtyText) {
  const std::string neededText = noQtyText ? *noQtyText : StringUtil::makeCurrencyFormat(need.needed);
  addNeed(_needsNode, need, neededText, kSingleStyle);
  _allNeedsMet = need.owned >= need.needed;
  placeButton(-35);
}

void LevelUpParts::layoutRows(const std::vector<NeedItem>& needs) {
  // Rows are 56 apart. Two needs put their rows at 18 and -38 inside the holder, y ends at -89,
  // and the button goes there.
  int y = 23;
  bool allMet = true;
  for (const NeedItem& need : needs) {
    engine::Node* row = engine::Node::create();
    row->setPosition(0, static_cast<float>(y - 5));
    _needsNode->addChild(row);
    addNeed(row, need, StringUtil::makeCurrencyFormat(need.needed), kRowStyle);
    allMet = allMet && need.owned >= need.needed;
    y -= 56;
  }
  _allNeedsMet = allMet;
  placeButton(static_cast<float>(std::min(y, -32)));
}

void LevelUpParts::addNeed(engine::Node* parent, const NeedItem& need, const std::string& neededText,
                           const NeedStyle& style) {
  engine::Sprite* icon = SpriteUtil::createItemIcon(need.type, need.id);
  icon->setScale(style.iconScale);
  parent->addChild(icon);

  engine::Label* needed = UiLabel::create(neededText, style.neededSize);
  // Both are content widths; the icon's scale is not applied. With d 60, c 40 and gap 3 the amount
  // sits at 62 - trunc(56.5) + 20 = 26 and the icon at 26 - 30 - 20 = -24. A wide amount with c 80
  // sits at 60 - 40 = 20, so its right edge is at 60.
  const float d = icon->getContentSize().width;
  const float c = needed->getContentSize().width;
  // Below the wide amounts the icon and the amount form a pair around the middle.
  const float x = need.needed < kWideAmount ? d + 2 - std::trunc(5 + (d + style.gap + c) / 2) + c / 2 : kRightEdge - c / 2;
  needed->setPosition(x, style.neededY);
  parent->addChild(needed);
  _needLabels.push_back(needed);
  // Just left of the amount.
  icon->setPosition(x - d / 2 - c / 2, style.iconY);

  engine::Label* owned = UiLabel::create(
      MsgManager::getInstance().getMsg("current_have_qty", StringUtil::makeCurrencyFormat(need.owned)), style.ownedSize,
      kOwnedColor);
  // Decided by the owned amount alone: needing 500 while owning 20000 centres the pair above but
  // right-aligns this line.
  const float ownedX = need.owned >= kWideAmount ? kRightEdge - owned->getContentSize().width / 2 : 0;
  owned->setPosition(ownedX, style.ownedY);
  parent->addChild(owned);
}

void LevelUpParts::placeButton(float y) {
  _button->setPosition(0, y);
  _msgLabel->setPosition(0, y);
}
