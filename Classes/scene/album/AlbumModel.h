#pragma once
// The album's three tab models, built from the master info and the user tables once per visit.
#include <memory>

#include "scene/album/ModelMovie.h"
#include "scene/album/ModelPhoto.h"
#include "scene/album/ModelStudio.h"

namespace album {

class AlbumModel {
 public:
  AlbumModel();

  // Loads the album rows into the common services, then the photo, studio and movie models in that order.
  void setup();

  // The photo, studio or movie model for types 1, 2, 3; null otherwise.
  std::shared_ptr<IModel> getModel(int type) const;

  const std::shared_ptr<ModelPhoto>& getPhoto() const { return _photo; }
  const std::shared_ptr<ModelStudio>& getStudio() const { return _studio; }
  const std::shared_ptr<ModelMovie>& getMovie() const { return _movie; }

 private:
  std::shared_ptr<ModelPhoto> _photo;
  std::shared_ptr<ModelStudio> _studio;
  std::shared_ptr<ModelMovie> _movie;
};

}  // namespace album
