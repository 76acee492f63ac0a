#pragma once

#include "platform/encoding/bytes.h"

namespace Platform {

/// One whole gzip stream (RFC 1952).
Bytes Gzip(ByteView bytes);
/// Throws FormatError for a damaged or unfinished stream.
Bytes Gunzip(ByteView stream);

}  // namespace Platform
