/*
 * Computes easing curves as pure functions without shared state. Throughout, t is the elapsed
 * time, b the start value, c the total change (not the end value) and d the duration. Many curves
 * first reduce t to u = t / d, to v = u - 1, which runs from -1 to 0, or to h, which runs from 0
 * to 2 so that each half of the time spans 1. The OutIn variants are built from their family's Out
 * and In curves by one template. Curves without an end check divide by d directly, so d must not
 * be 0.
 */
#include "ui/tween/EaseFuntion.h"

#include <cmath>

namespace kt {
namespace {

// The constants as single-precision values.
constexpr float HALF_PI = 1.5707964f;
constexpr float TWO_PI = 6.2831855f;
// Strength of the Back overshoot: this value carries the curve about 10% of c past its target.
constexpr float BACK_S = 1.70158f;
constexpr float BACK_S1 = 2.70158f;         // s + 1
constexpr float BACK_S_INOUT = 2.5949094f;  // s * 1.525
constexpr float BACK_S1_INOUT = 3.5949094f; // s * 1.525 + 1
// B1 to B3 are the borders between the bounces, as shares of the duration.
constexpr float B1 = 0.36363637f;           // 1 / 2.75
constexpr float B2 = 0.72727275f;           // 2 / 2.75
constexpr float B3 = 0.90909094f;           // 2.5 / 2.75
// O1 to O3 are the middles of the second, third and fourth segments, where those parabolas have
// their lowest points.
constexpr float O1 = 0.54545456f;           // 1.5 / 2.75
constexpr float O2 = 0.8181818f;            // 2.25 / 2.75
constexpr float O3 = 0.95454544f;           // 2.625 / 2.75

// Transcendental functions are taken in double precision and rounded once to single.
float fsin(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}
float fcos(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}
float fpow2(float x) {
    return static_cast<float>(std::pow(2.0, static_cast<double>(x)));
}
float fsqrt(float x) {
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}

// Four parabolas of equal steepness. 7.5625 is 2.75 squared, so the first reaches 1 exactly at u =
// 1 / 2.75; the offsets 0.75, 0.9375 and 0.984375 make the later ones meet at 1 on every border.
// For u = 0.5 the second gives 0.015625 + 0.75 = 0.765625.
float bounceOut(float u, float b, float c) {
    if (u < B1) {
        return c * (7.5625f * u * u) + b;
    }
    if (u < B2) {
        float v = u - O1;
        return c * (7.5625f * v * v + 0.75f) + b;
    }
    if (u < B3) {
        float v = u - O2;
        return c * (7.5625f * v * v + 0.9375f) + b;
    }
    float v = u - O3;
    return c * (7.5625f * v * v + 0.984375f) + b;
}

float backOut(float t, float b, float c, float d, float s) {
    // With v from -1 to 0, the result passes b + c on the way and settles on it at v = 0.
    float v = t / d - 1.0f;
    return c * (v * v * ((s + 1.0f) * v + s) + 1.0f) + b;
}
float backIn(float t, float b, float c, float d, float s) {
    float u = t / d;
    // Negative while u is below s / (s + 1), so the value first moves away from the target.
    return c * u * u * ((s + 1.0f) * u - s) + b;
}
// s1 has to equal s + 1: only then do both halves give c / 2 at h = 1 and the curve has no jump.
float backInOut(float t, float b, float c, float d, float s, float s1) {
    float h = t / (d * 0.5f);
    if (h < 1.0f) {
        return c / 2.0f * (h * h * (s1 * h - s)) + b;
    }
    float v = h - 2.0f;
    return c / 2.0f * (v * v * (s1 * v + s) + 2.0f) + b;
}

// The first half runs the family's Out curve to the middle, the second its In curve from there.
template <float (*Out)(float, float, float, float), float (*In)(float, float, float, float)>
float outIn(float t, float b, float c, float d) {
    if (t < d / 2.0f) {
        return Out(t * 2.0f, b, c / 2.0f, d);
    }
    // Time runs at double speed against the full d, while the change is halved. With Quad, t = 3,
    // b = 0, c = 10 and d = 4 this becomes In(2, 5, 5, 4) = 6.25.
    return In(t * 2.0f - d, b + c / 2.0f, c / 2.0f, d);
}

} // namespace

float EaseFuntion::Linear(float t, float b, float c, float d) {
    // Holds the end value for late calls and also keeps a zero duration away from the division.
    if (t >= d) {
        return b + c;
    }
    return b + (t * c) / d;
}

// Expo.
float EaseFuntion::ExpoEaseOut(float t, float b, float c, float d) {
    // The power never reaches zero: without this check the curve would stop c / 1024 short of its
    // end.
    if (t >= d) {
        return b + c;
    }
    return c * (-fpow2(-10.0f * (t / d)) + 1.0f) + b;
}
float EaseFuntion::ExpoEaseIn(float t, float b, float c, float d) {
    // The formula would start c / 1024 above b. There is no check at the other end, where the
    // value keeps doubling with every further tenth of d.
    if (t == 0.0f) {
        return b;
    }
    return c * fpow2(10.0f * (t / d - 1.0f)) + b;
}
float EaseFuntion::ExpoEaseInOut(float t, float b, float c, float d) {
    if (t == 0.0f) {
        return b;
    }
    if (t >= d) {
        return b + c;
    }
    float h = t / (d * 0.5f);
    // Both halves give c / 2 at h = 1.
    if (h < 1.0f) {
        return c / 2.0f * fpow2(10.0f * (h - 1.0f)) + b;
    }
    return c / 2.0f * (-fpow2(-10.0f * (h - 1.0f)) + 2.0f) + b;
}
float EaseFuntion::ExpoEaseOutIn(float t, float b, float c, float d) {
    return outIn<ExpoEaseOut, ExpoEaseIn>(t, b, c, d);
}

// Circ.
float EaseFuntion::CircEaseOut(float t, float b, float c, float d) {
    // A quarter circle: v runs from -1 to 0, so the root grows from 0 to 1. A negative t would
    // make the root's argument negative and the result NaN.
    float v = t / d - 1.0f;
    return c * fsqrt(1.0f - v * v) + b;
}
float EaseFuntion::CircEaseIn(float t, float b, float c, float d) {
    // Needs t within the duration, because u above 1 has no real root. With c = 10 and u = 0.6 the
    // root is 0.8 and the value b + 2.
    float u = t / d;
    return -c * (fsqrt(1.0f - u * u) - 1.0f) + b;
}
float EaseFuntion::CircEaseInOut(float t, float b, float c, float d) {
    float h = t / (d * 0.5f);
    if (h < 1.0f) {
        return -c / 2.0f * (fsqrt(1.0f - h * h) - 1.0f) + b;
    }
    // Measured back from the end, so the second quarter circle joins the first at c / 2.
    float v = h - 2.0f;
    return c / 2.0f * (fsqrt(1.0f - v * v) + 1.0f) + b;
}
float EaseFuntion::CircEaseOutIn(float t, float b, float c, float d) {
    return outIn<CircEaseOut, CircEaseIn>(t, b, c, d);
}

// Quad.
float EaseFuntion::QuadEaseOut(float t, float b, float c, float d) {
    // Past u = 1 the parabola would turn back towards b; this check holds it at the end.
    if (t >= d) {
        return b + c;
    }
    float u = t / d;
    return -c * u * (u - 2.0f) + b;
}
float EaseFuntion::QuadEaseIn(float t, float b, float c, float d) {
    // BezierTween relies on this check when its last frame runs past the duration.
    if (t >= d) {
        return b + c;
    }
    float u = t / d;
    return c * u * u + b;
}
float EaseFuntion::QuadEaseInOut(float t, float b, float c, float d) {
    float h = t / (d * 0.5f);
    if (h < 1.0f) {
        return c / 2.0f * h * h + b;
    }
    // The product gives 0 at h = 1 and -1 at h = 2, hence c / 2 and c. Later times are not held:
    // at h = 3 the value is back at c / 2.
    return -c / 2.0f * ((h - 1.0f) * (h - 3.0f) - 1.0f) + b;
}
float EaseFuntion::QuadEaseOutIn(float t, float b, float c, float d) {
    return outIn<QuadEaseOut, QuadEaseIn>(t, b, c, d);
}

// Sine.
float EaseFuntion::SineEaseOut(float t, float b, float c, float d) {
    return c * fsin(t / d * HALF_PI) + b;
}
float EaseFuntion::SineEaseIn(float t, float b, float c, float d) {
    // The cosine falls from 1 to 0, so the change grows from 0 to c, slowly at first.
    return -c * fcos(t / d * HALF_PI) + c + b;
}
float EaseFuntion::SineEaseInOut(float t, float b, float c, float d) {
    float h = t / (d * 0.5f);
    if (h < 1.0f) {
        return c / 2.0f * fsin(h * HALF_PI) + b;
    }
    return -c / 2.0f * (fcos((h - 1.0f) * HALF_PI) - 2.0f) + b;
}
float EaseFuntion::SineEaseOutIn(float t, float b, float c, float d) {
    return outIn<SineEaseOut, SineEaseIn>(t, b, c, d);
}

// Cubic.
float EaseFuntion::CubicEaseOut(float t, float b, float c, float d) {
    // v is negative and its cube keeps the sign, so adding 1 is enough: halfway, -0.125 + 1 gives
    // 0.875 of c.
    float v = t / d - 1.0f;
    return c * (v * v * v + 1.0f) + b;
}
float EaseFuntion::CubicEaseIn(float t, float b, float c, float d) {
    float u = t / d;
    return c * u * u * u + b;
}
float EaseFuntion::CubicEaseInOut(float t, float b, float c, float d) {
    float h = t / (d * 0.5f);
    if (h < 1.0f) {
        return c / 2.0f * h * h * h + b;
    }
    // The cube goes from -1 to 0 here, and adding 2 continues from c / 2 up to c.
    float v = h - 2.0f;
    return c / 2.0f * (v * v * v + 2.0f) + b;
}
float EaseFuntion::CubicEaseOutIn(float t, float b, float c, float d) {
    return outIn<CubicEaseOut, CubicEaseIn>(t, b, c, d);
}

// Quart.
float EaseFuntion::QuartEaseOut(float t, float b, float c, float d) {
    float v = t / d - 1.0f;
    // An even power loses the sign of v, so the whole term is negated, unlike in Cubic and Quint.
    return -c * (v * v * v * v - 1.0f) + b;
}
float EaseFuntion::QuartEaseIn(float t, float b, float c, float d) {
    // A strict comparison is enough, since u = 1 already gives b + c for a non-zero d.
    if (t > d) {
        return b + c;
    }
    float u = t / d;
    return c * u * u * u * u + b;
}
float EaseFuntion::QuartEaseInOut(float t, float b, float c, float d) {
    float h = t / (d * 0.5f);
    if (h < 1.0f) {
        return c / 2.0f * h * h * h * h + b;
    }
    float v = h - 2.0f;
    // Again negated for the even power: 1 - 2 at h = 1 gives c / 2, and 0 - 2 at h = 2 gives c.
    return -c / 2.0f * (v * v * v * v - 2.0f) + b;
}
float EaseFuntion::QuartEaseOutIn(float t, float b, float c, float d) {
    return outIn<QuartEaseOut, QuartEaseIn>(t, b, c, d);
}

// Quint.
float EaseFuntion::QuintEaseOut(float t, float b, float c, float d) {
    float v = t / d - 1.0f;
    // The odd power keeps the sign, as in Cubic; halfway the value is already at 0.96875 of c.
    return c * (v * v * v * v * v + 1.0f) + b;
}
float EaseFuntion::QuintEaseIn(float t, float b, float c, float d) {
    float u = t / d;
    return c * u * u * u * u * u + b;
}
float EaseFuntion::QuintEaseInOut(float t, float b, float c, float d) {
    float h = t / (d * 0.5f);
    if (h < 1.0f) {
        return c / 2.0f * h * h * h * h * h + b;
    }
    // Shifts the second half to -1..0, so that the fifth power starts from -1 and the sum from 1.
    float v = h - 2.0f;
    return c / 2.0f * (v * v * v * v * v + 2.0f) + b;
}
float EaseFuntion::QuintEaseOutIn(float t, float b, float c, float d) {
    return outIn<QuintEaseOut, QuintEaseIn>(t, b, c, d);
}

// Elastic.
float EaseFuntion::ElasticEaseOut(float t, float b, float c, float d) {
    float u = t / d;
    // The decaying wave still has a small remainder at the end, which this exact comparison
    // removes.
    if (u == 1.0f) {
        return b + c;
    }
    float p = d * 0.3f;
    // A quarter period of phase shift makes the sine -1 at t = 0, where -c + c cancels and the
    // curve starts exactly at b.
    float q = p * 0.25f;
    return c * fpow2(-10.0f * u) * fsin((u * d - q) * TWO_PI / p) + c + b;
}
float EaseFuntion::ElasticEaseIn(float t, float b, float c, float d) {
    float u = t / d;
    if (u == 1.0f) {
        return b + c;
    }
    float p = d * 0.3f;
    float q = p * 0.25f;
    // Counts from -1 to 0, so the swing grows from 1 / 1024 of its size to full strength at the
    // end.
    float v = u - 1.0f;
    return -(c * fpow2(10.0f * v) * fsin((v * d - q) * TWO_PI / p)) + b;
}
float EaseFuntion::ElasticEaseInOut(float t, float b, float c, float d) {
    float h = t / (d * 0.5f);
    if (h == 2.0f) {
        return b + c;
    }
    // The period is one and a half times that of the single curves.
    float p = d * 0.45000002f;
    float q = p * 0.25f;
    // Zero at the midpoint, where w is -1 and both branches give b + c / 2.
    float v = h - 1.0f;
    float w = fsin((v * d - q) * TWO_PI / p);
    if (h < 1.0f) {
        return -0.5f * (c * fpow2(10.0f * v) * w) + b;
    }
    return c * fpow2(-10.0f * v) * w * 0.5f + c + b;
}
float EaseFuntion::ElasticEaseOutIn(float t, float b, float c, float d) {
    return outIn<ElasticEaseOut, ElasticEaseIn>(t, b, c, d);
}

// Bounce.
float EaseFuntion::BounceEaseOut(float t, float b, float c, float d) {
    return bounceOut(t / d, b, c);
}
float EaseFuntion::BounceEaseIn(float t, float b, float c, float d) {
    // The Out curve run backwards and subtracted from c. Its start value is 0 because b is added
    // once outside: halfway, c - 0.765625c leaves 0.234375c.
    return c - BounceEaseOut(d - t, 0.0f, c, d) + b;
}
float EaseFuntion::BounceEaseInOut(float t, float b, float c, float d) {
    if (t < d / 2.0f) {
        // Halved with a start of 0, so that the factor 0.5 scales the change but never b.
        return BounceEaseIn(t * 2.0f, 0.0f, c, d) * 0.5f + b;
    }
    return BounceEaseOut(t * 2.0f - d, 0.0f, c, d) * 0.5f + c * 0.5f + b;
}
float EaseFuntion::BounceEaseOutIn(float t, float b, float c, float d) {
    return outIn<BounceEaseOut, BounceEaseIn>(t, b, c, d);
}

// Back.
float EaseFuntion::BackEaseOut(float t, float b, float c, float d) {
    float v = t / d - 1.0f;
    // The same formula as backOut, with s + 1 taken from a constant.
    return c * (v * v * (BACK_S1 * v + BACK_S) + 1.0f) + b;
}
float EaseFuntion::BackEaseIn(float t, float b, float c, float d) {
    float u = t / d;
    return c * u * u * (BACK_S1 * u - BACK_S) + b;
}
float EaseFuntion::BackEaseInOut(float t, float b, float c, float d) {
    // The strength is raised by 1.525 because each half covers only half of c.
    return backInOut(t, b, c, d, BACK_S_INOUT, BACK_S1_INOUT);
}
float EaseFuntion::BackEaseOutIn(float t, float b, float c, float d) {
    return outIn<BackEaseOut, BackEaseIn>(t, b, c, d);
}

// The second set.
float EasingEffectUtil::Quintic(float t, float b, float c, float d) {
    float u = t / d;
    return c * u * u * u * u * u + b;
}
float EasingEffectUtil::Linear(float t, float b, float c, float d) {
    // No end check, unlike EaseFuntion::Linear: a t beyond d runs on past b + c.
    return t / d * c + b;
}
float EasingEffectUtil::Bounce(float t, float b, float c, float d) {
    float u = t / d;
    // The borders are compared in double precision, so a u right at one may choose the other
    // parabola than bounceOut would; the two meet there.
    double ud = u;
    if (ud < 1.0 / 2.75) {
        return c * (7.5625f * u * u) + b;
    }
    if (ud < 2.0 / 2.75) {
        float v = u - O1;
        return c * (7.5625f * v * v + 0.75f) + b;
    }
    if (ud < 2.5 / 2.75) {
        float v = u - O2;
        return c * (7.5625f * v * v + 0.9375f) + b;
    }
    float v = u - O3;
    return c * (7.5625f * v * v + 0.984375f) + b;
}
float EasingEffectUtil::BackEaseOut(float t, float b, float c, float d, float paramas) {
    // paramas is the overshoot strength; 0 turns the curve into a plain cubic ease-out.
    return backOut(t, b, c, d, paramas);
}
float EasingEffectUtil::BackEaseIn(float t, float b, float c, float d, float paramas) {
    return backIn(t, b, c, d, paramas);
}
float EasingEffectUtil::BackEaseInOut(float t, float b, float c, float d, float paramas) {
    // Scales the caller's strength as BACK_S_INOUT does the fixed one, and derives s + 1 from the
    // result so that the halves still meet.
    float s = paramas * 1.525f;
    return backInOut(t, b, c, d, s, s + 1.0f);
}
float EasingEffectUtil::BackEaseOutIn(float t, float b, float c, float d) {
    // Takes no strength and uses the fixed BACK_S.
    return EaseFuntion::BackEaseOutIn(t, b, c, d);
}

} // namespace kt
