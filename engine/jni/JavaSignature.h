#pragma once
// JNI method signatures of the kinds the library passes: "(ILjava/lang/String;JZ)V" and the like.
#include <string>
#include <vector>

#include "engine/jni/JavaValue.h"

namespace engine {
namespace jni {

struct JavaSignature {
  std::vector<JavaValue::Type> parameters;
  JavaValue::Type result = JavaValue::Type::VOID;

  // Parameters I, J, Z and Ljava/lang/String;, result V, Z or I. Anything else fails.
  static bool parse(const std::string& text, JavaSignature& out);
};

}  // namespace jni
}  // namespace engine
