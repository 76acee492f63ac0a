/*
 * Decodes, compares, converts and splits UTF-8 text. Work on whole characters goes through
 * DecodeNext, which moves on by at least one byte while text is left, so the loops around it end;
 * searching and splitting compare bytes directly. A bad byte decodes to the same value as a real
 * U+FFFD, and callers that must keep the text intact look at the bytes that were read. Both
 * directions of case conversion share one table of capitals, which ToLower reads forwards and
 * ToUpper backwards.
 */
#include "base/text.h"

#include <algorithm>
#include <bit>

namespace Base {
namespace {

// A byte after the lead has 10 as its top two bits and carries six bits of the code point.
constexpr unsigned ContinuationTag = 0x80;
constexpr unsigned PayloadMask = 0x3F;
constexpr int PayloadBits = 6;

// The range D800 to DFFF is set aside for UTF-16 surrogates, which have no UTF-8 form.
bool IsEncodable(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

// The shortest form that fits. DecodeNext compares against it to refuse longer spellings of the
// same code point.
int GetEncodedSize(char32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

/// The capitals from `first` to `last`, every `step`, each with its small letter `distance` further on.
struct CaseRange {
    char32_t first;
    char32_t last;
    int distance;
    unsigned step;

    // With a step of 2, capitals and small letters alternate: in the range from 0x100, 0x102 is a
    // capital and 0x101 is not.
    bool HasCapital(char32_t codePoint) const {
        return codePoint >= first && codePoint <= last && (codePoint - first) % step == 0;
    }
};

// Gaps between ranges matter: 0xD7 is the multiplication sign and must not change. A distance may
// be negative, as for 0x178, whose small letter is 0xFF.
constexpr CaseRange CaseRanges[] = {
    // Latin
    {U'A', U'Z', 32, 1},
    {0xC0, 0xD6, 32, 1},
    {0xD8, 0xDE, 32, 1},
    {0x100, 0x12E, 1, 2},
    {0x132, 0x136, 1, 2},
    {0x139, 0x147, 1, 2},
    {0x14A, 0x176, 1, 2},
    {0x178, 0x178, -121, 1},
    {0x179, 0x17D, 1, 2},
    {0x1A0, 0x1A4, 1, 2},
    {0x1AF, 0x1AF, 1, 1},
    {0x1CD, 0x1DB, 1, 2},
    {0x1DE, 0x1EE, 1, 2},
    {0x1F8, 0x21E, 1, 2},
    {0x222, 0x232, 1, 2},
    {0x1E00, 0x1E94, 1, 2},
    {0x1EA0, 0x1EFE, 1, 2},
    // Greek
    {0x386, 0x386, 38, 1},
    {0x388, 0x38A, 37, 1},
    {0x38C, 0x38C, 64, 1},
    {0x38E, 0x38F, 63, 1},
    {0x391, 0x3A1, 32, 1},
    {0x3A3, 0x3AB, 32, 1},
    // Cyrillic
    {0x400, 0x40F, 80, 1},
    {0x410, 0x42F, 32, 1},
    {0x460, 0x480, 1, 2},
    {0x48A, 0x4BE, 1, 2},
    {0x4C1, 0x4CD, 1, 2},
    {0x4D0, 0x52E, 1, 2},
};

// The small sigma used at the end of a word. It shares its capital with the usual small sigma,
// 0x3C3, so the table cannot hold it and ToUpper treats it apart.
constexpr char32_t FinalSigma = 0x3C2;
constexpr char32_t CapitalSigma = 0x3A3;

/// Bytes that are not UTF-8 pass through as they are.
void ConvertCase(std::string_view text, char32_t (*convert)(char32_t), std::string& converted) {
    converted.clear();
    converted.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const char32_t codePoint = DecodeNext(text, offset);
        if (codePoint == ReplacementCharacter) {
            // Copying the bytes that were read, not the decoded character, keeps a bad byte one
            // byte long.
            converted.append(text.substr(start, offset - start));
        } else {
            AppendUtf8(converted, convert(codePoint));
        }
    }
}

/// Different bad bytes stay different.
char32_t FoldNext(std::string_view text, std::size_t& offset) {
    // One past the last code point, so a bad byte such as 0xFF becomes 0x1100FF, which equals no
    // letter and sorts after them all.
    constexpr char32_t FirstBadByte = 0x110000;
    const auto lead = static_cast<unsigned char>(text[offset]);
    const char32_t codePoint = DecodeNext(text, offset);
    // Up and then down, so that small letters with one capital meet: 0x3C2 becomes 0x3A3 and then
    // 0x3C3.
    return codePoint == ReplacementCharacter ? FirstBadByte + lead : ToLower(ToUpper(codePoint));
}

std::size_t SkipCodePoints(std::string_view text, std::size_t offset, std::size_t count) {
    // Also stops at the end of the text, so a count as large as npos simply means the rest.
    for (; count > 0 && offset < text.size(); --count) DecodeNext(text, offset);
    return offset;
}

}  // namespace

// The number of leading ones in the first byte gives the length, and each further byte adds six
// bits. The offset passes the first byte at once but the others only on success, so after a bad
// byte reading resumes at the very next one. For E2 82 AC the value grows from 2 to 0x82 to
// 0x20AC.
char32_t DecodeNext(std::string_view text, std::size_t& offset) {
    if (offset >= text.size()) return ReplacementCharacter;
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int size = std::countl_one(lead);
    if (size == 0) return lead;
    // A single leading one marks a continuation byte without a lead, and more than four fit no
    // valid length.
    if (size == 1 || size > 4) return ReplacementCharacter;

    char32_t codePoint = lead & (0xFFu >> size);
    const std::string_view tail = text.substr(offset, size - 1);
    for (const unsigned char byte : tail) {
        if ((byte & ~PayloadMask) != ContinuationTag) return ReplacementCharacter;
        codePoint = codePoint << PayloadBits | (byte & PayloadMask);
    }
    // Refuses a sequence cut short by the end of the text, one longer than needed, such as C0 80
    // for zero, and a surrogate or a value above 0x10FFFF.
    if (std::ssize(tail) != size - 1 || GetEncodedSize(codePoint) != size || !IsEncodable(codePoint)) {
        return ReplacementCharacter;
    }
    offset += tail.size();
    return codePoint;
}

std::string EscapeInvalidUtf8(std::string_view text) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const char32_t codePoint = DecodeNext(text, offset);
        const std::string_view read = text.substr(start, offset - start);
        // A real U+FFFD decodes to the same value but spans three bytes, so comparing the bytes
        // tells it from a bad one.
        if (codePoint == ReplacementCharacter && read != "\uFFFD") {
            // A bad byte is read on its own.
            const auto byte = static_cast<unsigned char>(read.front());
            escaped.append("\\x").append(1, Digits[byte >> 4]).append(1, Digits[byte & 0xF]);
        } else {
            escaped.append(read);
        }
    }
    return escaped;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) codePoints += DecodeNext(text, offset);
    return codePoints;
}

