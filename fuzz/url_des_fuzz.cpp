// URL decoding of parameters and DES-CBC decryption of texts from outside. Input: one byte giving
// the key's length (0..15), the key, then the text.
#include "core/util/UtilsGame.h"
#include "engine/Text.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    if (size == 0) {
        return 0;
    }
    const size_t keyLength = std::min<size_t>(data[0] & 15, size - 1);
    const std::string_view key = kt::fuzz::asText(data + 1, keyLength);
    const std::string_view text = kt::fuzz::asText(data + 1 + keyLength, size - 1 - keyLength);

    if (auto decoded = kt::UtilsGame::UrlDecode(text)) {
        kt::fuzz::check(kt::engine::text::isValidUtf8(*decoded));
    }
    // What was encrypted under a key decrypts back under it.
    if (auto plain = kt::UtilsGame::tryDecryptDES(text, key)) {
        if (auto again = kt::UtilsGame::tryEncryptDES(*plain, key)) {
            auto back = kt::UtilsGame::tryDecryptDES(*again, key);
            kt::fuzz::check(back && *back == *plain);
        }
    }
    return 0;
}
