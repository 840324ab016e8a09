// On a generated character description file of 2,000 characters open in the
// main window: showing a character (a click on a selected line of the list)
// and storing it unchanged ("Сохранить"). Prints each operation's median time
// and whether it stays under 1 ms.

#include "BenchData.h"
#include "BenchReport.h"
#include "BenchWindow.h"

#include "document/DocumentFile.h"
#include "main/SharedState.h"
#include "platform/core/Errors.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int CharacterCount = 2000;
constexpr double LimitMilliseconds = 1.0;

// Benchmark functions receive only a State, so main passes them the widgets through this global.
// The pointers hold only while main's session lives.
struct CharacterRun {
    TForm1 *Window = nullptr;
    QListWidget *List = nullptr;
    QLineEdit *Id = nullptr;
    QPushButton *Store = nullptr;
    SilentDialogs *Dialogs = nullptr;
};
CharacterRun Run;

// Rows spread over the whole list, a different one each time.
int rowOf(benchmark::IterationCount iteration)
{
    // 7919 shares no factor with 2000, so 2,000 iterations visit each row once: 0, 1919, 1838 and
    // so on. The remainder is taken before the cast, so a large iteration count still fits an int.
    return int(iteration * 7919 % CharacterCount);
}

// Selects the line without the keyboard handler showing it.
void selectRow(int row)
{
    // The blocker ends with this function, so the itemClicked signal emitted afterwards gets
    // through.
    const QSignalBlocker blocker(Run.List);
    Run.List->setCurrentRow(row);
}

// Emits the signal directly, without a mouse event, so the time is that of the connected handlers.
// The row must exist, since item returns null outside the list.
void click(int row)
{
    Q_EMIT Run.List->itemClicked(Run.List->item(row));
}

void ShowCharacter(benchmark::State &state)
{
    benchmark::IterationCount iteration = 0;
    for (auto _ : state) {
        const int row = rowOf(iteration++);
        selectRow(row);
        const auto start = Clock::now();
        click(row);
        state.SetIterationTime(SecondsSince(start));
        // This relies on the list keeping the generator's order, where row n holds CharacterId(n).
        // The check stands outside the timed span.
        if (Run.Id->text() != BenchData::CharacterId(row))
            state.SkipWithError("the character was not shown");
        // Events posted by the click are handled here, untimed, so they do not pile up over the
        // iterations.
        QApplication::processEvents();
    }
}
// Manual time makes the library use SetIterationTime alone. printVerdict depends on the
// microsecond unit, and main looks the result up by the function's name.
BENCHMARK(ShowCharacter)->Unit(benchmark::kMicrosecond)->UseManualTime()->Repetitions(7);

void StoreCharacter(benchmark::State &state)
{
    benchmark::IterationCount iteration = 0;
    for (auto _ : state) {
        const int row = rowOf(iteration++);
        selectRow(row);
        click(row);
        QApplication::processEvents();
        // Messages pile up over the whole session, so the check compares counts and does not
        // expect an empty list.
        const qsizetype messages = Run.Dialogs->Messages.size();
        const auto start = Clock::now();
        Run.Store->click();
        state.SetIterationTime(SecondsSince(start));
        // A changed row count means the store added or removed a character; a new message means it
        // did not pass silently.
        if (Run.List->count() != CharacterCount || Run.Dialogs->Messages.size() != messages)
            state.SkipWithError("the unchanged character was not stored quietly");
        QApplication::processEvents();
    }
}
BENCHMARK(StoreCharacter)->Unit(benchmark::kMicrosecond)->UseManualTime()->Repetitions(7);

void printVerdict(MedianReporter &reporter, const char *name, const char *label)
{
    // The median is in microseconds, so 250 becomes 0.250 ms. It is 0 for a benchmark that a
    // filter left out, and then nothing is printed.
    const double milliseconds = reporter.Median(name) / 1000.0;
    if (milliseconds <= 0)
        return;
    std::printf("%s: %.3f ms per operation  (under %.0f ms: %s)\n", label, milliseconds, LimitMilliseconds,
                milliseconds < LimitMilliseconds ? "met" : "MISSED");
}

// "unchanged", "same lines in another order" or "CHANGED".
const char *comparison(const QByteArray &before, const QByteArray &after)
{
    if (before == after)
        return "unchanged";
    // Sorting keeps duplicates, so a line that was lost or doubled still gives "CHANGED"; only a
    // pure reordering passes as the same lines.
    QList<QByteArray> beforeLines = before.split('\n'), afterLines = after.split('\n');
    std::sort(beforeLines.begin(), beforeLines.end());
    std::sort(afterLines.begin(), afterLines.end());
    return beforeLines == afterLines ? "same lines in another order" : "CHANGED";
}

} // namespace

int main(int argc, char **argv)
{
    // Initialize removes the benchmark library's own options before QApplication reads the rest.
    benchmark::Initialize(&argc, argv);
    UseOffscreenPlatform();
    QApplication application(argc, argv);

    QTemporaryDir root;
    const QString gameData = BenchData::WriteGameData(root.path(), 500, 2 * CharacterCount);
    BenchData::WriteFile(gameData + QStringLiteral("/config/gameplay/character_desc_bench.xml"),
                         BenchData::CharacterFile(CharacterCount));

    MedianReporter reporter;
    const char *afterStores = "not compared";
    {
        // The enclosing block destroys the windows while the QApplication and the temporary folder
        // still exist; widgets must not outlive the QApplication.
        MainWindowSession session(root.filePath(QStringLiteral("Quimo.ini")));
        Run.Window = session.StartWindow();
        Run.Dialogs = &session.Dialogs();
        Run.List = Run.Window->findChild<QListWidget *>(QStringLiteral("LBCharList"));
        Run.Id = Run.Window->findChild<QLineEdit *>(QStringLiteral("EditCID"));
        Run.Store = Run.Window->findChild<QPushButton *>(QStringLiteral("BtnSavePers"));
        Run.Window->show();
        try {
            OpenCharacterFile(*Run.Window, gameData + QStringLiteral("\\config\\gameplay\\character_desc_bench.xml"));
        } catch (const Exception &error) {
            std::fprintf(stderr, "opening failed: %s\n", qPrintable(error.Message()));
            return 1;
        }
        QApplication::processEvents();
        if (!session.Dialogs().Messages.isEmpty())
            std::fprintf(stderr, "before the run: %s\n", qPrintable(session.Dialogs().Messages.join(u'\n')));
        // Taken after the opening, so the comparison shows only what the benchmarks did to the
        // document.
        const QByteArray before = DocumentFileBytes(CurrentRoot);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        afterStores = comparison(before, DocumentFileBytes(CurrentRoot));
    }
    benchmark::Shutdown();
    printVerdict(reporter, "ShowCharacter", "show a character");
    printVerdict(reporter, "StoreCharacter", "store it unchanged");
    std::printf("document after the stores: %s\n", afterStores);
    return 0;
}
