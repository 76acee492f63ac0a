#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. Lengths and positions count code points, and a byte that is not valid UTF-8 counts as one.
namespace Base {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Reads the code point at a byte offset and moves the offset past it. A bad byte reads as ReplacementCharacter.
char32_t DecodeNext(std::string_view text, std::size_t& offset);
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

/// Each byte that is not valid UTF-8 written as "\xNN", so that a message can quote a damaged file's text.
std::string EscapeInvalidUtf8(std::string_view text);

std::size_t CountCodePoints(std::string_view text);
/// A range that runs past the end is cut short.
std::string Substring(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);

/// One code point for one, in every language alike. Covers Latin, Greek and Cyrillic.
char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Into `converted`, whose storage is reused. `text` must not view it.
void ToUpper(std::string_view text, std::string& converted);
void ToLower(std::string_view text, std::string& converted);

/// Negative, zero or positive, by code point after folding case.
int CompareIgnoringCase(std::string_view left, std::string_view right);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

bool IsWhiteSpace(char32_t codePoint);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
/// Removes white space from both ends.
std::string Trim(std::string_view text);
/// Removes the given ASCII characters from both ends.
std::string Trim(std::string_view text, std::string_view characters);

bool Contains(std::string_view text, std::string_view fragment);
/// Replaces every occurrence, left to right. An empty `from` matches nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

enum class EmptyPieces { Keep, Remove };

/// While empty pieces are kept, there is always one piece more than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empties = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empties = EmptyPieces::Keep);

template <class Texts = std::vector<std::string>>
std::string Join(const Texts& pieces, std::string_view separator) {
    std::string joined;
    std::string_view gap;
    for (const auto& piece : pieces) {
        joined.append(gap).append(piece);
        gap = separator;
    }
    return joined;
}

/// 32-bit FNV-1a: the same on every run and machine, so it may be stored.
constexpr std::uint32_t HashText(std::string_view text) {
    constexpr std::uint32_t OffsetBasis = 2166136261u;
    constexpr std::uint32_t Prime = 16777619u;
    std::uint32_t hash = OffsetBasis;
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * Prime;
    return hash;
}

}  // namespace Base
