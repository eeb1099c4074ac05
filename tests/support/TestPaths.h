#pragma once
// Folders the tests find their fixtures and the built data in.
namespace mk::test {
// tests/ in the checkout: fixtures, playthrough scripts.
inline const char* sourceDir() { return MURKHOLD_TEST_DIR; }
// The build folder.
inline const char* binaryDir() { return MURKHOLD_BINARY_DIR; }
// The data folder the build made (share/murkhold: Asset/, sounds/, fonts/, level-signing.pub).
inline const char* builtDataDir() { return MURKHOLD_BUILT_DATA_DIR; }
// The folder the build published levels 11 to 100 into, for a local level server.
inline const char* levelServerDir() { return MURKHOLD_LEVEL_SERVER_DIR; }
}  // namespace mk::test
