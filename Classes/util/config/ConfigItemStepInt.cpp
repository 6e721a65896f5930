/*
 * Binds the generic step list to int with the matching printf format.
 */
#include "util/config/ConfigItemStepInt.h"

namespace Config {

ItemStepInt::ItemStepInt(const std::string& title, int* value) : ItemStepBase<int>(title, value, "%d") {}

}  // namespace Config
