#pragma once
// The servant studio page of the album dialog: its grid of servant thumbnails and the count of favourites
// against the limit.
#include <memory>
#include <vector>

#include "engine/base/Macros.h"
#include "scene/album/DataStudio.h"
#include "scene/album/ui/AlbumBase.h"

namespace engine {
class Label;
}  // namespace engine

namespace album {

class AlbumStudio : public AlbumBase {
 public:
  ENGINE_CREATE_FUNC(AlbumStudio)

  void setData(const std::vector<std::shared_ptr<DataStudio>>& cells) { _cells = cells; }
  int getId() const override { return 2; }
  // The new motions are seen (their rows turn not new, the marks stay for this visit), the favourite
  // count, the tab's tutorial.
  void initOpen() override;
  AlbumDataBase* createData() override;
  void setServantFavoriteLabel();

  engine::Label* getFavoriteLabel() const { return _favoriteLabel; }

 private:
  std::vector<std::shared_ptr<DataStudio>> _cells;
  engine::Label* _favoriteLabel = nullptr;
};

}  // namespace album
