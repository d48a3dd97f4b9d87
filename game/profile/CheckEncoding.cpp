/*
 * Delegates the digest to the engine's crypto code, keeping no state.
 */
#include "game/profile/CheckEncoding.h"

#include "engine/crypto/Crypto.h"

namespace game {

std::string CheckEncoding::ComputeSHA1(std::string_view data) { return engine::Crypto::Sha1(data); }

}  // namespace game
