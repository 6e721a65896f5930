#pragma once
// The game's one sound facade: three looping music streams, one of which plays at a time, and seventeen
// effects from one bank, each with a fixed number of voices so that an effect can overlap itself.
//
// The kit starts only when the second Java activity reports its sound system ready; the launch code then
// starts it and calls initializeCommon. Until then nothing plays. initializeCommon runs on the thread of
// that report; everything else runs on the main thread.
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class Sound;
class SoundBank;
}  // namespace engine

class AudioManager {
 public:
  enum eBGM_TYPE : int {
    BGM_TITLE = 0,
    BGM_HOUSE = 1,
    BGM_ALBUM = 2,
  };

  enum eSE_TYPE : int {
    SE_BTN = 0,
    SE_HOUSE_SERVANT_TAP = 1,
    SE_HOUSE_SERVANT_APPEAR = 2,
    SE_SERVANT_RUSH = 3,
    SE_SERVANT_MOTION_GET = 4,
    SE_FRIENDLY_UP = 5,
    SE_REWARD_GET = 6,
    SE_POO_CLEAN = 7,
    SE_POO_CLEAN_UP = 8,
    SE_FLYER_APPEAR = 9,
    SE_TV_APPEAR = 10,
    SE_BADGE_GET = 11,
    SE_KEMBO_TIBBO_TAP = 12,
    SE_FRIENDLY_GAIN = 13,
    SE_COIN_GAIN = 14,
    SE_LEVEL_UP = 15,
    SE_ALBUM_OPEN = 16,
    // Callers pass this where an effect is optional to mean "no sound"; it is never played.
    SE_NONE = 17,
  };

  static constexpr int kBgmCount = 3;
  static constexpr int kSeCount = 17;
  static constexpr const char* kSeBankPath = "audio/se/se.ckb";
  static constexpr float kDefaultVolume = 0.5f;

  static AudioManager& getInstance();

  // The game uses the instance above; tests build their own.
  AudioManager();
  // Stops and frees every sound and shuts the kit down.
  ~AudioManager();
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  // Keeps the callback for initializeCommon and asks the second activity to start its sound system. When
  // the activity lacks "initAudio" nothing happens and the callback never runs.
  void initialize(std::function<void()> onReady);
  // After the kit has been started: loads the bank, the music streams and every effect's voices, then runs
  // the kept callback.
  void initializeCommon();
  // Back to the state at process start: no kept callback, no sounds, default volumes, not paused. Without
  // it a later initializeCommon would run the callback of a launch that is long over.
  void reset();

  // Ticks the kit; once per frame.
  void update();

  // Nothing while paused. Stops the current music and plays the track from its start, also when it was the
  // one playing.
  void playBgm(eBGM_TYPE track);
  void stopBgm();
  // Nothing while paused (and nothing is kept for later). Plays the first idle voice of the effect; when
  // every voice is busy the press is silent.
  void playSe(eSE_TYPE effect);
  void stopAll();

  // Background and interstitial ads: the kit is suspended and new plays are refused until resumed.
  void pauseAll();
  void resumeAll();
  bool isPaused() const { return _paused; }

  // Applied at once to the current music stream, or to every effect voice, playing or not.
  void setBgmVolume(float volume);
  float getBgmVolume() const { return _bgmVolume; }
  void setSeVolume(float volume);
  float getSeVolume() const { return _seVolume; }

  // The fixed tables; a value outside them throws the int -1.
  static const char* getBgmPath(int track);
  static const char* getSeName(int effect);
  static int getSeMemoryCount(int effect);

 private:
  using SoundPtr = std::shared_ptr<engine::Sound>;

  void releaseSounds();

  std::function<void()> _onReady;
  float _bgmVolume = kDefaultVolume;
  float _seVolume = kDefaultVolume;
  bool _paused = false;
  std::shared_ptr<engine::SoundBank> _bank;
  SoundPtr _currentBgm;
  std::map<eBGM_TYPE, SoundPtr> _bgmMap;
  std::map<eSE_TYPE, std::vector<SoundPtr>> _seMap;  // voices in creation order
};
