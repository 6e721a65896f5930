/*
 * Shows a golden item in the room and lets the player drag it in edit mode. The picture's touch
 * handlers move the whole node, colour the picture by what a drop there would do, and leave the
 * drop itself to putEnd. changeToEditMode starts a session and records the position to return to;
 * changeToNormalMode ends it. A confirmed removal is recorded only by hiding the picture, so
 * isRemove must be asked before changeToNormalMode, which shows it again.
 */
#include "scene/house/HouseGoldenNode.h"

#include "engine/2d/Sprite.h"
#include "engine/actions/ActionComposite.h"
#include "engine/base/RefPtr.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/event/Touch.h"
#include "platform/MsgManager.h"
#include "ui/DialogConductor.h"
#include "ui/TouchSprite.h"
#include "util/ItemDefine.h"

namespace house {

// The floor as three strips side by side, in the parent's space and tested against the node's
// position. Their tops differ: (400, 700) is on the floor, (500, 700) is not, as the middle strip
// ends at 670.
const engine::Rect HouseGoldenNode::GOLDEN_FIELD_RECTS[3] = {
    engine::Rect(0, 395, 450, 395),
    engine::Rect(450, 395, 160, 275),
    engine::Rect(610, 450, 140, 225),
};

HouseGoldenNode* HouseGoldenNode::create(HouseParam* param, const Data& data, const Events& events) {
  auto* node = new HouseGoldenNode();
  node->_param = param;
  node->_data = data;
  node->_events = events;
  // The data must be set by now, as initNode builds the image name from the id. A failed node is
  // not yet autoreleased, so it is deleted directly.
  if (!node->initNode()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool HouseGoldenNode::initNode() {
  if (!engine::Node::init()) return false;
  _picture = TouchSprite::create(ItemDefine::getItemImageFileName(ItemDefine::GOLDEN, _data.goldenId, 0), true);
  if (!_picture) return false;
  _picture->setPushAction(false);
  _picture->setClickSe(false);
  addChild(_picture);

  // Outside edit mode the touch is refused, so it reaches the room behind the item.
  _picture->setBeganEvent([this](engine::Touch* touch, engine::Event*) {
    if (!_isEditMode) return false;
    _isDragging = true;
    // Taken before the item jumps to the finger, so a refused drop returns to where this drag
    // began.
    _lastValidPos = getPosition();
    setPosition(getSpritePos(touch));
    return true;
  });
  _picture->setMoveEvent([this](engine::Touch* touch, engine::Event*) {
    if (!_isDragging) return;
    const engine::Vec2 pos = getSpritePos(touch);
    setPosition(pos);
    // The same order as in putEnd, removal area first, so the colour foretells the drop: grey asks
    // for removal, white stays, red goes back.
    if (isPutRemoveIn(pos)) {
      setPictureColor(engine::Color3B::GRAY);
    } else if (isPutAnableIn(pos)) {
      setPictureColor(engine::Color3B::WHITE);
    } else {
      setPictureColor(engine::Color3B::RED);
    }
  });
  _picture->setEndedEvent([this](engine::Touch*, engine::Event*) {
    if (!_isDragging) return;
    _isDragging = false;
    putEnd();
  });
  return true;
}

void HouseGoldenNode::changeToEditMode() {
  _isEditMode = true;
  _editStartPos = getPosition();
  _lastValidPos = getPosition();
}

void HouseGoldenNode::changeToNormalMode(bool keep) {
  // Going back also cancels confirmed removals, because the picture is made visible below in
  // either case.
  if (!keep) setPosition(_editStartPos);
  setPictureColor(engine::Color3B::WHITE);
  _picture->setVisible(true);
  _isEditMode = false;
  // A finger still down is ignored from here on: the move and end handlers return when no drag is
  // running.
  _isDragging = false;
}

bool HouseGoldenNode::isRemove() const { return !_picture->isVisible(); }

void HouseGoldenNode::bounce(const std::function<void()>& callback) {
  // The tag tells that a bounce is running. A second one would lower the picture again and fight
  // over its scale.
  if (_picture->getActionByTag(kBounceTag)) {
    if (callback) callback();
    return;
  }
  // Squashed from its base: the anchor moves down to the item's foot for the duration.
  _picture->setAnchorPoint(engine::Vec2(0.5f, 0.05f));
  // Moving the anchor from 0.5 to 0.05 lifts the picture by 0.45 of its height; the drop of 67
  // offsets that for one about 149 high.
  _picture->setPositionY(_picture->getPositionY() - kBounceDrop);
  TouchSprite* picture = _picture;
  // Takes 0.85 seconds in all and ends at scale 1. The last step restores anchor and height before
  // calling back, so the callback may start another move from the normal pose.
  auto* sequence = engine::Sequence::create(
      engine::ScaleTo::create(0.35f, 1, 0.7f), engine::ScaleTo::create(0.08f, 1, 0.75f),
      engine::ScaleTo::create(0.08f, 1, 0.7f), engine::ScaleTo::create(0.05f, 1, 1.1f),
      engine::ScaleTo::create(0.05f, 1, 0.95f), engine::ScaleTo::create(0.08f, 1, 1.05f),
      engine::ScaleTo::create(0.08f, 1, 0.98f), engine::ScaleTo::create(0.08f, 1, 1),
      engine::CallFunc::create([picture, callback] {
        picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        picture->setPositionY(picture->getPositionY() + kBounceDrop);
        if (callback) callback();
      }));
  sequence->setTag(kBounceTag);
  _picture->runAction(sequence);
}

engine::Vec2 HouseGoldenNode::getSpritePos(engine::Touch* touch) const {
  engine::Vec2 location = touch->getLocation();
  // Node positions are relative to the parent, so the touch is converted first; a converted y of
  // 400 then gives 475.
  if (getParent()) location = getParent()->convertToNodeSpace(location);
  return engine::Vec2(location.x, location.y + kHoldAbove);
}

bool HouseGoldenNode::isPutAnableIn(const engine::Vec2& point) {
  for (const engine::Rect& rect : GOLDEN_FIELD_RECTS) {
    if (rect.containsPoint(point)) return true;
  }
  return false;
}

bool HouseGoldenNode::isPutRemoveIn(const engine::Vec2& point) const {
  return _data.removeRect.containsPoint(point);
}

void HouseGoldenNode::putEnd() {
  const engine::Vec2 pos = getPosition();
  if (isPutRemoveIn(pos)) {
    const MsgManager& msg = MsgManager::getInstance();
    const std::string name = msg.getMsg(ItemDefine::getItemNameMsgId(ItemDefine::GOLDEN, _data.goldenId, 0));
    // The open dialog's callbacks share this reference, so the node outlives its removal from the
    // room until they are released.
    engine::RefPtr<HouseGoldenNode> keep(this);
    // OK only hides the picture and leaves the node in place; cancelling restores colour and
    // position.
    DialogConductor::getInstance().showSimpleConfirm(
        msg.getMsg("golden_remove_confirm", name), [keep] { keep->_picture->setVisible(false); },
        [keep] {
          keep->setPictureColor(engine::Color3B::WHITE);
          keep->setPosition(keep->_lastValidPos);
        });
    return;
  }
  // A drop on the floor needs nothing more: the node already stands there, and the next drag
  // records that position.
  if (!isPutAnableIn(pos)) {
    setPictureColor(engine::Color3B::WHITE);
    setPosition(_lastValidPos);
  }
}

void HouseGoldenNode::setPictureColor(const engine::Color3B& color) {
  if (_picture->getNormalSprite()) _picture->getNormalSprite()->setColor(color);
}

}  // namespace house
