/*
 * Makes banks that hold nothing but their path: load records the request and, when the kit is
 * started, succeeds without opening the file.
 */
#include "engine/audio/SoundBank.h"

#include "engine/audio/SoundKitState.h"
#include "engine/base/Log.h"

namespace engine {

std::shared_ptr<SoundBank> SoundBank::load(const std::string& path) {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  kit.record("loadBank", path);
  if (!kit.initialized) {
    log("SoundBank: %s not loaded: the sound kit is not started", path.c_str());
    return nullptr;
  }
  return std::make_shared<SoundBank>(path);
}

}  // namespace engine
