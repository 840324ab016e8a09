/*
 * Times how TBioNameTable loads generated string tables and sets the malformed shapes against the
 * well-formed one. Shape index and size identify a run throughout: they pick the file to generate
 * and form the benchmark name, by which the medians are looked up afterwards. Registration
 * therefore has to come before the benchmarks run, and printing after the reporter has their
 * results.
 */
#include "StringTableShapes.h"

#include "gamefiles/BioNames.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

namespace {

constexpr double Limit = 5.0;
constexpr qsizetype MB = 1000 * 1000;

struct Shape {
    const char *name;
    const char *record; // "#" stands for the record's number
};
// The well-formed table has to stay first: PrintStringTableRatios takes index 0 as the baseline
// and compares the shapes from index 1 on.
const Shape Shapes[] = {
    {"well-formed table", "<string id=\"r#\">\r\n<text>name #</text>\r\n</string>\r\n"},
    {"one line without text", "<string id=\"r#\"></string>"},
    {"one line without record ends", "<string id=\"r#\">"},
    {"one line without text ends", "<string id=\"r#\"><text>t"},
};
const int Sizes[] = {1, 10};

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString tablePath(int shape, int megabytes)
{
    const QString path = folder().filePath(QStringLiteral("table_%1_%2.xml").arg(shape).arg(megabytes));
    // Repetitions call readTable again, so a table already generated for this shape and size is
    // reused.
    if (QFile::exists(path))
        return path;
    QByteArray bytes("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<string_table>\r\n");
    const QByteArray record(Shapes[shape].record);
    // The header counts towards the size, and the last record may run past it. Numbering from 0
    // gives distinct ids: r0, r1, r2.
    for (int i = 0; bytes.size() < megabytes * MB; ++i)
        bytes += QByteArray(record).replace('#', QByteArray::number(i));
    bytes += "\r\n</string_table>\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return path;
}

std::string benchmarkName(int shape, int megabytes)
{
    return std::string("string table, ") + Shapes[shape].name + " " + std::to_string(megabytes) + " MB";
}

void readTable(benchmark::State &state, int shape, int megabytes)
{
    // Generated before the timed loop, so that writing the file stays out of the measurement.
    const QString path = tablePath(shape, megabytes);
    for (auto _ : state) {
        TBioNameTable table;
        table.MyLoadXML(path);
        benchmark::DoNotOptimize(table.BioNamesCount());
    }
}

} // namespace

void RegisterStringTableShapes()
{
    for (int shape = 0; shape < int(std::size(Shapes)); ++shape) {
        for (int megabytes : Sizes) {
            benchmark::RegisterBenchmark(benchmarkName(shape, megabytes).c_str(), readTable, shape, megabytes)
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(3);
        }
    }
}

void PrintStringTableRatios(MedianReporter &reporter)
{
    for (int megabytes : Sizes) {
        const double wellFormed = reporter.Median(benchmarkName(0, megabytes));
        for (int shape = 1; shape < int(std::size(Shapes)); ++shape) {
            const double time = reporter.Median(benchmarkName(shape, megabytes));
            // Without a positive median on both sides there is no ratio to print.
            if (time <= 0 || wellFormed <= 0)
                continue;
            const double ratio = time / wellFormed;
            std::printf("%s: %.1f ms, %.2f times the well-formed table (within %.0f: %s)\n",
                        benchmarkName(shape, megabytes).c_str(), time, ratio, Limit, ratio <= Limit ? "met" : "MISSED");
        }
    }
}
