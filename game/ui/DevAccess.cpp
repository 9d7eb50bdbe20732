/*
 * Decides access from the build kind, a flag and a phrase in the settings. Configured reads the
 * phrase anew on each call and turns a malformed one into an empty string, so PassPhraseConfigured
 * and Matches agree on what counts as none. Matches looks at neither the build nor the flag;
 * ScreenAllowed covers those.
 */
#include "game/ui/DevAccess.h"

#include <array>
#include <string>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace {

using Digest = std::array<unsigned char, 32>;

bool Sha256(std::string_view text, Digest& out) {
  unsigned int size = 0;
  return EVP_Digest(text.data(), text.size(), out.data(), &size, EVP_sha256(), nullptr) == 1 && size == out.size();
}

bool WellFormed(const std::string& phrase) {
  if (phrase.size() < DevAccess::kMinPassPhraseLength) return false;
  for (char c : phrase) {
    // Explicit ASCII ranges keep the result independent of the locale, unlike isalnum.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// The configured phrase, or empty when there is none or it is malformed.
std::string Configured() {
  std::string phrase = engine::Settings::GetString(DevAccess::kPassPhraseKey, "");
  if (phrase.empty()) return phrase;
  if (!WellFormed(phrase)) {
    // Never log the value itself.
    engine::Log::Error(std::string("Settings: ") + DevAccess::kPassPhraseKey + " must be at least " +
                       std::to_string(DevAccess::kMinPassPhraseLength) +
                       " letters, digits, '_' or '-'; the developer screen stays shut");
    return {};
  }
  return phrase;
}

}  // namespace

bool DevAccess::DeveloperBuild() {
#ifdef FEN_DEV_BUILD
  return true;
#else
  return false;
#endif
}

bool DevAccess::PassPhraseConfigured() { return !Configured().empty(); }

bool DevAccess::Matches(std::string_view typed) {
  const std::string phrase = Configured();
  // Must come before hashing: an empty typed text would otherwise match an empty phrase.
  if (phrase.empty()) return false;
  Digest want{}, got{};
  if (!Sha256(phrase, want) || !Sha256(typed, got)) return false;
  // Both digests are 32 bytes whatever the length of the texts, so one fixed-size comparison fits
  // all input.
  return CRYPTO_memcmp(want.data(), got.data(), want.size()) == 0;
}

bool DevAccess::ScreenAllowed(bool isDebugFlag) {
  if (DeveloperBuild()) return true;
  return isDebugFlag && PassPhraseConfigured();
}
