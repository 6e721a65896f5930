#pragma once
// The album_user table (id, new).
#include <map>
#include <string>
#include <vector>

#include "data/AlbumUser.h"

class AlbumUserData {
 public:
  using AlbumUserMap = std::map<std::string, AlbumUser>;

  static AlbumUserMap selectMap();
  // The rows whose id is listed; an empty list gives an empty map without a statement.
  static AlbumUserMap selectMap(const std::vector<std::string>& ids);
  static void insert(const std::string& id, bool is_new);
  static void updateNew(const std::string& id, bool is_new);
  static void deleteData();
};
