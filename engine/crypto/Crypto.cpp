/*
 * Runs AES, SHA-1 and Base64 through OpenSSL's EVP functions and does hexadecimal and the UTF-8
 * and UTF-16 conversions by hand. The AES entry points end in RunEcb, and strict reading of UTF-8
 * lies in NextCodePoint, which validation and conversion both step through. Refused input comes
 * back as none, without partial output. Ciphers and Base64 go through in chunks, with a running
 * count of written bytes as the place where the next chunk's output starts.
 */
#include "engine/crypto/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

// OpenSSL counts lengths in int: long inputs go through in chunks of this many bytes (a multiple of 3,
// 4 and 16, so Base64 groups and cipher blocks never straddle two chunks).
constexpr std::size_t kChunk = std::size_t{3} << 28;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

const EVP_CIPHER* EcbCipherForKey(std::size_t keyLength) {
    switch (keyLength) {
        case 16: return EVP_aes_128_ecb();
        case 24: return EVP_aes_192_ecb();
        case 32: return EVP_aes_256_ecb();
        default: return nullptr;
    }
}

// Lets the unique_ptr in RunEcb free the context on each return path.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::optional<std::string> RunEcb(std::string_view input, std::string_view key, bool encrypt) {
    const EVP_CIPHER* cipher = EcbCipherForKey(key.size());
    if (!cipher) {
        Log::Error("Crypto: an AES key has 16, 24 or 32 bytes, not " + std::to_string(key.size()));
        return std::nullopt;
    }
    constexpr std::size_t kBlock = 16;
    // Padding makes even an empty plain text one full block, so an empty cipher text can't be
    // genuine. Encryption takes input of any length.
    if (!encrypt && (input.empty() || input.size() % kBlock != 0)) return std::nullopt;

    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(EVP_CIPHER_CTX_new());
    // PKCS#7 padding is on by default.
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher, Bytes(key), nullptr, encrypt ? 1 : 0, nullptr) != 1) {
        ERR_clear_error();
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so one spare block is enough: 15 bytes become 16, and 16 become
    // 32. OpenSSL asks for the same spare room when decrypting.
    std::string out(input.size() + kBlock, '\0');
    std::size_t written = 0;
    for (std::size_t pos = 0; pos < input.size(); pos += kChunk) {
        int n = 0;
        int length = static_cast<int>(std::min(kChunk, input.size() - pos));
        if (EVP_CipherUpdate(ctx.get(), Bytes(out) + written, &n, Bytes(input) + pos, length) != 1) {
            ERR_clear_error();
            return std::nullopt;
        }
        // This may be less than the length put in: when decrypting, the last block is held back
        // until the final call has checked its padding.
        written += static_cast<std::size_t>(n);
    }
    int n = 0;
    if (EVP_CipherFinal_ex(ctx.get(), Bytes(out) + written, &n) != 1) {
        // Bad padding: leave no error on the thread's queue for unrelated OpenSSL users.
        ERR_clear_error();
        return std::nullopt;
    }
    out.resize(written + static_cast<std::size_t>(n));
    return out;
}

std::optional<std::string> RunAes256(std::string_view input, std::string_view key32, bool encrypt) {
    // RunEcb would accept 16 or 24 bytes as well and pick a smaller AES, so the length is checked
    // before it is called.
    if (key32.size() != 32) {
        Log::Error("Crypto: an AES-256 key has 32 bytes, not " + std::to_string(key32.size()));
        return std::nullopt;
    }
    return RunEcb(input, key32, encrypt);
}

// '=' is no digit here, which is how Base64Decode refuses one in the middle of a text.
bool IsBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes the code point at text[i] and advances i past it; false (i unchanged) when the bytes there are
// not well-formed UTF-8 (Unicode 15, table 3-7).
bool NextCodePoint(std::string_view text, std::size_t& i, char32_t& codePoint) {
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative numbers.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        codePoint = lead;
        ++i;
        return true;
    }
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 could only begin overlong forms, and 0x80 to 0xBF are continuation bytes, so
    // as lead bytes they all end in the refusing branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return false;
    }
    // A sequence cut off by the end of the text is refused before its further bytes are read. The
    // callers keep i below the size, so the subtraction can't wrap.
    if (text.size() - i < length) return false;
    if (byte(i + 1) < low || byte(i + 1) > high) return false;
    // The mask keeps the lead byte's payload bits, 0x0F for a length of 3. The bytes E2 82 AC give
    // 0x2, then 0x82, then 0x20AC, the euro sign.
    char32_t cp = lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Results are stored only after the last byte has passed, so a failure leaves both outputs as
    // they were.
    codePoint = cp;
    i += length;
    return true;
}

