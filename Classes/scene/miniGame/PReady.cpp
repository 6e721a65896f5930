/*
 * Passes on to play the first time it is stepped.
 */
#include "scene/miniGame/PReady.h"

#include "scene/miniGame/MGProcessManager.h"
#include "scene/miniGame/PMain.h"

namespace MiniGame {

void PReady::proc() { getProcessManager()->next<PMain>(); }

}  // namespace MiniGame
