/*
 * Drives the album scene through its life-cycle calls, whose order matters. The common services
 * come first because the model's setup and the view use them, and the model is filled before
 * onEnter hands the scene to the control. The music and the control's start wait for the end of
 * the transition.
 */
#include "scene/album/SceneAlbum.h"

#include "engine/2d/Scene.h"
#include "engine/math/Color.h"
#include "platform/AudioManager.h"
#include "scene/SceneUtil.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumControl.h"
#include "scene/album/AlbumModel.h"
#include "scene/album/AlbumView.h"
#include "scene/album/ui/AlbumDialog.h"
#include "scene/house/SceneHouse.h"

namespace album {

engine::Scene* SceneAlbum::createScene() { return wrapInScene(SceneAlbum::create()); }

SceneAlbum::SceneAlbum() : _common(AlbumCommon::create()) {}

SceneAlbum::~SceneAlbum() { AlbumCommon::destroy(_common); }

bool SceneAlbum::_init() {
  _model = std::make_shared<AlbumModel>();
  _model->setup();
  return true;
}

void SceneAlbum::onEnter() {
  BaseScene::onEnter();
  _control = AlbumControl::create();
  _control->setup(this);
  addChild(_control);
}

void SceneAlbum::onEnterTransitionDidFinish() {
  BaseScene::onEnterTransitionDidFinish();
  AudioManager::getInstance().playBgm(AudioManager::BGM_ALBUM);
  if (_control) _control->onStart();
}

TouchSprite* SceneAlbum::getCloseButton() const {
  // The control exists only from onEnter on, and its view is checked as well before the dialog is
  // reached through it.
  if (!_control || !_control->getView()) return nullptr;
  return _control->getView()->getAlbumDialog()->getCloseButton();
}

void SceneAlbum::backToHouse() {
  SceneUtil::replaceScene(house::SceneHouse::createScene(house::SceneHouse::Data()), engine::Color3B(0, 0, 0));
}

}  // namespace album
