// The stored text of a save: it gives a game, or an empty one that remembers why it could not be read.
#include "base/errors.h"
#include "framework/data/save/save_game.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::StartRun();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Template::SaveGame game(Fuzz::AsText(data, size), std::string("fuzz"));
    if (game.GetDeserialiseException()) {
        if (!game.GetDatabase().empty()) __builtin_trap();
        return 0;
    }
    // A game that was read can be stored and read again.
    const Template::SaveGame again(game.GetContents(), std::string("fuzz"));
    if (again.GetDeserialiseException()) __builtin_trap();
    for (const auto& [key, value] : game.GetDatabase()) {
        try {
            game.GetInt(key);
            game.GetFloat(key);
            game.Get<std::string>(key);
        } catch (const Base::InvalidOperationError&) {
            // A JSON null, as documented.
        }
    }
    return 0;
}
