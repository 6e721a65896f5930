#pragma once
// A query of the simulated cloud store applied to the documents of a collection, as the store runs it:
// the where-list keeps the documents that meet every condition, the order-list sorts them, the limit cuts.
//
//   valueType  0: compare with "valueNum"; 1: compare with "valueStr".
//   whereType  0 ==, 1 !=, 2 <, 3 <=, 4 >, 5 >=. A document lacking the key never matches. Numbers compare
//              with numbers and texts with texts (texts by their UTF-8 bytes); a value of another kind never
//              matches, except for != which it always meets (unless it is null).
//   orderType  0 ascending, 1 descending. A document lacking a sort key is left out. Values of different
//              kinds sort null < booleans < numbers < texts < arrays < objects. Ties keep the file order.
//   limit      above 0 keeps that many documents; 0 or below keeps all.
#include <string>

#include <rapidjson/document.h>

namespace host {

class CloudQuery {
 public:
  // The answer (a compact JSON array) of the query on `documents` (an array). False, with the reason in
  // `problem`, when the query text is not a query or `documents` is not an array.
  static bool run(const std::string& queryJson, const rapidjson::Value& documents, std::string& answer,
                  std::string& problem);
};

}  // namespace host
