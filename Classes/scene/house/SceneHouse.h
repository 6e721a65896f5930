#pragma once
// The game's main screen. For now the least form the title hands over to: a screen that keeps the data it
// was created with and plays the house music once its entry fade is over. The room, the characters and
// the house controller come with the house screen itself.
#include "data/MasterCacheManager.h"
#include "engine/base/Macros.h"
#include "scene/BaseScene.h"

namespace house {

class SceneHouse : public BaseScene {
 public:
  struct Data {
    // The start record of the title's loading; an empty one when the album returns.
    MasterCacheManager::MasterStartData startData;
  };

  static engine::Scene* createScene(const Data& data);
  ENGINE_CREATE_FUNC(SceneHouse)

  bool _init() override;
  void onEnterTransitionDidFinish() override;

  void setData(const Data& data) { _data = data; }
  const Data& getData() const { return _data; }

 protected:
  SceneHouse() = default;

 private:
  Data _data;
};

}  // namespace house
