/*
 * Holds one value as a kind tag beside separate storage fields, and converts between the kinds on
 * reading. A list or map lives behind an owning pointer that is set only while the tag names that
 * kind; constructors, copies, moves and the filling accessors keep the two in step. Scalar reads
 * switch on the tag, and the narrow ones go through the wide ones: asInt through asInt64, asFloat
 * through asDouble.
 */
#include "engine/files/Value.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/files/NumberText.h"

namespace engine {
namespace {

const ValueVector& emptyVector() {
  static const ValueVector empty;
  return empty;
}

const ValueMap& emptyMap() {
  static const ValueMap empty;
  return empty;
}

// Converting an out-of-range double to an integer is undefined, so the ends are clamped first. The
// limit is 2^63, because the largest int64_t, 2^63 - 1, has no exact double. Inside the range the
// fraction is dropped: 2.9 gives 2 and -2.9 gives -2.
int64_t doubleToInt64(double d) {
  if (std::isnan(d)) return 0;
  if (d >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (d <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(d);
}

int clampToInt(int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

Value::Value() = default;
Value::Value(bool v) : type_(Type::BOOLEAN), bool_(v) {}
Value::Value(int v) : type_(Type::INTEGER), int_(v) {}
Value::Value(int64_t v) : type_(Type::INTEGER), int_(v) {}
Value::Value(float v) : type_(Type::DOUBLE), double_(v) {}
Value::Value(double v) : type_(Type::DOUBLE), double_(v) {}
// Without this overload a string literal would pick the bool constructor. A null pointer becomes
// an empty string, not NONE.
Value::Value(const char* v) : type_(Type::STRING), string_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::STRING), string_(std::move(v)) {}
Value::Value(ValueVector v) : type_(Type::VECTOR), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::MAP), map_(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }

Value::Value(Value&& other) noexcept
    : type_(other.type_),
      bool_(other.bool_),
      int_(other.int_),
      double_(other.double_),
      string_(std::move(other.string_)),
      vector_(std::move(other.vector_)),
      map_(std::move(other.map_)) {
  // The scalars stay behind in `other`, but with the tag at NONE no conversion reads them; the
  // moved pointers are already null.
  other.type_ = Type::NONE;
}

Value& Value::operator=(const Value& other) {
  if (this != &other) {
    // The copy is finished before anything here is released, so assigning an element of this
    // value's own list works, and a failed allocation leaves the old value whole.
    Value copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Value& Value::operator=(Value&& other) noexcept {
  if (this != &other) {
    type_ = other.type_;
    bool_ = other.bool_;
    int_ = other.int_;
    double_ = other.double_;
    string_ = std::move(other.string_);
    vector_ = std::move(other.vector_);
    map_ = std::move(other.map_);
    other.type_ = Type::NONE;
  }
  return *this;
}

Value::~Value() = default;

void Value::reset() {
  type_ = Type::NONE;
  bool_ = false;
  int_ = 0;
  double_ = 0.0;
  string_.clear();
  vector_.reset();
  map_.reset();
}

void Value::copyFrom(const Value& other) {
  type_ = other.type_;
  bool_ = other.bool_;
  int_ = other.int_;
  double_ = other.double_;
  string_ = other.string_;
  vector_ = other.vector_ ? std::make_unique<ValueVector>(*other.vector_) : nullptr;
  map_ = other.map_ ? std::make_unique<ValueMap>(*other.map_) : nullptr;
}

bool Value::asBool() const {
  switch (type_) {
    case Type::BOOLEAN: return bool_;
    case Type::INTEGER: return int_ != 0;
    case Type::DOUBLE: return double_ != 0.0;
    case Type::STRING: {
      if (string_ == "true") return true;
      if (string_ == "false") return false;
      double d = 0;
      return parseNumberText(string_, d) && d != 0.0;
    }
    default: return false;
  }
}

int Value::asInt() const { return clampToInt(asInt64()); }

int64_t Value::asInt64() const {
  switch (type_) {
    case Type::BOOLEAN: return bool_ ? 1 : 0;
    case Type::INTEGER: return int_;
    case Type::DOUBLE: return doubleToInt64(double_);
    case Type::STRING: {
      int64_t i = 0;
      // The integer reading comes first because a double holds only 53 significant bits:
      // "9007199254740993" read as a real would end in 992.
      if (parseNumberText(string_, i)) return i;
      double d = 0;
      if (parseNumberText(string_, d)) return doubleToInt64(d);
      return 0;
    }
    default: return 0;
  }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

double Value::asDouble() const {
  switch (type_) {
    case Type::BOOLEAN: return bool_ ? 1.0 : 0.0;
    case Type::INTEGER: return static_cast<double>(int_);
    case Type::DOUBLE: return double_;
    case Type::STRING: {
      double d = 0;
      return parseNumberText(string_, d) ? d : 0.0;
    }
    default: return 0.0;
  }
}

std::string Value::asString() const {
  switch (type_) {
    case Type::BOOLEAN: return bool_ ? "true" : "false";
    case Type::INTEGER: return std::to_string(int_);
    case Type::DOUBLE: {
      char buffer[64];
      // Gives the shortest text that reads back as the same double, without a terminator, so the
      // end comes from result.ptr. A float was widened when stored: 0.1f prints as
      // 0.10000000149011612.
      auto result = std::to_chars(buffer, buffer + sizeof buffer, double_);
      return std::string(buffer, result.ptr);
    }
    case Type::STRING: return string_;
    default: return std::string();
  }
}

const ValueVector& Value::asValueVector() const { return vector_ ? *vector_ : emptyVector(); }
const ValueMap& Value::asValueMap() const { return map_ ? *map_ : emptyMap(); }

// On a non-const value this overload is chosen even for mere reading, and a scalar is then lost;
// check getType first or read through a const reference.
ValueVector& Value::asValueVector() {
  if (type_ != Type::VECTOR) {
    reset();
    type_ = Type::VECTOR;
    vector_ = std::make_unique<ValueVector>();
  }
  return *vector_;
}

ValueMap& Value::asValueMap() {
  if (type_ != Type::MAP) {
    reset();
    type_ = Type::MAP;
    map_ = std::make_unique<ValueMap>();
  }
  return *map_;
}

// No conversion takes place: integer 1 and real 1.0 differ.
bool Value::operator==(const Value& other) const {
  if (type_ != other.type_) return false;
  switch (type_) {
    case Type::NONE: return true;
    case Type::BOOLEAN: return bool_ == other.bool_;
    case Type::INTEGER: return int_ == other.int_;
    case Type::DOUBLE: return double_ == other.double_;
    case Type::STRING: return string_ == other.string_;
    case Type::VECTOR: return asValueVector() == other.asValueVector();
    case Type::MAP: return asValueMap() == other.asValueMap();
  }
  return false;
}

}  // namespace engine
