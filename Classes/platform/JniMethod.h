#pragma once
// Whether the Java side has a static method, for the few callers whose behaviour differs when it lacks one
// (a plain call is skipped silently either way).

class JniMethod {
 public:
  static bool exists(const char* className, const char* methodName, const char* signature);
};
