/*
 * Enciphers text with AES and writes it as Base64, and reverses both steps when reading. The forms
 * without a key fetch the application key and pass it to the forms that take one, which check its
 * length first. Failures are thrown as Error; TryDecipher turns them into none.
 */
#include "game/profile/EncryptDecipherTool.h"

#include "engine/crypto/Crypto.h"
#include "game/profile/Secrets.h"

namespace game {

namespace {

using engine::Crypto;

void CheckKey(std::string_view k) {
    if (k.size() != 16 && k.size() != 24 && k.size() != 32)
        throw EncryptDecipherTool::Error("The cipher key must be 16, 24 or 32 bytes long");
}

}  // namespace

std::string EncryptDecipherTool::Key() { return Secrets::CipherKey(); }

std::string EncryptDecipherTool::Encrypt(std::string_view content) { return Encrypt(content, Key()); }

std::string EncryptDecipherTool::Encrypt(std::string_view content, std::string_view k) {
    CheckKey(k);
    std::optional<std::string> cipher = Crypto::AesEcbEncrypt(content, k);
    if (!cipher) throw Error("The text could not be enciphered");
    return Crypto::Base64Encode(*cipher);
}

std::string EncryptDecipherTool::Decipher(std::string_view content) { return Decipher(content, Key()); }

std::string EncryptDecipherTool::Decipher(std::string_view content, std::string_view k) {
    CheckKey(k);
    // Base64 readers commonly pass over line breaks and blanks (a file saved by an editor ends in one).
    std::string compact;
    compact.reserve(content.size());
    for (char c : content)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact += c;
    std::optional<std::string> cipher = Crypto::Base64Decode(compact);
    if (!cipher) throw Error("The enciphered text is not Base64");
    // AES works on blocks of 16 bytes, so any other length shows a cut or altered text before the
    // cipher runs.
    if (cipher->size() % 16 != 0) throw Error("The enciphered text is not a whole number of blocks");
    std::optional<std::string> plain = Crypto::AesEcbDecrypt(*cipher, k);
    if (!plain) throw Error("The enciphered text has wrong padding (enciphered with another key?)");
    // Another key can by chance leave padding that looks right, so the text itself is tested as
    // well.
    if (!Crypto::IsValidUtf8(*plain)) throw Error("The deciphered text is not UTF-8 (enciphered with another key?)");
    return std::move(*plain);
}

std::optional<std::string> EncryptDecipherTool::TryDecipher(std::string_view content) {
    try {
        return Decipher(content);
    } catch (const Error&) {
        // Only the tool's own Error becomes none; other exceptions, such as running out of memory,
        // still reach the caller.
        return std::nullopt;
    }
}

}  // namespace game
