/*
 * Runs a change of scene as a scene of its own. The two scenes are held by reference, not added as
 * children, so enter, exit, drawing and cleanup are passed to them by hand. The order is
 * initWithDuration, begin, the effect up to finish, then handOver; abort ends it early instead.
 */
#include "engine/2d/Transition.h"

#include <climits>

#include "engine/2d/LayerColor.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace engine {
namespace {

// `announce`: the scene is told that it will exit first (the outgoing scene was told at the start).
void exitAndRelease(Scene* scene, bool announce) {
  if (!scene) return;
  if (scene->isRunning()) {
    if (announce) scene->onExitTransitionDidStart();
    scene->onExit();
  }
  scene->cleanup();
  scene->release();
}

}  // namespace

TransitionScene::~TransitionScene() {
  if (inScene_) inScene_->release();
  if (outScene_) outScene_->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
  if (!scene || !Scene::init()) return false;
  duration_ = duration;
  // Retained only once init has succeeded, so a failed transition has nothing to release.
  scene->retain();
  inScene_ = scene;
  return true;
}

void TransitionScene::begin(Scene* outScene) {
  outScene_ = outScene;
  onEnter();
  if (outScene_) outScene_->onExitTransitionDidStart();
  inScene_->onEnter();
  startTransition();
}

void TransitionScene::hideOutShowIn() {
  if (outScene_) outScene_->setVisible(false);
  inScene_->setVisible(true);
}

void TransitionScene::finish() {
  hideOutShowIn();
  done_ = true;
}

Scene* TransitionScene::handOver() {
  Scene* out = outScene_;
  outScene_ = nullptr;
  if (out) {
    if (out->isRunning()) out->onExit();
    out->cleanup();
    // hideOutShowIn hid it; whoever still holds the scene gets it back visible.
    out->setVisible(true);
    out->release();
  }
  Scene* in = inScene_;
  // Cleared without a release: the reference taken in initWithDuration passes to the caller.
  inScene_ = nullptr;
  in->setVisible(true);
  onExitTransitionDidStart();
  onExit();
  cleanup();
  return in;
}

void TransitionScene::abort() {
  Scene* out = outScene_;
  Scene* in = inScene_;
  // Cleared first, so nothing called during the exits can reach the released scenes through this
  // transition.
  outScene_ = inScene_ = nullptr;
  exitAndRelease(out, false);
  exitAndRelease(in, true);
  if (isRunning()) {
    onExitTransitionDidStart();
    onExit();
  }
  cleanup();
}

void TransitionScene::visit(Renderer* renderer, const AffineTransform& parentTransform) {
  if (outScene_) outScene_->visit(renderer, parentTransform);
  if (inScene_) inScene_->visit(renderer, parentTransform);
  Scene::visit(renderer, parentTransform);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
  auto* transition = new TransitionFade();
  if (!transition->initWithDuration(duration, scene)) {
    delete transition;
    return nullptr;
  }
  transition->color_ = color;
  transition->autorelease();
  return transition;
}

void TransitionFade::startTransition() {
  layer_ = LayerColor::create(Color4B(color_, 0));
  addChild(layer_, INT_MAX);
  getInScene()->setVisible(false);
  const float half = getDuration() / 2;
  // With a duration of 1 the layer covers the scenes at 0.5, the swap happens behind it, and it
  // has cleared by 1. The callbacks hold a bare this, so the transition must outlive the layer's
  // actions.
  layer_->runAction(Sequence::create(FadeIn::create(half), CallFunc::create([this] { hideOutShowIn(); }),
                                     FadeOut::create(half), CallFunc::create([this] { finish(); }), nullptr));
}

}  // namespace engine
