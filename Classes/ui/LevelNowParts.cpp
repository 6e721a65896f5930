/*
 * Stacks its children in one column at fixed offsets; init fills them with placeholders and
 * setInfo supplies the real values. The quantity type selects both the message for the current
 * effect and the pictures around the next one. The current effect is remembered, so a change of
 * type can rewrite its label without another setInfo.
 */
#include "ui/LevelNowParts.h"

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "platform/MsgManager.h"
#include "ui/NumNode.h"
#include "ui/SpriteUtil.h"
#include "ui/UiLabel.h"

LevelNowParts* LevelNowParts::create(const std::string& name) {
  auto* parts = new LevelNowParts();
  if (!parts->init(name)) {
    delete parts;
    return nullptr;
  }
  parts->autorelease();
  return parts;
}

LevelNowParts* LevelNowParts::create() { return create(std::string()); }

bool LevelNowParts::init(const std::string& name) {
  if (!engine::Node::init()) return false;

  NumNode::Option levelOption;
  levelOption.spacing = -3;
  levelOption.prefixes = {kLevelMarkPath, kLevelMarkPath2};
  levelOption.alignment = NumNode::ALIGN_CENTER;
  _levelNum = NumNode::create(kLevelNumPrefix, 0, levelOption);
  _levelNum->setPosition(4, 58);
  addChild(_levelNum);

  _nameLabel = UiLabel::create(name, kFontSize);
  _nameLabel->setPosition(0, 18);
  addChild(_nameLabel);

  _effectLabel = UiLabel::create("+0", kFontSize);
  _effectLabel->setPosition(0, -7);
  addChild(_effectLabel);

  _arrow = SpriteUtil::createOrEmpty(kArrowPath);
  _arrow->setPosition(0, -32);
  addChild(_arrow);

  _nextEffectNum = NumNode::create(kNextNumPrefix, 0);
  _nextEffectNum->setPosition(0, -57);
  addChild(_nextEffectNum);

  // Must come after both effect children exist, because it writes to them; it also replaces the
  // "+0" placeholder with the message text.
  resetQtyType();
  return true;
}

void LevelNowParts::changeQtyType(eQTY_TYPE type) {
  _qtyType = type;
  resetQtyType();
}

void LevelNowParts::resetQtyType() {
  // Built from scratch on each call, so going back from PERCENT to PLAIN drops the suffix picture.
  NumNode::Option option;
  option.spacing = -3;
  option.prefixes = {kNextPlusPath};
  if (_qtyType == PERCENT) option.suffixes = {kNextPercentPath};
  option.alignment = NumNode::ALIGN_CENTER;
  _nextEffectNum->setOption(option);
  refreshEffectLabel();
}

void LevelNowParts::changeItemGainName(const std::string& name) { _nameLabel->setString(name); }

void LevelNowParts::setInfo(int level, int effect, int nextEffect) {
  _levelNum->updateNum(level);
  _effect = effect;
  refreshEffectLabel();
  // Zero is a valid next effect and stays visible. setInfo(5, 30, -1) shows level 5 and effect 30
  // alone, and the hidden number keeps its old value.
  const bool hasNext = nextEffect >= 0;
  if (hasNext) _nextEffectNum->updateNum(nextEffect);
  _arrow->setVisible(hasNext);
  _nextEffectNum->setVisible(hasNext);
}

void LevelNowParts::refreshEffectLabel() {
  _effectLabel->setString(MsgManager::getInstance().getMsg(_qtyType == PERCENT ? "num_plus_percent" : "num_plus", _effect));
}
