// The real game in its window, minimised: it should sleep, and use next to no processor time.
#include <atomic>
#include <chrono>
#include <ctime>
#include <exception>
#include <optional>
#include <thread>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/window_loop.h"
#include "base/temporary_folder.h"
#include "engine/audio/audio_output.h"

namespace {

using namespace std::chrono_literals;

/// Of every thread of the process.
double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void Post(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
}

/// The camp comes up and plays for a while, is minimised, and is measured for a few seconds once it has settled.
void Minimised(benchmark::State& state) {
    constexpr auto Playing = 3s;
    constexpr auto Settling = 1s;
    constexpr auto Measured = 4s;
    for (auto _ : state) {
        const Base::TemporaryFolder folder;
        App::LaunchOptions options;
        options.dataFolder = folder.GetPath();
        options.contentFolder = BOOTCAMP_CONTENT_FOLDER;
        App::GameSetup setup(Engine::Machine::Detect(), options);
        setup.audioOutput = Engine::OpenAudioDevice();
        std::optional<App::WindowLoop> loop;
        try {
            loop.emplace(setup);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }

        double processor = 0;
        double wall = 0;
        std::thread player([&] {
            std::this_thread::sleep_for(Playing);
            Post(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
            std::this_thread::sleep_for(Settling);
            const double processorBefore = ProcessorSeconds();
            const auto wallBefore = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(Measured);
            processor = ProcessorSeconds() - processorBefore;
            wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
            Post(SDL_QUIT);
        });
        loop->Run();
        player.join();
        state.counters["processorShare"] = processor / wall;
    }
}

}  // namespace

BENCHMARK(Minimised)->Iterations(1)->Unit(benchmark::kSecond);
