#pragma once
// The photo page of the album dialog.
#include "engine/base/Macros.h"
#include "scene/album/DataPhoto.h"
#include "scene/album/ui/AlbumCellPage.h"
#include "scene/album/ui/AlbumPhotoData.h"

namespace album {

class AlbumPhoto : public AlbumCellPage<DataPhoto, AlbumPhotoData, 1> {
 public:
  ENGINE_CREATE_FUNC(AlbumPhoto)
};

}  // namespace album
