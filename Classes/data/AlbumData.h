#pragma once
// Reader of the master collection "album", sorted by "id".
#include <functional>
#include <vector>

#include <rapidjson/document.h>

#include "data/Album.h"

class AlbumData {
 public:
  using AlbumVlist = std::vector<Album>;

  static void selectAlbum(std::function<void(AlbumVlist)> callback);

  static AlbumVlist makeAlbumVlist(const rapidjson::Value& answer);
};
