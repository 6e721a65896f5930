#pragma once
// The movie grid: one thumbnail per special motion. Its dialog is not built yet: a tap remembers the movie.
#include <memory>
#include <vector>

#include "engine/base/Macros.h"
#include "scene/album/DataMovie.h"
#include "scene/album/ui/AlbumCellGrid.h"

namespace album {

class AlbumMovieData : public AlbumCellGrid<DataMovie> {
 public:
  ENGINE_CREATE_FUNC(AlbumMovieData)

  void setData(const CellList& cells) { _cells = cells; }
  std::shared_ptr<DataMovie> getMovieData(int index) const { return getCell(index); }

  void openDialog(int index) override;
  int getType() const override { return 3; }
  ThumSpriteBase* getThumNode(int index) override;
};

}  // namespace album
