#pragma once
// A decoded argument or result of a Java static call: int, long, boolean or string (possibly null).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace jni {

struct JavaValue {
  enum class Type { VOID, INT, LONG, BOOLEAN, STRING };

  Type type = Type::VOID;
  int64_t number = 0;   // INT, LONG and BOOLEAN (0 or 1)
  std::string text;     // STRING
  bool isNull = false;  // a null STRING

  static JavaValue none() { return JavaValue(); }
  static JavaValue ofInt(int32_t v) { return make(Type::INT, v); }
  static JavaValue ofLong(int64_t v) { return make(Type::LONG, v); }
  static JavaValue ofBoolean(bool v) { return make(Type::BOOLEAN, v ? 1 : 0); }
  static JavaValue ofString(std::string v) {
    JavaValue value = make(Type::STRING, 0);
    value.text = std::move(v);
    return value;
  }
  static JavaValue nullString() {
    JavaValue value = make(Type::STRING, 0);
    value.isNull = true;
    return value;
  }

  int32_t asInt() const { return static_cast<int32_t>(number); }
  int64_t asLong() const { return number; }
  bool asBool() const { return number != 0; }
  const std::string& asString() const { return text; }

  // For logs and test messages: 5, 5L, true, "text", null.
  std::string toString() const;

  bool operator==(const JavaValue& other) const {
    return type == other.type && number == other.number && text == other.text && isNull == other.isNull;
  }
  bool operator!=(const JavaValue& other) const { return !(*this == other); }

 private:
  static JavaValue make(Type type, int64_t number) {
    JavaValue value;
    value.type = type;
    value.number = number;
    return value;
  }
};

using JavaArgs = std::vector<JavaValue>;

}  // namespace jni
}  // namespace engine
