#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Ciphers, digests and text encodings. Byte strings are std::string holding raw bytes; texts are UTF-8.
/// Every call is independent (no shared state), so any thread may use them.
class Crypto {
public:
    /// AES in ECB mode (no IV) with PKCS#7 padding; the key's length picks AES-128, -192 or -256
    /// (16, 24 or 32 bytes). n plain bytes give 16 * (n / 16 + 1) cipher bytes. None for another key length.
    static std::optional<std::string> AesEcbEncrypt(std::string_view plain, std::string_view key);
    /// None for another key length, a cipher text that is not whole blocks, or wrong padding (which is
    /// what a wrong key nearly always gives).
    static std::optional<std::string> AesEcbDecrypt(std::string_view cipher, std::string_view key);
    /// The same with exactly 32 key bytes.
    static std::optional<std::string> Aes256EcbEncrypt(std::string_view plain, std::string_view key32);
    static std::optional<std::string> Aes256EcbDecrypt(std::string_view cipher, std::string_view key32);

    /// The 20 raw bytes of the SHA-1 digest.
    static std::string Sha1(std::string_view data);
    /// Makes the library ready (its configuration and tables are set up on first use, a few milliseconds),
    /// so that the first digest or cipher of a session costs what every later one does.
    static void Warm();
    /// The SHA-1 digest as 40 lower-case hexadecimal digits.
    static std::string Sha1Hex(std::string_view data);

    /// Standard alphabet, "=" padding, no line breaks.
    static std::string Base64Encode(std::string_view data);
    /// Accepts only what Base64Encode writes: a length that is a multiple of 4, the standard alphabet,
    /// and at most two "=" at the end. Anything else (white space included) answers none.
    static std::optional<std::string> Base64Decode(std::string_view text);

    /// Two digits per byte, high digit first, no separators.
    static std::string HexEncode(std::string_view data, bool upperCase = false);
    /// Digits of either case, an even count; anything else answers none.
    static std::optional<std::string> HexDecode(std::string_view text);

    /// Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
    static bool IsValidUtf8(std::string_view text);
    /// Appends the UTF-8 form of one code point (the caller keeps it a valid scalar value).
    static void AppendUtf8(std::string& out, char32_t codePoint);
    /// An unpaired surrogate becomes U+FFFD.
    static std::string Utf8FromUtf16(const std::u16string& text);
    /// None when text is not well-formed UTF-8.
    static std::optional<std::u16string> Utf16FromUtf8(std::string_view text);
};

}  // namespace engine
