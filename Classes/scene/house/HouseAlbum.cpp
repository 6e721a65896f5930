/*
 * Puts the album button and its new mark on the room's root node and takes the mark through fade
 * in, wait and fade out. The phases are chained by callbacks, and each carries its own tag, so the
 * mark's state is read from the action that is running rather than from a field. That lets showNew
 * be called repeatedly.
 */
#include "scene/house/HouseAlbum.h"

#include "engine/2d/Sprite.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "platform/AudioManager.h"
#include "scene/SceneUtil.h"
#include "scene/album/SceneAlbum.h"
#include "scene/house/HouseParam.h"
#include "ui/TouchSprite.h"

namespace house {

namespace {

constexpr int kZOrder = 21;
constexpr float kFadeSeconds = 1;
constexpr float kWaitSeconds = 5;

engine::Action* tagged(engine::Action* action, int tag) {
  // The tag goes on the whole sequence, which is what getActionByTag later finds.
  action->setTag(tag);
  return action;
}

}  // namespace

HouseAlbum::HouseAlbum(HouseParam* param, const Data& /*data*/) : _param(param) {
  _button = TouchSprite::create("image/house/album/btn_album.png");
  _button->setPosition(194, 179);
  _button->setClickEvent([this] { openAlbum(); });
  _param->rootNode->addChild(_button, kZOrder);

  const engine::Size size = _button->getSpriteSize();
  _newMark = engine::Sprite::create("image/album/album_newmark01.png");
  // The mark is a sibling of the button, so its place is worked out from the button's centre: a
  // 100 by 100 button puts it at (154, 219).
  _newMark->setPosition(194 - size.width / 2 + 10, 179 + size.height / 2 - 10);
  _newMark->setOpacity(0);
  _newMark->setVisible(false);
  _param->rootNode->addChild(_newMark, kZOrder);
}

HouseAlbum::~HouseAlbum() = default;

void HouseAlbum::showNew() {
  if (_newMark->getActionByTag(kShowTag)) return;
  // News during the wait restarts the full kWaitSeconds, keeping the mark up without another fade.
  if (_newMark->getActionByTag(kWaitTag)) {
    _newMark->stopAllActionsByTag(kWaitTag);
    startWait();
    return;
  }
  // A mark fading out fades in again from where it is.
  if (!_newMark->getActionByTag(kHideTag)) _newMark->setOpacity(0);
  // Ends a running fade-out, whose closing Hide would otherwise make the mark vanish during the
  // new fade-in.
  _newMark->stopAllActions();
  engine::Sprite* mark = _newMark;
  TouchSprite* button = _button;
  _newMark->runAction(tagged(engine::Sequence::create(engine::CallFunc::create([mark, button] {
                                                        // Read when the action runs, so a mark started while
                                                        // the button is hidden stays hidden too.
                                                        mark->setVisible(button->isVisible());
                                                      }),
                                                      engine::FadeIn::create(kFadeSeconds),
                                                      engine::CallFunc::create([this] { startWait(); })),
                             kShowTag));
}

void HouseAlbum::startWait() {
  _newMark->runAction(tagged(engine::Sequence::create(engine::DelayTime::create(kWaitSeconds),
                                                      engine::CallFunc::create([this] { startHide(); })),
                             kWaitTag));
}

void HouseAlbum::startHide() {
  _newMark->runAction(
      tagged(engine::Sequence::create(engine::FadeOut::create(kFadeSeconds), engine::Hide::create()), kHideTag));
}

void HouseAlbum::showBtn() {
  _button->setVisible(true);
  // This alone does not reveal a mark at rest: its opacity is 0 outside the three phases.
  _newMark->setVisible(true);
}

void HouseAlbum::hideBtn() {
  _button->setVisible(false);
  _newMark->setVisible(false);
}

void HouseAlbum::openAlbum() {
  SceneUtil::replaceScene(
      album::SceneAlbum::createScene(), [] { AudioManager::getInstance().stopAll(); }, engine::Color3B::BLACK);
}

}  // namespace house
