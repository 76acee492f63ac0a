/*
 * Turns a save into a block of text between a header and a footer, and reads such a block back.
 * Export serialises to JSON, reduces it to single bytes, gzips, scrambles, encodes as Base64 and
 * breaks the result into lines. Decode undoes these steps in reverse, so a change to one side
 * needs its counterpart on the other. The two tables are built at compile time, the second from
 * the first.
 */
#include "framework/data/save/diagnostic_export.h"

#include <array>

#include "base/text.h"
#include "framework/data/json/jsonic_helper.h"
#include "framework/utilities/device/application_helper.h"
#include "framework/utilities/device/application_info.h"
#include "platform/encoding/gzip.h"

namespace Template::DiagnosticExport {
namespace {

using Platform::Bytes;
using Table = std::array<std::uint8_t, 256>;

constexpr std::size_t LineLength = 60;

/// Blocks from released builds must stay readable, so this never changes. The odd factor makes it one to one.
constexpr Table ObfuscationTable = [] {
    Table table{};
    // The cast keeps the low eight bits: 0 gives 89, 1 gives 256 and so 0, and 2 gives 423 and so
    // 167.
    for (std::size_t byte = 0; byte < table.size(); ++byte) table[byte] = static_cast<std::uint8_t>(byte * 167 + 89);
    return table;
}();

constexpr Table ReverseTable = [] {
    Table table{};
    // Swaps index and value: as 1 maps to 0 above, slot 0 here holds 1. No slot stays unset,
    // because each value occurs exactly once in the first table.
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[ObfuscationTable[byte]] = static_cast<std::uint8_t>(byte);
    return table;
}();

struct ExportContainer {
    static void Describe(Base::TypeBuilder<ExportContainer>& type) {
        type.Field("Identifier", &ExportContainer::identifier)
            .Field("Version", &ExportContainer::version)
            .Field("Platform", &ExportContainer::platform)
            .Field("Comment", &ExportContainer::comment)
            .Field("Dictionary", &ExportContainer::dictionary);
    }

    std::string identifier;
    std::string version;
    std::string platform;
    std::string comment;
    Quorbit::BoxedValue::Map dictionary;
};

/// Broken content may be the very thing that is being reported.
std::string GetPlatformName() {
    try {
        return Base::NameOf(Quorbit::ApplicationHelper::GetCurrentPlatform());
    } catch (const Base::ContentError&) {
        // The platform is left blank and the export goes on; exceptions of other types still pass
        // through.
        return {};
    }
}

Bytes Compress(std::string_view text) {
    constexpr char32_t FirstSurrogatePair = 0x10000;
    constexpr int LowSurrogateBits = 10;

    Bytes lowBytes;
    for (const char32_t codePoint : Base::DecodeUtf8(text)) {
        if (codePoint >= FirstSurrogatePair) {
            // The low byte of the high surrogate: U+1F600 gives 0xF600 >> 10 = 0x3D, as in 0xD83D.
            lowBytes.push_back(static_cast<std::uint8_t>((codePoint - FirstSurrogatePair) >> LowSurrogateBits));
        }
        // Serves both cases, since a low surrogate has the same low byte as its code point:
        // U+1F600 gives 0x00, as in 0xDE00.
        lowBytes.push_back(static_cast<std::uint8_t>(codePoint));
    }
    return Platform::Gzip(lowBytes);
}

Bytes Obfuscate(Bytes bytes, const Table& table) {
    for (std::uint8_t& byte : bytes) byte = table[byte];
    return bytes;
}

std::string BreakIntoLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // 130 characters become lines of 60, 60 and 10. The last gets no line break, as the footer
    // starts with one.
    for (std::size_t start = 0; start < text.size(); start += LineLength)
        lines.push_back(text.substr(start, LineLength));
    return Base::Join(lines, "\n");
}

}  // namespace

std::string Export(Quorbit::BoxedValue::Map dictionary, std::string comment) {
    const ExportContainer container{
        .identifier = Quorbit::ApplicationHelper::GetBundleIdentifier(),
        .version = Quorbit::ApplicationHelper::GetBundleVersion() + Quorbit::ApplicationInfo::GetBuildNumberSuffix(),
        .platform = GetPlatformName(),
        .comment = std::move(comment),
        .dictionary = std::move(dictionary),
    };
    const std::string json = Quorbit::Json::JsonicHelper::SerialiseObject(container, /*includePrivateVariables=*/true,
                                                                          Quorbit::Json::JsonTypeHandling::Auto);
    const std::string lines = BreakIntoLines(Platform::ToBase64(Obfuscate(Compress(json), ObfuscationTable)));
    return std::string(ExportHeader).append(lines).append(ExportFooter);
}

std::string Decode(std::string_view message) {
    // Without their line ends, which mail may have changed.
    const std::string header = Base::Trim(ExportHeader);
    const std::size_t start = message.find(header);
    const std::size_t end =
        message.find(Base::Trim(ExportFooter), start == message.npos ? start : start + header.size());
    if (end == message.npos) throw Base::FormatError("The text holds no whole diagnostic block");

    // The tail is cut off first because both positions count from the start of the message. The
    // line breaks inside the block are still in the text that FromBase64 gets.
    const Bytes scrambled = Platform::FromBase64(message.substr(0, end).substr(start + header.size()));
    std::string json;
    // Each byte stands for a code point up to U+00FF, so 0xE9 becomes "é" again, in two bytes of
    // UTF-8.
    for (const std::uint8_t byte : Platform::Gunzip(Obfuscate(scrambled, ReverseTable))) Base::AppendUtf8(json, byte);
    return json;
}

}  // namespace Template::DiagnosticExport
