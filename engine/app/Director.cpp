/*
 * Runs the frame loop and carries scenes from request to exit. A requested scene waits in a
 * pending slot until step() reaches its scene-change point, after timers and actions have run, so
 * scenes are not swapped in the middle of those updates. The pending and the running slot each own
 * a reference, which is passed on or released at each change. During a transition the transition
 * object fills the running slot, holds the outgoing scene's reference and keeps input disabled
 * until it is done.
 */
#include "engine/app/Director.h"

#include "engine/2d/GLProgramCache.h"
#include "engine/2d/Scene.h"
#include "engine/2d/TextureCache.h"
#include "engine/2d/Transition.h"
#include "engine/actions/ActionManager.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/app/GLView.h"
#include "engine/app/Scheduler.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/TouchInput.h"

namespace engine {

Director* Director::getInstance() {
  // Never destroyed: nodes still alive at exit reach back into it from their destructors.
  static Director* director = new Director();
  return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      mainThread_(std::this_thread::get_id()) {
  // Takes the dispatcher's address, so the dispatcher must exist first.
  touchInput_ = std::make_unique<TouchInput>(eventDispatcher_.get());
}

void Director::reset() {
  mainThread_ = std::this_thread::get_id();
  // Scenes go first, while the scheduler, actions and dispatcher are still there for their exit
  // code; whatever that code registers is removed by the calls below.
  purgeScenes();
  AutoreleasePool::getInstance().clear();
  touchInput_->reset();
  scheduler_->unscheduleAll();
  actionManager_->removeAllActions();
  eventDispatcher_->removeAllEventListeners();
  eventDispatcher_->setEnabled(true);
  eventDispatcher_->setInputEnabled(true);
  MainThreadQueue::getInstance().clear();
  frameEndCallbacks_.clear();
  if (view_) {
    view_->release();
    view_ = nullptr;
  }
  TextureCache::getInstance()->reset();
  GLProgramCache::getInstance()->reset();
  AnimationLibrary::getInstance().reset();
  // Releasing the view, listeners and actions may have freed more objects that autoreleased others (and the
  // program cache has made its standard programs again).
  AutoreleasePool::getInstance().clear();
  animationInterval_ = 1.0 / 60.0;
  contentScaleFactor_ = 1.0f;
  animating_ = true;
  endRequested_ = false;
  ended_ = false;
  totalFrames_ = 0;
  totalTime_ = 0;
  deltaTime_ = 0;
}

// Each slot is emptied before its scene is released, so exit code that asks the director does not
// find a scene that is on its way out.
void Director::purgeScenes() {
  if (nextScene_) {
    Scene* next = nextScene_;
    nextScene_ = nullptr;
    next->release();
  }
  if (Scene* running = runningScene_) {
    runningScene_ = nullptr;
    if (auto* transition = dynamic_cast<TransitionScene*>(running)) {
      transition->abort();
    } else {
      exitScene(running);
    }
    running->release();
  }
  // A transition cut short had disabled input and will not reach finishTransition.
  eventDispatcher_->setInputEnabled(true);
}

void Director::setOpenGLView(GLView* view) {
  if (view == view_) return;
  // Retained before the old view is released, in case the old one holds the last other reference
  // on it.
  if (view) view->retain();
  if (view_) view_->release();
  view_ = view;
}

Size Director::getWinSize() const {
  if (view_) return view_->getDesignResolutionSize();
  return Size(GLView::kDefaultWidth, GLView::kDefaultHeight);
}

Size Director::getVisibleSize() const {
  if (view_) return view_->getVisibleSize();
  return getWinSize();
}

Vec2 Director::getVisibleOrigin() const {
  if (view_) return view_->getVisibleOrigin();
  return Vec2::ZERO;
}

void Director::setAnimationInterval(double seconds) {
  if (seconds > 0) animationInterval_ = seconds;
}

bool Director::isTransitionRunning() const { return dynamic_cast<TransitionScene*>(runningScene_) != nullptr; }

void Director::step(float dt) {
  if (!animating_ || ended_) return;
  ++totalFrames_;
  deltaTime_ = dt;
  actionManager_->beginFrame();
  MainThreadQueue::getInstance().drain();
  scheduler_->update(dt);
  actionManager_->update(dt);
  applySceneChange();
  if (!frameEndCallbacks_.empty()) {
    std::vector<std::function<void()>> callbacks;
    // The swap leaves the member empty, so a callback that adds another does not change the list
    // being run.
    callbacks.swap(frameEndCallbacks_);
    for (auto& callback : callbacks) callback();
  }
  // Comes last so that objects autoreleased during the frame stay alive through its callbacks.
  AutoreleasePool::getInstance().clear();
  totalTime_ += dt;
}

void Director::runAtFrameEnd(std::function<void()> callback) {
  if (callback) frameEndCallbacks_.push_back(std::move(callback));
}

TextureCache* Director::getTextureCache() const { return TextureCache::getInstance(); }

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  if (!isMainThread()) {
    // Keeps the scene alive until the posted function runs; by the time of the matching release,
    // the slot it went into has its own reference.
    scene->retain();
    MainThreadQueue::getInstance().post([this, scene] {
      runWithScene(scene);
      scene->release();
    });
    return;
  }
  if (runningScene_) {
    log("Director::runWithScene: a scene is already running; replacing it");
    replaceScene(scene);
    return;
  }
  ended_ = false;
  endRequested_ = false;
  setRunning(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  // Retaining first makes it harmless to request the scene that is already pending.
  scene->retain();
  if (nextScene_) nextScene_->release();
  nextScene_ = scene;
}

// A scene that is not running skips the exit hooks but is still cleaned up.
void Director::exitScene(Scene* scene) {
  if (scene->isRunning()) {
    scene->onExitTransitionDidStart();
    scene->onExit();
  }
  scene->cleanup();
}

void Director::setRunning(Scene* scene) {
  Scene* old = runningScene_;
  scene->retain();
  runningScene_ = scene;
  if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
    // The outgoing scene keeps running inside the transition, which now holds our reference on it.
    eventDispatcher_->setInputEnabled(false);
    transition->begin(old);
    return;
  }
  if (old) {
    exitScene(old);
    old->release();
  }
  scene->onEnter();
  // onEnter may itself change the running scene, for example through reset(); the second hook is
  // then skipped.
  if (runningScene_ == scene) scene->onEnterTransitionDidFinish();
}

// The slot and the input state are settled before the last hook, so the incoming scene finds
// itself running with input enabled.
void Director::finishTransition(TransitionScene* transition) {
  Scene* in = transition->handOver();  // the outgoing scene has exited and been released
  runningScene_ = in;                  // the transition's reference on it moves to us
  eventDispatcher_->setInputEnabled(true);
  transition->release();
  in->onEnterTransitionDidFinish();
}

void Director::applySceneChange() {
  // An end request wins over a pending scene, which purgeScenes releases without starting.
  if (endRequested_) {
    endRequested_ = false;
    ended_ = true;
    purgeScenes();
    return;
  }
  if (auto* transition = dynamic_cast<TransitionScene*>(runningScene_)) {
    if (!transition->isDone()) return;  // requests wait for the end of the transition
    finishTransition(transition);
  }
  if (nextScene_) {
    Scene* next = nextScene_;
    // Emptied before the scene starts, so a replaceScene call made in its onEnter is kept for the
    // next frame.
    nextScene_ = nullptr;
    setRunning(next);
    // Gives back the pending slot's reference; setRunning took its own.
    next->release();
  }
}

}  // namespace engine
