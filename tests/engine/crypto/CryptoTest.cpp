/*
 * Checks the static functions of Crypto against published answers, by round trips, and with input
 * they must refuse. Expected bytes are written as hex and decoded by a helper that itself uses
 * Crypto::HexDecode, so a broken decoder shows up in the digest and AES tests too. A refusal is an
 * empty optional, which the tests keep apart from a valid empty string.
 */
#include "engine/crypto/Crypto.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

using engine::Crypto;

namespace {

// Throws std::bad_optional_access if the literal is not valid hex. For kNistKey that happens
// during static initialization, so a bad digit there ends the program before the first test runs.
std::string Hex(std::string_view hex) { return Crypto::HexDecode(hex).value(); }

// NIST SP 800-38A F.1.5 (ECB-AES256), first block.
const std::string kNistKey = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");

// The 56-byte message needs a second SHA-1 block: with the 0x80 byte and the 8-byte length it
// comes to 65 bytes, one more than a block holds.
TEST(CryptoTest, Sha1KnownDigests) {
    struct Case {
        std::string data, hex;
    };
    for (const Case& c : {Case{"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
                          Case{"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
                          Case{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                               "84983e441c3bd26ebaae4aa1f95129e5e54670f1"}}) {
        EXPECT_EQ(Crypto::Sha1Hex(c.data), c.hex) << c.data;
        EXPECT_EQ(Crypto::Sha1(c.data), Hex(c.hex));
    }
}

TEST(CryptoTest, AesKnownAnswers) {
    // FIPS-197 C.3: one block with no padding block after it; ECB with PKCS#7 adds one whole block.
    const std::string fipsKey = Hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    std::optional<std::string> fips = Crypto::Aes256EcbEncrypt(Hex("00112233445566778899aabbccddeeff"), fipsKey);
    ASSERT_TRUE(fips.has_value());
    ASSERT_EQ(fips->size(), 32u);
    EXPECT_EQ(Crypto::HexEncode(fips->substr(0, 16)), "8ea2b7ca516745bfeafc49904b496089");

    struct Case {
        std::string plainHex, cipherHex;
    };
    // ECB encrypts a block without regard to its neighbours, so the second half of the first
    // answer equals the answer for the empty text: both are the same padding block. The three
    // bytes 616263 get 13 padding bytes of value 0x0d and stay one block.
    for (const Case& c : {Case{"6bc1bee22e409f96e93d7e117393172a",
                               "f3eed1bdb5d2a03c064b5a7e3db181f84c45dfb3b3b484ec35b0512dc8c1c4d6"},
                          Case{"", "4c45dfb3b3b484ec35b0512dc8c1c4d6"},  // the padding block alone
                          Case{"616263", "f0e5a0466a99bcffbae804580f1e6a73"}}) {
        EXPECT_EQ(Crypto::HexEncode(Crypto::Aes256EcbEncrypt(Hex(c.plainHex), kNistKey).value()), c.cipherHex);
        EXPECT_EQ(Crypto::Aes256EcbDecrypt(Hex(c.cipherHex), kNistKey), Hex(c.plainHex));
    }
}

TEST(CryptoTest, AesRoundTripsAndSizes) {
    // The lengths sit around the block border. Padding takes at least one byte, so n = 15 gives 16
    // bytes, n = 16 gives 32 and n = 1000 gives 16 * 63 = 1008.
    for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 1000u}) {
        std::string plain(n, '\0');
        for (std::size_t i = 0; i < n; ++i) plain[i] = static_cast<char>(i * 31 + 7);
        std::optional<std::string> cipher = Crypto::Aes256EcbEncrypt(plain, kNistKey);
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(cipher->size(), 16 * (n / 16 + 1)) << n;
        EXPECT_EQ(Crypto::Aes256EcbDecrypt(*cipher, kNistKey), plain) << n;
    }
    // The achievements file form: exactly 16 bytes give two blocks, 44 Base64 characters.
    EXPECT_EQ(Crypto::Base64Encode(Crypto::Aes256EcbEncrypt("0123456789abcdef", kNistKey).value()).size(), 44u);
    for (std::size_t keyLength : {16u, 24u}) {
        const std::string key(keyLength, 'k');
        EXPECT_EQ(Crypto::AesEcbDecrypt(Crypto::AesEcbEncrypt("shorter key", key).value(), key), "shorter key");
    }
}

TEST(CryptoTest, AesRefusesBadKeysAndBadCipherText) {
    tests::LogCapture log;
    EXPECT_FALSE(Crypto::Aes256EcbEncrypt("x", std::string(31, 'k')).has_value());
    EXPECT_FALSE(Crypto::Aes256EcbEncrypt("x", std::string(16, 'k')).has_value());
    EXPECT_FALSE(Crypto::Aes256EcbDecrypt(std::string(16, 'c'), "").has_value());
    EXPECT_FALSE(Crypto::AesEcbEncrypt("x", std::string(20, 'k')).has_value());
    // Counted before the cipher-text checks below, so the number covers just the four refused
    // keys, one error apiece.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);

    const std::string cipher = Crypto::Aes256EcbEncrypt("some achievements json", kNistKey).value();
    EXPECT_FALSE(Crypto::Aes256EcbDecrypt("", kNistKey).has_value());
    EXPECT_FALSE(Crypto::Aes256EcbDecrypt(cipher.substr(0, 20), kNistKey).has_value());  // not whole blocks
    // Another key: the padding check fails for these keys (it passes by chance about once in 256).
    int accepted = 0;
    // The outcome is fixed by the text and the keys. Eight wrong keys have about a 3 percent
    // chance that one passes, so a failure after changing either may be mere chance.
    for (char k = 'a'; k <= 'h'; ++k) accepted += Crypto::Aes256EcbDecrypt(cipher, std::string(32, k)) ? 1 : 0;
    EXPECT_EQ(accepted, 0);
}

TEST(CryptoTest, Base64KnownForms) {
    struct Case {
        std::string plain, encoded;
    };
    // The last case reaches the two signs of the alphabet: 00 ff fe splits into the six-bit values
    // 0, 15, 63 and 62, which are A, P, / and +. Its length is given because a C string would end
    // at the leading zero byte.
    for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"},
                          Case{std::string("\0\xff\xfe", 3), "AP/+"}}) {
        EXPECT_EQ(Crypto::Base64Encode(c.plain), c.encoded);
        EXPECT_EQ(Crypto::Base64Decode(c.encoded), c.plain) << c.encoded;
    }
    const std::string big(100000, '\x9c');
    EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(big)), big);
}

