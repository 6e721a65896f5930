#pragma once
// A grid over the cells of one tab's model, and the index of the entry whose dialog was opened last.
#include <memory>
#include <vector>

#include "scene/album/ui/AlbumDataBase.h"

namespace album {

template <class Cell>
class AlbumCellGrid : public AlbumDataBase {
 public:
  using CellList = std::vector<std::shared_ptr<Cell>>;

  // Null past the cells.
  std::shared_ptr<Cell> getCell(int index) const {
    if (index < 0 || index >= static_cast<int>(_cells.size())) return nullptr;
    return _cells[index];
  }
  int getDataMax() const override { return static_cast<int>(_cells.size()); }
  std::shared_ptr<CellData> getData(int index) const override { return getCell(index); }
  int getSelectIndex() const { return _selectIndex; }

 protected:
  CellList _cells;
  int _selectIndex = -1;
};

}  // namespace album
