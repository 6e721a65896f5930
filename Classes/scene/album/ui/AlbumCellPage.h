#pragma once
// A page that keeps its model's cells and hands them to its grid when it is first shown.
#include <memory>
#include <vector>

#include "scene/album/ui/AlbumBase.h"

namespace album {

template <class Cell, class Grid, int Id>
class AlbumCellPage : public AlbumBase {
 public:
  void setData(const std::vector<std::shared_ptr<Cell>>& cells) { _cells = cells; }
  int getId() const override { return Id; }
  AlbumDataBase* createData() override {
    Grid* grid = Grid::create();
    grid->setData(_cells);
    return grid;
  }

 private:
  std::vector<std::shared_ptr<Cell>> _cells;
};

}  // namespace album