TEST(CryptoTest, Base64RejectsBadInput) {
    // Decoding is strict: padding must be present and stand at the end, blanks and line ends are
    // not skipped, and the URL alphabet with - and _ is refused.
    for (const char* bad : {"Zg=", "Zg", "Z===", "====", "Zm9v!", "Zm 9v", "Zm9v\n", "Z=g=", "=Zm9", "Zm9vYg=x",
                            "Zm-_", "Zm9vYg==Zm9v"})
        EXPECT_FALSE(Crypto::Base64Decode(bad).has_value()) << bad;
}

TEST(CryptoTest, HexEncodeAndDecode) {
    const std::string bytes("\x0a\xff\x00\x7f", 4);
    EXPECT_EQ(Crypto::HexEncode(bytes), "0aff007f");
    EXPECT_EQ(Crypto::HexEncode(bytes, true), "0AFF007F");
    EXPECT_EQ(Crypto::HexDecode("0aFF007f"), bytes);
    EXPECT_EQ(Crypto::HexDecode(""), "");
    for (const char* bad : {"0", "0g", "abc", " 0a", "0x0a"}) EXPECT_FALSE(Crypto::HexDecode(bad).has_value()) << bad;
}

TEST(CryptoTest, Utf8Validation) {
    struct Case {
        std::string text;
        bool valid;
    };
    // c0 af and e0 80 af both spell '/' (0x2f) in more bytes than it needs, ed a0 80 is U+D800,
    // and f4 90 80 80 is U+110000, one past the highest code point.
    for (const Case& c : {Case{"", true}, Case{"plain", true}, Case{"caf\xc3\xa9", true},
                          Case{"\xe2\x82\xac", true},                       // U+20AC
                          Case{"\xf0\x9f\x98\x80", true},                   // U+1F600
                          Case{"\xf4\x8f\xbf\xbf", true},                   // U+10FFFF
                          Case{"\xc3", false},                              // cut short
                          Case{"\xc0\xaf", false}, Case{"\xe0\x80\xaf", false},  // overlong
                          Case{"\xed\xa0\x80", false},                      // surrogate
                          Case{"\xf4\x90\x80\x80", false},                  // above U+10FFFF
                          Case{"\x80", false}, Case{"\xff", false}, Case{"a\xe2\x82", false}})
        EXPECT_EQ(Crypto::IsValidUtf8(c.text), c.valid) << Crypto::HexEncode(c.text);
}

TEST(CryptoTest, Utf16Conversions) {
    const std::u16string wide = u"caf\u00e9 \u20ac \U0001F600";
    const std::string narrow = "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80";
    EXPECT_EQ(Crypto::Utf8FromUtf16(wide), narrow);
    EXPECT_EQ(Crypto::Utf16FromUtf8(narrow), wide);
    EXPECT_EQ(Crypto::Utf16FromUtf8(""), u"");
    // The two directions treat bad input differently: one broken UTF-8 sequence refuses the whole
    // text, even after good characters, while a lone surrogate is replaced and the rest is kept.
    EXPECT_FALSE(Crypto::Utf16FromUtf8("ok\xc3").has_value());
    // Unpaired surrogates become U+FFFD.
    EXPECT_EQ(Crypto::Utf8FromUtf16(std::u16string{u'a', char16_t(0xD800), u'b', char16_t(0xDC00)}),
              "a\xef\xbf\xbd" "b\xef\xbf\xbd");
}

}  // namespace
