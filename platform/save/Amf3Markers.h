#pragma once
// Type markers and flag bytes of AMF 3, shared by the encoder and the decoder.
#include <cstdint>

namespace mk::amf3 {

constexpr uint8_t kUndefined = 0x00;
constexpr uint8_t kNull = 0x01;
constexpr uint8_t kFalse = 0x02;
constexpr uint8_t kTrue = 0x03;
constexpr uint8_t kInteger = 0x04;
constexpr uint8_t kDouble = 0x05;
constexpr uint8_t kString = 0x06;
constexpr uint8_t kArray = 0x09;
constexpr uint8_t kObject = 0x0A;

// Object header: inline object, inline traits, not externalizable, dynamic, no sealed members.
constexpr uint8_t kAnonymousDynamicTraits = 0x0B;

// Largest length a U29 with the low reference bit can carry.
constexpr uint32_t kMaxInlineLength = (1u << 28) - 1;

}  // namespace mk::amf3
