#pragma once
// The game's main screen. Loads the player's house into a HouseParam, hands it to the house controller and
// steps the controller once per engine animation interval, however the frames fall: a long frame runs
// several steps, a short one may run none, and the remainder carries over.
#include <memory>

#include "data/MasterCacheManager.h"
#include "engine/base/Macros.h"
#include "scene/BaseScene.h"
#include "scene/house/HouseParam.h"

namespace house {

class HouseController;

class SceneHouse : public BaseScene {
 public:
  struct Data {
    // The start record of the title's loading; an empty one when the album returns.
    MasterCacheManager::MasterStartData startData;
  };

  static engine::Scene* createScene(const Data& data);
  ENGINE_CREATE_FUNC(SceneHouse)
  ~SceneHouse() override;

  bool _init() override;
  // Reads the house from the tables, then initialises the controller with it.
  void setData(const Data& data);
  void _update(float dt) override;
  void onEnterTransitionDidFinish() override;
  void onApplicationWillEnterForeground() override;

  const Data& getData() const { return _data; }
  // The house as setData read it from the tables (the controller works on its own copy).
  const HouseParam& getLoadedParam() const { return _param; }
  HouseController* getController() const { return _controller.get(); }
  engine::Node* getRootNode() const { return _param.rootNode; }
  double getElapsed() const { return _elapsed; }

 protected:
  SceneHouse();

 private:
  Data _data;
  HouseParam _param;
  std::unique_ptr<HouseController> _controller;  // goes before the record it was given
  double _elapsed = 0;  // seconds not yet stepped
};

}  // namespace house
