#pragma once
// The servant studio page of the album dialog: its grid of servant thumbnails and the count of favourites
// against the limit.
#include "engine/base/Macros.h"
#include "scene/album/DataStudio.h"
#include "scene/album/ui/AlbumCellPage.h"
#include "scene/album/ui/AlbumStudioData.h"

namespace engine {
class Label;
}  // namespace engine

namespace album {

class AlbumStudio : public AlbumCellPage<DataStudio, AlbumStudioData, 2> {
 public:
  ENGINE_CREATE_FUNC(AlbumStudio)

  // The new motions are seen (their rows turn not new, the marks stay for this visit), the favourite
  // count, the tab's tutorial.
  void initOpen() override;
  void setServantFavoriteLabel();

  engine::Label* getFavoriteLabel() const { return _favoriteLabel; }

 private:
  engine::Label* _favoriteLabel = nullptr;
};

}  // namespace album
