#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

/// Turns a text into an enciphered Base64 text and back, for the achievements file: AES in ECB mode with
/// PKCS#7 padding over the UTF-8 bytes of the text, then Base64 (standard alphabet, "=" padding, no line
/// breaks). n text bytes give 16 * (n / 16 + 1) cipher bytes. Every call sets up a fresh cipher.
class EncryptDecipherTool {
public:
    /// Why a text could not be enciphered or deciphered.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// The application key (`Secrets::CipherKey`); its UTF-8 bytes are the 256-bit AES key.
    static std::string Key();

    /// With the application key.
    static std::string Encrypt(std::string_view content);
    /// With the UTF-8 bytes of k as the key; throws Error unless they are 16, 24 or 32 bytes.
    static std::string Encrypt(std::string_view content, std::string_view k);
    /// With the application key.
    static std::string Decipher(std::string_view content);
    /// Base64-decodes content (white space in it is ignored), deciphers it with k and removes the padding.
    /// Throws Error for text that is not Base64, cipher bytes that are not whole blocks, wrong padding
    /// (nearly always the sign of another key), a plain text that is not UTF-8, or a key of another length.
    static std::string Decipher(std::string_view content, std::string_view k);
    /// `Decipher` with the application key, answering none instead of throwing.
    static std::optional<std::string> TryDecipher(std::string_view content);
};

}  // namespace game
