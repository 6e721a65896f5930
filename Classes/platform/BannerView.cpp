/*
 * Forwards show and hide to static Java methods on the main activity and keeps no state.
 */
#include "platform/BannerView.h"

#include "engine/jni/JniHelper.h"
#include "platform/JniClassName.h"

void BannerView::show() { engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "showBanner", "()V"); }

void BannerView::hide() { engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "hideBanner", "()V"); }
