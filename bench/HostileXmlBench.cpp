// Loads generated files of the shapes that make an XML parser's time grow
// faster than the input. Each file must be opened or refused.
// - One element with very many attributes, a comment with many "--" pairs,
//   and a comment that is one line of dashes, at 1 MB and 3 MB: the time per
//   MB of each against 1 s per MB.
// - Attribute defaults declared in a DTD, quotes hidden by UTF-7, and
//   namespace declarations in scope, at 1 MB and 10 MB: each against a normal
//   character description file of the same size, within 5 times.
// - String tables on one line whose markers never come again, at 1 MB and
//   10 MB, against a well-formed table of the same size.

#include "BenchReport.h"
#include "StringTableShapes.h"

#include "document/SchemaAll.h"
#include "platform/core/Errors.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

constexpr double TargetSecondsPerMB = 1.0;
constexpr double TargetRatio = 5.0;
constexpr qsizetype MB = 1000 * 1000;

enum Shape {
    ManyAttributes,
    ManyDashPairs,
    DashLine,
    Normal,
    DtdAttributeDefaults,
    Utf7Quotes,
    NamespacesInScope,
};
const char *const ShapeNames[] = {"many attributes",        "many -- pairs", "line of dashes",     "normal file",
                                  "DTD attribute defaults", "UTF-7 quotes",  "namespaces in scope"};

const QByteArray Head("<?xml version='1.0' encoding=\"windows-1251\"?>\r\n");

// Characters shaped like the game's, to size.
QByteArray normalFile(qsizetype size)
{
    QByteArray bytes = Head + "<xml>\r\n";
    for (int i = 0; bytes.size() < size; ++i) {
        const QByteArray id = "esc_stalker_" + QByteArray::number(i);
        bytes += "<!-------" + id + "------>\r\n<specific_character id=\"" + id +
                 "\" team_default = \"3\">\r\n<name>GENERATE_NAME_stalker</name>\r\n"
                 "<icon>ui_npc_u_stalker_neytral_rozh_1</icon>\r\n<bio>esc_stalker_bio</bio>\r\n"
                 "<class>esc_stalker</class>\r\n<community>stalker</community>\r\n"
                 "<visual>actors\\neytral\\stalker_neytral_rozh_1</visual>\r\n<rank>300</rank>\r\n"
                 "<reputation>-1</reputation>\r\n<money min=\"500\" max=\"2000\" infinitive=\"0\"/>\r\n"
                 "#include \"gameplay\\character_criticals.xml\"\r\n<map_icon x=\"1\" y=\"2\"/>\r\n"
                 "<supplies>\r\n[spawn] \\n\r\nwpn_ak74 \\n\r\nammo_5.45x39_fmj = 2 \\n\r\n</supplies>\r\n"
                 "</specific_character>\r\n";
    }
    return bytes + "</xml>\r\n";
}

// A file of the given shape that fills size bytes.
QByteArray shapeFile(Shape shape, qsizetype size)
{
    QByteArray bytes = Head;
    switch (shape) {
    case ManyAttributes:
        bytes += "<xml>\r\n<specific_character id=\"esc_wolf\"";
        for (int i = 0; bytes.size() < size; ++i)
            bytes += " a" + QByteArray::number(i) + "=\"1\"";
        bytes += ">\r\n<name>wolf</name>\r\n</specific_character>\r\n";
        break;
    case ManyDashPairs:
        bytes += "<xml>\r\n<!-- ";
        while (bytes.size() < size)
            bytes += "a--";
        bytes += " -->\r\n";
        break;
    case DashLine:
        bytes += "<xml>\r\n<!-- " + QByteArray(size - bytes.size(), '-') + " -->\r\n";
        break;
    case Normal:
        return normalFile(size);
    case DtdAttributeDefaults:
        bytes += "<!DOCTYPE xml [\r\n<!ATTLIST e";
        for (int i = 0; i < 2000; ++i)
            bytes += " a" + QByteArray::number(i) + " CDATA \"1\"";
        bytes += ">\r\n]>\r\n<xml>\r\n";
        while (bytes.size() < size)
            bytes += "<e/>\r\n";
        break;
    case Utf7Quotes:
        bytes = "<?xml version=\"1.0\" encoding=\"UTF-7\"?>\r\n<xml>\r\n<e";
        for (int i = 0; bytes.size() < size; ++i)
            bytes += " a" + QByteArray::number(i) + "=+ACI-1+ACI-";
        bytes += "/>\r\n";
        break;
    case NamespacesInScope: {
        bytes += "<xml>\r\n";
        const int levels = 34;
        for (int level = 0; level < levels; ++level) {
            bytes += "<n" + QByteArray::number(level);
            for (int i = 0; i < 255; ++i)
                bytes += " xmlns:q" + QByteArray::number(level) + '_' + QByteArray::number(i) + "=\"urn:q\"";
            bytes += ">\r\n";
        }
        QByteArray closing;
        for (int level = levels - 1; level >= 0; --level)
            closing += "</n" + QByteArray::number(level) + '>';
        while (bytes.size() + closing.size() < size)
            bytes += "<e/>";
        bytes += closing + "\r\n";
        break;
    }
    }
    return bytes + "</xml>\r\n";
}

