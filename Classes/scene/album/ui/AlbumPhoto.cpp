/*
 * Makes the photo grid for the page and gives it the page's cells.
 */
#include "scene/album/ui/AlbumPhoto.h"

#include "scene/album/ui/AlbumPhotoData.h"

namespace album {

AlbumDataBase* AlbumPhoto::createData() {
  AlbumPhotoData* grid = AlbumPhotoData::create();
  grid->setData(_cells);
  return grid;
}

}  // namespace album
