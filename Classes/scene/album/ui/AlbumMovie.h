#pragma once
// The movie page of the album dialog: for now its grid of movie thumbnails.
#include "engine/base/Macros.h"
#include "scene/album/DataMovie.h"
#include "scene/album/ui/AlbumCellPage.h"
#include "scene/album/ui/AlbumMovieData.h"

namespace album {

class AlbumMovie : public AlbumCellPage<DataMovie, AlbumMovieData, 3> {
 public:
  ENGINE_CREATE_FUNC(AlbumMovie)
};

}  // namespace album
