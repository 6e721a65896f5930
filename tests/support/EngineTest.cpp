/*
 * Puts the shared director and the random source back to a known start, and runs scenes or sizes a
 * view on that director. A reset drops the view, so useFrameSize creates one when none is there.
 */
#include "support/EngineTest.h"

#include "engine/app/GLView.h"

namespace testsupport {

void EngineTest::resetEngine() {
  engine::Director::getInstance()->reset();
  engine::Random::seed(1);
}

engine::Scene* EngineTest::runScene(engine::Scene* scene) {
  if (!scene) scene = engine::Scene::create();
  director()->runWithScene(scene);
  return scene;
}

void EngineTest::useFrameSize(float width, float height, float designWidth, float designHeight) {
  engine::GLView* view = director()->getOpenGLView();
  if (!view) {
    view = engine::GLView::create("test");
    director()->setOpenGLView(view);
  }
  view->setFrameSize(width, height);
  view->setDesignResolutionSize(designWidth, designHeight, engine::ResolutionPolicy::NO_BORDER);
}

}  // namespace testsupport
