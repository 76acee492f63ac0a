// Remote configuration: its content as JSON, and each value as every kind that a variable may hold.
#include "base/errors.h"
#include "base/json.h"
#include "fuzz_support.h"
#include "template/experiments/variable.h"

namespace {

template <class T>
void ReadAndWrite(std::string_view text) {
    if (const std::optional<T> value = Template::VariableText::Parse<T>(text)) {
        // What is written is read as the same kind again.
        if (!Template::VariableText::Parse<T>(Template::VariableText::Format(*value))) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::AsText(data, size);
    try {
        const Base::Json content = Base::Json::Parse(text);
        if (content.IsObject()) {
            for (const auto& [key, value] : content.AsObject()) (void)value.DescribeKind();
        }
    } catch (const Base::FormatError&) {
    }
    ReadAndWrite<bool>(text);
    ReadAndWrite<int>(text);
    ReadAndWrite<double>(text);
    ReadAndWrite<std::string>(text);
    ReadAndWrite<Quorbit::VersionNumber>(text);
    ReadAndWrite<Base::Vec2>(text);
    return 0;
}
