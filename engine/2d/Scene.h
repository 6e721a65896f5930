#pragma once
// The root of a tree the director runs; as large as the window, anchor in the middle, placed by its corner.
#include "engine/2d/Node.h"

namespace engine {

class Scene : public Node {
 public:
  ENGINE_CREATE_FUNC(Scene)
  bool init() override;

 protected:
  Scene();
};

}  // namespace engine
