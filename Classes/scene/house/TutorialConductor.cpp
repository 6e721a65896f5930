/*
 * Runs tutorials as chains of steps: dialogs, a dimmed screen with a bright hole to tap, and a
 * blinking hole that only points something out. startTutorial stores the end action and shows the
 * first step; dialogs and accents carry the next step as a callback, and a tap in the hole or the
 * last step leads to callEndAction. One mask node, built by initialize, serves all touch and
 * accent steps and moves to whichever scene is running. The back key stays locked while the mask
 * is up.
 */
#include "scene/house/TutorialConductor.h"

#include <memory>

#include "engine/2d/DrawNode.h"
#include "engine/2d/LayerColor.h"
#include "engine/2d/Node.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/event/Event.h"
#include "engine/event/Touch.h"
#include "engine/render/BlendFunc.h"
#include "platform/AnalyzeManager.h"
#include "platform/AudioManager.h"
#include "platform/MsgManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/BaseScene.h"
#include "scene/SceneUtil.h"
#include "scene/Util.h"
#include "scene/house/CharacterDialog.h"
#include "ui/AlertDialog.h"
#include "ui/BackKeyLock.h"
#include "ui/DialogConductor.h"
#include "ui/TouchLayer.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

constexpr const char* kLogFile = "Classes/scene/house/TutorialConductor";

// The mask node tells the conductor when it leaves a scene, so the back key is given back even when the
// scene goes away under a step.
class MaskNode : public engine::Node {
 public:
  static MaskNode* create(const std::function<void()>& onExit) {
    auto* node = new MaskNode();
    node->_onExit = onExit;
    node->init();
    node->autorelease();
    return node;
  }
  void onExit() override {
    engine::Node::onExit();
    if (_onExit) _onExit();
  }

 private:
  std::function<void()> _onExit;
};

const engine::Color4F kWhite(1, 1, 1, 1);

}  // namespace

TutorialConductor& TutorialConductor::getInstance() {
  static TutorialConductor instance;
  return instance;
}

TutorialConductor::~TutorialConductor() { releaseMask(); }

// Builds the mask that later steps share; a second call drops the previous one first. The
// constructor prepares just the flag map, so touch and accent steps need this to have run:
// resetHole uses _holeNode without a check.
void TutorialConductor::initialize() {
  Singleton<Log>::getInstance()->print("Classes/scene/house/TutorialConductor", __LINE__,
                                       "initialize TutorialConductor");
  releaseMask();
  _maskNode = MaskNode::create([this] { onMaskExit(); });
  // Between steps the mask has no parent, and this reference keeps it alive until releaseMask.
  _maskNode->retain();

  const engine::Size cover = Util::getDisplayBigCoverSize();
  auto* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), cover.width, cover.height);
  // Placed by its centre, so the cover reaches every edge.
  dim->setIgnoreAnchorPointForPosition(false);
  dim->setPosition(BaseScene::kDesignCenterX, BaseScene::kDesignCenterY);
  _maskNode->addChild(dim);

  // Not swallowing: a touch it takes inside the hole reaches the element below as well.
  _maskTouch = TouchLayer::create(cover);
  _maskTouch->setPosition(BaseScene::kDesignCenterX, BaseScene::kDesignCenterY);
  _maskTouch->setClickSe(false);
  // A touch inside the target is taken and can become a click. Outside it propagation stops, so
  // elements under the dimmed part do not get the touch.
  _maskTouch->setBeganEvent([this](engine::Touch* touch, engine::Event* event) {
    if (onMaskTouchBegan(touch)) return true;
    if (event) event->stopPropagation();
    return false;
  });
  _maskTouch->setClickEvent([this] { onMaskClick(); });
  _maskNode->addChild(_maskTouch);

  // White drawn with (DST_COLOR, ONE) brightens what the dim layer darkened.
  _holeNode = engine::DrawNode::create(2);
  _holeNode->setBlendFunc(engine::BlendFunc{engine::GL_DST_COLOR, engine::GL_ONE});
  _maskNode->addChild(_holeNode);

  buildFlagMap();
}

