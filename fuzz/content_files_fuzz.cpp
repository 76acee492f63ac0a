// Content files that refer to each other: the input is split at its first NUL into "a" and "b".
#include "base/errors.h"
#include "engine/core/content_files.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::StartRun();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::AsText(data, size);
    const std::size_t split = std::min(text.find('\0'), text.size());
    Engine::ContentFiles& files = Engine::Provide(std::make_shared<Engine::ContentFiles>());
    files.AddFile("a.jsonc", std::string(text.substr(0, split)));
    files.AddFile("b.jsonc", std::string(text.substr(std::min(split + 1, text.size()))));
    for (const char* path : {"a", "b"}) {
        try {
            (void)files.GetJson(*files.Find(path)).Dump();
        } catch (const Base::ContentError&) {
        }
    }
    return 0;
}
