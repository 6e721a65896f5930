#pragma once
// The movie grid: one thumbnail per special motion. Its dialog is not built yet: a tap remembers the movie.
#include <memory>
#include <vector>

#include "engine/base/Macros.h"
#include "scene/album/DataMovie.h"
#include "scene/album/ui/AlbumDataBase.h"

namespace album {

class AlbumMovieData : public AlbumDataBase {
 public:
  ENGINE_CREATE_FUNC(AlbumMovieData)

  void setData(const std::vector<std::shared_ptr<DataMovie>>& cells) { _cells = cells; }
  std::shared_ptr<DataMovie> getMovieData(int index) const;

  int getDataMax() const override { return static_cast<int>(_cells.size()); }
  std::shared_ptr<CellData> getData(int index) const override { return getMovieData(index); }
  void openDialog(int index) override;
  int getType() const override { return 3; }
  ThumSpriteBase* getThumNode(int index) override;

  int getSelectIndex() const { return _selectIndex; }

 private:
  std::vector<std::shared_ptr<DataMovie>> _cells;
  int _selectIndex = -1;
};

}  // namespace album
