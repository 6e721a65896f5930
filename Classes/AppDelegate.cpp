/*
 * Drives the life of the app from launch to quit. Launch sets up the view and initialises the
 * managers, then returns with no scene running. The Java side later calls readyAudio, which starts
 * the sound kit and posts the bank loading to the main thread; finishLaunching, handed to
 * AudioManager during launch, then starts the first scene. Background and foreground calls work as
 * a pair around _isShowAdScreen and the local notifications: one sets them up, the other consumes
 * or withdraws them.
 */
#include "AppDelegate.h"


#include <algorithm>
#include <ctime>
#include <string>

#include "data/UserManager.h"
#include "engine/app/Director.h"
#include "engine/app/GLView.h"
#include "engine/audio/SoundSystem.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/files/FileUtils.h"
#include "engine/math/Size.h"
#include "platform/AdScreen.h"
#include "platform/AdvertiseManager.h"
#include "platform/AnalyzeManager.h"
#include "platform/AudioManager.h"
#include "platform/BillingManager.h"
#include "platform/DeviceKeyManager.h"
#include "platform/LinkManager.h"
#include "platform/PushNotificationManager.h"
#include "platform/ReviewManager.h"
#include "platform/UserDefaultManager.h"
#include "platform/Vrelmanager.h"
#include "scene/BaseScene.h"
#include "scene/SceneUtil.h"
#include "scene/house/TutorialConductor.h"
#include "scene/splash/SceneSplash.h"
#include "ui/ConfirmDialog.h"
#include "ui/DialogConductor.h"
#include "ui/MaskManager.h"
#include "ui/ShaderManager.h"
#include "util/DateUtil.h"
#include "util/EventManager.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

constexpr const char* kLogFile = "Classes/AppDelegate";

// The art comes in one size, so every branch of the scale choice gives 1.
const engine::Size kSmallResourceSize(750, 1334);
const engine::Size kMediumResourceSize(750, 1334);
const engine::Size kLargeResourceSize(750, 1334);

// Picks a resource size by the frame height alone, then returns the factor between that art and
// the design size. A frame 1920 high exceeds 1334 and selects the large size; one 1334 high stays
// with the small size, because the comparison is strict.
float contentScaleFor(const engine::Size& frame, const engine::Size& design) {
  const engine::Size* resource = &kSmallResourceSize;
  if (frame.height > kMediumResourceSize.height) {
    resource = &kLargeResourceSize;
  } else if (frame.height > kSmallResourceSize.height) {
    resource = &kMediumResourceSize;
  }
  // The smaller ratio wins, so neither side of the design asks for more than the art holds.
  return std::min(resource->height / design.height, resource->width / design.width);
}

Log* log() { return Singleton<Log>::getInstance(); }

}  // namespace

// Asks for 8 bits per colour channel, 24 for depth and 8 for stencil, without multisampling. The
// attributes are set on the GLView class rather than on a view, so they have to be in place before
// applicationDidFinishLaunching creates one.
void AppDelegate::initGLContextAttrs() {
  engine::GLContextAttrs attrs;
  attrs.redBits = 8;
  attrs.greenBits = 8;
  attrs.blueBits = 8;
  attrs.alphaBits = 8;
  attrs.depthBits = 24;
  attrs.stencilBits = 8;
  attrs.multisamplingCount = 0;
  engine::GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
  // A kill during a write of the last run leaves its temporary file behind.
  engine::FileUtils::getInstance().removeLeftoverTemporaryFiles();
  engine::Director* director = engine::Director::getInstance();
  engine::GLView* view = director->getOpenGLView();
  // A view that the director already has is kept; one is created only when there is none.
  if (!view) {
    view = engine::GLView::create(kViewName);
    director->setOpenGLView(view);
  }
  director->setAnimationInterval(kAnimationInterval);

  const engine::Size design(BaseScene::kDesignWidth, BaseScene::kDesignHeight);
  view->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::NO_BORDER);
  // The frame size comes from the view, so this has to follow the creation of the view above.
  director->setContentScaleFactor(contentScaleFor(view->getFrameSize(), design));

  // The order matters: later managers use the earlier ones (the app-open ad node needs the masks, the
  // bridge must be registered before the second activity can answer).
  AdvertiseManager::getInstance().initialize();
  AnalyzeManager::getInstance().initialize();
  ShaderManager::getInstance().initialize();
  ReviewManager::getInstance().initialize();
  MaskManager::getInstance().initialize();
  AdScreen::getInstance().initialize();
  TutorialConductor::getInstance().initialize();
  PushNotificationManager::getInstance().initialize();
  LinkManager::getInstance().initialize();
  Singleton<EventManager>::create();
  Vrelmanager::getInstance()->initJni();
  // finishLaunching is only handed over here, not called. The launch returns first, and the splash
  // waits for readyAudio and the loading it posts.
  AudioManager::getInstance().initialize(&AppDelegate::finishLaunching);

  log()->print(kLogFile, __LINE__, "launched; waiting for the sound system");
  return true;
}

