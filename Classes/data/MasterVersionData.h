#pragma once
// Reader of the master version document, read past the cache so that it is always fresh.
#include <functional>

#include <rapidjson/document.h>

#include "data/MasterVersion.h"

class MasterVersionData {
 public:
  static void selectMasterVersion(std::function<void(MasterVersion)> callback);

  static MasterVersion makeMasterVersion(const rapidjson::Value& answer);
};
