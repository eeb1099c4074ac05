#pragma once
// How a kept field's value is stored in the record and read back. Reading is forgiving because
// the file may have been edited: a number that does not fit its field is made to fit, and a
// value of the wrong type reads as the field's zero.
#include <cstdint>

#include "platform/save/Amf3.h"

namespace mk::kept {

// Anything but AMF true (a missing key included) reads false.
bool readBoolean(const amf3::Value* v);
// The whole part of a number; NaN and infinities read 0, a number out of range is clamped.
int32_t readInt32(const amf3::Value* v);
// Integers and doubles as they are; NaN and infinities read 0.
double readReal(const amf3::Value* v);

amf3::Value write(bool b);
// As an AMF 3 integer when it fits 29 bits, else as a double.
amf3::Value write(int32_t i);
// Always a double, so a millisecond time keeps its full width.
amf3::Value write(double d);

}  // namespace mk::kept
