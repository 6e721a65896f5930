/*
 * Covers the display in white, fades the logo in over it and, through one action sequence on the
 * logo, replaces the scene with the title.
 */
#include "scene/splash/SceneSplash.h"

#include "engine/2d/LayerColor.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "scene/SceneUtil.h"
#include "scene/Util.h"
#include "scene/title/SceneTitle.h"

namespace splash {

engine::Scene* SceneSplash::createScene() { return wrapInScene(SceneSplash::create()); }

bool SceneSplash::_init() {
  const engine::Size cover = Util::getDisplayBigCoverSize();
  auto* white = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), cover.width, cover.height);
  // A layer ignores its anchor point by default; with that off, the position below sets its centre
  // and not its corner.
  white->setIgnoreAnchorPointForPosition(false);
  white->setPosition(Util::getDisplayCenterPos());
  addChild(white);

  _logo = engine::Sprite::create(kLogoPath);
  // A logo that cannot be loaded fails the init before the sequence is started.
  if (!_logo) return false;
  _logo->setPosition(Util::getDisplayCenterPos());
  _logo->setOpacity(0);
  addChild(_logo);

  // The title is made when the wait is over, not when the fade begins.
  auto toTitle = [] { SceneUtil::replaceScene(title::SceneTitle::createScene(), engine::Color3B::WHITE); };
  // The title is asked for 0.4 + 1.2 = 1.6 seconds after the sequence starts. The sequence lives
  // on the logo, so removing or pausing the logo would hold up the change of scene.
  _logo->runAction(engine::Sequence::create(engine::FadeIn::create(kFadeInSeconds),
                                            engine::DelayTime::create(kWaitSeconds),
                                            engine::CallFunc::create(toTitle)));
  return true;
}

}  // namespace splash
