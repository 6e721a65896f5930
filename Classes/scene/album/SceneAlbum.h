#pragma once
// The album screen. For now only its way back: a close button that returns to a new house through black.
// The tabs, the model and the control come with the album itself.
#include "engine/base/Macros.h"
#include "scene/BaseScene.h"

class TouchSprite;

namespace album {

class SceneAlbum : public BaseScene {
 public:
  static engine::Scene* createScene();
  ENGINE_CREATE_FUNC(SceneAlbum)

  bool _init() override;

  TouchSprite* getCloseButton() const { return _closeButton; }

 protected:
  SceneAlbum() = default;

 private:
  // A new house with an empty start record.
  static void backToHouse();

  TouchSprite* _closeButton = nullptr;
};

}  // namespace album
