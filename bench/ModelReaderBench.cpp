// Reads a generated model of 200,000 vertices with the viewer's reader and,
// in the same run, only reads the file's bytes; prints how many times longer
// the reader takes (medians of repeated runs).

#include "BenchReport.h"
#include "fixtures/ModelBytes.h"
#include "platform/TextFile.h"
#include "viewer/OgfModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int VertexCount = 200000;

class SilentUi : public IModelReaderUi {
public:
    void ShowMessage(const QString &, const QString &) override {}
    void SetStatusText(const QString &) override {}
};

QString writeModel(const QTemporaryDir &folder)
{
    using namespace ModelBytes;
    Mesh mesh;
    mesh.format = TwoLinkFormat;
    mesh.textureChunk = TextureChunkData("act\\act_stalker");
    mesh.vertices.resize(VertexCount);
    for (int i = 0; i < VertexCount; ++i)
        mesh.vertices[i] = {float(i % 100), float(i / 100 % 100), float(i / 10000), float(i % 7) / 7, float(i % 5) / 5};
    mesh.indices.resize(3 * VertexCount);
    for (std::size_t i = 0; i < mesh.indices.size(); ++i)
        mesh.indices[i] = quint16((i * 7919) % 65536);
    const QString path = folder.filePath(QStringLiteral("big.ogf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(SkinnedModel({mesh})) < 0)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return path;
}

QString modelPath()
{
    static QTemporaryDir folder;
    static const QString path = writeModel(folder);
    return path;
}

void ReadModel(benchmark::State &state)
{
    SilentUi ui;
    const QString path = modelPath();
    for (auto _ : state) {
        TOGFModel model;
        model.LoadFromFile(path, QStringLiteral("textures"), ui);
        if (model.Count() != 1 || model.Materials()[0].VertexCount != VertexCount)
            state.SkipWithError("the model was not read");
        benchmark::DoNotOptimize(model.Materials()[0].Vertices.data());
    }
}
BENCHMARK(ReadModel)->Unit(benchmark::kMillisecond)->Repetitions(7);

void ReadBytes(benchmark::State &state)
{
    const QString path = modelPath();
    for (auto _ : state) {
        const QByteArray bytes = ReadFileBytes(path);
        benchmark::DoNotOptimize(bytes.constData());
    }
}
BENCHMARK(ReadBytes)->Unit(benchmark::kMillisecond)->Repetitions(7);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double model = reporter.Median("ReadModel"), bytes = reporter.Median("ReadBytes");
    if (model > 0 && bytes > 0)
        std::printf("reader / bare read: %.2f\n", model / bytes);
    return 0;
}
