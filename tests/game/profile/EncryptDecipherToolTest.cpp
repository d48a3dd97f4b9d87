/*
 * Checks that text encrypted with AES and written as Base64 comes back unchanged, that fixed
 * inputs give fixed outputs, and that input which cannot be deciphered raises an error. Calls
 * without a key use the application key, which an environment variable can set, so tests that rely
 * on it control that variable first.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "game/profile/EncryptDecipherTool.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

using game::EncryptDecipherTool;

namespace {

// The default key must stay readable by every build: these were made with another AES implementation.
TEST(EncryptDecipherToolTest, KnownAnswersWithTheDefaultKey) {
    // Removes the variable for this test, since a key set in the environment would change both
    // answers.
    tests::ScopedEnv noOverride("LANERUNNER_CIPHER_KEY", std::nullopt);
    tests::TempDir dir;
    engine::Files::SetDataFolder(dir.Path());
    EXPECT_EQ(EncryptDecipherTool::Encrypt("hello"), "swBUJ9+pWecR15NhmURJUQ==");
    EXPECT_EQ(EncryptDecipherTool::Decipher("Nmw4sb35VmYo3Rd025GZmYbLFdTcZFjz6IRcCdaObyY="),
              R"({"type":"Coins","goal":500})");
    engine::Files::SetDataFolder("");
}

TEST(EncryptDecipherToolTest, RoundTripsAnyText) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    struct Case {
        std::string text;
        std::size_t base64Length;
    };
    // Padding fills the last 16-byte block and adds a whole block when the text already ends on
    // one. Exactly 16 bytes thus become 32, or 44 Base64 characters, and 1000 become 1008, or
    // 1344. The accented text is split into two literals because the letter e after \x9F would be
    // read as another hex digit.
    for (const Case& c : {Case{"", 24}, Case{"a", 24}, Case{"exactly 16 bytes", 44},
                          Case{"Gr\xC3\xBC\xC3\x9F"
                               "e \xF0\x9F\x98\x80",
                               24},
                          Case{std::string(1000, 'x'), 1344}}) {
        const std::string cipher = EncryptDecipherTool::Encrypt(c.text, key);
        EXPECT_EQ(cipher.size(), c.base64Length) << c.text.size();
        EXPECT_EQ(EncryptDecipherTool::Decipher(cipher, key), c.text);
    }
    // Line breaks around the Base64 text, as an editor leaves them, do not matter.
    EXPECT_EQ(EncryptDecipherTool::Decipher(EncryptDecipherTool::Encrypt("abc", key) + "\r\n", key), "abc");
    // Other key lengths that AES allows.
    EXPECT_EQ(
        EncryptDecipherTool::Decipher(EncryptDecipherTool::Encrypt("abc", "sixteen byte key"), "sixteen byte key"),
        "abc");
}

TEST(EncryptDecipherToolTest, RejectsWhatItCannotDecipher) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    const std::string other = "fedcba9876543210fedcba9876543210";
    const std::string cipher = EncryptDecipherTool::Encrypt("some achievements text", key);
    for (const std::string& bad : {std::string("not base64!"), std::string("QUJD"),  // 3 bytes: no whole block
                                   std::string("")}) {
        EXPECT_THROW(EncryptDecipherTool::Decipher(bad, key), EncryptDecipherTool::Error) << bad;
    }
    // The Base64 and the block length are both valid here, so only the result of deciphering can
    // reveal the wrong key.
    EXPECT_THROW(EncryptDecipherTool::Decipher(cipher, other), EncryptDecipherTool::Error);
    // AES takes keys of 16, 24 or 32 bytes, and this one has 9.
    EXPECT_THROW(EncryptDecipherTool::Encrypt("x", "short key"), EncryptDecipherTool::Error);
    EXPECT_THROW(EncryptDecipherTool::Decipher(cipher, "short key"), EncryptDecipherTool::Error);
    // TryDecipher reports failure through an empty optional where Decipher throws.
    EXPECT_FALSE(EncryptDecipherTool::TryDecipher("not base64!").has_value());
}

TEST(EncryptDecipherToolTest, ApplicationKeyFollowsTheSetting) {
    const std::string key = "99999999999999999999999999999999";
    tests::ScopedEnv env("LANERUNNER_CIPHER_KEY", key);
    // The same text and key give the same cipher text, so equal output shows that the variable's
    // key was used.
    EXPECT_EQ(EncryptDecipherTool::Encrypt("abc"), EncryptDecipherTool::Encrypt("abc", key));
    EXPECT_EQ(EncryptDecipherTool::TryDecipher(EncryptDecipherTool::Encrypt("abc", key)), "abc");
}

}  // namespace
