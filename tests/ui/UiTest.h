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
#include "support/DialogSteps.h"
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

class UiTest : public testsupport::DialogSteps<testsupport::EngineTest> {
 protected:
  void SetUp() override {
    DialogSteps::SetUp();
    startSoundAndTouch();
  }
  void TearDown() override {
    if (!savedSearchPaths_.empty()) {
      engine::FileUtils::getInstance().setSearchPaths(savedSearchPaths_);
      engine::TextureCache::getInstance()->reloadManifest();
    }
    DialogSteps::TearDown();
    stopSoundAndTouch();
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

  static int backDisableCount() {
    return DeviceKeyManager::getInstance().getEventInfo(DeviceKeyManager::BACK).disableCount;
  }
  static size_t backHandlerCount() {
    return DeviceKeyManager::getInstance().getEventInfo(DeviceKeyManager::BACK).stack.size();
  }

 private:
  std::vector<std::string> savedSearchPaths_;
};

}  // namespace uitest
