// Reads two generated models with the viewer's reader and, in the same run,
// only reads each file's bytes; prints how many times longer the reader
// takes (medians of repeated runs) and whether that is within 1.5 times.
//   small: shaped like a character of the game: body, head and gear, each a
//          progressive mesh with levels of detail, about 95 KB
//   large: one mesh of 200,000 vertices

#include "BenchReport.h"
#include "fixtures/ModelBytes.h"
#include "platform/core/TextFile.h"
#include "viewer/OgfModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>

namespace {

using namespace ModelBytes;

constexpr double Limit = 1.5;

// Drops the reader's messages and status texts, so no interface work enters the timing.
class SilentUi : public IModelReaderUi {
public:
    void ShowMessage(const QString &, const QString &) override {}
    void SetStatusText(const QString &) override {}
};

// A closed surface of rings around the Y axis: rings x segments vertices.
Mesh tube(const QByteArray &texture, int rings, int segments, float height, float radius)
{
    // rings must be at least 2, because the height is divided by rings - 1, and rings * segments
    // must fit 16-bit indices. The body's 33 rings of 24 segments make 792 vertices.
    Mesh mesh;
    mesh.format = TwoLinkFormat;
    mesh.textureChunk = TextureChunkData(texture);
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const float angle = 6.2831853f * float(segment) / float(segments);
            const float y = height * float(ring) / float(rings - 1);
            mesh.vertices.push_back({radius * std::cos(angle), y, radius * std::sin(angle), float(segment) / segments,
                                     float(ring) / rings});
        }
    }
    // Builds one level of detail from every step-th ring and segment, reusing the same vertices.
    // Each quad becomes two triangles, so six indices: the body has 32 * 24 * 6 = 4608 at step 1
    // and 4 * 3 * 6 = 72 at step 8.
    const auto quads = [&](int step) {
        std::vector<quint16> indices;
        // The last ring is reached at every step only if rings - 1 is a multiple of 8, as with 33,
        // 17 and 9.
        for (int ring = 0; ring + step < rings; ring += step) {
            for (int segment = 0; segment < segments; segment += step) {
                // Wraps round to close the surface: with 24 segments and step 8, segment 16 joins
                // segment 0. This needs a segment count divisible by the step.
                const int next = (segment + step) % segments;
                const auto at = [&](int r, int s) { return quint16(r * segments + s); };
                for (quint16 index : {at(ring, segment), at(ring + step, segment), at(ring + step, next),
                                      at(ring, segment), at(ring + step, next), at(ring, next)})
                    indices.push_back(index);
            }
        }
        return indices;
    };
    mesh.indices = quads(1);
    AddLowerLevels(mesh, {quads(2), quads(4), quads(8)});
    return mesh;
}

QByteArray smallModel()
{
    // The three meshes have 792, 272 and 144 vertices. ReadSmallModel expects exactly three, so a
    // mesh added here changes that number as well.
    return SkinnedModel({tube("act\\act_stalker_body", 33, 24, 1.5f, 0.25f),
                         tube("act\\act_stalker_head", 17, 16, 0.3f, 0.1f),
                         tube("act\\act_backpack", 9, 16, 0.4f, 0.15f)});
}

constexpr int LargeVertexCount = 200000;

QByteArray largeModel()
{
    Mesh mesh;
    mesh.format = TwoLinkFormat;
    mesh.textureChunk = TextureChunkData("act\\act_stalker");
    mesh.vertices.resize(LargeVertexCount);
    // Lays the vertices on a grid of 100 by 100 points in 20 layers: i = 123456 lands at (56, 34,
    // 12).
    for (int i = 0; i < LargeVertexCount; ++i)
        mesh.vertices[i] = {float(i % 100), float(i / 100 % 100), float(i / 10000), float(i % 7) / 7, float(i % 5) / 5};
    // Makes 200,000 triangles whose corners jump about in the vertex array: index 9 is 71271 %
    // 65536 = 5735. Being 16-bit, the indices reach only the first 65,536 vertices.
    mesh.indices.resize(3 * LargeVertexCount);
    for (std::size_t i = 0; i < mesh.indices.size(); ++i)
        mesh.indices[i] = quint16((i * 7919) % 65536);
    return SkinnedModel({mesh});
}

