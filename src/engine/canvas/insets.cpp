/*
 * Turns one, two or four numbers into four edge distances, reading a bare JSON number as a list of
 * one.
 */
#include "engine/canvas/insets.h"

Engine::Insets Engine::Insets::FromNumbers(const std::vector<float>& numbers) {
    const std::size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4)
        throw Base::FormatError("expected a number, [horizontal, vertical] or [left, top, right, bottom]");
    // The remainder repeats a short list: [8, 4] gives left 8, top 4, right 8, bottom 4. The check
    // above keeps count from being zero here.
    return {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void Base::Codec<Engine::Insets>::Read(Engine::Insets& value, const Json& json, ReadContext&) {
    value = Engine::Insets::FromNumbers(json.IsArray() ? ReadValue<std::vector<float>>(json)
                                                       : std::vector{ReadValue<float>(json)});
}
