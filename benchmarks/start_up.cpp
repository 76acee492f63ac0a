// From process start to a camp that takes taps, beside the time to open an empty OpenGL ES window.
#include <cstdio>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

/// A whole driver process: it starts, waits for the splash to go, and quits.
void ProcessToCamp(benchmark::State& state) {
    const std::string command =
        std::string("echo ready | '") + BOOTCAMP_DRIVE + "' --content '" + BOOTCAMP_CONTENT_FOLDER + "' 2>/dev/null";
    for (auto _ : state) {
        std::FILE* process = popen(command.c_str(), "r");
        if (!process) {
            state.SkipWithError("Cannot start the driver");
            return;
        }
        char answer[256] = {};
        const bool ready =
            std::fgets(answer, sizeof answer, process) && std::string(answer).find("true") != std::string::npos;
        pclose(process);
        if (!ready) {
            state.SkipWithError("The camp did not become ready");
            return;
        }
    }
}

/// SDL's video, a window, a context and one presented frame, then all of it closed again.
void EmptyWindow(benchmark::State& state) {
    for (auto _ : state) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            state.SkipWithError(SDL_GetError());
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960,
                                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (context) SDL_GL_SwapWindow(window);
        const std::string error = context ? "" : SDL_GetError();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
}

}  // namespace

BENCHMARK(ProcessToCamp)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(EmptyWindow)->Iterations(5)->Unit(benchmark::kMillisecond);