void AppDelegate::readyAudio(JNIEnv* env, jobject context) {
  engine::SoundConfig config;
  config.env = env;
  config.context = context;
  // The sound kit is started before this call returns, while env and context are still valid. The
  // task posted below captures neither of them, so no JNI value outlives the call.
  engine::SoundSystem::init(config);
  // Loading and the first scene touch engine state, which belongs to the main thread.
  engine::MainThreadQueue::getInstance().post([] { AudioManager::getInstance().initializeCommon(); });
}

// Applies the saved volumes before the first scene is created, so the splash starts with the
// player's settings. A volume that was never saved falls back to kDefaultVolume.
void AppDelegate::finishLaunching() {
  UserDefaultManager& settings = UserDefaultManager::getInstance();
  AudioManager& audio = AudioManager::getInstance();
  audio.setBgmVolume(settings.getFloat(UserDefaultManager::BGM_VOLUME, AudioManager::kDefaultVolume));
  audio.setSeVolume(settings.getFloat(UserDefaultManager::SE_VOLUME, AudioManager::kDefaultVolume));

  DeviceKeyManager::getInstance().setRootBackEvent(&AppDelegate::onRootBackKey);

  log()->print(kLogFile, __LINE__, "sound ready; starting the splash");
  engine::Director::getInstance()->runWithScene(splash::SceneSplash::createScene());
}

// Without a running BaseScene the key does nothing. Otherwise isQuitDialog decides who handles
// quitting: when false the "Quit" call goes to Java, when true the game shows its own dialog,
// whose confirmation ends the director.
void AppDelegate::onRootBackKey() {
  BaseScene* scene = SceneUtil::getRunningBaseScene();
  if (!scene) return;
  if (!Vrelmanager::getInstance()->isQuitDialog()) {
    Vrelmanager::VrelManagerCallJni("Quit");
    return;
  }
  ConfirmDialog* dialog = ConfirmDialog::create(
      kQuitText, std::string(), [](ConfirmDialog*) { engine::Director::getInstance()->end(); }, nullptr, true);
  DialogConductor::getInstance().showWithBackKey(dialog, scene, kQuitDialogZOrder, AudioManager::SE_NONE);
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Director::getInstance()->stopAnimation();
  AudioManager::getInstance().pauseAll();

  const AdvertiseManager& ads = AdvertiseManager::getInstance();
  // The ad is marked only when the player leaves from ordinary play with the user data
  // initialised. Leaving during an interstitial, a rewarded video or a purchase sets no mark, so
  // coming back from one of these does not bring up another ad.
  if (!ads.isShowingInterstitial() && !ads.isShowingRewardedVideo() && !BillingManager::getInstance().isPurchasing() &&
      UserManager::getInstance()->initialized) {
    _isShowAdScreen = true;
  }

  UserDefaultManager& settings = UserDefaultManager::getInstance();
  PushNotificationManager& push = PushNotificationManager::getInstance();
  if (settings.getBool(UserDefaultManager::UNLOCK_POO)) {
    // The party notice comes three hours (10800 seconds) before the stored full time. With a full
    // time of 18:00 the notice is due at 15:00, so leaving at 14:00 schedules it 3600 seconds
    // ahead, while leaving at 16:00 schedules none.
    const std::time_t party =
        static_cast<std::time_t>(settings.getLong(UserDefaultManager::POO_FULL_TIME)) - kPartyLeadSeconds;
    const std::tm partyTime = DateUtil::getTm(party);
    if (DateUtil::isFutureFromNow(partyTime, true)) {
      push.addLocalPush(PushNotificationManager::PARTY, static_cast<int>(DateUtil::getDiffSec(partyTime)),
                        kPartyText);
    }
  }
  // Scheduled on every move to the background, whatever the party check gave, and due 86400
  // seconds after leaving.
  push.addLocalPush(PushNotificationManager::LONELY, kLonelyDelaySeconds, kLonelyText);
}

void AppDelegate::applicationWillEnterForeground() {
  engine::Director::getInstance()->startAnimation();
  AudioManager::getInstance().resumeAll();

  if (_isShowAdScreen) AdScreen::getInstance().show();
  // Cleared whether or not the ad was shown, so one mark serves one return.
  _isShowAdScreen = false;

  PushNotificationManager::getInstance().allRemove();

  // The scene is told last, when animation and sound are running again and the notifications are
  // withdrawn.
  if (BaseScene* scene = SceneUtil::getRunningBaseScene()) scene->onApplicationWillEnterForeground();
}

// The JVM finds this function by its name, which spells out the Java package, class and method;
// renaming any of them on one side alone breaks the link. The jclass parameter means that the Java
// method is static.
extern "C" void Java_jp_co_lumtrax_ferrin_ZorrelMainActivity_readyAudio(JNIEnv* env, jclass, jobject context) {
  AppDelegate::readyAudio(env, context);
}
