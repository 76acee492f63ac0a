// Runs every benchmark, then sets the game's figures beside the yardstick's and the limits they must keep.
#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

// Runs the registered benchmarks through a reporter that prints each result and also keeps it,
// then looks the kept results up by name to build a Markdown table. main() first offers the
// process to MeasureCampMemory(), because the CampMemory benchmark starts this same program again
// with an environment variable set. The names in PrintTable() must match the benchmarks'
// registered names and arguments, as a result that is not found drops its row. Limits are only
// printed beside the figures; a benchmark that reported an error is what turns the exit status to
// 1.
struct Result {
    double seconds = 0;
    std::map<std::string, double> counters;
};

/// Prints as the console does, and keeps each result by its benchmark's name, and the rows that measured nothing.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) failures.push_back(run.benchmark_name() + ": " + run.error_message);
            // Aggregate rows, such as a mean over repetitions, are passed over. Repetitions share
            // a key, so the last one is kept.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            // The key leaves out the iteration count that the printed name carries: GameFrame with
            // a cap of 0 becomes "GameFrame/cap:0", and a benchmark without arguments keeps the
            // bare slash, as in "CampViews/".
            Result& result = results[run.run_name.function_name + "/" + run.run_name.args];
            // The adjusted time is per iteration and in the benchmark's own unit, so dividing by
            // the units in a second makes all results comparable: 5000 in microseconds / 1e6 =
            // 0.005 s.
            result.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [name, counter] : run.counters) result.counters[name] = counter.value;
        }
    }

    // Null when the benchmark was filtered out or failed. The pointer leads into the map, so it
    // lasts as long as the reporter.
    const Result* Find(const std::string& name) const {
        const auto found = results.find(name);
        return found == results.end() ? nullptr : &found->second;
    }

    const std::vector<std::string>& GetFailures() const { return failures; }

private:
    std::map<std::string, Result> results;
    std::vector<std::string> failures;
};

std::string Milliseconds(double seconds) {
    return fmt::format("{:.3f} ms", seconds * 1000);
}

void PrintTable(const KeepingReporter& reporter) {
    std::vector<std::string> rows;
    // Needs both results, or adds no row. A game frame of 6 ms against a yardstick of 2 ms prints
    // 3.00x; the limit is text and is not compared.
    const auto ratio = [&](const std::string& what, const char* game, const char* yardstick, const std::string& limit) {
        const Result* measured = reporter.Find(game);
        const Result* reference = reporter.Find(yardstick);
        if (!measured || !reference) return;
        rows.push_back(fmt::format("| {} | {} against {} | {:.2f}x | {} |", what, Milliseconds(measured->seconds),
                                   Milliseconds(reference->seconds), measured->seconds / reference->seconds, limit));
    };
    const auto counter = [&](const std::string& what, const char* name, const char* field, double limit) {
        const Result* measured = reporter.Find(name);
        // A counter of zero still gets its row; only an absent one is left out.
        if (!measured || !measured->counters.contains(field)) return;
        rows.push_back(fmt::format("| {} | {:g} | | {:g} |", what, measured->counters.at(field), limit));
    };
    // As the row counted it.
    const auto crowd = [&](const char* name) {
        const Result* measured = reporter.Find(name);
        if (!measured || !measured->counters.contains("characters")) return std::string("uncounted");
        return fmt::format("{:.0f} characters", measured->counters.at("characters"));
    };
    ratio(fmt::format("frame at the camp's own cap ({}) / yardstick of 60", crowd("GameFrame/cap:0")),
          "GameFrame/cap:0", "Yardstick/agents:60", "3x");
    ratio(fmt::format("frame with a cap of 500 ({}) / yardstick of 500", crowd("GameFrame/cap:500")),
          "GameFrame/cap:500", "Yardstick/agents:500", "2x");
    counter("allocations, median frame at the cap", "GameFrame/cap:0", "allocations", 0);
    counter("allocations, median frame with 500", "GameFrame/cap:500", "allocations", 0);
    counter(fmt::format("draw calls, most of any view ({})", crowd("CampViews/")), "CampViews/", "drawCalls", 100);
    counter("triangles, most of any view", "CampViews/", "triangles", 60000);
    counter(fmt::format("resident memory without drawing, MB, at the cap ({}), in a process of its own",
                        crowd("CampMemory/cap:0")),
            "CampMemory/cap:0", "residentMB", 100);
    counter(fmt::format("resident memory without drawing, MB, with 500 ({}), in a process of its own",
                        crowd("CampMemory/cap:500")),
            "CampMemory/cap:500", "residentMB", 100);
    if (const Result* minimised = reporter.Find("Minimised/");
        minimised && minimised->counters.contains("processorShare")) {
        // The share is processor seconds over wall seconds, so 0.0123 prints as 1.23%, and several
        // busy threads could take it past 100%.
        rows.push_back(fmt::format("| processor time while minimised / wall time | {:.2f}% | | next to none |",
                                   minimised->counters.at("processorShare") * 100));
    }
    // No limit here, as the row below sets one on the absolute time.
    ratio("process start to a playable camp / empty window", "ProcessToCamp/", "EmptyWindow/", "");
    if (const Result* start = reporter.Find("ProcessToCamp/")) {
        rows.push_back(
            fmt::format("| process start to a playable camp | {} | | 1000 ms |", Milliseconds(start->seconds)));
    }

    std::cout << "\n| measure | measured | ratio | limit |\n|---|---|---|---|\n";
    for (const std::string& row : rows) std::cout << row << '\n';
}

}  // namespace

/// Measures the views in one window size only.
void SetBrief(bool brief);

/// In a process started for it, measures the memory of a full camp and answers 0, or 1 when its camp did not fill;
/// otherwise -1.
int MeasureCampMemory();

int main(int argumentCount, char** arguments) {
    // Comes before any other output, since the parent process reads the first line of this one's
    // standard output as its answer.
    if (const int status = MeasureCampMemory(); status >= 0) return status;
    // --brief, the program's own: the views in one window size only, for a quick run that shows every row measuring.
    const auto end = std::remove(arguments + 1, arguments + argumentCount, std::string_view("--brief"));
    // std::remove closes the gaps and returns the new end, which differs from the old one only if
    // the flag was there.
    SetBrief(end != arguments + argumentCount);
    // The count must shrink before the library sees it, or leftover entries past the new end would
    // be parsed as arguments.
    argumentCount = static_cast<int>(end - arguments);
    benchmark::Initialize(&argumentCount, arguments);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments)) return 1;
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintTable(reporter);
    if (reporter.GetFailures().empty()) return 0;
    std::cerr << "\nThese measured nothing:\n";
    for (const std::string& failure : reporter.GetFailures()) std::cerr << "  " << failure << '\n';
    return 1;
}
