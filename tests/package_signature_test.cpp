/*
 * Signs a small package for level 11 with a fresh key pair and checks that it verifies only with
 * the same key, level, bytes and format. verifyPackage() returns nothing when all is well and a
 * reason when it refuses, so EXPECT_TRUE on its result means a refusal. SetUp() prepares keys and
 * signature, and the tests then vary one input at a time. The last test covers the hex conversion
 * alone.
 */
#include "platform/package/PackageSignature.h"

#include <gtest/gtest.h>

namespace mk {
namespace {

// A view, not a copy: the string must live until the call that uses the span has returned.
std::span<const uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

class PackageSignatureTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto pair = generateSigningKeyPair();
        ASSERT_TRUE(pair);
        keys = *pair;
        auto sig = signPackage(keys.secretKeyHex, 11, bytesOf(package));
        ASSERT_TRUE(sig);
        signature = *sig;
    }
    SigningKeyPair keys;
    std::string package = R"({"format":"murkhold-level","version":1,"room":{},"art":{}})";
    std::string signature;
};

TEST_F(PackageSignatureTest, KeysAndSignatureAreHexOfTheEd25519Sizes) {
    // Two hex digits a byte: 32 bytes for the public key, 64 each for the secret key and the
    // signature.
    EXPECT_EQ(keys.publicKeyHex.size(), 64u);
    EXPECT_EQ(keys.secretKeyHex.size(), 128u);
    EXPECT_EQ(signature.size(), 128u);
    EXPECT_EQ(publicKeyOf(keys.secretKeyHex), keys.publicKeyHex);
}

TEST_F(PackageSignatureTest, VerifiesForItsLevelWithTheSignatureFileAsWritten) {
    EXPECT_EQ(verifyPackage(keys.publicKeyHex, 11, bytesOf(package), signature), std::nullopt);
    EXPECT_EQ(verifyPackage(keys.publicKeyHex, 11, bytesOf(package), signature + "\n"), std::nullopt);
    std::string upper = signature;
    // The cast matters because toupper() is undefined for negative char values.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(verifyPackage(keys.publicKeyHex, 11, bytesOf(package), upper), std::nullopt);
}

TEST_F(PackageSignatureTest, RejectsEverythingThatIsNotThisPackageAtThisLevel) {
    std::string tampered = package;
    tampered[tampered.size() / 2] ^= 1;
    std::string otherSignature = signature;
    // Swaps in another valid digit, so the text is still well-formed hex and only its value is
    // wrong.
    otherSignature[0] = otherSignature[0] == '0' ? '1' : '0';
    auto otherKeys = *generateSigningKeyPair();

    EXPECT_TRUE(verifyPackage(keys.publicKeyHex, 11, bytesOf(tampered), signature));
    EXPECT_TRUE(verifyPackage(keys.publicKeyHex, 11, bytesOf(package + " "), signature));
    EXPECT_TRUE(verifyPackage(keys.publicKeyHex, 12, bytesOf(package), signature));  // moved to another level
    EXPECT_TRUE(verifyPackage(keys.publicKeyHex, 11, bytesOf(package), signature, 2));  // another format
    EXPECT_TRUE(verifyPackage(keys.publicKeyHex, 11, bytesOf(package), otherSignature));
    EXPECT_TRUE(verifyPackage(otherKeys.publicKeyHex, 11, bytesOf(package), signature));
}

TEST_F(PackageSignatureTest, MalformedInputsAreRefusedWithAReason) {
    // The cut key has 62 digits, while the "zz" one keeps 64 but is not hex. The signatures have
    // 0, 127 and 130 digits, or are no hex at all. The message must name the input at fault.
    struct Case {
        std::string publicKey, signatureText;
        const char* mentions;
    } cases[] = {
        {"", signature, "public key"},
        {keys.publicKeyHex.substr(2), signature, "public key"},
        {"zz" + keys.publicKeyHex.substr(2), signature, "public key"},
        {keys.publicKeyHex, "", "signature file"},
        {keys.publicKeyHex, signature.substr(1), "signature file"},
        {keys.publicKeyHex, signature + "00", "signature file"},
        {keys.publicKeyHex, "<html>404</html>", "signature file"},
    };
    for (const Case& c : cases) {
        auto problem = verifyPackage(c.publicKey, 11, bytesOf(package), c.signatureText);
        ASSERT_TRUE(problem) << c.signatureText;
        EXPECT_NE(problem->find(c.mentions), std::string::npos) << *problem;
    }
    EXPECT_FALSE(signPackage("not a key", 11, bytesOf(package)));
    EXPECT_FALSE(publicKeyOf(keys.publicKeyHex));  // a public key is no secret key
}

TEST(Hex, RoundTripsAndRejectsNonHex) {
    // The length is given because the first byte is zero, where a plain C string would end.
    const std::string raw("\x00\x7f\x80\xff", 4);
    EXPECT_EQ(toHex(bytesOf(raw)), "007f80ff");
    EXPECT_EQ(fromHex("007F80ff"), raw);
    // An odd number of digits leaves half a byte.
    EXPECT_FALSE(fromHex("abc"));
    EXPECT_FALSE(fromHex("0g"));
}

}  // namespace
}  // namespace mk
