/*
 * Keeps one app-open ad node alive between showings and moves it on and off the running scene. The
 * reference taken with retain in initialize lets the node outlast its removal in jniCallbackClose,
 * ready for another show, until releaseNode gives it back.
 */
#include "platform/AdScreen.h"

#include "engine/2d/Scene.h"
#include "engine/app/Director.h"
#include "util/Log.h"
#include "util/Singleton.h"

AdScreen& AdScreen::getInstance() {
  static AdScreen instance;
  return instance;
}

AdScreen::~AdScreen() { releaseNode(); }

void AdScreen::initialize() {
  Singleton<Log>::getInstance()->print("Classes/platform/AdScreen", __LINE__, "initialize AdScreen");
  // Drops the earlier node first, so a repeated call leaves one reference held.
  releaseNode();
  _node = AdScreenNode::create();
  if (_node) _node->retain();
}

void AdScreen::load() {
  if (_node) _node->load();
}

void AdScreen::show() {
  if (!_node || !AdScreenNode::canShow() || _node->getParent()) return;
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return;
  _node->show();
  scene->addChild(_node, Z_ORDER);
}

void AdScreen::jniCallbackReady() { AdScreenNode::msIsLoadComplete = true; }

void AdScreen::jniCallbackClose() {
  if (_node) _node->removeFromParentAndCleanup(false);
}

void AdScreen::releaseNode() {
  if (!_node) return;
  _node->removeFromParentAndCleanup(false);
  _node->release();
  _node = nullptr;
}
