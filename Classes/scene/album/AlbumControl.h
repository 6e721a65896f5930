#pragma once
// The album's control: builds the view, listens on the bus for the album's events and makes every database
// write the album makes. The state sits in a hidden implementation.
#include <memory>

#include "engine/2d/Node.h"
#include "engine/base/Macros.h"
#include "util/IEventListener.h"

namespace album {

class AlbumModel;
class AlbumView;
class SceneAlbum;

class AlbumControl : public engine::Node, public IEventListener {
 public:
  class Impl;

  ENGINE_CREATE_FUNC(AlbumControl)
  ~AlbumControl() override;

  bool init() override;
  // Once (a control with a view returns at once): the view with its dialog, mode 0, the bus handlers.
  void setup(SceneAlbum* scene);
  // The scene's entry transition has finished: the album's tutorial, after a zero-length delay.
  void onStart();

  std::shared_ptr<AlbumModel> getModel() const;
  AlbumView* getView() const;

 protected:
  AlbumControl();

 private:
  std::unique_ptr<Impl> _impl;
};

}  // namespace album
