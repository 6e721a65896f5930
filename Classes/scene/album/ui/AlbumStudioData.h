#pragma once
// The servant grid: one thumbnail per servant. Its dialog is not built yet: a tap remembers the servant.
#include <memory>
#include <vector>

#include "engine/base/Macros.h"
#include "scene/album/DataStudio.h"
#include "scene/album/ui/AlbumDataBase.h"

namespace album {

class AlbumStudioData : public AlbumDataBase {
 public:
  ENGINE_CREATE_FUNC(AlbumStudioData)

  void setData(const std::vector<std::shared_ptr<DataStudio>>& cells) { _cells = cells; }
  std::shared_ptr<DataStudio> getStudioData(int index) const;

  int getDataMax() const override { return static_cast<int>(_cells.size()); }
  std::shared_ptr<CellData> getData(int index) const override { return getStudioData(index); }
  void openDialog(int index) override;
  int getType() const override { return 2; }
  ThumSpriteBase* getThumNode(int index) override;

  int getSelectIndex() const { return _selectIndex; }

 private:
  std::vector<std::shared_ptr<DataStudio>> _cells;
  int _selectIndex = -1;
};

}  // namespace album
