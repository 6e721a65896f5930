/*
 * Drives Java's app-open ad through static methods of the main activity, looking each one up first
 * so that a missing method means the call is skipped. Without the first method no node can be made
 * at all; with it, the node starts hidden, and either later call turns it visible.
 */
#include "platform/AdScreenNode.h"

#include "engine/jni/JniHelper.h"
#include "platform/JniClassName.h"
#include "platform/JniMethod.h"
#include "scene/Util.h"

bool AdScreenNode::msIsLoadComplete = false;

AdScreenNode* AdScreenNode::create() {
  auto* node = new AdScreenNode();
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool AdScreenNode::init() {
  if (!engine::Node::init()) return false;
  if (!JniMethod::exists(JniClassName::MAIN_ACTIVITY, "initAdScreen", "(I)V")) return false;
  // The cast drops the fraction, so a height of 1136.8 reaches Java as 1136.
  const int height = static_cast<int>(Util::getDisplayVisibleSize().height);
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "initAdScreen", "(I)V", height);
  setVisible(false);
  return true;
}

void AdScreenNode::load() {
  if (!JniMethod::exists(JniClassName::MAIN_ACTIVITY, "loadAdScreen", "()V")) return;
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "loadAdScreen", "()V");
  setVisible(true);
}

void AdScreenNode::show() {
  if (!JniMethod::exists(JniClassName::MAIN_ACTIVITY, "showAdScreen", "()V")) return;
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "showAdScreen", "()V");
  setVisible(true);
}
