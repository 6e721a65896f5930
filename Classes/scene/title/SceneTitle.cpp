#include "scene/title/SceneTitle.h"

namespace title {

engine::Scene* SceneTitle::createScene() { return wrapInScene(SceneTitle::create()); }

}  // namespace title
