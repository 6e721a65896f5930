#pragma once
// The master_cache table: every answer of a cacheable cloud read, keyed by the exact texts of what was
// asked (collection, document, query JSON). Columns in order: collection_name, document_name,
// query_json_str, data_json_str.
#include <string>
#include <vector>

#include "data/MasterCache.h"

class MasterCacheData {
 public:
  // The first stored row of the key. found is false (and the data "-") when there is none. A row whose data
  // does not parse as JSON is deleted and reported as not found, so the read goes to the cloud again
  // instead of failing on every start.
  static MasterCache selectMasterCache(const std::string& collection, const std::string& document,
                                       const std::string& queryJson, bool& found);
  // Always a new row, never an update.
  static void insert(const std::string& collection, const std::string& document, const std::string& queryJson,
                     const std::string& dataJson);
  // Deletes the rows holding exactly these four texts.
  static void deleteMasterCache(const MasterCache& row);
  static void deleteAll();
  static void deleteCollectionList(const std::vector<std::string>& collections);
};
