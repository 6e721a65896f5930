/*
 * Owns the game's sounds and decides what may play. Java is asked to prepare audio first; the
 * later common step fills the maps with music streams and effect voices, and playing is then a
 * lookup in them. Missing sounds are left out while loading, so playing one of them is silent. The
 * pause flag blocks new plays, and the stored volumes are applied whenever a sound starts.
 */
#include "platform/AudioManager.h"

#include "engine/audio/Sound.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundSystem.h"
#include "engine/jni/JniHelper.h"
#include "platform/JniClassName.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

// Indexed by eBGM_TYPE, so the order must follow the enum.
constexpr const char* kBgmPaths[AudioManager::kBgmCount] = {
    "audio/bgm/bgm_title.cks",
    "audio/bgm/bgm_house.cks",
    "audio/bgm/bgm_album.cks",
};

struct SeEntry {
  const char* name;
  int voices;
};

// Indexed by eSE_TYPE, in the same order. The number is how many copies of the effect can sound at
// once: "poo_clean" can overlap itself twelve times, "btn" twice.
constexpr SeEntry kSeTable[AudioManager::kSeCount] = {
    {"btn", 2},
    {"house_servant_tap", 10},
    {"house_servant_appear", 2},
    {"servant_rush", 2},
    {"servant_motion_get", 2},
    {"friendly_up", 2},
    {"reward_get", 2},
    {"poo_clean", 12},
    {"poo_clean_up", 12},
    {"flyer_appear", 2},
    {"tv_appear", 2},
    {"badge_get", 4},
    {"kembo_tibbo_tap", 2},
    {"friendly_gain", 4},
    {"coin_gain", 4},
    {"level_up", 4},
    {"album_open", 2},
};

}  // namespace

AudioManager& AudioManager::getInstance() {
  static AudioManager instance;
  return instance;
}

AudioManager::AudioManager() {
  // Touch the kit first so that its state outlives a manager destroyed at exit.
  engine::SoundSystem::isInitialized();
}

// The sounds belong to the kit, so they are stopped and released before it shuts down.
AudioManager::~AudioManager() {
  stopAll();
  releaseSounds();
  engine::SoundSystem::shutdown();
}

// Voices are made from the bank, so their references are dropped before the bank's. The current
// track is a second reference to a stream in the map, and that stream is freed only when both are
// gone.
void AudioManager::releaseSounds() {
  _currentBgm.reset();
  _bgmMap.clear();
  _seMap.clear();
  _bank.reset();
}

void AudioManager::initialize(std::function<void()> onReady) {
  _onReady = std::move(onReady);
  engine::JniHelper::callStaticVoidMethod(JniClassName::SECOND_ACTIVITY, "initAudio", "()V");
}

void AudioManager::initializeCommon() {
  // A repeated call starts from empty maps; otherwise the voices would be appended to the old
  // ones.
  releaseSounds();
  _bank = engine::SoundBank::load(kSeBankPath);
  for (int track = 0; track < kBgmCount; ++track) {
    SoundPtr stream = engine::Sound::newStreamSound(kBgmPaths[track]);
    // A stream that cannot be opened gets no entry, and the remaining tracks still load.
    if (!stream) continue;
    stream->setLoopCount(engine::Sound::kLoopForever);
    _bgmMap[static_cast<eBGM_TYPE>(track)] = std::move(stream);
  }
  if (_bank) {
    for (int effect = 0; effect < kSeCount; ++effect) {
      std::vector<SoundPtr>& voices = _seMap[static_cast<eSE_TYPE>(effect)];
      for (int n = 0; n < kSeTable[effect].voices; ++n) {
        SoundPtr voice = engine::Sound::newBankSound(_bank, kSeTable[effect].name);
        // A name missing from the bank leaves the effect with an empty voice list, over which
        // playSe finds nothing to play.
        if (voice) voices.push_back(std::move(voice));
      }
    }
  } else {
    Singleton<Log>::getInstance()->error("Classes/platform/AudioManager", __LINE__,
                                         "no sound bank %s; effects stay silent", kSeBankPath);
  }
  // Runs even when the bank or a stream failed to load, so the launch goes on without sound. The
  // callback is kept and runs again on a later call.
  if (_onReady) _onReady();
}

void AudioManager::reset() {
  stopAll();
  releaseSounds();
  _onReady = nullptr;
  _bgmVolume = kDefaultVolume;
  _seVolume = kDefaultVolume;
  _paused = false;
}

void AudioManager::update() { engine::SoundSystem::update(); }

void AudioManager::playBgm(eBGM_TYPE track) {
  // Returns before anything changes, so a track refused during a pause is not remembered and the
  // current one stays current.
  if (_paused) return;
  if (_currentBgm) _currentBgm->stop();
  auto it = _bgmMap.find(track);
  // A track that did not load sets the current music to null. The old one is already stopped, so
  // the result is silence.
  _currentBgm = it == _bgmMap.end() ? nullptr : it->second;
  if (!_currentBgm) return;
  _currentBgm->setVolume(_bgmVolume);
  _currentBgm->play();
}

void AudioManager::stopBgm() {
  if (_currentBgm) _currentBgm->stop();
}

void AudioManager::playSe(eSE_TYPE effect) {
  if (_paused) return;
  // SE_NONE has no entry in the map, so it ends here.
  auto it = _seMap.find(effect);
  if (it == _seMap.end()) return;
  for (const SoundPtr& voice : it->second) {
    if (voice->isPlaying()) continue;
    // Set before play so that the voice starts at the right level.
    voice->setVolume(_seVolume);
    voice->play();
    return;
  }
}

void AudioManager::stopAll() {
  if (_currentBgm) _currentBgm->stop();
  for (auto& entry : _seMap) {
    for (const SoundPtr& voice : entry.second) voice->stop();
  }
}

void AudioManager::pauseAll() {
  engine::SoundSystem::suspend();
  _paused = true;
}

void AudioManager::resumeAll() {
  engine::SoundSystem::resume();
  _paused = false;
}

void AudioManager::setBgmVolume(float volume) {
  // Stored even when no music is current; the next playBgm applies it.
  _bgmVolume = volume;
  if (_currentBgm) _currentBgm->setVolume(volume);
}

void AudioManager::setSeVolume(float volume) {
  _seVolume = volume;
  for (auto& entry : _seMap) {
    for (const SoundPtr& voice : entry.second) voice->setVolume(volume);
  }
}

const char* AudioManager::getBgmPath(int track) {
  if (track < 0 || track >= kBgmCount) throw -1;
  return kBgmPaths[track];
}

const char* AudioManager::getSeName(int effect) {
  // SE_NONE is 17, equal to the count, so asking for its name throws.
  if (effect < 0 || effect >= kSeCount) throw -1;
  return kSeTable[effect].name;
}

int AudioManager::getSeMemoryCount(int effect) {
  if (effect < 0 || effect >= kSeCount) throw -1;
  return kSeTable[effect].voices;
}
