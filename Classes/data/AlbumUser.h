#pragma once
// One row of album_user: an unlocked album photo, and whether the album has not shown it yet (column
// "new").
#include <string>

struct AlbumUser {
  std::string id;
  bool is_new = false;
};
