/*
 * Compresses and unpacks whole gzip streams in memory with zlib. Gzip and Gunzip each set up a
 * z_stream and a guard that ends it, then let Pump call deflate or inflate until zlib reports the
 * end of the stream.
 */
#include "platform/encoding/gzip.h"

#include <array>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

#include "base/errors.h"

namespace Platform {
namespace {

/// zlib's way of asking for the gzip wrapper.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;

Bytes Pump(z_stream& stream, ByteView input, int (*step)(z_streamp, int), int flush) {
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());

    Bytes output;
    std::array<std::uint8_t, 16384> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        // Input that stops too early ends in Z_BUF_ERROR once zlib can make no progress, so a cut
        // stream throws here instead of looping forever.
        if (status != Z_OK && status != Z_STREAM_END) throw Base::FormatError("The data is not a whole gzip stream");
        // avail_out counts the unused end of the chunk: with 384 left, 16000 bytes are added.
        output.insert(output.end(), chunk.begin(), chunk.end() - stream.avail_out);
    }
    return output;
}

}  // namespace

Bytes Gzip(ByteView bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw Base::Error("Compression cannot start");
    // Releases zlib's state even when Pump throws.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> end(&stream, deflateEnd);
    return Pump(stream, bytes, deflate, Z_FINISH);
}

Bytes Gunzip(ByteView stream) {
    z_stream state{};
    if (inflateInit2(&state, GzipWindowBits) != Z_OK) throw Base::Error("Decompression cannot start");
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> end(&state, inflateEnd);
    return Pump(state, stream, inflate, Z_NO_FLUSH);
}

}  // namespace Platform
