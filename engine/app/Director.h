#pragma once
// The director: owns the running scene, the scheduler, the action manager and the event dispatcher, and
// runs one frame of the main loop per step(dt). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;
class TextureCache;
class TouchInput;
class TransitionScene;

class Director {
 public:
  static Director* getInstance();

  // Puts the whole engine back to its start state, for tests: the running, pending and transition scenes
  // are exited, cleaned up and released; every timer, action and listener is removed; active touches,
  // posted functions and the autorelease pool are emptied; the view is released (none is set); the
  // animation interval, content scale factor and animation state go back to their defaults; the texture
  // cache, the program cache and the animation descriptions are emptied with their records of missing
  // files; callbacks waiting for the end of a frame are dropped. The thread calling it becomes the main
  // thread.
  void reset();

  // --- View and geometry ----------------------------------------------------------------------------
  GLView* getOpenGLView() const { return view_; }
  // Keeps a reference on the view; the same view again is a no-op.
  void setOpenGLView(GLView* view);
  // The design size (750 x 1334 without a view).
  Size getWinSize() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  void setContentScaleFactor(float factor) { contentScaleFactor_ = factor; }
  float getContentScaleFactor() const { return contentScaleFactor_; }

  // --- Main loop ------------------------------------------------------------------------------------
  void setAnimationInterval(double seconds);
  double getAnimationInterval() const { return animationInterval_; }
  // While stopped, frames do nothing.
  void startAnimation() { animating_ = true; }
  void stopAnimation() { animating_ = false; }
  bool isAnimating() const { return animating_; }

  // One frame: posted functions, scheduled updates and timers, actions, the pending scene change and
  // transition, the end-of-frame callbacks, then the autorelease pool is drained.
  void step(float dt);
  // Runs the callback once at the end of the next frame, when the frame's state is final (screen
  // captures are taken there). Callbacks added while they run wait for the following frame.
  void runAtFrameEnd(std::function<void()> callback);
  // One frame of the animation interval.
  void mainLoop() { step(static_cast<float>(animationInterval_)); }
  uint64_t getTotalFrames() const { return totalFrames_; }
  double getTotalTime() const { return totalTime_; }
  float getDeltaTime() const { return deltaTime_; }

  // --- Scenes ---------------------------------------------------------------------------------------
  // Starts the first scene at once (onEnter, then onEnterTransitionDidFinish). From another thread the
  // start is posted to the main thread. With a scene already running it replaces it.
  void runWithScene(Scene* scene);
  // Asks for a scene change at the scene-change point of the next frame; a later request replaces a
  // pending one. A request made while a transition runs is applied when it has ended.
  void replaceScene(Scene* scene);
  // The running scene; during a transition, the transition itself.
  Scene* getRunningScene() const { return runningScene_; }
  Scene* getPendingScene() const { return nextScene_; }
  bool isTransitionRunning() const;
  // Ends the main loop at the end of the frame: the running scene exits and frames do nothing after.
  void end() { endRequested_ = true; }
  bool isEnded() const { return ended_; }

  Scheduler* getScheduler() const { return scheduler_.get(); }
  ActionManager* getActionManager() const { return actionManager_.get(); }
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
  TextureCache* getTextureCache() const;
  // Where touches come in (design coordinates, y up).
  TouchInput* getTouchInput() const { return touchInput_.get(); }

  bool isMainThread() const { return std::this_thread::get_id() == mainThread_; }

 private:
  Director();
  ~Director() = delete;

  void applySceneChange();
  void setRunning(Scene* scene);
  void exitScene(Scene* scene);
  void finishTransition(TransitionScene* transition);
  void purgeScenes();

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<EventDispatcher> eventDispatcher_;
  std::unique_ptr<TouchInput> touchInput_;
  GLView* view_ = nullptr;
  Scene* runningScene_ = nullptr;
  Scene* nextScene_ = nullptr;
  std::thread::id mainThread_;
  std::vector<std::function<void()>> frameEndCallbacks_;

  double animationInterval_ = 1.0 / 60.0;
  float contentScaleFactor_ = 1.0f;
  bool animating_ = true;
  bool endRequested_ = false;
  bool ended_ = false;
  uint64_t totalFrames_ = 0;
  double totalTime_ = 0;
  float deltaTime_ = 0;
};

}  // namespace engine
