#pragma once
// Folders the tests find their fixtures and the built data in.
namespace mk::test {
inline const char* sourceDir() { return MURKHOLD_TEST_DIR; }
inline const char* binaryDir() { return MURKHOLD_BINARY_DIR; }
}  // namespace mk::test
