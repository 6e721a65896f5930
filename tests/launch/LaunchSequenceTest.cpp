// The launch: view and screen, the managers in their order, and nothing on screen until the second
// activity reports its sound system ready, which starts the kit on its own thread and finishes the
// launch on the main thread.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/app/GLView.h"
#include "engine/audio/SoundSystem.h"
#include "engine/files/UserDefault.h"
#include "engine/jni/JavaRuntime.h"
#include "host/ActivityMethods.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "host/SoundActivity.h"
#include "support/LaunchTest.h"
#include "platform/AudioManager.h"
#include "platform/DeviceKeyManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/splash/SceneSplash.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace launchtest {
namespace {

using Lines = std::vector<std::string>;

TEST_F(LaunchTest, ManagersStartInTheirOrderThenTheSecondActivityIsAskedForSound) {
  // The two Java calls go into the same record as the managers' own lines, in the order they come.
  host::JavaHost& java = host::JavaHost::getInstance();
  // Both handlers have to be in place before the launch, which makes the calls. Writing through
  // the same log as the managers gives one sequence to compare, where separate records could not
  // show which came first.
  java.registerVoidMethod(host::kSecondActivity, "VrelCallJava", "(Ljava/lang/String;)V",
                          [](const host::JavaArgs& args) {
                            Singleton<Log>::getInstance()->print("test", 0, "java %s", args[0].asString().c_str());
                          });
  java.registerVoidMethod(host::kSecondActivity, "initAudio", "()V", [](const host::JavaArgs&) {
    Singleton<Log>::getInstance()->print("test", 0, "java initAudio");
  });
  launch();

  // Only lines that begin with one of the two prefixes are kept, since rfind from position 0 can
  // match nowhere else. The other log lines of the launch do not disturb the comparison.
  Lines order;
  for (const std::string& line : logLines("")) {
    if (line.rfind("initialize ", 0) == 0 || line.rfind("java ", 0) == 0) order.push_back(line);
  }
  // The lists must be equal as a whole, so an added, missing or moved manager fails the test, as
  // does asking for sound before the last manager is up.
  EXPECT_EQ(order, (Lines{"initialize AdvertiseManager", "initialize AnalyzeManager", "initialize ShaderManager",
                          "initialize ReviewManager", "initialize MaskManager", "initialize AdScreen",
                          "initialize TutorialConductor", "initialize PushNotificationManager",
                          "initialize LinkManager", "initialize EventManager", "java start", "java initAudio"}));
}

TEST_F(LaunchTest, NothingRunsBeforeTheSoundSystemIsReady) {
  host::SoundActivity& activity = host::SoundActivity::getInstance();
  // A silent activity takes the request to start but does not report back, which holds the launch
  // at its waiting point for as long as the test wants.
  activity.setSilent(true);
  launch();
  // At the launch's 60 frames a second this is two seconds, enough to show that the launch does
  // not go on by itself after a short wait.
  frame(120);
  EXPECT_EQ(activity.getStartCount(), 1);
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  EXPECT_FALSE(engine::SoundSystem::isInitialized());
  EXPECT_FALSE(DeviceKeyManager::getInstance().getEventInfo(DeviceKeyManager::BACK).root);

  // The report comes on a thread of the Java side's own. The kit starts there, with its context; the rest
  // waits for the main thread.
  std::thread javaThread([&activity] {
    Java_jp_co_lumtrax_ferrin_ZorrelMainActivity_readyAudio(
        engine::jni::getEnv(), engine::jni::classRef(host::kSecondActivity), activity.getContext());
  });
  // Joining first makes the kit's start complete and visible to this thread before its state is
  // read.
  javaThread.join();
  EXPECT_TRUE(engine::SoundSystem::isInitialized());
  EXPECT_EQ(engine::SoundSystem::getContext(), activity.getContext());
  // The kit is up but no bank is loaded and no scene runs, so the rest of the launch has been left
  // to the main thread and not done on the reporting one.
  EXPECT_TRUE(engine::SoundSystem::callsOf("loadBank").empty());
  EXPECT_EQ(director()->getRunningScene(), nullptr);

  // A single step is enough to finish: the bank, three streams, the splash and the root back key
  // all arrive together.
  step();
  EXPECT_EQ(engine::SoundSystem::callsOf("loadBank").size(), 1u);
  EXPECT_EQ(engine::SoundSystem::callsOf("newStreamSound").size(), 3u);
  EXPECT_NE(running<splash::SceneSplash>(), nullptr);
  EXPECT_TRUE(DeviceKeyManager::getInstance().getEventInfo(DeviceKeyManager::BACK).root);
}

TEST_F(LaunchTest, TheSimulatedActivityReportsReadyFromItsJavaThread) {
  launch();
  // The wait covers the Java thread only and runs no main-thread step, which is why the scene is
  // still missing below. Without it the checks would race with the report.
  ASSERT_TRUE(host::JavaThread::getInstance().waitUntilIdle());
  EXPECT_TRUE(engine::SoundSystem::isInitialized());
  EXPECT_EQ(engine::SoundSystem::getContext(), host::SoundActivity::getInstance().getContext());
  EXPECT_TRUE(engine::SoundSystem::callsOf("loadBank").empty());
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  step();
  EXPECT_NE(running<splash::SceneSplash>(), nullptr);
}

TEST_F(LaunchTest, VolumesComeFromTheSettingsOnceSoundIsReady) {
  // The stored volumes differ from each other, so a mix-up of music and effects would show; with
  // nothing stored both fall back to 0.5.
  struct Case {
    const char* what;
    bool stored;
    float music;
    float effects;
  };
  const std::vector<Case> cases = {
      {"nothing stored", false, 0.5f, 0.5f},
      {"stored by the menu", true, 0.25f, 0.75f},
  };
  for (const Case& c : cases) {
    director()->reset();
    startProcess();
    // Both volumes begin at 1, which neither case expects. A value still at 1 therefore means that
    // the settings have not been applied.
    AudioManager::getInstance().setBgmVolume(1);
    AudioManager::getInstance().setSeVolume(1);
    if (c.stored) {
      // The settings are written after the new process begins and before the launch, so that this
      // launch is the one to read them.
      UserDefaultManager::getInstance().setFloat(UserDefaultManager::BGM_VOLUME, c.music);
      UserDefaultManager::getInstance().setFloat(UserDefaultManager::SE_VOLUME, c.effects);
    }
    launch();
    // Applied with the first scene, not before.
    EXPECT_FLOAT_EQ(AudioManager::getInstance().getBgmVolume(), 1) << c.what;
    frame(2);
    ASSERT_NE(running<splash::SceneSplash>(), nullptr) << c.what;
    EXPECT_FLOAT_EQ(AudioManager::getInstance().getBgmVolume(), c.music) << c.what;
    EXPECT_FLOAT_EQ(AudioManager::getInstance().getSeVolume(), c.effects) << c.what;
  }
}

TEST_F(LaunchTest, TheScreenIsSetUpOnTheViewThereIsOrANewOne) {
  struct Case {
    const char* what;
    bool viewExists;
    const char* name;
  };
  // The expected name shows where the view came from: the launch names the one it creates, while a
  // view already there keeps the name "device".
  const std::vector<Case> cases = {
      {"no view yet", false, "Wumbleton"},
      {"the platform's view", true, "device"},
  };
  for (const Case& c : cases) {
    director()->reset();
    startProcess();
    engine::GLView* existing = nullptr;
    if (c.viewExists) {
      // The existing view begins with another design size and policy, so the checks below prove
      // that the launch sets both even on a view it did not create.
      existing = engine::GLView::createWithFrameSize("device", engine::Size(1080, 1920));
      existing->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::EXACT_FIT);
      director()->setOpenGLView(existing);
    }
    // These values are wrong on purpose. The launch must turn 1/30 into 1/60 and a scale of 2 into
    // 1, which would go unnoticed if the director already held the right ones.
    director()->setAnimationInterval(1.0 / 30);
    director()->setContentScaleFactor(2);
    // Each of the seven attributes differs from the value expected later, the multisampling count
    // included, which has to go from 4 to 0.
    engine::GLView::setGLContextAttrs(engine::GLContextAttrs{0, 0, 0, 0, 0, 0, 4});
    launch();

    engine::GLView* view = director()->getOpenGLView();
    ASSERT_NE(view, nullptr) << c.what;
    // Equal names would not prove that it is the same view, so the pointers are compared when
    // there was one to keep.
    if (existing) {
      EXPECT_EQ(view, existing) << c.what;
    }
    EXPECT_EQ(view->getViewName(), c.name) << c.what;
    EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(750, 1334)) << c.what;
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::NO_BORDER) << c.what;
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60) << c.what;
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 1) << c.what;

    const engine::GLContextAttrs attrs = engine::GLView::getGLContextAttrs();
    EXPECT_EQ((std::vector<int>{attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits, attrs.depthBits,
                                attrs.stencilBits, attrs.multisamplingCount}),
              (std::vector<int>{8, 8, 8, 8, 24, 8, 0}))
        << c.what;
  }
}

}  // namespace
}  // namespace launchtest
