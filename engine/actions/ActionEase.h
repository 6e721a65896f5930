#pragma once
// Ease wrappers: run an inner action with its progress bent by an easing curve.
#include "engine/actions/Action.h"
#include "engine/actions/Tween.h"

namespace engine {

// Base of every ease: same duration as the inner action; progress 0 and 1 pass unchanged.
class ActionEase : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  ActionInterval* getInnerAction() const { return inner_; }

 protected:
  ~ActionEase() override;
  bool initWithAction(ActionInterval* action);
  virtual float ease(float t) const = 0;

 private:
  ActionInterval* inner_ = nullptr;
};

// An ease along a fixed curve.
template <float (*Curve)(float)>
class EaseCurve final : public ActionEase {
 public:
  static EaseCurve* create(ActionInterval* action) {
    auto* ease = new EaseCurve();
    if (!ease->initWithAction(action)) {
      delete ease;
      return nullptr;
    }
    ease->autorelease();
    return ease;
  }

 protected:
  float ease(float t) const override { return Curve(t); }
};

using EaseSineIn = EaseCurve<tween::sineIn>;
using EaseSineOut = EaseCurve<tween::sineOut>;
using EaseSineInOut = EaseCurve<tween::sineInOut>;
using EaseQuadIn = EaseCurve<tween::quadIn>;
using EaseQuadOut = EaseCurve<tween::quadOut>;
using EaseQuadInOut = EaseCurve<tween::quadInOut>;
using EaseCubicIn = EaseCurve<tween::cubicIn>;
using EaseCubicOut = EaseCurve<tween::cubicOut>;
using EaseCubicInOut = EaseCurve<tween::cubicInOut>;
using EaseQuartIn = EaseCurve<tween::quartIn>;
using EaseQuartOut = EaseCurve<tween::quartOut>;
using EaseQuartInOut = EaseCurve<tween::quartInOut>;
using EaseQuintIn = EaseCurve<tween::quintIn>;
using EaseQuintOut = EaseCurve<tween::quintOut>;
using EaseQuintInOut = EaseCurve<tween::quintInOut>;
using EaseExpoIn = EaseCurve<tween::expoIn>;
using EaseExpoOut = EaseCurve<tween::expoOut>;
using EaseExpoInOut = EaseCurve<tween::expoInOut>;
using EaseCircIn = EaseCurve<tween::circIn>;
using EaseCircOut = EaseCurve<tween::circOut>;
using EaseCircInOut = EaseCurve<tween::circInOut>;
using EaseBackIn = EaseCurve<tween::backIn>;
using EaseBackOut = EaseCurve<tween::backOut>;
using EaseBackInOut = EaseCurve<tween::backInOut>;
using EaseBounceIn = EaseCurve<tween::bounceIn>;
using EaseBounceOut = EaseCurve<tween::bounceOut>;
using EaseBounceInOut = EaseCurve<tween::bounceInOut>;

// Longer names for the same curves.
using EaseQuadraticActionIn = EaseQuadIn;
using EaseQuadraticActionOut = EaseQuadOut;
using EaseQuadraticActionInOut = EaseQuadInOut;
using EaseCubicActionIn = EaseCubicIn;
using EaseCubicActionOut = EaseCubicOut;
using EaseCubicActionInOut = EaseCubicInOut;
using EaseQuarticActionIn = EaseQuartIn;
using EaseQuarticActionOut = EaseQuartOut;
using EaseQuarticActionInOut = EaseQuartInOut;
using EaseQuinticActionIn = EaseQuintIn;
using EaseQuinticActionOut = EaseQuintOut;
using EaseQuinticActionInOut = EaseQuintInOut;
using EaseExponentialIn = EaseExpoIn;
using EaseExponentialOut = EaseExpoOut;
using EaseExponentialInOut = EaseExpoInOut;
using EaseCircleActionIn = EaseCircIn;
using EaseCircleActionOut = EaseCircOut;
using EaseCircleActionInOut = EaseCircInOut;

// An ease with one parameter: the period of an elastic curve or the rate of a power curve. The default
// parameter is given in thousandths.
template <float (*Curve)(float, float), int DefaultThousandths>
class EaseWithParameter final : public ActionEase {
 public:
  static EaseWithParameter* create(ActionInterval* action, float parameter = DefaultThousandths / 1000.0f) {
    auto* ease = new EaseWithParameter();
    if (!ease->initWithAction(action)) {
      delete ease;
      return nullptr;
    }
    ease->parameter_ = parameter;
    ease->autorelease();
    return ease;
  }
  float getParameter() const { return parameter_; }

 protected:
  float ease(float t) const override { return Curve(t, parameter_); }

 private:
  float parameter_ = DefaultThousandths / 1000.0f;
};

// Elastic eases; the usual period is 0.3.
using EaseElasticIn = EaseWithParameter<tween::elasticIn, 300>;
using EaseElasticOut = EaseWithParameter<tween::elasticOut, 300>;
using EaseElasticInOut = EaseWithParameter<tween::elasticInOut, 300>;

// Power eases with a rate: EaseIn::create(action, 2) is t squared.
using EaseIn = EaseWithParameter<tween::powerIn, 2000>;
using EaseOut = EaseWithParameter<tween::powerOut, 2000>;
using EaseInOut = EaseWithParameter<tween::powerInOut, 2000>;

}  // namespace engine