TutorialConductor::TutorialConductor() { buildFlagMap(); }

// Each type starts as its own flag holder, then the sharing ones are redirected. isEnd(TYPE_0)
// therefore reads the flag of TYPE_2, and finishing TYPE_2 ends TYPE_0 and TYPE_1 as well.
void TutorialConductor::buildFlagMap() {
  _flagMap.clear();
  for (int type = 0; type < kTypeCount; ++type) {
    _flagMap[static_cast<eTUTORIAL_TYPE>(type)] = static_cast<eTUTORIAL_TYPE>(type);
  }
  // These share the finished flag of the sequence they open.
  _flagMap[TYPE_0] = TYPE_2;
  _flagMap[TYPE_1] = TYPE_2;
  _flagMap[TYPE_5] = TYPE_6;
}

TutorialConductor::eTUTORIAL_TYPE TutorialConductor::flagTypeOf(eTUTORIAL_TYPE type) const {
  auto it = _flagMap.find(type);
  return it == _flagMap.end() ? type : it->second;
}

// The key is the flag type's number in decimal, so renumbering the enum would tie flags already
// saved to other tutorials.
std::string TutorialConductor::getSubKey(eTUTORIAL_TYPE type) const {
  return std::to_string(static_cast<int>(flagTypeOf(type)));
}

bool TutorialConductor::isEnd(eTUTORIAL_TYPE type) const {
  return UserDefaultManager::getInstance().getBool(UserDefaultManager::TUTORIAL_FINISHED, getSubKey(type));
}

// Keeps a single pending tutorial in the settings, replacing any earlier one; -1 stands for none.
// A finished type is refused and leaves the stored value alone.
bool TutorialConductor::prepareTutorial(eTUTORIAL_TYPE type) {
  if (isEnd(type)) return false;
  UserDefaultManager::getInstance().setInt(UserDefaultManager::TUTORIAL_PREPARED, type);
  return true;
}

// Starting does not clear the pending number; that is left to the end action. A tutorial broken
// off midway can thus start again at a later call.
bool TutorialConductor::startPreparingTutorial() {
  const int pending = UserDefaultManager::getInstance().getInt(UserDefaultManager::TUTORIAL_PREPARED, -1);
  if (pending < 0) return false;
  return startTutorial(static_cast<eTUTORIAL_TYPE>(pending));
}

bool TutorialConductor::startTutorial(eTUTORIAL_TYPE type) { return startTutorial(type, nullptr); }

bool TutorialConductor::startTutorial(eTUTORIAL_TYPE type, const std::function<void()>& onEnd) {
  if (isEnd(type)) return false;
  // Must precede the first step, because an unknown type calls the end action at once. Only one is
  // held, so a new start replaces the one before.
  makeOnEndFunc(type, onEnd);
  Singleton<Log>::getInstance()->print(kLogFile, __LINE__, "tutorial %d starts", static_cast<int>(type));
  showFirstStep(type);
  return true;
}