// What cannot be encoded is replaced, so the added bytes are valid UTF-8 whatever the argument.
void AppendUtf8(std::string& text, char32_t codePoint) {
    if (!IsEncodable(codePoint)) codePoint = ReplacementCharacter;
    const int size = GetEncodedSize(codePoint);
    // The cast below keeps the low eight bits: for a size of 3, 0xFF00 >> 3 ends in 0xE0, three
    // ones and a zero.
    const unsigned leadTag = size == 1 ? 0 : 0xFF00u >> size;
    int shift = (size - 1) * PayloadBits;
    text += static_cast<char>(leadTag | codePoint >> shift);
    while ((shift -= PayloadBits) >= 0) text += static_cast<char>(ContinuationTag | (codePoint >> shift & PayloadMask));
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) AppendUtf8(text, codePoint);
    return text;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) DecodeNext(text, offset);
    return count;
}

std::string Substring(std::string_view text, std::size_t start, std::size_t count) {
    const std::size_t first = SkipCodePoints(text, 0, start);
    // The second walk starts at the first's result. In "aéb", start 1 and count 1 give the byte
    // offsets 1 and 3, the two bytes of é.
    return std::string(text.substr(first, SkipCodePoints(text, first, count) - first));
}

char32_t ToUpper(char32_t codePoint) {
    if (codePoint < 0x80) return codePoint >= U'a' && codePoint <= U'z' ? codePoint - U'a' + U'A' : codePoint;
    if (codePoint == FinalSigma) return CapitalSigma;
    for (const CaseRange& range : CaseRanges) {
        // Steps back by the distance and asks whether a capital of this range is there: 0xE9 - 32
        // is 0xC9, which lies in 0xC0 to 0xD6.
        if (range.HasCapital(codePoint - range.distance)) return codePoint - range.distance;
    }
    return codePoint;
}

