#pragma once
// The servant grid: one thumbnail per servant with its level, a star per motion and the favourite heart,
// refreshed after every studio event; a tap opens the servant's dialog.
#include <memory>
#include <vector>

#include "engine/base/Macros.h"
#include "scene/album/DataStudio.h"
#include "scene/album/ui/AlbumDataBase.h"

namespace album {

class AlbumStudioDialog;

class AlbumStudioData : public AlbumDataBase {
 public:
  ENGINE_CREATE_FUNC(AlbumStudioData)

  // Listens on the bus for the studio's events.
  bool init() override;
  void setData(const std::vector<std::shared_ptr<DataStudio>>& cells) { _cells = cells; }
  std::shared_ptr<DataStudio> getStudioData(int index) const;

  int getDataMax() const override { return static_cast<int>(_cells.size()); }
  std::shared_ptr<CellData> getData(int index) const override { return getStudioData(index); }
  void openDialog(int index) override;
  int getType() const override { return 2; }
  ThumSpriteBase* getThumNode(int index) override;
  void DoCreateThum(int index, ThumSpriteBase* thum) override;

  int getSelectIndex() const { return _selectIndex; }
  AlbumStudioDialog* getDialog() const { return _dialog; }

 private:
  // The thumbnail of that servant, refreshed from its cell.
  void refreshThum(const std::string& servantId);

  std::vector<std::shared_ptr<DataStudio>> _cells;
  int _selectIndex = -1;
  AlbumStudioDialog* _dialog = nullptr;
};

}  // namespace album
