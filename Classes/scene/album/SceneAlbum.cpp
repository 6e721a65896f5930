#include "scene/album/SceneAlbum.h"

#include "engine/2d/LayerColor.h"
#include "engine/2d/Scene.h"
#include "engine/math/Color.h"
#include "scene/SceneUtil.h"
#include "scene/Util.h"
#include "scene/house/SceneHouse.h"
#include "ui/TouchSprite.h"

namespace album {

engine::Scene* SceneAlbum::createScene() { return wrapInScene(SceneAlbum::create()); }

bool SceneAlbum::_init() {
  const engine::Size cover = Util::getDisplayBigCoverSize();
  auto* background = engine::LayerColor::create(engine::Color4B(255, 248, 236, 255), cover.width, cover.height);
  background->setIgnoreAnchorPointForPosition(false);
  background->setPosition(Util::getDisplayCenterPos());
  addChild(background);

  _closeButton = TouchSprite::create("image/common/button/btn_close.png");
  _closeButton->setPosition(375, 175);
  _closeButton->setClickEvent([] { backToHouse(); });
  addChild(_closeButton);
  return true;
}

void SceneAlbum::backToHouse() {
  SceneUtil::replaceScene(house::SceneHouse::createScene(house::SceneHouse::Data()), engine::Color3B(0, 0, 0));
}

}  // namespace album
