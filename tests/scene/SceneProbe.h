#pragma once
// A screen for scene tests: records its _init and _update calls, with the sound kit's tick count seen at
// each update, and can be told to fail its _init.
#include <cstdint>
#include <vector>

#include "engine/audio/SoundSystem.h"
#include "scene/BaseScene.h"

namespace scenetest {

struct ProbeRecord {
  int inits = 0;
  std::vector<float> updates;              // dt of each _update
  std::vector<std::uint64_t> soundTicks;  // the kit's update count at each _update
};

class SceneProbe : public BaseScene {
 public:
  static SceneProbe* create(ProbeRecord* record = nullptr, bool initResult = true) {
    auto* probe = new SceneProbe();
    probe->record_ = record;
    probe->initResult_ = initResult;
    if (!probe->init()) {
      delete probe;
      return nullptr;
    }
    probe->autorelease();
    return probe;
  }
  static engine::Scene* createScene(ProbeRecord* record = nullptr) { return wrapInScene(create(record)); }

  bool _init() override {
    if (record_) ++record_->inits;
    return initResult_;
  }
  void _update(float dt) override {
    if (!record_) return;
    record_->updates.push_back(dt);
    record_->soundTicks.push_back(engine::SoundSystem::getUpdateCount());
  }

 private:
  SceneProbe() = default;
  ProbeRecord* record_ = nullptr;
  bool initResult_ = true;
};

}  // namespace scenetest
