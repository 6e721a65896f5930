#pragma once
// The game's application object. The launch sets up the view and the screen and initialises the platform
// managers in their fixed order; nothing is shown until the second Java activity reports its sound system
// ready (readyAudio below), which installs the root back-key handler and starts the splash. Going to the
// background pauses everything and schedules the two local notifications; coming back restarts, shows the
// app-open ad when it was marked and withdraws the notifications.
//
// Everything here runs on the main thread except readyAudio, which the Java side calls on its own thread.
#include "engine/app/Application.h"
#include "engine/jni/JniTypes.h"

class AppDelegate : public engine::Application {
 public:
  static constexpr double kAnimationInterval = 1.0 / 60;
  static constexpr const char* kViewName = "Wumbleton";

  static constexpr int kPartyLeadSeconds = 3 * 60 * 60;
  static constexpr int kLonelyDelaySeconds = 24 * 60 * 60;
  static constexpr const char* kPartyText = "这是一个聚会！";
  static constexpr const char* kLonelyText = "TibboTibbo寂寞了哦~";
  static constexpr const char* kQuitText = "关闭应用程序。\n确定要离开我们吗？";
  static constexpr int kQuitDialogZOrder = 4000;

  AppDelegate() = default;
  ~AppDelegate() override = default;

  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // Whether the app-open ad is due when the app comes back.
  bool isShowAdScreen() const { return _isShowAdScreen; }

  // The sound system is up: starts the sound kit on the calling (Java) thread, whose environment and
  // context are valid only during the call, and posts the rest of the launch to the main thread.
  static void readyAudio(JNIEnv* env, jobject context);
  // What the back key does when no screen or dialog has taken it.
  static void onRootBackKey();

 private:
  // On the main thread once the sound banks are loaded: volumes, back key, first scene.
  static void finishLaunching();

  bool _isShowAdScreen = false;
};

extern "C" {
// The second activity's report that its sound system is ready.
void Java_jp_co_lumtrax_ferrin_ZorrelMainActivity_readyAudio(JNIEnv* env, jclass clazz, jobject context);
}