// Each case is a whole chain written as nested callbacks. A dialog or accent without a next step
// ends it, and so does a tap in a touch hole. TYPE_0, for instance, shows two dialogs, then waits
// for a tap around (655, 195). Positions are centres in the running scene's space.
void TutorialConductor::showFirstStep(eTUTORIAL_TYPE type) {
  switch (type) {
    case TYPE_0:
      showDialog("tutorial_first_game", [this] {
        showDialog("tutorial_first_food", [this] { showTouchCircle(655, 195, 90); });
      });
      break;
    case TYPE_1: showTouchSquare(125, 275, 173, 56); break;
    case TYPE_2: showTouchCircle(475, 527, 62); break;
    case TYPE_3: showDialog("tutorial_friendly_first"); break;
    case TYPE_4:
      showDialog("tutorial_house_servant_first", [this] { showTouchCircle(576, 1233, 95); });
      break;
    case TYPE_5:
      showDialog("tutorial_album_go", [this] { showTouchCircle(194, 179, 55); });
      break;
    case TYPE_6:
      showDialog("tutorial_album_album", [this] {
        showAccentSquare(375, 1208, 680, 230, [this] { showDialog("tutorial_album_album_2"); });
      });
      break;
    case TYPE_7: showDialog("tutorial_album_studio"); break;
    case TYPE_8:
      showDialog("tutorial_album_studio_detail_1_1", [this] {
        showAccentSquare(375, 937, 652, 480, [this] {
          showDialog("tutorial_album_studio_detail_1_2", [this] {
            showAccentSquare(375, 492, 650, 130, [this] {
              showDialog("tutorial_album_studio_detail_1_4", [this] {
                showAccentSquare(590, 1130, 178, 65, [this] { showDialog("tutorial_album_studio_detail_1_3"); });
              });
            });
          });
        });
      });
      break;
    case TYPE_9: showDialog("tutorial_album_movie"); break;
    case TYPE_10:
      showDialog("tutorial_house_summary_1_1", [this] {
        showAlertDialog("tutorial_house_summary_1_2", [this] { showDialog("tutorial_house_summary_1_3"); });
      });
      break;
    case TYPE_11: showDialog("tutorial_goos_pre"); break;
    case TYPE_12: showDialog("tutorial_goods_first"); break;
    case TYPE_13:
      showDialog("tutorial_goods_detail_first_1_1", [this] {
        showAccentSquare(375, 965, 510, 240, [this] {
          showDialog("tutorial_goods_detail_first_1_2", [this] {
            showAccentSquare(375, 617, 460, 230, [this] { showDialog("tutorial_goods_detail_first_1_3"); });
          });
        });
      });
      break;
    case TYPE_14: showDialog("tutorial_servant_levelup_done_first"); break;
    case TYPE_15: showDialog("tutorial_golden_first"); break;
    case TYPE_16:
      showDialog("tutorial_golden_edit_1", [this] {
        showAccentSquare(375, 333, 680, 125, [this] { showDialog("tutorial_golden_edit_2"); });
      });
      break;
    case TYPE_17: showDialog("tutorial_house_summary_2_1"); break;
    default:
      // No caller passes another type; it ends at once rather than leaving a chain that never finishes.
      Singleton<Log>::getInstance()->error(kLogFile, __LINE__, "tutorial %d does not exist", static_cast<int>(type));
      callEndAction();
      break;
  }
}

void TutorialConductor::callEndAction() {
  // A copy: the end action may start another tutorial, which replaces it.
  std::function<void()> action = _endAction;
  if (action) action();
}

// Without a running base scene nothing is shown and next is not called, so the chain stops there
// and no finished flag is written.
void TutorialConductor::showDialog(const std::string& msgId, const std::function<void()>& next) {
  Singleton<Log>::getInstance()->print(kLogFile, __LINE__, "dialog \"%s\"", msgId.c_str());
  CharacterDialog* dialog = CharacterDialog::create(MsgManager::getInstance().getMsg(msgId), [next] {
    if (next) next();
  });
  BaseScene* scene = SceneUtil::getRunningBaseScene();
  if (!dialog || !scene) return;
  DialogConductor::getInstance().showWithBackKey(dialog, scene, kDialogZOrder, AudioManager::SE_NONE);
}

void TutorialConductor::showDialog(const std::string& msgId) {
  showDialog(msgId, [this] { callEndAction(); });
}

void TutorialConductor::showAlertDialog(const std::string& msgId, const std::function<void()>& next) {
  Singleton<Log>::getInstance()->print(kLogFile, __LINE__, "alert \"%s\"", msgId.c_str());
  AlertDialog* dialog = AlertDialog::create(MsgManager::getInstance().getMsg(msgId), [next] {
    if (next) next();
  });
  BaseScene* scene = SceneUtil::getRunningBaseScene();
  if (!dialog || !scene) return;
  DialogConductor::getInstance().showWithBackKey(dialog, scene, kDialogZOrder, AudioManager::SE_NONE);
}

void TutorialConductor::showAlertDialog(const std::string& msgId) {
  showAlertDialog(msgId, [this] { callEndAction(); });
}

