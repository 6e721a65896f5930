#pragma once
// The fixed web addresses of the build; a release build sets the real ones (-DWUMBLETON_URL_...).

#ifndef WUMBLETON_URL_PRIVACY_POLICY
#define WUMBLETON_URL_PRIVACY_POLICY "https://wumbleton.example/privacy"
#endif
#ifndef WUMBLETON_URL_COMMERCIAL_ACT
#define WUMBLETON_URL_COMMERCIAL_ACT "https://wumbleton.example/law"
#endif
#ifndef WUMBLETON_URL_OTHER_APP
#define WUMBLETON_URL_OTHER_APP "https://play.google.com/store/apps/details?id=jp.qorvix.other"
#endif
#ifndef WUMBLETON_URL_THIS_APP
#define WUMBLETON_URL_THIS_APP "https://play.google.com/store/apps/details?id=jp.qorvix.wumbleton"
#endif
#ifndef WUMBLETON_URL_HOW_TO_PLAY
#define WUMBLETON_URL_HOW_TO_PLAY "https://wumbleton.example/howto"
#endif
#ifndef WUMBLETON_URL_FAQ
#define WUMBLETON_URL_FAQ "https://wumbleton.example/faq"
#endif
#ifndef WUMBLETON_URL_NEWS
#define WUMBLETON_URL_NEWS "https://wumbleton.example/news"
#endif
// The inquiry form starts from the questions page unless the build says otherwise.
#ifndef WUMBLETON_URL_INQUIRY
#define WUMBLETON_URL_INQUIRY WUMBLETON_URL_FAQ
#endif
