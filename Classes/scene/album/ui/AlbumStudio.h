#pragma once
// The servant studio page of the album dialog: for now its grid of servant thumbnails.
#include <memory>
#include <vector>

#include "engine/base/Macros.h"
#include "scene/album/DataStudio.h"
#include "scene/album/ui/AlbumBase.h"

namespace album {

class AlbumStudio : public AlbumBase {
 public:
  ENGINE_CREATE_FUNC(AlbumStudio)

  void setData(const std::vector<std::shared_ptr<DataStudio>>& cells) { _cells = cells; }
  int getId() const override { return 2; }
  AlbumDataBase* createData() override;

 private:
  std::vector<std::shared_ptr<DataStudio>> _cells;
};

}  // namespace album
