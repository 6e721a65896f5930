#pragma once
// The studio tab's model: one cell per servant, counted by motions.
#include "scene/album/DataStudio.h"
#include "scene/album/ModelBase.h"

namespace album {

class ModelStudio : public ModelBase<DataStudio> {
 public:
  void setup() override;
};

}  // namespace album
