#pragma once
// Typed reading of master documents. The documents come from the cloud store, so they are outside input:
// every value is type-checked before it is read (RapidJSON asserts on a wrong-type access). A required key
// that is missing or of the wrong type, or an optional key present with the wrong type, fails the read by
// throwing the int -1, the same failure as an answer that does not parse.
//
// Integers are 32-bit JSON numbers, floats any JSON number, flags JSON numbers that are true only when
// equal to 1, ids and texts JSON strings, dates strings in DateUtil's default format that name a real date (DateUtil::parseDefaultFormat).
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "util/ItemDefine.h"

class MasterJson {
 public:
  using Value = rapidjson::Value;

  // Throws the int -1 after logging what was wrong.
  [[noreturn]] static void fail(const char* key, const char* expected);

  // The value itself as an object or an array (a collection answer, an array element).
  static const Value& asObject(const Value& value);
  static const Value& asArray(const Value& value);

  // The member, or null when absent; -1 when `object` is not an object.
  static const Value* find(const Value& object, const char* key);
  static bool has(const Value& object, const char* key) { return find(object, key) != nullptr; }

  static const Value& getObject(const Value& object, const char* key);
  static const Value& getArray(const Value& object, const char* key);

  static std::string getString(const Value& object, const char* key);
  static std::string getString(const Value& object, const char* key, const std::string& absent);
  static int getInt(const Value& object, const char* key);
  static int getInt(const Value& object, const char* key, int absent);
  static std::int64_t getInt64(const Value& object, const char* key);
  static float getFloat(const Value& object, const char* key);
  static float getFloat(const Value& object, const char* key, float absent);
  static bool getFlag(const Value& object, const char* key);
  static bool getFlag(const Value& object, const char* key, bool absent);
  static std::tm getDate(const Value& object, const char* key);
  // The text converted with ItemDefine::convertItemType (an unknown text throws -1 too).
  static ItemDefine::eITEM_TYPE getItemType(const Value& object, const char* key);
  // A required array of strings.
  static std::vector<std::string> getStringList(const Value& object, const char* key);

  // Conversions of a value already found.
  static std::string toString(const Value& value, const char* key);
  static int toInt(const Value& value, const char* key);
  static float toFloat(const Value& value, const char* key);
  static bool toFlag(const Value& value, const char* key);
};
