// Loads generated files of the shapes that make an XML parser's time grow
// with the square of the input, at 1 MB and at 3 MB: one element with very
// many attributes, a comment with many "--" pairs, and a comment that is one
// line of dashes. Each file must be opened or refused; prints the time per MB
// of each against 1 s per MB.

#include "BenchReport.h"
#include "StringTableShapes.h"

#include "document/SchemaAll.h"
#include "platform/Errors.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

constexpr double TargetSecondsPerMB = 1.0;
constexpr qsizetype MB = 1000 * 1000;

enum Shape { ManyAttributes, ManyDashPairs, DashLine };
const char *const ShapeNames[] = {"many attributes", "many -- pairs", "line of dashes"};

// A character description file in which the given text fills size bytes.
QByteArray characterFile(Shape shape, qsizetype size)
{
    QByteArray bytes("<?xml version='1.0' encoding=\"windows-1251\"?>\r\n<xml>\r\n");
    switch (shape) {
    case ManyAttributes:
        bytes += "<specific_character id=\"esc_wolf\"";
        for (int i = 0; bytes.size() < size; ++i)
            bytes += " a" + QByteArray::number(i) + "=\"1\"";
        bytes += ">\r\n<name>wolf</name>\r\n</specific_character>\r\n";
        break;
    case ManyDashPairs:
        bytes += "<!-- ";
        while (bytes.size() < size)
            bytes += "a--";
        bytes += " -->\r\n";
        break;
    case DashLine:
        bytes += "<!-- " + QByteArray(size - bytes.size(), '-') + " -->\r\n";
        break;
    }
    return bytes + "</xml>\r\n";
}

QTemporaryDir Folder;

QString writeFile(Shape shape, int megabytes)
{
    const QString path = Folder.filePath(QStringLiteral("shape_%1_%2.xml").arg(int(shape)).arg(megabytes));
    if (!QFile::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(characterFile(shape, megabytes * MB)) < 0)
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
    return path;
}

void loadShape(benchmark::State &state, Shape shape, int megabytes)
{
    const QString path = writeFile(shape, megabytes);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(Loadxml(path));
        } catch (const Exception &) {
            // Refused: that is an answer too.
        }
    }
}

std::string benchmarkName(int shape, int megabytes)
{
    return std::string(ShapeNames[shape]) + " " + std::to_string(megabytes) + " MB";
}

const int Shapes[] = {ManyAttributes, ManyDashPairs, DashLine};
const int Sizes[] = {1, 3};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    for (int shape : Shapes) {
        for (int megabytes : Sizes) {
            benchmark::RegisterBenchmark(benchmarkName(shape, megabytes).c_str(), loadShape, Shape(shape), megabytes)
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(3);
        }
    }
    RegisterStringTableShapes();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintStringTableRatios(reporter);
    for (int shape : Shapes) {
        for (int megabytes : Sizes) {
            const double seconds = reporter.Median(benchmarkName(shape, megabytes)) / 1000.0;
            if (seconds <= 0)
                continue;
            const QString path = writeFile(Shape(shape), megabytes);
            QString outcome = QStringLiteral("opened");
            try {
                Loadxml(path);
            } catch (const Exception &error) {
                outcome = QStringLiteral("refused: ") + error.Message().section(u'\n', 0, 0);
            }
            const double perMB = seconds / (double(QFile(path).size()) / double(MB));
            std::printf("%s: %.3f s, %.3f s per MB (within %.0f s: %s), %s\n", benchmarkName(shape, megabytes).c_str(),
                        seconds, perMB, TargetSecondsPerMB, perMB <= TargetSecondsPerMB ? "met" : "MISSED",
                        qPrintable(outcome));
        }
    }
    return 0;
}
