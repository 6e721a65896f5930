#pragma once
// The photo page of the album dialog.
#include <memory>
#include <vector>

#include "engine/base/Macros.h"
#include "scene/album/DataPhoto.h"
#include "scene/album/ui/AlbumBase.h"

namespace album {

class AlbumPhoto : public AlbumBase {
 public:
  ENGINE_CREATE_FUNC(AlbumPhoto)

  void setData(const std::vector<std::shared_ptr<DataPhoto>>& cells) { _cells = cells; }
  int getId() const override { return 1; }
  AlbumDataBase* createData() override;

 private:
  std::vector<std::shared_ptr<DataPhoto>> _cells;
};

}  // namespace album
