#pragma once
// Inside the sound kit: the state shared by the kit, its banks and its sounds, behind one mutex.
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/audio/SoundSystem.h"

namespace engine {

struct SoundKitState {
  static SoundKitState& get();

  // The name of a bank sound, which is also its key in `lengths`: "<bank path>#<name>".
  static std::string bankSoundName(const std::string& bankPath, const std::string& name) {
    return bankPath + "#" + name;
  }

  // The caller holds `mutex`.
  void record(const std::string& op, const std::string& target, double value = 0.0) {
    calls.push_back(SoundCall{op, target, value});
  }
  void loadLengths();
  int lengthOf(const std::string& key) const;
  static void advance(Sound& sound) { sound.advance(); }
  static void silence(Sound& sound) { sound.playing_ = false; }

  std::mutex mutex;
  bool initialized = false;
  bool suspended = false;
  jobject context = nullptr;
  uint64_t updates = 0;
  std::vector<SoundCall> calls;
  std::set<Sound*> sounds;
  // Seconds turned into frames, keyed by stream path or "<bank path>#<name>".
  std::map<std::string, int> lengths;
};

}  // namespace engine
