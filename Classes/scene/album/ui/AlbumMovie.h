#pragma once
// The movie page of the album dialog: its grid of movie thumbnails.
#include <memory>
#include <vector>

#include "engine/base/Macros.h"
#include "scene/album/DataMovie.h"
#include "scene/album/ui/AlbumBase.h"

namespace album {

class AlbumMovie : public AlbumBase {
 public:
  ENGINE_CREATE_FUNC(AlbumMovie)

  void setData(const std::vector<std::shared_ptr<DataMovie>>& cells) { _cells = cells; }
  int getId() const override { return 3; }
  // The new movies are seen: their rows turn not new (the marks stay for this visit); the tab's tutorial.
  void initOpen() override;
  AlbumDataBase* createData() override;

 private:
  std::vector<std::shared_ptr<DataMovie>> _cells;
};

}  // namespace album
