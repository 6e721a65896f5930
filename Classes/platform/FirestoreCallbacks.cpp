// The cloud store's answers. Each hands its request number and answer text to FirestoreManager, which
// posts the handling to the main thread.
#include "platform/FirestoreManager.h"
#include "platform/JniCallbackUtil.h"
#include "platform/JniCallbacks.h"

extern "C" void Java_jp_qorvix_wumbleton_MainActivity_firestoreGet(JNIEnv* env, jclass, jint requestNo,
                                                                   jstring json) {
  FirestoreManager::getInstance().onJniCallback(requestNo, JniCallbackUtil::copyString(env, json));
}

extern "C" void Java_jp_qorvix_wumbleton_MainActivity_firestoreUseMedal(JNIEnv*, jclass, jint requestNo) {
  FirestoreManager::getInstance().onJniCallback(requestNo, "{}");
}

extern "C" void Java_jp_qorvix_wumbleton_MainActivity_firestoreReceiveUserReward(JNIEnv*, jclass, jint requestNo) {
  FirestoreManager::getInstance().onJniCallback(requestNo, "{\"isSuccess\":1}");
}

extern "C" void Java_jp_qorvix_wumbleton_MainActivity_firestoreReceiveUserRewardFail(JNIEnv*, jclass,
                                                                                     jint requestNo) {
  FirestoreManager::getInstance().onJniCallback(requestNo, "{\"isSuccess\":0}");
}
