#pragma once
// The photo grid: a tap opens the photo in a one-shot dialog, or its unlock condition when locked.
#include <memory>
#include <vector>

#include "engine/base/Macros.h"
#include "scene/album/DataPhoto.h"
#include "scene/album/ui/AlbumDataBase.h"

namespace album {

class AlbumOneShotDialog;

class AlbumPhotoData : public AlbumDataBase {
 public:
  ENGINE_CREATE_FUNC(AlbumPhotoData)

  void setData(const std::vector<std::shared_ptr<DataPhoto>>& cells);
  std::shared_ptr<DataPhoto> getPhotoData(int index) const;

  int getDataMax() const override { return static_cast<int>(_cells.size()); }
  std::shared_ptr<CellData> getData(int index) const override { return getPhotoData(index); }
  void openDialog(int index) override;
  int getType() const override { return 1; }
  ThumSpriteBase* getThumNode(int index) override;
  // Refreshes the open dialog's current line; nothing calls it.
  void updateDialog();

  AlbumOneShotDialog* getDialog() const { return _dialog; }
  int getSelectIndex() const { return _selectIndex; }

 private:
  std::vector<std::shared_ptr<DataPhoto>> _cells;
  int _selectIndex = -1;
  AlbumOneShotDialog* _dialog = nullptr;
};

}  // namespace album
