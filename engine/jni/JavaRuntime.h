#pragma once
// The Java side that the JNI-shaped environment talks to. The host installs one; without it every class and
// method look-up fails, so every call into Java is skipped.
#include <string>

#include "engine/jni/JavaValue.h"
#include "engine/jni/JniTypes.h"

namespace engine {
namespace jni {

class JavaRuntime {
 public:
  virtual ~JavaRuntime() = default;
  virtual bool hasClass(const std::string& className) const = 0;
  virtual bool hasStaticMethod(const std::string& className, const std::string& method,
                               const std::string& signature) const = 0;
  // Runs on the calling thread; `args` already follow the signature.
  virtual JavaValue callStaticMethod(const std::string& className, const std::string& method,
                                     const std::string& signature, const JavaArgs& args) = 0;
};

// Installs the Java side (null removes it). The caller keeps it alive while installed.
void setJavaRuntime(JavaRuntime* runtime);
JavaRuntime* getJavaRuntime();

// The environment shared by every thread.
JNIEnv* getEnv();

// A class reference for the class argument of an exported callback; never needs deleting.
jclass classRef(const std::string& className);

// Strings made by NewStringUTF and not yet deleted (tests check that callers free them).
size_t liveStringCount();

}  // namespace jni
}  // namespace engine
