#pragma once
// A plain layer: window-sized, placed by its bottom-left corner, yet scaled and rotated about its centre,
// so a scaled full-screen layer stays centred.
#include "engine/2d/Node.h"

namespace engine {

class Layer : public Node {
 public:
  ENGINE_CREATE_FUNC(Layer)
  bool init() override;

 protected:
  Layer();
};

}  // namespace engine
