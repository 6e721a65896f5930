#pragma once
// Our small sound kit. Nothing is heard: sounds keep their state and advance with the frames, and every
// call is recorded so that tests can read what was played.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/jni/JniTypes.h"

namespace engine {

// What the Java side hands over when its sound system is ready.
struct SoundConfig {
  JNIEnv* env = nullptr;
  jobject context = nullptr;
};

// One recorded call: the operation, the sound or bank it concerns ("" for the kit itself) and its value.
struct SoundCall {
  std::string op;
  std::string target;
  double value = 0.0;
  bool operator==(const SoundCall& other) const {
    return op == other.op && target == other.target && value == other.value;
  }
};

class SoundSystem {
 public:
  static constexpr int kFramesPerSecond = 60;
  // Where sound lengths in seconds are read from, along the search paths, at init:
  // {"streams": {"<stream path>": seconds}, "banks": {"<bank path>": {"<sound name>": seconds}}}.
  static constexpr const char* kLengthsFile = "audio/lengths.json";

  // Starts the kit and reads the sound lengths. False (and nothing changes) when it is already started.
  static bool init(const SoundConfig& config);
  static bool isInitialized();
  static jobject getContext();

  // Once per frame: every playing sound advances by 1/60 s unless the kit is suspended. Counted, not recorded.
  static void update();
  static uint64_t getUpdateCount();

  static void suspend();
  static void resume();
  static bool isSuspended();

  // Stops every sound and closes the kit; sounds made before stay silent until a new init.
  static void shutdown();

  // Length in frames of a stream (by path) or of a bank sound (by bank path and name); 1 s when the lengths
  // file does not list it.
  static int streamLengthFrames(const std::string& path);
  static int bankSoundLengthFrames(const std::string& bankPath, const std::string& name);

  // The record, oldest first; `callsOf` keeps one operation only.
  static std::vector<SoundCall> getCalls();
  static std::vector<SoundCall> callsOf(const std::string& op);
  static void clearCalls();
};

}  // namespace engine
