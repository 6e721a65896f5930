#include "host/HostSetup.h"

#include "engine/files/FileUtils.h"

namespace host {

void useSourceTreeResources() {
  engine::FileUtils::getInstance().setDefaultResourceRootPath(WUMBLETON_SOURCE_DIR "/Resources/");
}

}  // namespace host
