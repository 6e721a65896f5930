#pragma once
// The servant grid: one thumbnail per servant with its level, a star per motion and the favourite heart,
// refreshed after every studio event; a tap opens the servant's dialog.
#include <memory>
#include <vector>

#include "engine/base/Macros.h"
#include "scene/album/DataStudio.h"
#include "scene/album/ui/AlbumCellGrid.h"

namespace album {

class AlbumStudioDialog;

class AlbumStudioData : public AlbumCellGrid<DataStudio> {
 public:
  ENGINE_CREATE_FUNC(AlbumStudioData)

  // Listens on the bus for the studio's events.
  bool init() override;
  void setData(const CellList& cells) { _cells = cells; }
  std::shared_ptr<DataStudio> getStudioData(int index) const { return getCell(index); }

  void openDialog(int index) override;
  int getType() const override { return 2; }
  ThumSpriteBase* getThumNode(int index) override;
  void DoCreateThum(int index, ThumSpriteBase* thum) override;

  AlbumStudioDialog* getDialog() const { return _dialog; }

 private:
  // The thumbnail of that servant, refreshed from its cell.
  void refreshThum(const std::string& servantId);

  AlbumStudioDialog* _dialog = nullptr;
};

}  // namespace album
