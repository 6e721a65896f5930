/*
 * Builds a photo thumbnail in the base class's own fields, so the inherited accessors and click
 * hookup work on it unchanged.
 */
#include "scene/album/ui/ThumPhotoSprite.h"

#include "engine/2d/Sprite.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumConst.h"
#include "ui/TouchSprite.h"

namespace album {

void ThumPhotoSprite::setup(const std::string& imagePath, const engine::Size& cellPitch, const engine::Size& cellSize,
                            bool locked, bool isNew) {
  (void)cellPitch;
  _touch = makeBase(common->getImagePath("album_listbase02.png"));
  _thum = engine::Sprite::create(imagePath);
  if (_thum) {
    const float height = _thum->getContentSize().height;
    // Scales by height alone, so the width follows the photo's proportions: a photo 400 high in a
    // cell 200 high gets 0.5. The check avoids a division by zero.
    if (height > 0) _thum->setScale(cellSize.height / height);
    _touch->addChild(_thum);
  }
  if (locked) {
    if (_thum) _thum->setColor(AlbumConst::ColorLockSprite);
    _touch->getNormalSprite()->setColor(AlbumConst::ColorLockSprite);
    _lock = engine::Sprite::create(common->getImagePath("album_lockmark01.png"));
    if (_lock) _touch->addChild(_lock);
  }
  if (isNew) createBadge(_touch);
  addChild(_touch);
}

}  // namespace album
