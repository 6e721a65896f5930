#include "scene/house/TutorialConductor.h"

#include "engine/2d/DrawNode.h"
#include "engine/2d/LayerColor.h"
#include "engine/2d/Node.h"
#include "engine/render/BlendFunc.h"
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

  _flagMap.clear();
  for (int type = 0; type < kTypeCount; ++type) {
    _flagMap[static_cast<eTUTORIAL_TYPE>(type)] = static_cast<eTUTORIAL_TYPE>(type);
  }
  // These share the finished flag of the sequence they open.
  _flagMap[TYPE_0] = TYPE_2;
  _flagMap[TYPE_1] = TYPE_2;
  _flagMap[TYPE_5] = TYPE_6;

}

void TutorialConductor::releaseMask() {
  if (!_maskNode) return;
  _maskNode->removeFromParentAndCleanup(false);
  _maskNode->release();
  _maskNode = nullptr;
  _holeNode = nullptr;
}
