/*
 * Drives a silent sound kit whose whole state is one shared object behind a mutex. init reads the
 * table of lengths, and it has to come before sounds are made, because a sound takes its length at
 * creation and keeps it. After that each update moves the registered sounds on by one frame.
 * Control calls are recorded before their effect is decided, so refused ones appear in the record
 * too.
 */
#include "engine/audio/SoundSystem.h"

#include <rapidjson/document.h>

#include <cmath>

#include "engine/audio/SoundKitState.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

// Rounds to the nearest frame: 0.51 s is 30.6 frames and becomes 31. The minimum of one frame also
// covers zero and negative lengths.
int secondsToFrames(double seconds) {
  long frames = std::lround(seconds * SoundSystem::kFramesPerSecond);
  return frames < 1 ? 1 : static_cast<int>(frames);
}

}  // namespace

SoundKitState& SoundKitState::get() {
  static SoundKitState state;
  return state;
}

// The lengths file: {"streams": {"<path>": seconds}, "banks": {"<bank path>": {"<name>": seconds}}}.
void SoundKitState::loadLengths() {
  // Cleared first, so that a failed read does not leave the lengths of an earlier init in use. The
  // caller holds the mutex.
  lengths.clear();
  std::string text;
  if (!FileUtils::getInstance().readFile(SoundSystem::kLengthsFile, text)) {
    log("SoundSystem: no %s; every sound lasts one second", SoundSystem::kLengthsFile);
    return;
  }
  rapidjson::Document document;
  document.Parse(text.c_str(), text.size());
  // The root has to be an object before FindMember may be called on it.
  if (document.HasParseError() || !document.IsObject()) {
    log("SoundSystem: %s does not parse; every sound lasts one second", SoundSystem::kLengthsFile);
    return;
  }
  auto streams = document.FindMember("streams");
  if (streams != document.MemberEnd() && streams->value.IsObject()) {
    for (const auto& entry : streams->value.GetObject()) {
      // An entry that is not a number is skipped and so gets the default length.
      if (entry.value.IsNumber()) lengths[entry.name.GetString()] = secondsToFrames(entry.value.GetDouble());
    }
  }
  auto banks = document.FindMember("banks");
  if (banks != document.MemberEnd() && banks->value.IsObject()) {
    for (const auto& bank : banks->value.GetObject()) {
      if (!bank.value.IsObject()) continue;
      for (const auto& entry : bank.value.GetObject()) {
        if (!entry.value.IsNumber()) continue;
        // Bank "ui.bank" with "tap" at 0.5 s gives the key "ui.bank#tap" with 30 frames, the same
        // key that newBankSound looks up.
        lengths[bankSoundName(bank.name.GetString(), entry.name.GetString())] =
            secondsToFrames(entry.value.GetDouble());
      }
    }
  }
}

int SoundKitState::lengthOf(const std::string& key) const {
  auto it = lengths.find(key);
  return it == lengths.end() ? SoundSystem::kFramesPerSecond : it->second;
}

bool SoundSystem::init(const SoundConfig& config) {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  kit.record("init", "");
  if (kit.initialized) return false;
  kit.initialized = true;
  kit.suspended = false;
  kit.context = config.context;
  kit.loadLengths();
  return true;
}

bool SoundSystem::isInitialized() {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  return kit.initialized;
}

jobject SoundSystem::getContext() {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  return kit.context;
}

void SoundSystem::update() {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  // Counts every call, even while the kit is closed or suspended.
  ++kit.updates;
  if (!kit.initialized || kit.suspended) return;
  // The mutex is already held here, and advance relies on that instead of locking.
  for (Sound* sound : kit.sounds) SoundKitState::advance(*sound);
}

uint64_t SoundSystem::getUpdateCount() {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  return kit.updates;
}

void SoundSystem::suspend() {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  kit.record("suspend", "");
  // Suspending a kit that is not started has no effect, so a later init begins unsuspended.
  if (kit.initialized) kit.suspended = true;
}

void SoundSystem::resume() {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  kit.record("resume", "");
  kit.suspended = false;
}

bool SoundSystem::isSuspended() {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  return kit.suspended;
}

void SoundSystem::shutdown() {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  kit.record("shutdown", "");
  // The sounds belong to their holders and outlive the shutdown. Clearing their playing state
  // keeps them from carrying on by themselves after the next init. The lengths, the record and the
  // update count stay as they are.
  for (Sound* sound : kit.sounds) SoundKitState::silence(*sound);
  kit.initialized = false;
  kit.suspended = false;
  kit.context = nullptr;
}

int SoundSystem::streamLengthFrames(const std::string& path) {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  return kit.lengthOf(path);
}

int SoundSystem::bankSoundLengthFrames(const std::string& bankPath, const std::string& name) {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  return kit.lengthOf(SoundKitState::bankSoundName(bankPath, name));
}

std::vector<SoundCall> SoundSystem::getCalls() {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  return kit.calls;
}

std::vector<SoundCall> SoundSystem::callsOf(const std::string& op) {
  std::vector<SoundCall> matching;
  // getCalls takes the lock, so locking here as well would deadlock. It returns a copy, which is
  // why moving calls out of it leaves the record intact.
  for (SoundCall& call : getCalls()) {
    if (call.op == op) matching.push_back(std::move(call));
  }
  return matching;
}

void SoundSystem::clearCalls() {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  kit.calls.clear();
}

}  // namespace engine
