// The OGF model reader: any file is read into a model or refused with an
// error; nothing is read out of bounds and every index names a vertex.
#include "FuzzFile.h"
#include "platform/core/Errors.h"
#include "viewer/OgfModel.h"

#include <cstdlib>

namespace {

class NoTextures final : public TTextureLoader {
public:
    int LoadDDSTexture(const QString &, quint32 &) override { return 1; }
    void DeleteTexture(quint32) override {}
};

class SilentUi final : public IModelReaderUi {
public:
    void ShowMessage(const QString &, const QString &) override {}
    void SetStatusText(const QString &) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TOGFModel model(std::make_shared<NoTextures>());
    SilentUi ui;
    try {
        model.LoadFromFile(WriteFuzzFile(data, size, ".ogf"), QStringLiteral("/nonexistent"), ui);
    } catch (const Exception &) {
        if (model.Count() != 0)
            std::abort();
        return 0;
    }
    for (const TMaterial &material : model.Materials()) {
        if (material.VertexCount < 0 || size_t(material.VertexCount) > material.Vertices.size() ||
            material.IndexCount < 0 || size_t(material.IndexCount) > material.Indices.size())
            std::abort();
        for (int i = 0; i < material.IndexCount; ++i) {
            if (material.Indices[size_t(i)] >= quint32(material.VertexCount))
                std::abort();
        }
    }
    return 0;
}
