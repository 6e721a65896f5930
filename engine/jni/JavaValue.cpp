/*
 * Renders a value as text by its kind; the long gets a suffix, so INT 5 and LONG 5 can be told
 * apart.
 */
#include "engine/jni/JavaValue.h"

namespace engine {
namespace jni {

std::string JavaValue::toString() const {
  switch (type) {
    case Type::VOID: return "void";
    case Type::INT: return std::to_string(number);
    case Type::LONG: return std::to_string(number) + "L";
    case Type::BOOLEAN: return number ? "true" : "false";
    case Type::STRING: return isNull ? "null" : "\"" + text + "\"";
  }
  return std::string();
}

}  // namespace jni
}  // namespace engine
