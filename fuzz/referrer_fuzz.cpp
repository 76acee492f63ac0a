// The install referrer's answer: read, its parameters taken apart, and what it carries decrypted.
#include "framework/data/json/jsonic_helper.h"
#include "fuzz_support.h"
#include "services/telemetry/device/install_referrer_result.h"

// Registers the engine's types once per process, before the first input, then takes each input
// through deserialising, decoding and printing.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::StartRun();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<Quorbit::InstallReferrerResult> result =
        Quorbit::Json::JsonicHelper::DeserialiseObject<Quorbit::InstallReferrerResult>(
            Fuzz::AsText(data, size), false, Quorbit::Json::JsonTypeHandling::Auto, false);
    if (!result) return 0;
    result->Decode();
    // Comes after the result's own Decode(), and only when the result holds this part.
    if (result->facebook) result->facebook->Decode(std::string(64, '0'));
    (void)result->ToString();
    return 0;
}
