/*
 * Hashes the text with one OpenSSL call and spells each digest byte as two hex digits, high half
 * first, so 0x3F becomes "3f".
 */
#include "services/backend/Md5.h"

#include <openssl/evp.h>

namespace Velmoran::Backend {

std::string Md5Sum(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xF];
    }
    return hex;
}

}  // namespace Velmoran::Backend
