#pragma once
// Gives a test a settings store of its own: the store of the current writable folder (a fresh temporary one,
// as TempDatabase sets) is loaded anew on construction. Make it after the TempDatabase; the TempDatabase
// loads the store of the previous folder again when it goes.
#include "engine/files/UserDefault.h"

namespace testsupport {

class TempSettings {
 public:
  TempSettings() { engine::UserDefault::reopen(); }
  TempSettings(const TempSettings&) = delete;
  TempSettings& operator=(const TempSettings&) = delete;
};

}  // namespace testsupport
