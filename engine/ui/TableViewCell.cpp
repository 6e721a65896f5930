#include "engine/ui/TableViewCell.h"

namespace engine {
namespace ui {

}  // namespace ui
}  // namespace engine
