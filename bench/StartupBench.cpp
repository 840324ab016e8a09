// Start-up of the main window on a generated game data folder with an NPC
// profile of 500 "character" elements and a string table of 1,000 records:
// the window's creation with its creation handler, and the same followed by
// the show that the message loop starts with. Prints each median and whether
// it stays under 300 ms, and the first start of the process alone.

#include "BenchData.h"
#include "BenchReport.h"
#include "BenchWindow.h"

#include "main/SharedState.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int ProfileCount = 500;
constexpr int RecordCount = 1000;
constexpr double LimitMilliseconds = 300.0;

QString SettingsFile;

// Whether the window holds what the game data folder gave it: every profile
// but the first as a class, and every record of the string table.
bool started(TForm1 *window, const SilentDialogs &dialogs)
{
    const auto *classes = window->findChild<QComboBox *>(QStringLiteral("CBClass"));
    return dialogs.Messages.isEmpty() && classes && classes->count() == ProfileCount - 1 &&
           BioNames.BioNames().size() == RecordCount;
}

// One start: the time until the message loop would run; the window is
// destroyed, untimed, when the session ends.
double startOnce(bool show, bool &ok)
{
    MainWindowSession session(SettingsFile);
    const auto start = Clock::now();
    TForm1 *window = session.StartWindow();
    if (show)
        window->show();
    const double seconds = SecondsSince(start);
    ok = started(window, session.Dialogs());
    return seconds;
}

void StartWindow(benchmark::State &state)
{
    for (auto _ : state) {
        bool ok = false;
        state.SetIterationTime(startOnce(false, ok));
        if (!ok)
            state.SkipWithError("the window did not read the game data");
    }
}
BENCHMARK(StartWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(7);

void StartWindowShown(benchmark::State &state)
{
    for (auto _ : state) {
        bool ok = false;
        state.SetIterationTime(startOnce(true, ok));
        if (!ok)
            state.SkipWithError("the window did not read the game data");
        QApplication::processEvents();
    }
}
BENCHMARK(StartWindowShown)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(7);

void printVerdict(double milliseconds, const char *label)
{
    if (milliseconds <= 0)
        return;
    std::printf("%s: %.1f ms  (under %.0f ms: %s)\n", label, milliseconds, LimitMilliseconds,
                milliseconds < LimitMilliseconds ? "met" : "MISSED");
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    UseOffscreenPlatform();
    QTemporaryDir root;
    BenchData::WriteGameData(root.path(), ProfileCount, RecordCount);
    SettingsFile = root.filePath(QStringLiteral("Quimo.ini"));

    // The first start of the process also loads the platform plugin and the fonts.
    const auto processStart = Clock::now();
    QApplication application(argc, argv);
    bool firstOk = false;
    const double first = startOnce(true, firstOk);
    const double firstWithApplication = SecondsSince(processStart);

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printVerdict(reporter.Median("StartWindow"), "main window created");
    printVerdict(reporter.Median("StartWindowShown"), "main window created and shown");
    if (firstOk) {
        std::printf("first start in the process: %.1f ms, with the QApplication %.1f ms\n", first * 1000.0,
                    firstWithApplication * 1000.0);
    } else {
        std::printf("first start in the process: the window did not read the game data\n");
    }
    return 0;
}