// Shapes are drawn around the node's own origin and the node is moved to the centre. Opacity is
// restored because a blink starts at 0 and may have been cut short.
void TutorialConductor::resetHole(int x, int y) {
  // A blink left paused by a scene that went away must not resume under the next step.
  _holeNode->stopAllActions();
  _holeNode->setOpacity(255);
  _holeNode->setPosition(static_cast<float>(x), static_cast<float>(y));
  _holeNode->clear();
}

void TutorialConductor::showMaskCircle(int x, int y, int r) {
  resetHole(x, y);
  _holeNode->drawDot(engine::Vec2(0, 0), static_cast<float>(r + kHoleMargin), kWhite);
  addMaskNodeToScene();
}

// Unlike showMaskCircle, this draws the hole without putting the mask in the scene; its callers do
// that. Halving is in integers: a width of 173 gives 86 on each side, plus kHoleMargin.
void TutorialConductor::showMaskSquare(int x, int y, int w, int h) {
  resetHole(x, y);
  const float left = static_cast<float>(-(w / 2) - kHoleMargin);
  const float right = static_cast<float>(w / 2 + kHoleMargin);
  const float bottom = static_cast<float>(-(h / 2) - kHoleMargin);
  const float top = static_cast<float>(h / 2 + kHoleMargin);
  const std::vector<engine::Vec2> corners = {
      engine::Vec2(left, bottom), engine::Vec2(left, top), engine::Vec2(right, top), engine::Vec2(right, bottom)};
  _holeNode->drawPolygon(corners, kWhite, 0, kWhite);
}

void TutorialConductor::showTouchCircle(int x, int y, int r) {
  Singleton<Log>::getInstance()->print(kLogFile, __LINE__, "touch circle (%d, %d) r %d", x, y, r);
  showMaskCircle(x, y, r);
  // The tap target is a square around the circle's centre, its side the diameter times
  // kCircleTargetRate, cut to a whole number. For radius 90 that is 180 times the rate.
  const int side = static_cast<int>(2.0 * r * kCircleTargetRate);
  _targetRect = engine::Rect(static_cast<float>(x - side / 2), static_cast<float>(y - side / 2),
                             static_cast<float>(side), static_cast<float>(side));
}

void TutorialConductor::showTouchSquare(int x, int y, int w, int h) {
  Singleton<Log>::getInstance()->print(kLogFile, __LINE__, "touch rectangle (%d, %d) %d x %d", x, y, w, h);
  showMaskSquare(x, y, w, h);
  _targetRect = engine::Rect(static_cast<float>(x - w / 2 + kHoleMargin), static_cast<float>(y - h / 2 + kHoleMargin),
                             static_cast<float>(w - kHoleMargin), static_cast<float>(h - kHoleMargin));
  addMaskNodeToScene();
}

void TutorialConductor::addMaskNodeToScene() {
  BaseScene* scene = SceneUtil::getRunningBaseScene();
  if (!_maskNode || !scene) return;
  if (_maskNode->getParent() != scene) {
    // Leaving another scene gives its lock back through onMaskExit.
    _maskNode->removeFromParentAndCleanup(false);
    scene->addChild(_maskNode, kMaskZOrder);
  }
  // One lock for as long as the mask is up, however often a step adds it.
  if (!_backLock) _backLock = std::make_unique<BackKeyLock>();
}

bool TutorialConductor::isMaskShown() const { return _maskNode && _maskNode->getParent(); }

// Compares in scene coordinates, the space of _targetRect. An empty rectangle refuses every touch,
// which is how an accent step blocks taps while it blinks.
bool TutorialConductor::onMaskTouchBegan(engine::Touch* touch) {
  BaseScene* scene = SceneUtil::getRunningBaseScene();
  if (!touch || !scene) return false;
  if (_targetRect.size.width <= 0 || _targetRect.size.height <= 0) return false;
  return _targetRect.containsPoint(scene->convertToNodeSpace(touch->getLocation()));
}

void TutorialConductor::onMaskClick() {
  // The mask goes first: the end action may start another tutorial that puts it up again, and a
  // later removal would take that step down.
  removeMask();
  callEndAction();
}

void TutorialConductor::removeMask() {
  if (_maskNode) _maskNode->removeFromParentAndCleanup(false);
  // Also when the mask was not on a running scene (no exit then).
  _backLock.reset();
}

