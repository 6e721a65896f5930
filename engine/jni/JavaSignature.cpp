/*
 * Reads a signature from left to right, one parameter at a time, into a local result that reaches
 * `out` only once the whole text has been accepted.
 */
#include "engine/jni/JavaSignature.h"

namespace engine {
namespace jni {

bool JavaSignature::parse(const std::string& text, JavaSignature& out) {
  static const std::string kString = "Ljava/lang/String;";
  if (text.size() < 3 || text[0] != '(') return false;
  JavaSignature signature;
  size_t pos = 1;
  while (pos < text.size() && text[pos] != ')') {
    switch (text[pos]) {
      case 'I': signature.parameters.push_back(JavaValue::Type::INT); ++pos; break;
      case 'J': signature.parameters.push_back(JavaValue::Type::LONG); ++pos; break;
      case 'Z': signature.parameters.push_back(JavaValue::Type::BOOLEAN); ++pos; break;
      case 'L':
        if (text.compare(pos, kString.size(), kString) != 0) return false;
        signature.parameters.push_back(JavaValue::Type::STRING);
        pos += kString.size();
        break;
      default: return false;
    }
  }
  // Also catches a missing ")": pos then equals the size and the test fails, so text[pos + 1]
  // below stays in range. For "(IJ)V" pos stops at 3, and 3 + 2 is the size, 5.
  if (pos + 2 != text.size()) return false;  // ")" and exactly one result letter
  switch (text[pos + 1]) {
    case 'V': signature.result = JavaValue::Type::VOID; break;
    case 'Z': signature.result = JavaValue::Type::BOOLEAN; break;
    case 'I': signature.result = JavaValue::Type::INT; break;
    default: return false;
  }
  out = std::move(signature);
  return true;
}

}  // namespace jni
}  // namespace engine
