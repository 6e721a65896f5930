/*
 * Creates the three tab models empty, fills them in setup and hands them out by tab number.
 */
#include "scene/album/AlbumModel.h"

#include "scene/album/AlbumCommon.h"

namespace album {

AlbumModel::AlbumModel()
    : _photo(std::make_shared<ModelPhoto>()),
      _studio(std::make_shared<ModelStudio>()),
      _movie(std::make_shared<ModelMovie>()) {}

void AlbumModel::setup() {
  // Without common services this step is skipped and the tab models are still built.
  if (common) common->loadUserData();
  _photo->setup();
  _studio->setup();
  _movie->setup();
}

std::shared_ptr<IModel> AlbumModel::getModel(int type) const {
  switch (type) {
    case 1: return _photo;
    case 2: return _studio;
    case 3: return _movie;
    default: return nullptr;
  }
}

}  // namespace album
