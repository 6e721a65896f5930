#pragma once
// The album's view: the tiled background and the album dialog.
#include "engine/2d/Layer.h"
#include "engine/base/Macros.h"

namespace album {

class AlbumDialog;
class BackGroundSprite;

class AlbumView : public engine::Layer {
 public:
  ENGINE_CREATE_FUNC(AlbumView)
  bool init() override;
  void update(float dt) override;

  AlbumDialog* getAlbumDialog() const { return _dialog; }
  BackGroundSprite* getBackGround() const { return _background; }
  // Redraws the completion gauges of the tabs.
  void updateOpenGauge();

 private:
  BackGroundSprite* _background = nullptr;
  AlbumDialog* _dialog = nullptr;
};

}  // namespace album
