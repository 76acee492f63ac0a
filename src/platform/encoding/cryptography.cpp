/*
 * Encrypts and decrypts with AES in GCM and CBC mode, and makes random bytes and MD5 digests,
 * through OpenSSL. The AES functions share Cipher, which serves one message: the constructor sets
 * mode, key and vector, associated data may follow, and one Transform ends the pass. StartGcm
 * keeps that order for GCM. The tag is fetched after Transform when encrypting, but set before it
 * when decrypting. Failed checks go through Require and become a CryptographyError.
 */
#include "platform/encoding/cryptography.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Platform {
namespace {

constexpr std::size_t BlockLength = 16;
constexpr std::size_t ShortestTag = 4;

enum class Direction { Decrypt, Encrypt };

void Require(bool succeeded, const char* problem) {
    if (succeeded) return;
    // Empties this thread's OpenSSL error queue, so that a later, unrelated call does not find
    // this failure there.
    ERR_clear_error();
    throw CryptographyError(problem);
}

int LengthOf(ByteView bytes) {
    return static_cast<int>(bytes.size());
}

/// One pass of AES over one message.
class Cipher {
public:
    Cipher(const char* mode, Direction direction, ByteView key, ByteView vector) {
        // The lookup also checks the key length: 16 bytes give "aes-128-gcm", while 10 bytes give
        // "aes-80-gcm", which OpenSSL does not know.
        const EVP_CIPHER* algorithm = EVP_get_cipherbyname(fmt::format("aes-{}-{}", key.size() * 8, mode).c_str());
        Require(algorithm != nullptr, "An AES key has 128, 192 or 256 bits");
        const int encrypt = direction == Direction::Encrypt ? 1 : 0;
        // The algorithm is set first, without key or nonce, because GCM must learn the nonce's
        // length before it reads the nonce.
        Require(context && EVP_CipherInit_ex(context.get(), algorithm, nullptr, nullptr, nullptr, encrypt) == 1,
                "AES is not available");

        if (EVP_CIPHER_get_mode(algorithm) == EVP_CIPH_GCM_MODE) {
            Require(Control(EVP_CTRL_GCM_SET_IVLEN, LengthOf(vector), nullptr), "The nonce has an unusable length");
        } else {
            // OpenSSL takes no length for this vector and reads 16 bytes, so a shorter one would
            // be read past its end.
            Require(vector.size() == BlockLength, "An AES initialisation vector has 128 bits");
        }
        Require(EVP_CipherInit_ex(context.get(), nullptr, nullptr, key.data(), vector.data(), encrypt) == 1,
                "The nonce has an unusable length");
    }

    bool Control(int command, int length, void* data) {
        return EVP_CIPHER_CTX_ctrl(context.get(), command, length, data) == 1;
    }

    // Without an output buffer, GCM counts the data into the tag and writes nothing. This has to
    // come before Transform.
    void Authenticate(ByteView data) { Update(nullptr, data); }

    Bytes Transform(ByteView input) {
        // Room for CBC padding, which adds 1 to 16 bytes: a 16-byte message becomes 32. The true
        // length is set at the end.
        Bytes output(input.size() + 2 * BlockLength);
        const int length = Update(output.data(), input);
        int lastLength = 0;
        // When decrypting, GCM compares the tag here and CBC checks its padding, so no output may
        // leave before this succeeds.
        Require(EVP_CipherFinal_ex(context.get(), output.data() + length, &lastLength) == 1,
                "The message is damaged, or the key is wrong");
        output.resize(length + lastLength);
        return output;
    }

private:
    int Update(std::uint8_t* output, ByteView input) {
        int length = 0;
        // Empty input skips the call and leaves the length at 0, since an empty view may hold a
        // null pointer.
        Require(input.empty() || EVP_CipherUpdate(context.get(), output, &length, input.data(), LengthOf(input)) == 1,
                "The message cannot be processed");
        return length;
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

Cipher StartGcm(Direction direction, const GcmParameters& parameters) {
    Require(parameters.tagLength >= ShortestTag && parameters.tagLength <= BlockLength, "A tag has 32 to 128 bits");
    Cipher cipher("gcm", direction, parameters.key, parameters.nonce);
    cipher.Authenticate(parameters.associatedData);
    return cipher;
}

}  // namespace

Bytes SecureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    Require(RAND_bytes(bytes.data(), LengthOf(bytes)) == 1, "No secure random source is available");
    return bytes;
}

Bytes Md5(ByteView bytes) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned length = 0;
    Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) == 1,
            "MD5 is not available");
    digest.resize(length);
    return digest;
}

Bytes EncryptAesGcm(ByteView plaintext, const GcmParameters& parameters) {
    Cipher cipher = StartGcm(Direction::Encrypt, parameters);
    Bytes output = cipher.Transform(plaintext);
    Bytes tag(parameters.tagLength);
    Require(cipher.Control(EVP_CTRL_GCM_GET_TAG, LengthOf(tag), tag.data()), "The tag cannot be made");
    output.insert(output.end(), tag.begin(), tag.end());
    return output;
}

Bytes DecryptAesGcm(ByteView ciphertextAndTag, const GcmParameters& parameters) {
    Cipher cipher = StartGcm(Direction::Decrypt, parameters);
    // Without this, the subtraction below would wrap around, as with a 10-byte message and a
    // 16-byte tag.
    Require(ciphertextAndTag.size() >= parameters.tagLength, "The message is shorter than its tag");
    const ByteView ciphertext = ciphertextAndTag.first(ciphertextAndTag.size() - parameters.tagLength);
    // A copy, because the control call wants a pointer to writable data.
    Bytes tag(ciphertext.end(), ciphertextAndTag.end());
    Require(cipher.Control(EVP_CTRL_GCM_SET_TAG, LengthOf(tag), tag.data()), "The tag cannot be read");
    return cipher.Transform(ciphertext);
}

Bytes EncryptAesCbc(ByteView plaintext, ByteView key, ByteView initialisationVector) {
    return Cipher("cbc", Direction::Encrypt, key, initialisationVector).Transform(plaintext);
}

Bytes DecryptAesCbc(ByteView ciphertext, ByteView key, ByteView initialisationVector) {
    return Cipher("cbc", Direction::Decrypt, key, initialisationVector).Transform(ciphertext);
}

}  // namespace Platform
