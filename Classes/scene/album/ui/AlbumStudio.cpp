#include "scene/album/ui/AlbumStudio.h"

#include "scene/album/ui/AlbumStudioData.h"

namespace album {

AlbumDataBase* AlbumStudio::createData() {
  AlbumStudioData* grid = AlbumStudioData::create();
  grid->setData(_cells);
  return grid;
}

}  // namespace album
