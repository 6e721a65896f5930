#include "scene/house/TutorialConductor.h"

#include "engine/2d/DrawNode.h"
#include "engine/2d/LayerColor.h"
#include "engine/2d/Node.h"
#include "engine/render/BlendFunc.h"
#include "platform/AnalyzeManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/BaseScene.h"
#include "scene/Util.h"
#include "util/Log.h"
#include "util/Singleton.h"

TutorialConductor& TutorialConductor::getInstance() {
  static TutorialConductor instance;
  return instance;
}

TutorialConductor::~TutorialConductor() { releaseMask(); }

void TutorialConductor::initialize() {
  Singleton<Log>::getInstance()->print("Classes/scene/house/TutorialConductor", __LINE__,
                                       "initialize TutorialConductor");
  releaseMask();
  _maskNode = engine::Node::create();
  _maskNode->retain();

  const engine::Size cover = Util::getDisplayBigCoverSize();
  auto* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), cover.width, cover.height);
  // Placed by its centre, so the cover reaches every edge.
  dim->setIgnoreAnchorPointForPosition(false);
  dim->setPosition(BaseScene::kDesignCenterX, BaseScene::kDesignCenterY);
  _maskNode->addChild(dim);

  // White drawn with (DST_COLOR, ONE) brightens what the dim layer darkened.
  _holeNode = engine::DrawNode::create(2);
  _holeNode->setBlendFunc(engine::BlendFunc{engine::GL_DST_COLOR, engine::GL_ONE});
  _maskNode->addChild(_holeNode);

  buildFlagMap();
}

TutorialConductor::TutorialConductor() { buildFlagMap(); }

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

std::string TutorialConductor::getSubKey(eTUTORIAL_TYPE type) const {
  return std::to_string(static_cast<int>(flagTypeOf(type)));
}

bool TutorialConductor::isEnd(eTUTORIAL_TYPE type) const {
  return UserDefaultManager::getInstance().getBool(UserDefaultManager::TUTORIAL_FINISHED, getSubKey(type));
}

bool TutorialConductor::prepareTutorial(eTUTORIAL_TYPE type) {
  if (isEnd(type)) return false;
  UserDefaultManager::getInstance().setInt(UserDefaultManager::TUTORIAL_PREPARED, type);
  return true;
}

bool TutorialConductor::startPreparingTutorial() {
  const int pending = UserDefaultManager::getInstance().getInt(UserDefaultManager::TUTORIAL_PREPARED, -1);
  if (pending < 0) return false;
  return startTutorial(static_cast<eTUTORIAL_TYPE>(pending));
}

bool TutorialConductor::startTutorial(eTUTORIAL_TYPE type) { return startTutorial(type, nullptr); }

bool TutorialConductor::startTutorial(eTUTORIAL_TYPE type, const std::function<void()>& onEnd) {
  if (isEnd(type)) return false;
  makeOnEndFunc(type, onEnd);
  // The steps of the sequences are not built yet, so nothing is on screen and the caller goes on.
  Singleton<Log>::getInstance()->print("Classes/scene/house/TutorialConductor", __LINE__,
                                       "tutorial %d has no steps yet", static_cast<int>(type));
  return false;
}

void TutorialConductor::makeOnEndFunc(eTUTORIAL_TYPE type, const std::function<void()>& onEnd) {
  const std::string subKey = getSubKey(type);
  _endAction = [this, type, subKey, onEnd] {
    sendAnalyze(type);
    // Types that share another type's flag finish only with that type.
    if (flagTypeOf(type) != type) return;
    UserDefaultManager& settings = UserDefaultManager::getInstance();
    const int pending = settings.getInt(UserDefaultManager::TUTORIAL_PREPARED, -1);
    if (pending >= 0 && flagTypeOf(static_cast<eTUTORIAL_TYPE>(pending)) == static_cast<eTUTORIAL_TYPE>(pending)) {
      settings.setInt(UserDefaultManager::TUTORIAL_PREPARED, -1);
    }
    settings.setBool(UserDefaultManager::TUTORIAL_FINISHED, subKey, true);
    if (onEnd) onEnd();
  };
}

void TutorialConductor::sendAnalyze(eTUTORIAL_TYPE type) {
  if (type == TYPE_10) AnalyzeManager::getInstance().sendAnalyze(AnalyzeManager::TUTORIAL_CLEAR);
}

void TutorialConductor::releaseMask() {
  if (!_maskNode) return;
  _maskNode->removeFromParentAndCleanup(false);
  _maskNode->release();
  _maskNode = nullptr;
  _holeNode = nullptr;
}
