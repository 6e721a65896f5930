#pragma once
// The two Java activities whose static methods the library calls.

namespace JniClassName {

constexpr const char* MAIN_ACTIVITY = "jp/qorvix/wumbleton/MainActivity";
constexpr const char* SECOND_ACTIVITY = "jp/co/lumtrax/ferrin/ZorrelMainActivity";

}  // namespace JniClassName
