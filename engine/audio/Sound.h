#pragma once
// One playable sound: a sound of a bank, or a stream from a file. A sound plays for its length, repeated
// by its loop count, then stops by itself, so that a voice can be played again.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/SoundBank.h"

namespace engine {

class Sound {
 public:
  static constexpr int kLoopForever = -1;

  // Null while the kit is not started, or without a bank.
  static std::shared_ptr<Sound> newBankSound(const std::shared_ptr<SoundBank>& bank, const std::string& name);
  static std::shared_ptr<Sound> newStreamSound(const std::string& path);

  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Starts from the beginning, also when already playing.
  void play();
  void stop();
  bool isPlaying() const;

  void setVolume(float volume);
  float getVolume() const;

  // 0 plays once, n plays n more times, kLoopForever never ends.
  void setLoopCount(int count);
  int getLoopCount() const;

  // "<bank path>#<name>" for a bank sound, the path for a stream.
  const std::string& getName() const { return name_; }
  bool isStream() const { return stream_; }
  int getLengthFrames() const { return lengthFrames_; }
  // Frames played since the last play.
  int64_t getPlayedFrames() const;

 private:
  friend struct SoundKitState;
  Sound(std::string name, bool stream, int lengthFrames);
  void advance();

  const std::string name_;
  const bool stream_;
  const int lengthFrames_;
  bool playing_ = false;
  float volume_ = 1.0f;
  int loopCount_ = 0;
  int64_t playedFrames_ = 0;
};

}  // namespace engine
