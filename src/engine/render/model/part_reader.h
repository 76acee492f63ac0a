/*
 * Turns the values of one JSON object into numbers, vectors and point lists. The static converters
 * each check one value and know nothing of its key; Get runs them, records the key and puts its
 * name in front of their errors. Callers may pass converters of their own in the same way.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/json.h"
#include "base/maths.h"

namespace Engine {

/// Reads the keys of one object in a model file and remembers which, so that a misspelt one is an error. Every
/// mistake is a FormatError that names the key.
class PartReader {
public:
    // Only a reference to the object is kept, so the part must outlive the reader.
    explicit PartReader(const Base::Json& part) : fields(part.AsObject()) {}

    // Does not count as a read: a key that is only tested here is still reported by
    // RejectUnreadKeys.
    bool Has(std::string_view key) const { return fields.Contains(key); }

    /// Passes the key's value through `read`; none without the key.
    template <class Read>
    auto Get(std::string_view key, Read read) -> std::optional<decltype(read(Base::Json()))> {
        const Base::Json* value = Take(key);
        try {
            // An absent key never reaches `read`, so converters need not handle it.
            return value ? std::optional(read(*value)) : std::nullopt;
        } catch (const Base::FormatError& error) {
            // A count out of range thus reads: "sides": must be from 3 to 64.
            throw Base::FormatError("\"{}\": {}", key, error.what());
        }
    }

    const Base::Json* Take(std::string_view key);
    bool GetFlag(std::string_view key);
    // The fallback is returned as it is, without the checks that a given value goes through.
    float GetNumber(std::string_view key, float fallback) { return Get(key, Number).value_or(fallback); }
    int GetCount(std::string_view key, int fallback, int least, int most);
    void RejectUnreadKeys() const;

    static std::string Text(const Base::Json& value) { return value.AsString(); }
    static float Number(const Base::Json& value);

    template <int N>
    static Base::Vector<N> Point(const Base::Json& value) {
        if (!value.IsArray() || value.AsArray().size() != N) throw Base::FormatError("expected {} numbers", N);
        Base::Vector<N> point;
        for (int axis = 0; axis < N; ++axis) point[axis] = Number(value.AsArray()[axis]);
        return point;
    }

    /// One number stands for all N.
    template <int N>
    static Base::Vector<N> Factors(const Base::Json& value) {
        // 2 becomes (2, 2, 2) for N = 3, while a list must still have exactly N numbers.
        return value.IsNumber() ? Base::Vector<N>(Number(value)) : Point<N>(value);
    }

    template <int N>
    static Base::Vector<N> Size(const Base::Json& value) {
        // Callers divide by these sizes, as the levels of a prism do by its height, so zero is
        // refused along with negative numbers.
        const Base::Vector<N> size = Factors<N>(value);
        for (int axis = 0; axis < N; ++axis)
            if (size[axis] <= 0.0f) throw Base::FormatError("sizes must be above 0");
        return size;
    }

    template <int N, std::size_t Least>
    static std::vector<Base::Vector<N>> Points(const Base::Json& value) {
        std::vector<Base::Vector<N>> points;
        for (const Base::Json& point : value.AsArray()) points.push_back(Point<N>(point));
        // Counts the points as written, repeated ones included.
        if (points.size() < Least) throw Base::FormatError("expected at least {} points", Least);
        return points;
    }

private:
    const Base::Json::Object& fields;
    std::vector<std::string> readKeys;
};

}  // namespace Engine
