#pragma once
// The photo grid: a tap opens the photo in a one-shot dialog, or its unlock condition when locked.
#include <memory>
#include <vector>

#include "engine/base/Macros.h"
#include "scene/album/DataPhoto.h"
#include "scene/album/ui/AlbumCellGrid.h"

namespace album {

class AlbumOneShotDialog;

class AlbumPhotoData : public AlbumCellGrid<DataPhoto> {
 public:
  ENGINE_CREATE_FUNC(AlbumPhotoData)

  void setData(const CellList& cells);
  std::shared_ptr<DataPhoto> getPhotoData(int index) const { return getCell(index); }

  void openDialog(int index) override;
  int getType() const override { return 1; }
  ThumSpriteBase* getThumNode(int index) override;
  // Refreshes the open dialog's current line; nothing calls it.
  void updateDialog();

  AlbumOneShotDialog* getDialog() const { return _dialog; }

 private:
  AlbumOneShotDialog* _dialog = nullptr;
};

}  // namespace album
