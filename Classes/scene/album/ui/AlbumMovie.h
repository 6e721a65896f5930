#pragma once
// The movie page of the album dialog: its grid of movie thumbnails.
#include "engine/base/Macros.h"
#include "scene/album/DataMovie.h"
#include "scene/album/ui/AlbumCellPage.h"
#include "scene/album/ui/AlbumMovieData.h"

namespace album {

class AlbumMovie : public AlbumCellPage<DataMovie, AlbumMovieData, 3> {
 public:
  ENGINE_CREATE_FUNC(AlbumMovie)

  // The new movies are seen: their rows turn not new (the marks stay for this visit); the tab's tutorial.
  void initOpen() override;
};

}  // namespace album