void TutorialConductor::onMaskExit() { _backLock.reset(); }

// Empties the tap target, then blinks the hole three times, six fades of kAccentFadeSeconds each,
// and goes on by itself.
void TutorialConductor::runAccent(const std::function<void()>& next) {
  _targetRect = engine::Rect();
  _holeNode->setOpacity(0);
  auto* blink = engine::Sequence::create(
      {engine::FadeIn::create(kAccentFadeSeconds), engine::FadeOut::create(kAccentFadeSeconds),
       engine::FadeIn::create(kAccentFadeSeconds), engine::FadeOut::create(kAccentFadeSeconds),
       engine::FadeIn::create(kAccentFadeSeconds), engine::FadeOut::create(kAccentFadeSeconds),
       engine::CallFunc::create([this, next] {
         // Opacity and mask are settled before the continuation, which may draw a new hole and
         // show the mask again.
         _holeNode->setOpacity(255);
         removeMask();
         if (next) {
           next();
         } else {
           callEndAction();
         }
       })});
  _holeNode->runAction(blink);
}

void TutorialConductor::showAccentCircle(int x, int y, int r, const std::function<void()>& next) {
  showMaskCircle(x, y, r);
  runAccent(next);
}

void TutorialConductor::showAccentCircle(int x, int y, int r) { showAccentCircle(x, y, r, nullptr); }

void TutorialConductor::showAccentSquare(int x, int y, int w, int h, const std::function<void()>& next) {
  showMaskSquare(x, y, w, h);
  runAccent(next);
  // The hole has only been drawn so far; the mask must be in the scene for the blink to be seen.
  addMaskNodeToScene();
}

void TutorialConductor::showAccentSquare(int x, int y, int w, int h) { showAccentSquare(x, y, w, h, nullptr); }

// The ended flag sits behind a shared pointer, so the copy made in callEndAction and the stored
// function see the same value.
void TutorialConductor::makeOnEndFunc(eTUTORIAL_TYPE type, const std::function<void()>& onEnd) {
  const std::string subKey = getSubKey(type);
  // Once: a step of an earlier tutorial still on screen may call it again after the chain has ended.
  auto ended = std::make_shared<bool>(false);
  _endAction = [this, type, subKey, onEnd, ended] {
    if (*ended) return;
    *ended = true;
    // For TYPE_0, TYPE_1 and TYPE_5 this is all that happens: no flag is saved and onEnd is not
    // called.
    sendAnalyze(type);
    // Types that share another type's flag finish only with that type.
    if (flagTypeOf(type) != type) return;
    UserDefaultManager& settings = UserDefaultManager::getInstance();
    const int pending = settings.getInt(UserDefaultManager::TUTORIAL_PREPARED, -1);
    if (pending >= 0 && flagTypeOf(static_cast<eTUTORIAL_TYPE>(pending)) == static_cast<eTUTORIAL_TYPE>(pending)) {
      settings.setInt(UserDefaultManager::TUTORIAL_PREPARED, -1);
    }
    settings.setBool(UserDefaultManager::TUTORIAL_FINISHED, subKey, true);
    Singleton<Log>::getInstance()->print(kLogFile, __LINE__, "tutorial %d finished", static_cast<int>(type));
    // Comes last, so onEnd finds the flag saved and can prepare another tutorial without its
    // pending number being cleared here.
    if (onEnd) onEnd();
  };
}

void TutorialConductor::sendAnalyze(eTUTORIAL_TYPE type) {
  if (type == TYPE_10) AnalyzeManager::getInstance().sendAnalyze(AnalyzeManager::TUTORIAL_CLEAR);
}

// The hole and the touch layer are children of the mask and go with it, so their pointers are
// dropped too. Without a mask the call does nothing.
void TutorialConductor::releaseMask() {
  if (!_maskNode) return;
  _maskNode->removeFromParentAndCleanup(false);
  _maskNode->release();
  _maskNode = nullptr;
  _holeNode = nullptr;
  _maskTouch = nullptr;
  _backLock.reset();
}
