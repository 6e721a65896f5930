#pragma once
// The servant grid: one thumbnail per servant. Its dialog is not built yet: a tap remembers the servant.
#include <memory>
#include <vector>

#include "engine/base/Macros.h"
#include "scene/album/DataStudio.h"
#include "scene/album/ui/AlbumCellGrid.h"

namespace album {

class AlbumStudioData : public AlbumCellGrid<DataStudio> {
 public:
  ENGINE_CREATE_FUNC(AlbumStudioData)

  void setData(const CellList& cells) { _cells = cells; }
  std::shared_ptr<DataStudio> getStudioData(int index) const { return getCell(index); }

  void openDialog(int index) override;
  int getType() const override { return 2; }
  ThumSpriteBase* getThumNode(int index) override;
};

}  // namespace album
