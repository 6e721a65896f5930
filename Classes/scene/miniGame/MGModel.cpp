/*
 * Creates both records along with the model, so neither getter ever returns null.
 */
#include "scene/miniGame/MGModel.h"

#include "scene/miniGame/data/MGDataScore.h"
#include "scene/miniGame/data/MGDataStage.h"

namespace MiniGame {

MGModel::MGModel() : _score(std::make_shared<MGDataScore>()), _stage(std::make_shared<MGDataStage>()) {}

MGModel::~MGModel() = default;

}  // namespace MiniGame
