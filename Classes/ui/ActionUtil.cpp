/*
 * Builds the blink as one sequence of delay, fades and callback, to be run by the caller.
 */
#include "ui/ActionUtil.h"

#include <vector>

#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

engine::ActionInterval* ActionUtil::makeBlink(float duration, int count, float delay,
                                              const std::function<void()>& done) {
  std::vector<engine::FiniteTimeAction*> steps;
  steps.push_back(engine::DelayTime::create(delay));
  // No blinks at all rather than a division by zero.
  if (count > 0) {
    // Each blink is two fades: a duration of 2 with 4 blinks gives 0.25 per fade. The delay comes
    // on top of the duration.
    const float half = duration / static_cast<float>(count) / 2;
    for (int n = 0; n < count; ++n) {
      steps.push_back(engine::FadeOut::create(half));
      steps.push_back(engine::FadeIn::create(half));
    }
  }
  steps.push_back(engine::CallFunc::create([done] {
    if (done) done();
  }));
  return engine::Sequence::create(steps);
}
