#include "scene/album/ui/AlbumMovie.h"

#include "scene/album/ui/AlbumMovieData.h"

namespace album {

AlbumDataBase* AlbumMovie::createData() {
  AlbumMovieData* grid = AlbumMovieData::create();
  grid->setData(_cells);
  return grid;
}

}  // namespace album
