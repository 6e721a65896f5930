#pragma once
// The movie tab's model: one cell per special motion of the characters.
#include "scene/album/DataMovie.h"
#include "scene/album/ModelBase.h"

namespace album {

class ModelMovie : public ModelBase<DataMovie> {
 public:
  void setup() override;
};

}  // namespace album
