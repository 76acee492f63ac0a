/*
 * Finds the size of an SVG document from its root element and draws it by writing a new root tag
 * around the old content. The constructor marks the stretch of text that holds the root's
 * attributes, and GetNumbers and Rasterise both walk that stretch with TakeAttribute. The text
 * itself is never changed, so each drawing starts from the same document.
 */
#include "engine/canvas/svg_picture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/errors.h"
#include "engine/render/image_codec.h"

namespace Engine {

namespace {

constexpr std::string_view RootTag = "<svg";
constexpr std::string_view Blanks = " \t\r\n";

struct Attribute {
    std::string_view name;
    std::string_view value;
    /// From the name to the closing quote.
    std::string_view whole;
};

/// Takes the first attribute off the front of `rest`.
std::optional<Attribute> TakeAttribute(std::string_view& rest) {
    // On success `rest` is cut after the closing quote; on failure it stays as it was and the
    // caller's loop ends.
    const std::size_t start = rest.find_first_not_of(Blanks);
    const std::size_t open = rest.find_first_of("\"'");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = rest.find(rest[open], open + 1);
    if (close == std::string_view::npos) return std::nullopt;

    const std::string_view whole = rest.substr(start, close + 1 - start);
    // The name stops at a blank as well as at the equals sign, so `width = "5"` still gives
    // `width`.
    const Attribute attribute{whole.substr(0, whole.find_first_of("= \t\r\n")), rest.substr(open + 1, close - open - 1),
                              whole};
    rest.remove_prefix(close + 1);
    return attribute;
}

/// Whatever is not a number, such as a unit or a comma, only parts the numbers.
std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const char *at = text.data(), *end = at + text.size(); at < end;) {
        float number = 0.0f;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error == std::errc() && std::isfinite(number)) numbers.push_back(number);
        // When nothing can be read, `next` equals `at`, and the step of one character keeps the
        // loop moving. "10px, 20" gives 10 and 20.
        at = std::max(next, at + 1);
    }
    return numbers;
}

bool SetsSize(std::string_view name) {
    return name == "width" || name == "height" || name == "viewBox" || name == "preserveAspectRatio";
}

}  // namespace

SvgPicture::SvgPicture(std::string document) : text(std::move(document)) {
    const std::size_t tag = text.find(RootTag);
    // Without a tag the search starts at npos and fails as well, so one check covers both cases.
    rootEnd = text.find('>', tag);
    if (rootEnd == std::string::npos) throw Base::FormatError("There is no <svg> element");
    rootStart = tag + RootTag.size();
    // For a self-closing root the slash belongs to the tail, which Rasterise copies from rootEnd
    // on.
    if (text[rootEnd - 1] == '/') --rootEnd;

    hasStrokes = text.find("stroke") != std::string::npos;

    const std::vector<float> box = GetNumbers("viewBox");
    const std::vector<float> width = GetNumbers("width");
    const std::vector<float> height = GetNumbers("height");
    const bool hasBox = box.size() == 4;
    if (hasBox) size = {box[2], box[3]};
    // A width and height win over the view box for the size, but leave the box alone: a box of 24
    // by 24 with a width and height of 48 is a picture of 48 by 48.
    if (width.size() == 1 && height.size() == 1) size = {width[0], height[0]};
    viewBox = hasBox ? Base::Vec4(box[0], box[1], box[2], box[3]) : Base::Vec4(0.0f, 0.0f, size);
    // The size starts at zero, so this also catches a root that gave no usable numbers.
    if (std::min({size.x, size.y, viewBox.z, viewBox.w}) <= 0.0f)
        throw Base::FormatError("The <svg> element needs a viewBox, or a width and a height");
}

std::vector<float> SvgPicture::GetNumbers(std::string_view attribute) const {
    std::string_view rest = std::string_view(text).substr(rootStart, rootEnd - rootStart);
    while (const std::optional<Attribute> found = TakeAttribute(rest)) {
        if (found->name == attribute) return ParseNumbers(found->value);
    }
    return {};
}

// The larger scale is used for both axes, so there is enough detail on each: a picture of 100 by
// 50 shown at 300 by 100 has scales 3 and 2, and is drawn at 300 by 150.
Base::Vec2 SvgPicture::ChooseResolution(Base::Vec2 shownSize) const {
    if (!hasStrokes) return shownSize;
    const Base::Vec2 scale = shownSize / size;
    return size * std::max(scale.x, scale.y);
}

PixelBuffer SvgPicture::Rasterise(Base::Vec2i pixels) const {
    // The tag is left open here; the remaining attributes and then the tail of the document
    // complete it. With "none" the view box fills the pixels even when the proportions differ.
    std::string sized = fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")",
                                    pixels.x, pixels.y, viewBox.x, viewBox.y, viewBox.z, viewBox.w);
    std::string_view rest = std::string_view(text).substr(rootStart, rootEnd - rootStart);
    while (const std::optional<Attribute> attribute = TakeAttribute(rest)) {
        // The sizing attributes are already written above, and XML forbids the same attribute
        // twice. The others, such as namespaces, must be carried over for the content to keep its
        // meaning.
        if (!SetsSize(attribute->name)) sized.append(" ").append(attribute->whole);
    }
    sized.append(text, rootEnd);
    return DecodeImage({reinterpret_cast<const std::uint8_t*>(sized.data()), sized.size()});
}

}  // namespace Engine
