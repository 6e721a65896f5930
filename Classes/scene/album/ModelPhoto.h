#pragma once
// The photo tab's model: one cell per album master record.
#include <string>
#include <vector>

#include "scene/album/DataPhoto.h"
#include "scene/album/ModelBase.h"

namespace album {

class ModelPhoto : public ModelBase<DataPhoto> {
 public:
  // Clears the new flags of photos seen now in album_user: a photo shows as new on one visit only.
  void setup() override;
  const std::vector<std::string>& getOpenIds() const { return _openIds; }

 private:
  std::vector<std::string> _openIds;
};

}  // namespace album
