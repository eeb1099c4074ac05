#pragma once
// Versions of the data the game reads. A package names the format it was packed in, so a
// client refuses packages it cannot read instead of misreading them.
namespace mk {

// Format of a level package (".mkl"). Raise it whenever the package layout or the meaning of
// a field changes; the signature covers it, so an old signed package cannot pose as a new one.
inline constexpr int kPackageFormatVersion = 1;

// The "format" tag inside every package and the domain prefix of its signature.
inline constexpr const char* kPackageFormatName = "murkhold-level";

// File extension of level packages, including the dot.
inline constexpr const char* kPackageExtension = ".mkl";

}  // namespace mk