QTemporaryDir Folder;

QString writeFile(Shape shape, int megabytes)
{
    const QString path = Folder.filePath(QStringLiteral("shape_%1_%2.xml").arg(int(shape)).arg(megabytes));
    if (!QFile::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(shapeFile(shape, megabytes * MB)) < 0)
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

std::string benchmarkName(Shape shape, int megabytes)
{
    return std::string(ShapeNames[shape]) + " " + std::to_string(megabytes) + " MB";
}

struct Run {
    Shape shape;
    int megabytes;
};
const Run PerMBRuns[] = {{ManyAttributes, 1}, {ManyAttributes, 3}, {ManyDashPairs, 1},
                         {ManyDashPairs, 3},  {DashLine, 1},       {DashLine, 3}};
const Shape AgainstNormal[] = {DtdAttributeDefaults, Utf7Quotes, NamespacesInScope};
const int AgainstNormalSizes[] = {1, 10};

QString outcomeOf(const QString &path)
{
    try {
        Loadxml(path);
    } catch (const Exception &error) {
        return QStringLiteral("refused: ") + error.Message().section(u'\n', 0, 0);
    }
    return QStringLiteral("opened");
}

void registerRun(Shape shape, int megabytes)
{
    benchmark::RegisterBenchmark(benchmarkName(shape, megabytes).c_str(), loadShape, shape, megabytes)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    for (const Run &run : PerMBRuns)
        registerRun(run.shape, run.megabytes);
    for (const int megabytes : AgainstNormalSizes) {
        registerRun(Normal, megabytes);
        for (const Shape shape : AgainstNormal)
            registerRun(shape, megabytes);
    }
    RegisterStringTableShapes();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const Run &run : PerMBRuns) {
        const double seconds = reporter.Median(benchmarkName(run.shape, run.megabytes)) / 1000.0;
        if (seconds <= 0)
            continue;
        const QString path = writeFile(run.shape, run.megabytes);
        const double perMB = seconds / (double(QFile(path).size()) / double(MB));
        std::printf("%s: %.3f s, %.3f s per MB (within %.0f s: %s), %s\n",
                    benchmarkName(run.shape, run.megabytes).c_str(), seconds, perMB, TargetSecondsPerMB,
                    perMB <= TargetSecondsPerMB ? "met" : "MISSED", qPrintable(outcomeOf(path)));
    }
    for (const int megabytes : AgainstNormalSizes) {
        const double normal = reporter.Median(benchmarkName(Normal, megabytes));
        for (const Shape shape : AgainstNormal) {
            const double seconds = reporter.Median(benchmarkName(shape, megabytes));
            if (seconds <= 0 || normal <= 0)
                continue;
            const double ratio = seconds / normal;
            std::printf("%s: %.4f s, %.2f times a normal file (within %.0f: %s), %s\n",
                        benchmarkName(shape, megabytes).c_str(), seconds / 1000.0, ratio, TargetRatio,
                        ratio <= TargetRatio ? "met" : "MISSED", qPrintable(outcomeOf(writeFile(shape, megabytes))));
        }
    }
    PrintStringTableRatios(reporter);
    return 0;
}
