#pragma once
// The static bridge to in-app billing. For now only what the Java callbacks reach; the requests that set
// the outcome callbacks come with the billing manager. Main thread only.
#include <string>

class Billing {
 public:
  // Java's reports, posted to the main thread by the exported callbacks.
  static void jniCallbackFinishCheck(bool ok);
  static void jniCallbackDetails(const std::string& productsJson);
  static void jniCallbackBoughtItem();
  static void jniCallbackBoughtCancel();
  static void jniCallbackErrorNetWork();
  static void jniCallbackError();
};