QTemporaryDir &folder()
{
    // Created on first use and removed at process exit, so the files last through all repetitions
    // and the final report.
    static QTemporaryDir dir;
    return dir;
}

QString write(const QString &name, const QByteArray &bytes)
{
    const QString path = folder().filePath(name);
    QFile file(path);
    // A failure is only reported and the path is still returned, so the reading that follows has
    // to cope with an absent or short file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return path;
}

const QString &smallPath()
{
    // The model is generated and written once, on the first call. The benchmarks call this before
    // their timing loop, so that work is not measured.
    static const QString path = write(QStringLiteral("small.ogf"), smallModel());
    return path;
}

const QString &largePath()
{
    static const QString path = write(QStringLiteral("large.ogf"), largeModel());
    return path;
}

void readModel(benchmark::State &state, const QString &path, int meshes)
{
    SilentUi ui;
    for (auto _ : state) {
        // A new model for each iteration makes every load start empty; its destruction is part of
        // the measured time.
        TOGFModel model;
        model.LoadFromFile(path, QStringLiteral("textures"), ui);
        // Keeps a load that gave up early from passing as a fast one.
        if (model.Count() != meshes)
            state.SkipWithError("the model was not read");
        benchmark::DoNotOptimize(model.Materials()[0].Vertices.data());
    }
}

void readBytes(benchmark::State &state, const QString &path)
{
    // The baseline for readModel on the same file. Allocating and freeing the buffer is timed too.
    for (auto _ : state) {
        const QByteArray bytes = ReadFileBytes(path);
        benchmark::DoNotOptimize(bytes.constData());
    }
}

void ReadSmallModel(benchmark::State &state)
{
    readModel(state, smallPath(), 3);
}
BENCHMARK(ReadSmallModel)->Unit(benchmark::kMicrosecond)->Repetitions(7);

void ReadSmallBytes(benchmark::State &state)
{
    readBytes(state, smallPath());
}
BENCHMARK(ReadSmallBytes)->Unit(benchmark::kMicrosecond)->Repetitions(7);

void ReadLargeModel(benchmark::State &state)
{
    readModel(state, largePath(), 1);
}
// A reader and its byte baseline must use the same unit, because main divides their medians
// without converting.
BENCHMARK(ReadLargeModel)->Unit(benchmark::kMillisecond)->Repetitions(7);

void ReadLargeBytes(benchmark::State &state)
{
    readBytes(state, largePath());
}
BENCHMARK(ReadLargeBytes)->Unit(benchmark::kMillisecond)->Repetitions(7);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Filling this table calls smallPath and largePath, so both files get written even when a
    // filter skipped their benchmarks.
    const struct {
        const char *name, *model, *bytes;
        const QString &path;
    } pairs[] = {
        {"small model", "ReadSmallModel", "ReadSmallBytes", smallPath()},
        {"large model", "ReadLargeModel", "ReadLargeBytes", largePath()},
    };
    for (const auto &pair : pairs) {
        const double model = reporter.Median(pair.model), bytes = reporter.Median(pair.bytes);
        // A median of 0 means the benchmark did not run. The pair is then left out, which also
        // avoids dividing by zero.
        if (model > 0 && bytes > 0) {
            // With 150 for the reader and 100 for the bytes the ratio is 1.50, which still counts
            // as within the limit.
            const double ratio = model / bytes;
            std::printf("%s (%lld bytes): reader / bare read: %.2f (%s %.1f)\n", pair.name,
                        static_cast<long long>(QFile(pair.path).size()), ratio, ratio <= Limit ? "within" : "above",
                        Limit);
        }
    }
    return 0;
}
