#include "host/CloudQuery.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace host {
namespace {

struct Condition {
  std::string key;
  bool byNumber = true;
  double number = 0;
  std::string text;
  int whereType = 0;
};

struct SortKey {
  std::string key;
  bool descending = false;
};

struct Query {
  std::vector<Condition> conditions;
  std::vector<SortKey> sortKeys;
  int limit = -1;
};

const rapidjson::Value* member(const rapidjson::Value& object, const std::string& key) {
  auto it = object.FindMember(rapidjson::StringRef(key.c_str(), key.size()));
  return it == object.MemberEnd() ? nullptr : &it->value;
}

bool readInt(const rapidjson::Value& object, const char* key, int& out) {
  const rapidjson::Value* value = member(object, key);
  if (!value) return true;  // the default stays
  if (!value->IsInt()) return false;
  out = value->GetInt();
  return true;
}

bool readText(const rapidjson::Value& object, const char* key, std::string& out) {
  const rapidjson::Value* value = member(object, key);
  if (!value) return true;
  if (!value->IsString()) return false;
  out.assign(value->GetString(), value->GetStringLength());
  return true;
}

bool readList(const rapidjson::Value& query, const char* key, const rapidjson::Value*& out) {
  out = member(query, key);
  return !out || out->IsArray();
}

bool parseQuery(const std::string& json, Query& query, std::string& problem) {
  rapidjson::Document document;
  document.Parse(json.c_str(), json.size());
  if (document.HasParseError() || !document.IsObject()) {
    problem = "the query is not a JSON object";
    return false;
  }
  const rapidjson::Value* whereList = nullptr;
  const rapidjson::Value* orderList = nullptr;
  if (!readList(document, "whereList", whereList) || !readList(document, "orderList", orderList) ||
      !readInt(document, "limit", query.limit)) {
    problem = "whereList, orderList or limit has the wrong kind";
    return false;
  }
  if (whereList) {
    for (const rapidjson::Value& item : whereList->GetArray()) {
      Condition condition;
      int valueNum = 0;
      int valueType = 0;
      if (!item.IsObject() || !readText(item, "key", condition.key) || !readInt(item, "valueNum", valueNum) ||
          !readText(item, "valueStr", condition.text) || !readInt(item, "valueType", valueType) ||
          !readInt(item, "whereType", condition.whereType) || valueType < 0 || valueType > 1 ||
          condition.whereType < 0 || condition.whereType > 5) {
        problem = "a condition is not one the store knows";
        return false;
      }
      condition.byNumber = valueType == 0;
      condition.number = valueNum;
      query.conditions.push_back(std::move(condition));
    }
  }
  if (orderList) {
    for (const rapidjson::Value& item : orderList->GetArray()) {
      SortKey sortKey;
      int orderType = 0;
      if (!item.IsObject() || !readText(item, "key", sortKey.key) || !readInt(item, "orderType", orderType) ||
          orderType < 0 || orderType > 1) {
        problem = "a sort key is not one the store knows";
        return false;
      }
      sortKey.descending = orderType == 1;
      query.sortKeys.push_back(std::move(sortKey));
    }
  }
  return true;
}

int kindRank(const rapidjson::Value& value) {
  if (value.IsNull()) return 0;
  if (value.IsBool()) return 1;
  if (value.IsNumber()) return 2;
  if (value.IsString()) return 3;
  if (value.IsArray()) return 4;
  return 5;
}

int compareTexts(const rapidjson::Value& value, const std::string& text) {
  const size_t length = value.GetStringLength();
  const int order = std::memcmp(value.GetString(), text.data(), std::min<size_t>(length, text.size()));
  if (order != 0) return order < 0 ? -1 : 1;
  return length < text.size() ? -1 : (length > text.size() ? 1 : 0);
}

int compareNumbers(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

bool matches(const rapidjson::Value& document, const Condition& condition) {
  const rapidjson::Value* value = document.IsObject() ? member(document, condition.key) : nullptr;
  if (!value) return false;
  const bool sameKind = condition.byNumber ? value->IsNumber() : value->IsString();
  if (!sameKind) return condition.whereType == 1 && !value->IsNull();
  const int order = condition.byNumber ? compareNumbers(value->GetDouble(), condition.number)
                                       : compareTexts(*value, condition.text);
  switch (condition.whereType) {
    case 0: return order == 0;
    case 1: return order != 0;
    case 2: return order < 0;
    case 3: return order <= 0;
    case 4: return order > 0;
    default: return order >= 0;
  }
}

int compareValues(const rapidjson::Value& a, const rapidjson::Value& b) {
  const int rankA = kindRank(a);
  const int rankB = kindRank(b);
  if (rankA != rankB) return rankA < rankB ? -1 : 1;
  switch (rankA) {
    case 1: return a.GetBool() == b.GetBool() ? 0 : (a.GetBool() ? 1 : -1);
    case 2: return compareNumbers(a.GetDouble(), b.GetDouble());
    case 3: return compareTexts(a, std::string(b.GetString(), b.GetStringLength()));
    default: return 0;
  }
}

}  // namespace

bool CloudQuery::run(const std::string& queryJson, const rapidjson::Value& documents, std::string& answer,
                     std::string& problem) {
  Query query;
  if (!parseQuery(queryJson, query, problem)) return false;
  if (!documents.IsArray()) {
    problem = "the collection is not an array of documents";
    return false;
  }
  std::vector<const rapidjson::Value*> kept;
  for (const rapidjson::Value& document : documents.GetArray()) {
    bool keep = std::all_of(query.conditions.begin(), query.conditions.end(),
                            [&](const Condition& condition) { return matches(document, condition); });
    for (const SortKey& sortKey : query.sortKeys) {
      if (!document.IsObject() || !member(document, sortKey.key)) keep = false;
    }
    if (keep) kept.push_back(&document);
  }
  std::stable_sort(kept.begin(), kept.end(), [&](const rapidjson::Value* a, const rapidjson::Value* b) {
    for (const SortKey& sortKey : query.sortKeys) {
      const int order = compareValues(*member(*a, sortKey.key), *member(*b, sortKey.key));
      if (order != 0) return sortKey.descending ? order > 0 : order < 0;
    }
    return false;
  });
  if (query.limit > 0 && kept.size() > static_cast<size_t>(query.limit)) kept.resize(query.limit);

  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.StartArray();
  for (const rapidjson::Value* document : kept) document->Accept(writer);
  writer.EndArray();
  answer.assign(buffer.GetString(), buffer.GetSize());
  return true;
}

}  // namespace host