char32_t ToLower(char32_t codePoint) {
    if (codePoint < 0x80) return codePoint >= U'A' && codePoint <= U'Z' ? codePoint - U'A' + U'a' : codePoint;
    for (const CaseRange& range : CaseRanges) {
        if (range.HasCapital(codePoint)) return codePoint + range.distance;
    }
    return codePoint;
}

std::string ToUpper(std::string_view text) {
    std::string converted;
    ConvertCase(text, ToUpper, converted);
    return converted;
}
std::string ToLower(std::string_view text) {
    std::string converted;
    ConvertCase(text, ToLower, converted);
    return converted;
}
void ToUpper(std::string_view text, std::string& converted) {
    ConvertCase(text, ToUpper, converted);
}
void ToLower(std::string_view text, std::string& converted) {
    ConvertCase(text, ToLower, converted);
}

int CompareIgnoringCase(std::string_view left, std::string_view right) {
    std::size_t leftOffset = 0;
    std::size_t rightOffset = 0;
    while (leftOffset < left.size() && rightOffset < right.size()) {
        const char32_t leftLetter = FoldNext(left, leftOffset);
        const char32_t rightLetter = FoldNext(right, rightOffset);
        if (leftLetter != rightLetter) return leftLetter < rightLetter ? -1 : 1;
    }
    // At least one text has ended. The one with letters left is the greater, so "ab" comes before
    // "abc"; if both have ended the result is 0.
    return (leftOffset < left.size()) - (rightOffset < right.size());
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return CompareIgnoringCase(left, right) == 0;
}

bool IsWhiteSpace(char32_t codePoint) {
    if (codePoint < 0x80) return codePoint == U' ' || (codePoint >= U'\t' && codePoint <= U'\r');
    constexpr std::u32string_view Others = U"\u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (codePoint >= 0x2000 && codePoint <= 0x200A) || Others.find(codePoint) != Others.npos;
}

bool IsBlank(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (!IsWhiteSpace(DecodeNext(text, offset))) return false;
    }
    return true;
}

std::string Trim(std::string_view text) {
    // Both start at the end, so blank text yields an empty range. Otherwise the first visible
    // character sets the start, and each one met moves the end just past itself.
    std::size_t first = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (IsWhiteSpace(DecodeNext(text, offset))) continue;
        first = std::min(first, start);
        end = offset;
    }
    return std::string(text.substr(first, end - first));
}

std::string Trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == text.npos) return {};
    // The search is by single bytes, which is why the characters must be ASCII. The backward
    // search cannot fail, as a byte to keep was found above.
    return std::string(text.substr(first, text.find_last_not_of(characters) + 1 - first));
}

bool Contains(std::string_view text, std::string_view fragment) {
    return text.find(fragment) != text.npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Empty pieces are kept, so adjacent matches each count: "aXXb" splits at "X" into "a", "" and
    // "b", and joining with "-" gives "a--b". Inserted text is not searched again.
    return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empties) {
    std::vector<std::string> pieces;
    for (;;) {
        // An empty separator would be found at position 0 each time and the loop would never end;
        // as a miss, it leaves the text in one piece.
        const std::size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empties == EmptyPieces::Keep) pieces.emplace_back(piece);
        // The rest after the last separator is already added here, so "a," gives "a" and "", and
        // an empty text gives one empty piece if those are kept.
        if (end == text.npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empties) {
    return Split(text, std::string_view(&separator, 1), empties);
}

}  // namespace Base
