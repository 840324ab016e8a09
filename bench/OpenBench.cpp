// Opens a generated character description file of 2,000 characters in the
// main window, as the level chooser does, up to a filled character list; in
// the same run parses the same bytes with libxml2 alone, each right before an
// opening. Prints how many times longer the opening takes, and how a save of
// the opened file ("Сохранить xml") compares with its opening.

#include "BenchData.h"
#include "BenchReport.h"
#include "BenchWindow.h"

#include "platform/core/Errors.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <libxml/parser.h>
#include <vector>

namespace {

constexpr int CharacterCount = 2000;
constexpr double TargetRatio = 1.5;
constexpr double SaveTargetRatio = 1.5;

struct OpenRun {
    TForm1 *Window = nullptr;
    QListWidget *List = nullptr;
    QAction *Save = nullptr;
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

// libxml2 alone on the same bytes.
bool bareParse()
{
    xmlDoc *document = xmlReadMemory(Run.Bytes.constData(), int(Run.Bytes.size()), nullptr, nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlFreeDoc(document);
    return document != nullptr;
}

// What either takes depends on what the heap went through before and on what
// else the machine does at the time, by several times over. So each iteration
// times a bare parse and then an opening, right after one another, and the
// verdict is the median of the iterations' ratios. The benchmark's own time is
// the opening's.
std::vector<double> BareParseSeconds, OpenRatios;

void OpenFile(benchmark::State &state)
{
    for (auto _ : state) {
        auto start = Clock::now();
        const bool parsed = bareParse();
        const double bare = SecondsSince(start);
        start = Clock::now();
        const bool opened = open(QStringLiteral("character_desc_bench.xml"));
        const double editor = SecondsSince(start);
        state.SetIterationTime(editor);
        if (!parsed || !opened) {
            state.SkipWithError("libxml2 did not parse the file, or the character list was not filled");
            break;
        }
        BareParseSeconds.push_back(bare);
        OpenRatios.push_back(editor / bare);
    }
}
BENCHMARK(OpenFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(7);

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
        const auto start = Clock::now();
        const bool opened = open(QStringLiteral("character_desc_dashed.xml"));
        state.SetIterationTime(SecondsSince(start));
        if (!opened || Run.Dialogs->Messages.size() != messages + 1)
            state.SkipWithError("the file was not repaired and opened");
    }
}
BENCHMARK(OpenFileWithRepair)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(7);

// Each iteration opens a fresh copy of the file and then saves it over
// itself: the save's time against the opening's, both of the same bytes and
// right after one another. The benchmark's own time is the save's.
std::vector<double> SaveSeconds, SavedFileOpenSeconds, SaveRatios;

void SaveFile(benchmark::State &state)
{
    const QString name = QStringLiteral("character_desc_saved.xml");
    const QString file = Run.GameData + QStringLiteral("/config/gameplay/") + name;
    for (auto _ : state) {
        BenchData::WriteFile(file, Run.Bytes);
        auto start = Clock::now();
        const bool opened = open(name);
        const double opening = SecondsSince(start);
        const qsizetype messages = Run.Dialogs->Messages.size();
        start = Clock::now();
        Run.Save->trigger();
        const double saving = SecondsSince(start);
        state.SetIterationTime(saving);
        if (!opened || Run.Dialogs->Messages.size() != messages || QFileInfo(file).size() < Run.Bytes.size() / 2) {
            state.SkipWithError("the file was not opened and saved");
            break;
        }
        SaveSeconds.push_back(saving);
        SavedFileOpenSeconds.push_back(opening);
        SaveRatios.push_back(saving / opening);
    }
}
BENCHMARK(SaveFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(7);

void printRatio(MedianReporter &reporter, const char *name, const char *label)
{
    const double editor = reporter.Median(name) / 1000.0, bare = MedianOf(BareParseSeconds);
    if (editor > 0 && bare > 0)
        std::printf("%s / bare parse: %.2f\n", label, editor / bare);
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
        Run.Save = Run.Window->findChild<QAction *>(QStringLiteral("savexml1"));
        Run.Window->show();
        QApplication::processEvents();
        if (!session.Dialogs().Messages.isEmpty())
            std::fprintf(stderr, "start-up showed: %s\n", qPrintable(session.Dialogs().Messages.join(u'\n')));
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    benchmark::Shutdown();
    const double ratio = MedianOf(OpenRatios);
    if (ratio > 0) {
        std::printf("bare parse: %.1f ms\n", 1000.0 * MedianOf(BareParseSeconds));
        std::printf("open / bare parse: %.2f  (within %.1fx: %s)\n", ratio, TargetRatio,
                    ratio <= TargetRatio ? "met" : "MISSED");
    }
    printRatio(reporter, "OpenFileShown", "open and lay out");
    printRatio(reporter, "OpenFileWithRepair", "repair and open");
    if (const double saveRatio = MedianOf(SaveRatios); saveRatio > 0) {
        std::printf("save: %.1f ms, its file's open: %.1f ms\n", 1000.0 * MedianOf(SaveSeconds),
                    1000.0 * MedianOf(SavedFileOpenSeconds));
        std::printf("save / open of the same file: %.2f  (within %.1fx: %s)\n", saveRatio, SaveTargetRatio,
                    saveRatio <= SaveTargetRatio ? "met" : "MISSED");
    }
    return 0;
}
