#pragma once
// A small tagged value for settings and property lists: none, bool, integer, real, string, list or map.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
// Maps keep their keys sorted so that files written from them are stable.
using ValueMap = std::map<std::string, Value>;
using ValueVector = std::vector<Value>;

class Value {
 public:
  enum class Type { NONE, BOOLEAN, INTEGER, DOUBLE, STRING, VECTOR, MAP };

  Value();
  explicit Value(bool v);
  explicit Value(int v);
  explicit Value(int64_t v);
  explicit Value(float v);
  explicit Value(double v);
  explicit Value(const char* v);
  explicit Value(std::string v);
  explicit Value(ValueVector v);
  explicit Value(ValueMap v);

  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  Type getType() const { return type_; }
  bool isNull() const { return type_ == Type::NONE; }

  // Conversions between the scalar kinds: numbers and "true"/"false" texts convert; anything else gives the
  // zero of the asked type.
  bool asBool() const;
  int asInt() const;
  int64_t asInt64() const;
  float asFloat() const;
  double asDouble() const;
  std::string asString() const;

  // The list or map held; an empty one for any other kind. The non-const forms first replace a value of
  // any other kind with an empty list or map, so that it can be filled in place.
  const ValueVector& asValueVector() const;
  const ValueMap& asValueMap() const;
  ValueVector& asValueVector();
  ValueMap& asValueMap();

  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

 private:
  void reset();
  void copyFrom(const Value& other);

  Type type_ = Type::NONE;
  bool bool_ = false;
  int64_t int_ = 0;
  double double_ = 0.0;
  std::string string_;
  std::unique_ptr<ValueVector> vector_;
  std::unique_ptr<ValueMap> map_;
};

}  // namespace engine
