/*
 * Converts kept fields to and from AMF values, turning missing or unfit input into a usable value
 * instead of reporting an error.
 */
#include "shell/KeptValue.h"

#include <cmath>
#include <limits>

namespace mk::kept {

bool readBoolean(const amf3::Value* v) { return v && v->isTrue(); }

int32_t readInt32(const amf3::Value* v) {
    if (!v) return 0;
    if (v->type() == amf3::Value::Type::Integer) return v->asInteger();
    if (v->type() != amf3::Value::Type::Double) return 0;
    double d = v->asDouble();
    if (!std::isfinite(d)) return 0;
    // Truncation goes toward zero, so -2.7 reads as -2. The range tests must come before the cast,
    // which is undefined for a double outside int32_t.
    d = std::trunc(d);
    if (d <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (d >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(d);
}

double readReal(const amf3::Value* v) {
    if (!v) return 0;
    auto d = v->asNumber();
    if (!d || !std::isfinite(*d)) return 0;
    return *d;
}

amf3::Value write(bool b) { return amf3::Value::boolean(b); }

amf3::Value write(int32_t i) {
    // For example, 300000000 exceeds the 29-bit range and is stored as a double; readInt32 accepts
    // both forms.
    if (i >= amf3::kIntMin && i <= amf3::kIntMax) return amf3::Value::integer(i);
    return amf3::Value::number(static_cast<double>(i));
}

amf3::Value write(double d) { return amf3::Value::number(d); }

}  // namespace mk::kept
