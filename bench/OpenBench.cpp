// Opens a generated character description file of 2,000 characters in the
// main window, as the level chooser does, up to a filled character list; in
// the same run parses the same bytes with libxml2 alone, each measured in the
// same heap state as the other. Prints how many times longer the opening takes
// (medians of repeated runs).

#include "BenchData.h"
#include "BenchReport.h"
#include "BenchWindow.h"

#include "platform/Errors.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <libxml/parser.h>

namespace {

constexpr int CharacterCount = 2000;
constexpr double TargetRatio = 1.5;

struct OpenRun {
    TForm1 *Window = nullptr;
    QListWidget *List = nullptr;
    SilentDialogs *Dialogs = nullptr;
    QString GameData;
    QByteArray Bytes;       // the file with valid separator comments
    QByteArray DashedBytes; // the same characters with separators the repair mends
};
OpenRun Run;

QString gamePath(const QString &name)
{
    return Run.GameData + QStringLiteral("\\config\\gameplay\\") + name;
}

// Opens the file; false when the list was not filled.
bool open(const QString &name)
{
    try {
        OpenCharacterFile(*Run.Window, gamePath(name));
    } catch (const Exception &error) {
        std::fprintf(stderr, "opening failed: %s\n", qPrintable(error.Message()));
        return false;
    }
    return Run.List->count() == CharacterCount;
}

// libxml2 alone on the same bytes. The time either takes depends on what the
// heap went through before, so each iteration of the two benchmarks also does
// the other's work, untimed: both are measured in the same heap state.
bool bareParse()
{
    xmlDoc *document = xmlReadMemory(Run.Bytes.constData(), int(Run.Bytes.size()), nullptr, nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlFreeDoc(document);
    return document != nullptr;
}

void BareParse(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        open(QStringLiteral("character_desc_bench.xml"));
        state.ResumeTiming();
        if (!bareParse())
            state.SkipWithError("libxml2 did not parse the file");
    }
}
BENCHMARK(BareParse)->Unit(benchmark::kMillisecond)->Repetitions(7);

void OpenFile(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        bareParse();
        state.ResumeTiming();
        if (!open(QStringLiteral("character_desc_bench.xml")))
            state.SkipWithError("the character list was not filled");
    }
}
BENCHMARK(OpenFile)->Unit(benchmark::kMillisecond)->Repetitions(7);

// The same, with the posted events that lay out and paint the window handled,
// as the message loop does before the user sees the list.
void OpenFileShown(benchmark::State &state)
{
    for (auto _ : state) {
        if (!open(QStringLiteral("character_desc_bench.xml")))
            state.SkipWithError("the character list was not filled");
        QApplication::processEvents();
    }
}
BENCHMARK(OpenFileShown)->Unit(benchmark::kMillisecond)->Repetitions(7);

// A file whose separators hold "--": the repair message, the rewrite of the
// file and the opening. The file is written anew, untimed, before each open.
void OpenFileWithRepair(benchmark::State &state)
{
    const QString file = Run.GameData + QStringLiteral("/config/gameplay/character_desc_dashed.xml");
    for (auto _ : state) {
        BenchData::WriteFile(file, Run.DashedBytes);
        const qsizetype messages = Run.Dialogs->Messages.size();
        const auto start = std::chrono::steady_clock::now();
        const bool opened = open(QStringLiteral("character_desc_dashed.xml"));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!opened || Run.Dialogs->Messages.size() != messages + 1)
            state.SkipWithError("the file was not repaired and opened");
    }
}
BENCHMARK(OpenFileWithRepair)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(7);

void printRatio(MedianReporter &reporter, const char *name, const char *label, bool verdict)
{
    const double editor = reporter.Median(name), bare = reporter.Median("BareParse");
    if (editor <= 0 || bare <= 0)
        return;
    const double ratio = editor / bare;
    std::printf("%s / bare parse: %.2f", label, ratio);
    if (verdict)
        std::printf(ratio <= TargetRatio ? "  (within %.1fx: met)" : "  (within %.1fx: MISSED)", TargetRatio);
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    UseOffscreenPlatform();
    QApplication application(argc, argv);
    xmlInitParser();

    QTemporaryDir root;
    Run.GameData = BenchData::WriteGameData(root.path(), 500, 2 * CharacterCount);
    Run.Bytes = BenchData::CharacterFile(CharacterCount);
    Run.DashedBytes = BenchData::CharacterFile(CharacterCount, BenchData::Separators::Dashed);
    BenchData::WriteFile(Run.GameData + QStringLiteral("/config/gameplay/character_desc_bench.xml"), Run.Bytes);
    std::printf("character file: %d characters, %.2f MB\n", CharacterCount, double(Run.Bytes.size()) / 1e6);

    MedianReporter reporter;
    {
        MainWindowSession session(root.filePath(QStringLiteral("Quimo.ini")));
        Run.Window = session.StartWindow();
        Run.Dialogs = &session.Dialogs();
        Run.List = Run.Window->findChild<QListWidget *>(QStringLiteral("LBCharList"));
        Run.Window->show();
        QApplication::processEvents();
        if (!session.Dialogs().Messages.isEmpty())
            std::fprintf(stderr, "start-up showed: %s\n", qPrintable(session.Dialogs().Messages.join(u'\n')));
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    benchmark::Shutdown();
    printRatio(reporter, "OpenFile", "open", true);
    printRatio(reporter, "OpenFileShown", "open and lay out", false);
    printRatio(reporter, "OpenFileWithRepair", "repair and open", false);
    return 0;
}
