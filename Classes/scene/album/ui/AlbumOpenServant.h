#pragma once
// Tells that a servant is not open yet.
#include "engine/base/Macros.h"
#include "scene/album/ui/AlbumDescDialog.h"

namespace album {

class AlbumOpenServant : public AlbumDescDialog {
 public:
  ENGINE_CREATE_FUNC(AlbumOpenServant)

  void setup() override;

 protected:
  AlbumOpenServant() = default;
};

}  // namespace album
