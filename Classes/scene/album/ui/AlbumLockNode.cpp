/*
 * Shows one of three lock states on a button. setup() decides which children exist: a still mark
 * for type 3, or two flash effects for the other types, which updateLock() then switches between.
 */
#include "scene/album/ui/AlbumLockNode.h"

#include "engine/2d/Sprite.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/ui/ThumSpriteBase.h"
#include "ui/FlashNode.h"

namespace album {

void AlbumLockNode::setup(int lockType) {
  _lockType = lockType;
  // Type 3 never creates the effects, so a later updateLock() to 1 or 2 changes the stored type
  // but has no effect to show.
  if (lockType == 3) {
    _lockMark = engine::Sprite::create(common->getImagePath("album_lockmark01.png"));
    if (_lockMark) addChild(_lockMark);
    return;
  }
  _lockOpen = FlashNode::create(ThumSpriteBase::kLockOpenFile);
  _releaseInfo = FlashNode::create(ThumSpriteBase::kReleaseInfoFile);
  if (_lockOpen) {
    // The opening effect is held still while locked; it is unLock() that passes it on to be
    // played.
    _lockOpen->stopFlash();
    addChild(_lockOpen);
  }
  if (_releaseInfo) addChild(_releaseInfo);
  updateLock(lockType);
}

void AlbumLockNode::updateLock(int lockType) {
  _lockType = lockType;
  if (lockType == 1) {
    if (_releaseInfo) _releaseInfo->setVisible(false);
    if (_lockOpen) _lockOpen->setVisible(true);
  } else if (lockType == 2) {
    if (_lockOpen) {
      _lockOpen->stopFlash();
      _lockOpen->setVisible(false);
    }
    if (_releaseInfo) {
      _releaseInfo->setVisible(true);
      _releaseInfo->playFlash();
    }
  } else if (lockType == 3 && _lockMark) {
    _lockMark->setVisible(true);
  }
}

// Needs both effects, so it does nothing after setup(3). The stored lock type is not changed here.
void AlbumLockNode::unLock() {
  if (_lockOpen && _releaseInfo) playUnlockEffect(_lockOpen, _releaseInfo);
}

}  // namespace album
