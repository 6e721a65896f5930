/*
 * Keeps one table of Java static methods and registers each entry on the host.
 * activityStaticMethods builds the table and registerActivityMethods walks it, so a new entry is
 * registered without further code.
 */
#include "host/ActivityMethods.h"

#include "host/JavaHost.h"

namespace host {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Initialisation of a local static is thread-safe.
const std::vector<JavaMethodName>& activityStaticMethods() {
  static const std::vector<JavaMethodName> methods = {
      // Advertising
      {kMainActivity, "showBanner", "()V"},
      {kMainActivity, "hideBanner", "()V"},
      {kMainActivity, "showAdInterstitial", "()Z"},
      {kMainActivity, "isReadyRewardedVideo", "(I)Z"},
      {kMainActivity, "showAdRewardedVideo", "(I)V"},
      {kMainActivity, "reloadRewardeVideo", "()V"},
      // App-open ad
      {kMainActivity, "initAdScreen", "(I)V"},
      {kMainActivity, "loadAdScreen", "()V"},
      {kMainActivity, "showAdScreen", "()V"},
      // Analytics and install tracking
      {kMainActivity, "analyzeEvent", "(Ljava/lang/String;Ljava/lang/String;)V"},
      {kMainActivity, "analyzeUserProperty", "(Ljava/lang/String;Ljava/lang/String;)V"},
      {kMainActivity, "trackingEvent", "(Ljava/lang/String;)V"},
      // Authentication and billing
      {kMainActivity, "initAuth", "()V"},
      {kMainActivity, "getUserTokenFromNative", "()V"},
      {kMainActivity, "checkPurchaseItems", "()V"},
      {kMainActivity, "purchaseRetry", "()V"},
      {kMainActivity, "getPurchaseDetails", "(Ljava/lang/String;)V"},
      {kMainActivity, "purchase", "(Ljava/lang/String;)V"},
      // Cloud document store
      {kMainActivity, "getFirestoreDocData", "(ILjava/lang/String;Ljava/lang/String;)V"},
      {kMainActivity, "getFirestoreData", "(ILjava/lang/String;Ljava/lang/String;)V"},
      {kMainActivity, "useMedal", "(II)V"},
      {kMainActivity, "receiveUserReward", "(II)V"},
      // Links, inquiry, notifications, review, sharing, vibration
      {kMainActivity, "openLink", "(Ljava/lang/String;)V"},
      {kMainActivity, "inquire", "(Ljava/lang/String;)V"},
      {kMainActivity, "pushLocalNotifiction", "(IILjava/lang/String;)V"},
      {kMainActivity, "removeLocalNotification", "(I)V"},
      {kMainActivity, "review", "()V"},
      {kMainActivity, "shareApp", "()V"},
      {kMainActivity, "shareImage", "(I)V"},
      {kMainActivity, "shareScreenShot", "(Ljava/lang/String;Ljava/lang/String;)V"},
      {kMainActivity, "vibrate", "(J)V"},
      // The second activity: sound start-up and commands
      {kSecondActivity, "initAudio", "()V"},
      {kSecondActivity, "VrelCallJava", "(Ljava/lang/String;)V"},
  };
  return methods;
}

// No handler is passed here, only the names and signature; AdNetwork::install registers the
// advertising methods with handlers of its own.
void registerActivityMethods(JavaHost& host) {
  for (const JavaMethodName& m : activityStaticMethods()) host.registerStaticMethod(m.className, m.method, m.signature);
}

}  // namespace host
