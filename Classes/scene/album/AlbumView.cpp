/*
 * Puts the background and the dialog into one layer at the same z-order, the background added
 * first.
 */
#include "scene/album/AlbumView.h"

#include "scene/album/AlbumCommon.h"
#include "scene/album/BackGroundSprite.h"
#include "scene/album/ui/AlbumDialog.h"

namespace album {

bool AlbumView::init() {
  if (!engine::Layer::init()) return false;
  _background = BackGroundSprite::create(common->getImagePath("album_bg01.png"), common->getWinSize());
  _dialog = AlbumDialog::create();
  // A background that could not be created is left out and the layer still initialises.
  if (_background) addChild(_background, 0);
  addChild(_dialog, 0);
  scheduleUpdate();
  return true;
}

void AlbumView::update(float dt) { engine::Layer::update(dt); }

void AlbumView::updateOpenGauge() { _dialog->updateGauge(); }

}  // namespace album
