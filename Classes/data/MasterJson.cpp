/*
 * Reads typed values out of parsed master documents and turns a missing key or a wrong type into
 * one kind of failure: a logged warning and the int -1. The get methods look a key up through
 * require or find and leave the type check to the matching to method or do it themselves. The
 * overloads with an absent value accept a missing key, but a key that is present with the wrong
 * type still fails. Returned references point into the document, which has to outlive them.
 */
#include "data/MasterJson.h"

#include "util/DateUtil.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

constexpr const char* kFile = "Classes/data/MasterJson";

const MasterJson::Value& require(const MasterJson::Value& object, const char* key, const char* expected) {
  // Null from find means only that the key is missing; the type is checked by the caller, and
  // expected just words the message.
  const MasterJson::Value* value = MasterJson::find(object, key);
  if (!value) MasterJson::fail(key, expected);
  return *value;
}

}  // namespace

void MasterJson::fail(const char* key, const char* expected) {
  // The logged line is the one here, not the caller's, so the key and the expected type are what
  // identify the problem.
  Singleton<Log>::getInstance()->warning(kFile, __LINE__, "master document: \"%s\" missing or not %s",
                                         key ? key : "(value)", expected);
  // Must not return: the callers go on to dereference or convert the value they have just
  // rejected.
  throw -1;
}

const MasterJson::Value& MasterJson::asObject(const Value& value) {
  if (!value.IsObject()) fail(nullptr, "an object");
  return value;
}

const MasterJson::Value& MasterJson::asArray(const Value& value) {
  if (!value.IsArray()) fail(nullptr, "an array");
  return value;
}

const MasterJson::Value* MasterJson::find(const Value& object, const char* key) {
  // RapidJSON allows FindMember on objects only, so anything else is refused first.
  if (!object.IsObject()) fail(key, "inside an object");
  auto it = object.FindMember(key);
  return it == object.MemberEnd() ? nullptr : &it->value;
}

const MasterJson::Value& MasterJson::getObject(const Value& object, const char* key) {
  const Value& value = require(object, key, "an object");
  if (!value.IsObject()) fail(key, "an object");
  return value;
}

const MasterJson::Value& MasterJson::getArray(const Value& object, const char* key) {
  const Value& value = require(object, key, "an array");
  if (!value.IsArray()) fail(key, "an array");
  return value;
}

std::string MasterJson::toString(const Value& value, const char* key) {
  if (!value.IsString()) fail(key, "a string");
  // The explicit length keeps text after an embedded NUL, which a plain C string would lose.
  return std::string(value.GetString(), value.GetStringLength());
}

int MasterJson::toInt(const Value& value, const char* key) {
  // Refuses numbers out of range and those written with a fraction: 2147483648 and 3.0 both fail.
  if (!value.IsInt()) fail(key, "a 32-bit integer");
  return value.GetInt();
}

float MasterJson::toFloat(const Value& value, const char* key) {
  if (!value.IsNumber()) fail(key, "a number");
  return static_cast<float>(value.GetDouble());
}

bool MasterJson::toFlag(const Value& value, const char* key) {
  if (!value.IsNumber()) fail(key, "a number");
  // Flags are numbers in the documents: 1 and 1.0 give true, 0 and 2 give false, and a JSON true
  // or false fails the check above.
  return value.GetDouble() == 1.0;
}

std::string MasterJson::getString(const Value& object, const char* key) {
  return toString(require(object, key, "a string"), key);
}

std::string MasterJson::getString(const Value& object, const char* key, const std::string& absent) {
  const Value* value = find(object, key);
  // A JSON null counts as present and so fails as not being a string; the default stands in for a
  // missing key only.
  return value ? toString(*value, key) : absent;
}

int MasterJson::getInt(const Value& object, const char* key) { return toInt(require(object, key, "an integer"), key); }

int MasterJson::getInt(const Value& object, const char* key, int absent) {
  const Value* value = find(object, key);
  return value ? toInt(*value, key) : absent;
}

std::int64_t MasterJson::getInt64(const Value& object, const char* key) {
  const Value& value = require(object, key, "an integer");
  // Checked here for the wider range, since toInt would refuse values beyond 32 bits.
  if (!value.IsInt64()) fail(key, "a 64-bit integer");
  return value.GetInt64();
}

float MasterJson::getFloat(const Value& object, const char* key) {
  return toFloat(require(object, key, "a number"), key);
}

float MasterJson::getFloat(const Value& object, const char* key, float absent) {
  const Value* value = find(object, key);
  return value ? toFloat(*value, key) : absent;
}

bool MasterJson::getFlag(const Value& object, const char* key) { return toFlag(require(object, key, "a flag"), key); }

bool MasterJson::getFlag(const Value& object, const char* key, bool absent) {
  const Value* value = find(object, key);
  return value ? toFlag(*value, key) : absent;
}

std::tm MasterJson::getDate(const Value& object, const char* key) {
  std::tm date{};
  // A missing key or a value that is no string has already failed in getString; this failure is
  // for text that does not parse as a date.
  if (!DateUtil::parseDefaultFormat(getString(object, key), date)) fail(key, "a date as \"YYYY/MM/DD hh:mm:ss\"");
  return date;
}

ItemDefine::eITEM_TYPE MasterJson::getItemType(const Value& object, const char* key) {
  return ItemDefine::convertItemType(getString(object, key));
}

std::vector<std::string> MasterJson::getStringList(const Value& object, const char* key) {
  std::vector<std::string> list;
  // One element that is not a string fails the whole list, and the warning names the list's key,
  // not the position. An empty array gives an empty list.
  for (const Value& element : getArray(object, key).GetArray()) list.push_back(toString(element, key));
  return list;
}
