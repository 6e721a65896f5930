#include "scene/album/ui/ThumSpriteBase.h"

#include "engine/2d/Sprite.h"
#include "scene/album/AlbumCommon.h"
#include "ui/FlashNode.h"
#include "ui/TouchSprite.h"

namespace album {

TouchSprite* ThumSpriteBase::makeBase(const std::string& path) {
  TouchSprite* base = TouchSprite::create(path);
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
  _lockType = lockType;
}

void ThumSpriteBase::unlock() {
  if (_lockOpen && _releaseInfo) {
    playUnlockEffect(_lockOpen, _releaseInfo);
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

void ThumSpriteBase::updateOpen(const std::vector<Open>& opens) {
  for (engine::Sprite* star : _stars) star->removeFromParent();
  _stars.clear();
  const int n = static_cast<int>(opens.size());
  for (int i = 0; i < n; ++i) {
    engine::Sprite* star =
        engine::Sprite::create(common->getImagePath(opens[i].isOpen ? "album_star02.png" : "album_star01.png"));
    if (!star) star = engine::Sprite::create();
    if (!opens[i].isOpen && opens[i].lockType == 2) {
      FlashNode* effect = FlashNode::create(kReleaseInfoFile);
      if (effect) {
        effect->setScale(0.5f);
        effect->setPosition(star->getContentSize().width / 2, star->getContentSize().height / 2);
        star->addChild(effect);
      }
    }
    // Centred in steps of 30, as the row has stars.
    star->setPosition(30.0f * i - 15.0f * (n - 1), -80);
    if (_touch) _touch->addChild(star);
    _stars.push_back(star);
  }
}

void ThumSpriteBase::updateFavorite(bool on) {
  if (_favorite) {
    _favorite->removeFromParent();
    _favorite = nullptr;
  }
  if (!on || !_touch) return;
  _favorite = engine::Sprite::create(common->getImagePath("album_favorite_thum.png"));
  if (!_favorite) return;
  _favorite->setPosition(85, 55);
  _touch->addChild(_favorite);
}

void playUnlockEffect(FlashNode* lockOpen, FlashNode* releaseInfo) {
  releaseInfo->stopFlash();
  releaseInfo->setVisible(false);
  lockOpen->setVisible(true);
  lockOpen->addEvent("FINISH", [](FlashNode* node) {
    node->setVisible(false);
    node->stopFlash();
  });
  lockOpen->playFlashFirst();
}

void createBadge(TouchSprite* touchSprite) {
  if (!touchSprite) return;
  engine::Sprite* mark = engine::Sprite::create(common->getImagePath("album_newmark01.png"));
  if (!mark) return;
  const engine::Size size = touchSprite->getSpriteSize();
  mark->setPosition(15 - size.width / 2, size.height / 2 - 10);
  touchSprite->addChild(mark);
}

}  // namespace album
