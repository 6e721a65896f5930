#pragma once
// The bridge to the second Java activity: it starts that activity's side ("start"), sends it commands
// ("Quit", "Ad01", "Ad02", "AdTV", "TEVU", "YSTL") and keeps the three flags its answers set.
//
// Answers (VrelCallC), for the registered record only:
//   1 "Ad01OK", 2 "AdTVOK", 3 "Ad02OK", 4 "Ad02NoOK": custom events, dispatched on the main thread;
//   50: the application's background handling, then the end of the main loop, on the main thread;
//   99 clears the quit-dialog flag, 100 sets the extra-offer-button flag, 101 the privacy-button flag,
//   at once on the answering thread;
//   anything else: nothing.
// The posted answers run in the order they came.
#include <atomic>
#include <ctime>
#include <string>

class Vrelmanager {
 public:
  static constexpr const char* EVENT_AD01_OK = "Ad01OK";
  static constexpr const char* EVENT_AD_TV_OK = "AdTVOK";
  static constexpr const char* EVENT_AD02_OK = "Ad02OK";
  static constexpr const char* EVENT_AD02_NO_OK = "Ad02NoOK";

  static constexpr int ANSWER_AD01_OK = 1;
  static constexpr int ANSWER_AD_TV_OK = 2;
  static constexpr int ANSWER_AD02_OK = 3;
  static constexpr int ANSWER_AD02_NO_OK = 4;
  static constexpr int ANSWER_QUIT = 50;
  static constexpr int ANSWER_NO_QUIT_DIALOG = 99;
  static constexpr int ANSWER_EXTRA_OFFER_BUTTON = 100;
  static constexpr int ANSWER_PRIVACY_BUTTON = 101;

  // The record of the app, made on first use and never freed.
  static Vrelmanager* getInstance();

  // A fresh record with the start values (the app uses getInstance; tests register their own).
  Vrelmanager() = default;
  Vrelmanager(const Vrelmanager&) = delete;
  Vrelmanager& operator=(const Vrelmanager&) = delete;

  // Makes this record the target of the answers and sends "start".
  void initJni();

  // Sends a command to the second activity ("VrelCallJava"); skipped when the activity lacks the method.
  static void VrelManagerCallJni(const std::string& command);

  // Wall-clock seconds since the epoch.
  static std::time_t getNowTime();
  // "h:mm:ss" (hours not capped at 24).
  static std::string formatTime(int seconds);

  // Handles one answer of the second activity (see above); called by VrelCallC on its thread.
  void answer(int code);

  // True until answer 99: the root back key shows the quit confirmation instead of sending "Quit".
  bool isQuitDialog() const { return _quitDialog.load(); }
  // Set by answer 100: the house shows its extra offer button ("TEVU").
  bool isExtraOfferButton() const { return _extraOfferButton.load(); }
  // Set by answer 101: the menu shows its privacy button ("YSTL").
  bool isPrivacyButton() const { return _privacyButton.load(); }

  // Tests only: the flags back to their start values.
  void reset();

 private:
  static void postCustomEvent(const char* name);
  static void postQuit();

  std::atomic<bool> _quitDialog{true};
  std::atomic<bool> _extraOfferButton{false};
  std::atomic<bool> _privacyButton{false};
};
