#pragma once
// The static methods of the two Java activities that the library calls.
#include <vector>

namespace host {

class JavaHost;

constexpr const char* kMainActivity = "jp/qorvix/wumbleton/MainActivity";
constexpr const char* kSecondActivity = "jp/co/lumtrax/ferrin/ZorrelMainActivity";

struct JavaMethodName {
  const char* className;
  const char* method;
  const char* signature;
};

// Every static method the library calls, with its class and JNI signature.
const std::vector<JavaMethodName>& activityStaticMethods();

// Registers every one of them on the host with the neutral answer (void, false), so that the calls are
// logged; the issues that build the callers give them real answers.
void registerActivityMethods(JavaHost& host);

}  // namespace host
