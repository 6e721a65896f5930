/*
 * Builds a tappable picture button that shows a lock widget on top while its motion is locked.
 * setup creates the children and must run once, before the other calls, because it adds new ones
 * without removing old ones. unlock later switches the same button to its open picture.
 */
#include "scene/album/ui/AnimBtnNode.h"

#include "engine/2d/Sprite.h"
#include "engine/base/RefPtr.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumFormat.h"
#include "scene/album/ui/AlbumLockNode.h"
#include "ui/TouchSprite.h"

namespace album {

void AnimBtnNode::setup(int motionNo, int lockType) {
  _motionNo = motionNo;
  _lockType = lockType;
  // Locked buttons share picture 0: motion 3 uses album_btn_anime03.png when open but
  // album_btn_anime00.png for a nonzero lock type.
  const std::string path = common->getImagePath(format("album_btn_anime0%d.png", lockType != 0 ? 0 : motionNo));
  _button = TouchSprite::create(path);
  if (!_button) _button = TouchSprite::create(engine::Sprite::create(), nullptr);
  _button->setClickEvent([this] {
    // The callback may replace this button's dialog contents.
    engine::RefPtr<AnimBtnNode> self(this);
    if (_onClick) _onClick();
  });
  addChild(_button);
  if (lockType != 0) {
    _lockNode = AlbumLockNode::create();
    _lockNode->setup(lockType);
    addChild(_lockNode);
  }
}

void AnimBtnNode::updateLock(int lockType) {
  _lockType = lockType;
  if (_lockNode) _lockNode->updateLock(lockType);
}

void AnimBtnNode::unlock() {
  if (_lockType == 0) return;
  if (_lockNode) _lockNode->unLock();
  _lockType = 0;
  if (_button && _button->getNormalSprite()) {
    _button->getNormalSprite()->setTexture(common->getImagePath(format("album_btn_anime0%d.png", _motionNo)));
  }
}

}  // namespace album
