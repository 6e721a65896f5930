#pragma once
// One row of master_cache: the key of a cloud read (collection, document, query JSON) and its answer.
#include <string>

struct MasterCache {
  std::string collection_name;
  std::string document_name;   // empty for a collection read
  std::string query_json_str;  // empty for a document read
  std::string data_json_str;   // "-" until a row is found
};
