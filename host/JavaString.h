#pragma once
// A local Java string for one callback argument, deleted when it goes out of scope, as the Java side frees
// its local references when a native call returns.
#include <string>

#include "engine/jni/JniTypes.h"

namespace host {

class JavaString {
 public:
  JavaString(JNIEnv* env, const std::string& text) : env_(env), string_(env->NewStringUTF(text.c_str())) {}
  ~JavaString() { env_->DeleteLocalRef(string_); }
  JavaString(const JavaString&) = delete;
  JavaString& operator=(const JavaString&) = delete;

  jstring get() const { return string_; }
  operator jstring() const { return string_; }

 private:
  JNIEnv* env_;
  jstring string_;
};

}  // namespace host
