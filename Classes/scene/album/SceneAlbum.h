#pragma once
// The album screen, entered from the house's album button and left back to a new house.
//
// The constructor makes the common services; the initialisation builds the model (photo new flags are
// written back then); entering the stage adds the control, which builds the view; the end of the entry
// transition starts the album's music and its tutorial. The scene's end frees the common services it made.
#include <memory>

#include "engine/base/Macros.h"
#include "scene/BaseScene.h"

class TouchSprite;

namespace album {

class AlbumCommon;
class AlbumControl;
class AlbumModel;

class SceneAlbum : public BaseScene {
 public:
  static engine::Scene* createScene();
  ENGINE_CREATE_FUNC(SceneAlbum)
  ~SceneAlbum() override;

  bool _init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;

  const std::shared_ptr<AlbumModel>& getModel() const { return _model; }
  AlbumControl* getControl() const { return _control; }
  // The album dialog's close button; null before the scene entered the stage.
  TouchSprite* getCloseButton() const;

  // A new house with an empty start record, through black.
  static void backToHouse();

 protected:
  SceneAlbum();

 private:
  // Compared only: the common services this scene made.
  const AlbumCommon* _common = nullptr;
  AlbumControl* _control = nullptr;
  std::shared_ptr<AlbumModel> _model;
};

}  // namespace album
