/*
 * Keeps the playback state of single sounds; play and stop only set fields, and time passes when
 * the kit's update calls advance. The factories enter each sound in the kit's set as a plain
 * pointer, and the destructor takes it out, so the set owns nothing. The changing fields are
 * guarded by the kit's one mutex, which is not recursive: methods that lock it must not be called
 * while it is held.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/SoundKitState.h"
#include "engine/base/Log.h"

namespace engine {

std::shared_ptr<Sound> Sound::newBankSound(const std::shared_ptr<SoundBank>& bank, const std::string& name) {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  // Without a bank the name becomes "#<name>", so the failed request still shows in the record.
  const std::string fullName = SoundKitState::bankSoundName(bank ? bank->getPath() : std::string(), name);
  kit.record("newBankSound", fullName);
  if (!kit.initialized || !bank) {
    log("Sound: no bank sound %s: %s", fullName.c_str(), bank ? "the sound kit is not started" : "no bank");
    return nullptr;
  }
  // The constructor is private, so std::make_shared cannot be used.
  std::shared_ptr<Sound> sound(new Sound(fullName, false, kit.lengthOf(fullName)));
  kit.sounds.insert(sound.get());
  return sound;
}

std::shared_ptr<Sound> Sound::newStreamSound(const std::string& path) {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  kit.record("newStreamSound", path);
  if (!kit.initialized) {
    log("Sound: no stream %s: the sound kit is not started", path.c_str());
    return nullptr;
  }
  std::shared_ptr<Sound> sound(new Sound(path, true, kit.lengthOf(path)));
  kit.sounds.insert(sound.get());
  return sound;
}

Sound::Sound(std::string name, bool stream, int lengthFrames)
    : name_(std::move(name)), stream_(stream), lengthFrames_(lengthFrames) {}

Sound::~Sound() {
  SoundKitState& kit = SoundKitState::get();
  // Waits for a running update to finish, so the kit does not advance a sound that is being
  // destroyed.
  std::lock_guard<std::mutex> lock(kit.mutex);
  kit.sounds.erase(this);
}

void Sound::play() {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  kit.record("play", name_, volume_);
  if (!kit.initialized) return;
  playing_ = true;
  playedFrames_ = 0;
}

void Sound::stop() {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  kit.record("stop", name_);
  playing_ = false;
}

bool Sound::isPlaying() const {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  return playing_;
}

void Sound::setVolume(float volume) {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  kit.record("setVolume", name_, volume);
  volume_ = volume;
}

float Sound::getVolume() const {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  return volume_;
}

void Sound::setLoopCount(int count) {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  kit.record("setLoopCount", name_, count);
  // Values below -1 also mean endless, but the record keeps the number as given.
  loopCount_ = count < kLoopForever ? kLoopForever : count;
}

int Sound::getLoopCount() const {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  return loopCount_;
}

int64_t Sound::getPlayedFrames() const {
  SoundKitState& kit = SoundKitState::get();
  std::lock_guard<std::mutex> lock(kit.mutex);
  return playedFrames_;
}

// Called by the kit's update with its mutex held.
void Sound::advance() {
  if (!playing_) return;
  ++playedFrames_;
  if (loopCount_ == kLoopForever) return;
  // A length of 60 with loop count 2 stops on frame 180. playedFrames_ keeps its final value until
  // the next play.
  if (playedFrames_ >= static_cast<int64_t>(lengthFrames_) * (loopCount_ + 1)) {
    playing_ = false;
  }
}

}  // namespace engine
