/*
 * Opens the button panel as the phase begins, through the view set earlier.
 */
#include "scene/result/ResultProcessOther.h"

#include "scene/result/ResultUIButton.h"
#include "scene/result/ResultView.h"

namespace Result {

void ResultProcessOther::init() { getView()->getButton()->open(); }

}  // namespace Result
