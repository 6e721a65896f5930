#pragma once
// The servant studio page of the album dialog: for now its grid of servant thumbnails.
#include "engine/base/Macros.h"
#include "scene/album/DataStudio.h"
#include "scene/album/ui/AlbumCellPage.h"
#include "scene/album/ui/AlbumStudioData.h"

namespace album {

class AlbumStudio : public AlbumCellPage<DataStudio, AlbumStudioData, 2> {
 public:
  ENGINE_CREATE_FUNC(AlbumStudio)
};

}  // namespace album