// Picks the shortest form by range, as NextCodePoint demands when reading: U+00E9 becomes C3 A9.
// The value itself is not checked.
void EncodeUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::optional<std::string> Crypto::AesEcbEncrypt(std::string_view plain, std::string_view key) {
    return RunEcb(plain, key, true);
}
std::optional<std::string> Crypto::AesEcbDecrypt(std::string_view cipher, std::string_view key) {
    return RunEcb(cipher, key, false);
}
std::optional<std::string> Crypto::Aes256EcbEncrypt(std::string_view plain, std::string_view key32) {
    return RunAes256(plain, key32, true);
}
std::optional<std::string> Crypto::Aes256EcbDecrypt(std::string_view cipher, std::string_view key32) {
    return RunAes256(cipher, key32, false);
}

void Crypto::Warm() {
    // Both results are dropped; the calls only make OpenSSL set up its digest and cipher. The key
    // needs an accepted length, or RunEcb would return before reaching OpenSSL.
    Sha1({});
    AesEcbEncrypt({}, std::string(16, '\0'));
}

std::string Crypto::Sha1(std::string_view data) {
    std::string digest(20, '\0');
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), Bytes(digest), &length, EVP_sha1(), nullptr) != 1 || length != 20) {
        // Only a broken OpenSSL installation gets here.
        ERR_clear_error();
        Log::Error("Crypto: SHA-1 is not available");
        // An empty string instead of 20 bytes marks the failure, and Sha1Hex then gives an empty
        // text as well.
        return {};
    }
    return digest;
}

std::string Crypto::Sha1Hex(std::string_view data) { return HexEncode(Sha1(data)); }

std::string Crypto::Base64Encode(std::string_view data) {
    // Each started group of 3 bytes takes 4 characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
    std::string out((data.size() + 2) / 3 * 4 + 1, '\0');  // EVP_EncodeBlock adds a NUL
    std::size_t written = 0;
    for (std::size_t pos = 0; pos < data.size(); pos += kChunk) {
        int length = static_cast<int>(std::min(kChunk, data.size() - pos));
        // The returned count leaves out the NUL, so the next chunk overwrites it. As kChunk is a
        // multiple of 3, "=" can appear only after the last chunk.
        written += static_cast<std::size_t>(EVP_EncodeBlock(Bytes(out) + written, Bytes(data) + pos, length));
    }
    out.resize(written);
    return out;
}

std::optional<std::string> Crypto::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Needed for the alphabet check and for the final cut: "TQ==" decodes to 3 bytes, of which 2
    // are padding, leaving "M". A third "=" is not counted and fails the check.
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    // EVP_DecodeBlock itself passes over white space at the ends, so the strict check has to come
    // first.
    if (!std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), IsBase64Digit))
        return std::nullopt;
    std::string out(text.size() / 4 * 3, '\0');
    std::size_t written = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += kChunk) {
        int length = static_cast<int>(std::min(kChunk, text.size() - pos));
        int n = EVP_DecodeBlock(Bytes(out) + written, Bytes(text) + pos, length);
        if (n < 0) return std::nullopt;
        written += static_cast<std::size_t>(n);
    }
    // EVP_DecodeBlock decodes each "=" as a zero byte.
    out.resize(written - padding);
    return out;
}

std::string Crypto::HexEncode(std::string_view data, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    // As unsigned char the shift gives 0..15; a negative char would index before the table.
    for (unsigned char c : data) {
        out += digits[c >> 4];
        out += digits[c & 0x0F];
    }
    return out;
}

std::optional<std::string> Crypto::HexDecode(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        // The even length checked above keeps i + 1 inside the text.
        int high = HexValue(text[i]), low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>((high << 4) | low);
    }
    return out;
}

bool Crypto::IsValidUtf8(std::string_view text) {
    char32_t cp;
    // The loop has no step of its own because NextCodePoint moves i on by 1 to 4 bytes. Empty text
    // is valid.
    for (std::size_t i = 0; i < text.size();)
        if (!NextCodePoint(text, i, cp)) return false;
    return true;
}

std::string Crypto::Utf8FromUtf16(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // U+1F600. The increment below skips the low half, which is used up here.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            // Only a half without its partner gets here. Replacing it keeps the output well-formed
            // UTF-8.
            cp = 0xFFFD;
        }
        EncodeUtf8(out, cp);
    }
    return out;
}

std::optional<std::u16string> Crypto::Utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // Enough room for any text: 1 to 3 bytes become one unit, and 4 bytes become two.
    out.reserve(text.size());
    char32_t cp;
    for (std::size_t i = 0; i < text.size();) {
        if (!NextCodePoint(text, i, cp)) return std::nullopt;
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // The rest fits in 20 bits, the upper ten for the high surrogate and the lower ten for
            // the low one: U+1F600 leaves 0xF600, giving D83D and DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
    }
    return out;
}

void Crypto::AppendUtf8(std::string& out, char32_t codePoint) { EncodeUtf8(out, codePoint); }

}  // namespace engine
