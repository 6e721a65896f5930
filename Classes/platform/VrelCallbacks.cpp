// The second activity's answers and the registration of the record they reach.
#include <atomic>

#include "platform/JniCallbacks.h"
#include "platform/Vrelmanager.h"

namespace {

// Written at launch on the main thread, read on the thread the second activity answers on.
std::atomic<Vrelmanager*> gVrelmanager{nullptr};

}  // namespace

extern "C" void initVrelmanager(Vrelmanager* manager) { gVrelmanager = manager; }

extern "C" void Java_jp_co_lumtrax_ferrin_ZorrelMainActivity_VrelCallC(JNIEnv*, jclass, jint code) {
  if (Vrelmanager* manager = gVrelmanager.load()) manager->answer(code);
}
