// A link that opened the game: any text either is a URL or is not, and a URL can be taken apart and
// written again.
#include "fuzz_support.h"
#include "platform/encoding/url.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::AsText(data, size);
    (void)Platform::UnescapeUrlText(text);
    (void)Platform::EscapeUrlText(text);
    std::optional<Platform::Url> link = Platform::Url::TryParse(text);
    if (!link) return 0;
    (void)link->GetLocalPath();
    (void)link->GetQuery();
    (void)Platform::Url::TryParse(link->ToString());
    link->SetQuery(text.substr(0, text.size() / 2));
    (void)link->ToString();
    return 0;
}
