#include "platform/ShareManager.h"

#include "platform/Share.h"

void ShareManager::shareApp() { Share::shareApp(); }
