/*
 * Assembles a thumbnail as one tree, with the picture, the lock visuals and the new mark as
 * children of a touch base. setup has to run first, since it fills the pointers that the other
 * methods test before use. A locked entry gets either a still mark or a pair of flash effects, and
 * updateLock and unlock tell these cases apart by which pointers are set.
 */
#include "scene/album/ui/ThumSpriteBase.h"

#include "engine/2d/Sprite.h"
#include "scene/album/AlbumCommon.h"
#include "ui/FlashNode.h"
#include "ui/TouchSprite.h"

namespace album {

TouchSprite* ThumSpriteBase::makeBase(const std::string& path) {
  TouchSprite* base = TouchSprite::create(path);
  // Falls back to a touch sprite around an empty sprite, so setup can add children without testing
  // for null.
  if (!base) base = TouchSprite::create(engine::Sprite::create(), nullptr);
  base->setPushAction(false);
  return base;
}

void ThumSpriteBase::setup(const std::string& thumFile, const std::string& lockThumFile, bool locked, bool isNew,
                           int lockType) {
  _lockType = lockType;
  _thumFile = thumFile;
  _lockThumFile = lockThumFile;

  _touch = makeBase(common->getImagePath(locked ? "album_listbase01.png" : "album_listbase02.png"));
  _thum = engine::Sprite::create(common->getImagePath(locked ? lockThumFile : thumFile));
  if (_thum) {
    _thum->setScale(getThumScale());
    _touch->addChild(_thum);
  }
  if (locked) {
    if (lockType == 3) {
      _lock = engine::Sprite::create(common->getImagePath("album_lockmark01.png"));
      if (_lock) _touch->addChild(_lock);
    } else {
      _lockOpen = FlashNode::create(kLockOpenFile);
      _releaseInfo = FlashNode::create(kReleaseInfoFile);
      if (_lockOpen) {
        _lockOpen->stopFlash();
        _touch->addChild(_lockOpen);
      }
      if (_releaseInfo) _touch->addChild(_releaseInfo);
      // Comes after both effects are created, because updateLock returns early when either is
      // null.
      updateLock(lockType);
    }
  }
  if (isNew) createBadge(_touch);
  addChild(_touch);
}

void ThumSpriteBase::setOnClick(const std::function<void()>& callback) {
  if (_touch) _touch->setClickEvent(callback);
}

void ThumSpriteBase::updateLock(int lockType) {
  // Open entries and those with the still mark have no effects, so they leave here too.
  if (!_lockOpen || !_releaseInfo) return;
  if (lockType == 1) {
    _releaseInfo->setVisible(false);
    _lockOpen->setVisible(true);
    _lockOpen->stopFlash();
  } else if (lockType == 2) {
    _lockOpen->stopFlash();
    _lockOpen->setVisible(false);
    _releaseInfo->setVisible(true);
    _releaseInfo->playFlash();
  } else {
    return;
  }
  // Reached for types 1 and 2 alone, so the stored type matches the effect on show.
  _lockType = lockType;
}

void ThumSpriteBase::unlock() {
  if (_lockOpen && _releaseInfo) {
    _releaseInfo->stopFlash();
    _releaseInfo->setVisible(false);
    _lockOpen->setVisible(true);
    // The lock effect hides itself once it has played; nothing else takes it off the thumbnail.
    _lockOpen->addEvent("FINISH", [](FlashNode* node) {
      node->setVisible(false);
      node->stopFlash();
    });
    _lockOpen->playFlashFirst();
  } else if (_lock) {
    _lock->setVisible(false);
  }
  if (_touch && _touch->getNormalSprite()) _touch->getNormalSprite()->setTexture(common->getImagePath("album_listbase02.png"));
  if (_thum) {
    _thum->setTexture(common->getImagePath(_thumFile));
    _thum->setScale(getThumScale());
  }
  createBadge(_touch);
}

void createBadge(TouchSprite* touchSprite) {
  if (!touchSprite) return;
  engine::Sprite* mark = engine::Sprite::create(common->getImagePath("album_newmark01.png"));
  if (!mark) return;
  const engine::Size size = touchSprite->getSpriteSize();
  // Offsets count from the base's centre: on a 200 by 200 base the mark lands at (-85, 90), 15 in
  // from the left edge and 10 below the top.
  mark->setPosition(15 - size.width / 2, size.height / 2 - 10);
  touchSprite->addChild(mark);
}

}  // namespace album
