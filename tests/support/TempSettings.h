#pragma once
// Gives a test a settings store of its own: the store of the current writable folder (a fresh temporary one,
// as TempDatabase sets) is loaded anew on construction, and again on destruction, once the folder is back.
// Make it after the TempDatabase and let it go first.
#include "engine/files/UserDefault.h"

namespace testsupport {

class TempSettings {
 public:
  TempSettings() { engine::UserDefault::reopen(); }
  ~TempSettings() { engine::UserDefault::reopen(); }
  TempSettings(const TempSettings&) = delete;
  TempSettings& operator=(const TempSettings&) = delete;
};

}  // namespace testsupport
