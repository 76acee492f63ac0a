// The preferences file as any text: it either loads, or is refused as damaged and left as it was.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "base/errors.h"
#include "base/files.h"
#include "engine/core/machine/preferences.h"
#include "fuzz_support.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = fs::temp_directory_path() / ("preferences-fuzz-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string text(Fuzz::AsText(data, size));
    const fs::path file = folder / Engine::Preferences::FileName;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

    try {
        Engine::Preferences preferences(folder);
        // Whatever was read can be read back as every kind, and written again.
        preferences.GetInt("level");
        preferences.GetFloat("level");
        preferences.GetString("level");
        preferences.SetInt("fuzz", 1);
        if (!preferences.Flush()) __builtin_trap();
    } catch (const Base::FormatError&) {
        if (Base::ReadFile(file) != text) __builtin_trap();  // a damaged file is left as it is
    }
    return 0;
}
