#pragma once
// Every function the two Java activities call back, with the names and C signatures they look up.
//
// Posted: the arguments are copied and the work runs on the main thread at the next frame, in the order
// the calls came. Direct: the work runs on the calling thread.
//   - MainActivity: every callback is posted.
//   - ZorrelMainActivity: VrelCallC posts its work except for the flag answers 99, 100 and 101, which set
//     their (atomic) flags directly. readyAudio belongs to the application frame.
#include "engine/jni/JniTypes.h"

class Vrelmanager;

extern "C" {

// Advertising (AdvertiseManager).
void Java_jp_qorvix_wumbleton_MainActivity_readyInterstitial(JNIEnv* env, jclass clazz);
void Java_jp_qorvix_wumbleton_MainActivity_startedInterstitial(JNIEnv* env, jclass clazz);
void Java_jp_qorvix_wumbleton_MainActivity_closeInterstitial(JNIEnv* env, jclass clazz);
void Java_jp_qorvix_wumbleton_MainActivity_rewardedVideo(JNIEnv* env, jclass clazz, jint slot);
void Java_jp_qorvix_wumbleton_MainActivity_noLoadVideo(JNIEnv* env, jclass clazz, jint slot);
void Java_jp_qorvix_wumbleton_MainActivity_closedVideo(JNIEnv* env, jclass clazz, jint slot);
void Java_jp_qorvix_wumbleton_MainActivity_startedVideo(JNIEnv* env, jclass clazz, jint slot);

// App-open ad (AdScreen).
void Java_jp_qorvix_wumbleton_MainActivity_readyAdScreen(JNIEnv* env, jclass clazz);
void Java_jp_qorvix_wumbleton_MainActivity_closeAdScreen(JNIEnv* env, jclass clazz);

// Authentication (AuthManager).
void Java_jp_qorvix_wumbleton_MainActivity_finishAuthInit(JNIEnv* env, jclass clazz, jstring userId, jboolean ok);
void Java_jp_qorvix_wumbleton_MainActivity_finishGetUserToken(JNIEnv* env, jclass clazz, jstring token, jboolean ok);

// Billing (Billing).
void Java_jp_qorvix_wumbleton_MainActivity_billingFinishCheck(JNIEnv* env, jclass clazz, jboolean ok);
void Java_jp_qorvix_wumbleton_MainActivity_billingDetails(JNIEnv* env, jclass clazz, jstring products);
void Java_jp_qorvix_wumbleton_MainActivity_billingBoughtItem(JNIEnv* env, jclass clazz);
void Java_jp_qorvix_wumbleton_MainActivity_billingBoughtCancel(JNIEnv* env, jclass clazz);
void Java_jp_qorvix_wumbleton_MainActivity_billingErrorNetWork(JNIEnv* env, jclass clazz);
void Java_jp_qorvix_wumbleton_MainActivity_billingError(JNIEnv* env, jclass clazz);

// Cloud document store (FirestoreManager).
void Java_jp_qorvix_wumbleton_MainActivity_firestoreGet(JNIEnv* env, jclass clazz, jint requestNo, jstring json);
void Java_jp_qorvix_wumbleton_MainActivity_firestoreUseMedal(JNIEnv* env, jclass clazz, jint requestNo);
void Java_jp_qorvix_wumbleton_MainActivity_firestoreReceiveUserReward(JNIEnv* env, jclass clazz, jint requestNo);
void Java_jp_qorvix_wumbleton_MainActivity_firestoreReceiveUserRewardFail(JNIEnv* env, jclass clazz,
                                                                          jint requestNo);

// The second activity's numeric answers (Vrelmanager).
void Java_jp_co_lumtrax_ferrin_ZorrelMainActivity_VrelCallC(JNIEnv* env, jclass clazz, jint code);

// Registers the flag record that VrelCallC answers reach; null unregisters (VrelCallC then does nothing).
void initVrelmanager(Vrelmanager* manager);

}  // extern "C"
