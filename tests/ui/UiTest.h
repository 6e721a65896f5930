#pragma once
// Fixture for the UI toolkit: a clean engine, a started sound kit with every effect loaded (so clicks can
// be heard in the record), no touch held, a fresh back-key stack and a frozen steady clock for its guard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/files/FileUtils.h"

#include "engine/audio/SoundSystem.h"
#include "platform/AudioManager.h"
#include "platform/DeviceKeyManager.h"
#include "scene/BaseScene.h"
#include "support/EngineTest.h"
#include "support/ManualClock.h"
#include "ui/TouchDataManager.h"

namespace uitest {

// A plain screen: what the presenter puts top-level dialogs on.
class UiScreen : public BaseScene {
 public:
  static UiScreen* create() {
    auto* screen = new UiScreen();
    if (!screen->init()) {
      delete screen;
      return nullptr;
    }
    screen->autorelease();
    return screen;
  }
  static engine::Scene* createScene() { return wrapInScene(create()); }

 private:
  UiScreen() = default;
};

// The path of the node's texture; empty for a node that is no sprite or has no texture.
inline std::string texturePath(const engine::Node* node) {
  const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
  return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
}

class UiTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TouchDataManager::getInstance().release();
    engine::SoundSystem::shutdown();
    ASSERT_TRUE(engine::SoundSystem::init({nullptr, &context_}));
    AudioManager::getInstance().initializeCommon();
    engine::SoundSystem::clearCalls();
    resetBackKey();
  }
  void TearDown() override {
    if (!savedSearchPaths_.empty()) {
      engine::FileUtils::getInstance().setSearchPaths(savedSearchPaths_);
      engine::TextureCache::getInstance()->reloadManifest();
    }
    EngineTest::TearDown();
    TouchDataManager::getInstance().release();
    resetBackKey();
    engine::SoundSystem::clearCalls();
  }

  static void resetBackKey() {
    DeviceKeyManager& keys = DeviceKeyManager::getInstance();
    keys.removeEvent(DeviceKeyManager::BACK, true);
    keys.setRootBackEvent(nullptr);
    // The guard measures from the last press, which may lie on an earlier test's frozen clock.
    keys.stopDispatchTimer(DeviceKeyManager::BACK, 0);
  }

  // Puts tests/ui/fixtures/ (pictures and animations of the tests) before Resources/ on the search paths.
  void useFixtures() {
    auto& files = engine::FileUtils::getInstance();
    if (savedSearchPaths_.empty()) savedSearchPaths_ = files.getSearchPaths();
    files.setSearchPaths({WUMBLETON_SOURCE_DIR "/tests/ui/fixtures/", files.getDefaultResourceRootPath()});
    engine::TextureCache::getInstance()->reloadManifest();
  }

  // Runs a scene holding a plain screen and returns the screen.
  BaseScene* runScreen() {
    engine::Scene* scene = UiScreen::createScene();
    runScene(scene);
    return static_cast<BaseScene*>(scene->getChildren().front());
  }

  // Plays of one effect since the test began.
  static size_t sePlays(AudioManager::eSE_TYPE effect) {
    const std::string target = std::string(AudioManager::kSeBankPath) + "#" + AudioManager::getSeName(effect);
    size_t n = 0;
    for (const engine::SoundCall& call : engine::SoundSystem::callsOf("play")) n += call.target == target;
    return n;
  }
  // Every effect play since the test began.
  static size_t allSePlays() {
    size_t n = 0;
    for (const engine::SoundCall& call : engine::SoundSystem::callsOf("play")) {
      n += call.target.rfind(AudioManager::kSeBankPath, 0) == 0;
    }
    return n;
  }

  // Until a dialog's pop-in and its tail, or its shrink, are over.
  static void settle() { step(30); }
  // A tap on a button of a dialog with a short message, then the click's delay.
  static void tapDialogButton(float x) {
    tap(x, 527);
    step(12);
  }
  // The buttons of such a dialog: close (alone), no and yes.
  static void tapClose() { tapDialogButton(375); }
  static void tapNo() { tapDialogButton(275); }
  static void tapYes() { tapDialogButton(475); }

  // A back-key press that passes the manager's guard.
  void pressBack() {
    clock_.advanceMs(1000);
    DeviceKeyManager::getInstance().dispatchKeyDown(DeviceKeyManager::BACK);
  }
  static int backDisableCount() {
    return DeviceKeyManager::getInstance().getEventInfo(DeviceKeyManager::BACK).disableCount;
  }
  static size_t backHandlerCount() {
    return DeviceKeyManager::getInstance().getEventInfo(DeviceKeyManager::BACK).stack.size();
  }

  ManualClock clock_{1700000000};

 private:
  std::vector<std::string> savedSearchPaths_;
  _jobject context_;
};

}  // namespace uitest
