/*
 * Tests TOGFModel::LoadFromFile, which reads a model file into materials of vertices, indices and
 * a texture. The ModelBytes helpers make the bytes of a model, some tests patch sizes or counts in
 * them, and the fixture writes them to a temporary folder and loads them. The tests then look at
 * the materials, at the messages and status texts the fake ui collected, and at the textures the
 * fake loader was asked for and still holds. A damaged file must raise EModelFileError and another
 * format version EModelVersionError, and both must leave the model empty. Loops load into the same
 * model again and again, so a load also has to replace what the one before it left.
 */
#include "ViewerFakes.h"
#include "fixtures/ModelBytes.h"
#include "fixtures/TempFolder.h"
#include "fixtures/Unprivileged.h"
#include "platform/core/Errors.h"
#include "viewer/OgfModel.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace ModelBytes;

namespace {

// The caller chooses the first vertex's x, so that tests with several meshes can tell by FirstX
// which of them was kept. The coordinates are exact in a float, so they can be compared with
// EXPECT_EQ after the round trip through the file.
Mesh triangle(quint32 format = OneLinkFormat, const QByteArray &texture = "act\\act_stalker", float x = 1.5f)
{
    Mesh mesh;
    mesh.format = format;
    mesh.textureChunk = TextureChunkData(texture);
    mesh.vertices = {{x, 2.5f, 3.5f, 0.125f, 0.25f}, {-1, 0, 2, 0.5f, 0.75f}, {4, 5, 6, 1, -0.5f}};
    mesh.indices = {0, 1, 2};
    return mesh;
}

// A quad whose full-detail level is its two triangles, followed by a level
// of one triangle: nine indices in all.
Mesh progressiveQuad()
{
    Mesh mesh = triangle();
    mesh.vertices.push_back({7, 8, 9, 0, 0});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    // Adds the indices 3, 1, 2 behind the first six and a level list with two entries: level 0
    // starts at index 0 with 2 triangles, level 1 at index 6 with 1.
    AddLowerLevels(mesh, {{3, 1, 2}});
    return mesh;
}

std::vector<quint32> indicesOf(const TMaterial &material)
{
    return {material.Indices.begin(), material.Indices.end()};
}

// Where the counts of a mesh lie, the mesh's data starting at data.
struct MeshOffsets {
    // Positions in the file, not values. The first three are those of 32-bit fields; firstIndex is
    // that of a 16-bit index.
    qsizetype textureSize, vertexCount, indexCount, firstIndex;
};

MeshOffsets offsetsOf(qsizetype data, const Mesh &mesh)
{
    // A vertex record takes 60 bytes in the one-link format and 64 in the other.
    const qsizetype recordSize = mesh.format == OneLinkFormat ? 60 : 64;
    // The mesh header chunk takes 52 bytes, 8 of head and 44 of data, and the head of the texture
    // chunk ends at 60 with its size in the last four bytes, at 56. Behind the texture data come
    // another 8-byte head and the 4-byte vertex format, 12 in all, before the vertex count.
    const qsizetype vertexCount = data + 60 + mesh.textureChunk.size() + 12;
    const qsizetype indexCount = vertexCount + 4 + qsizetype(mesh.vertices.size()) * recordSize + 8;
    return {data + 56, vertexCount, indexCount, indexCount + 4};
}

class OgfReaderTest : public testing::Test {
protected:
    // Joined with a backslash, as a game path is written, so the loads also test that such a path
    // is found on disk.
    QString TexturesFolder() const { return folder.Path() + QStringLiteral("\\textures"); }
    QString ModelPath() const { return folder.File(QStringLiteral("meshes/actors/test/model.ogf")); }
    // The four bytes are enough, as the tests look only at which file is asked for and whether it
    // gets a texture.
    void AddTexture(const QString &relative) const { folder.Write(QStringLiteral("textures/") + relative, "DDS "); }
    // Overwrites the same file each time and loads it into the same model. Exceptions from the
    // reader pass through to the test.
    void Load(const QByteArray &bytes)
    {
        folder.Write(QStringLiteral("meshes/actors/test/model.ogf"), bytes);
        model.LoadFromFile(ModelPath(), TexturesFolder(), ui);
    }
    // The material index is not checked here, so a test must assert Count first; at(0) throws if
    // the mesh has no vertices.
    float FirstX(int material) const { return model.Materials()[material].Vertices.at(0).X; }

    // Where an unprivileged child can reach it.
    TempFolder folder{UnprivilegedTempBase()};
    // Shared with the model, so the test can still look at it after a model is gone. It must be
    // declared before the model, which is constructed from it.
    std::shared_ptr<FakeTextures> textures = std::make_shared<FakeTextures>();
    FakeReaderUi ui;
    TOGFModel model{textures};
};

} // namespace

TEST_F(OgfReaderTest, ReadsBothVertexFormats)
{
    for (quint32 format : {OneLinkFormat, TwoLinkFormat}) {
        SCOPED_TRACE(format);
        const Mesh mesh = triangle(format);
        Load(SkinnedModel({mesh}));
        ASSERT_EQ(model.Count(), 1);
        const TMaterial &material = model.Materials()[0];
        ASSERT_EQ(material.VertexCount, 3);
        ASSERT_EQ(material.Vertices.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const Vertex &expected = mesh.vertices[i];
            const TModelVertex &vertex = material.Vertices[i];
            EXPECT_EQ(vertex.X, expected.x);
            EXPECT_EQ(vertex.Y, expected.y);
            EXPECT_EQ(vertex.Z, expected.z);
            EXPECT_EQ(vertex.U, expected.u);
            // V is negated on reading: 0.25 in the file becomes -0.25 in the model.
            EXPECT_EQ(vertex.V, -expected.v);
        }
        EXPECT_EQ(material.IndexCount, 3);
        EXPECT_EQ(indicesOf(material), (std::vector<quint32>{0, 1, 2}));
        EXPECT_TRUE(ui.Messages.empty());
    }
}

TEST_F(OgfReaderTest, LargeMeshesAreReadWhole)
{
    // More than a megabyte of vertices and of indices, with indices above
    // 32767, in both record layouts: records cut by the blocks the file is
    // read in come out whole.
    for (const quint32 format : {TwoLinkFormat, OneLinkFormat}) {
        SCOPED_TRACE(format);
        Mesh mesh = triangle(format);
        // 40001 records take 2,400,060 bytes at 60 each and 2,560,064 at 64, and the 600000
        // indices take 1,200,000 bytes, so both lists are longer than a megabyte.
        mesh.vertices.resize(40001);
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            const float f = float(i);
            // The fields of a record differ from each other and from those of its neighbours, so a
            // record shifted by a few bytes is noticed. The values up to 40000.75 are still exact
            // in a float.
            mesh.vertices[i] = {f, f + 0.25f, f + 0.5f, -f, f + 0.75f};
        }
        mesh.indices.assign(600000, 7);
        Load(SkinnedModel({mesh}));
        ASSERT_EQ(model.Count(), 1);
        const TMaterial &material = model.Materials()[0];
        ASSERT_EQ(material.VertexCount, 40001);
        // Counts the wrong vertices, so that a fault gives one failure and not up to 40001 of
        // them.
        int misplaced = 0;
        for (int i = 0; i < material.VertexCount; ++i) {
            const TModelVertex &v = material.Vertices[i];
            const float f = float(i);
            misplaced += v.X == f && v.Y == f + 0.25f && v.Z == f + 0.5f && v.U == -f && v.V == -(f + 0.75f) ? 0 : 1;
        }
        EXPECT_EQ(misplaced, 0);
    }

    Mesh mesh = triangle();
    mesh.vertices.resize(40001);
    mesh.indices.assign(600000, 7);
    // 40000 is the last valid index for 40001 vertices. 32768 is the first value that would turn
    // negative if the 16-bit indices were read as signed.
    mesh.indices.front() = 40000;
    mesh.indices[1] = 32768;
    mesh.indices.back() = 39999;
    Load(SkinnedModel({mesh}));
    ASSERT_EQ(model.Count(), 1);
    const TMaterial &material = model.Materials()[0];
    ASSERT_EQ(material.IndexCount, 600000);
    EXPECT_EQ(material.Indices[0], 40000u);
    EXPECT_EQ(material.Indices[1], 32768u);
    // Index 524288 starts 1,048,576 bytes into the list, exactly one megabyte.
    EXPECT_EQ(material.Indices[524288], 7u);
    EXPECT_EQ(material.Indices.back(), 39999u);

    // An index past the vertices far into the list is found as well.
    mesh.indices.back() = 40001;
    EXPECT_THROW(Load(SkinnedModel({mesh})), EModelFileError);
    // The failed load has also cleared the model that the load before it had read.
    EXPECT_EQ(model.Count(), 0);
}

TEST_F(OgfReaderTest, ReadsEveryChild)
{
    // A model without children is not an error: it loads as an empty one.
    for (int children : {0, 1, 2, 3, 5}) {
        SCOPED_TRACE(children);
        // The fake gathers requests over all loads, so the list is cleared before each.
        textures->Requested.clear();
        std::vector<Mesh> meshes;
        for (int i = 0; i < children; ++i)
            meshes.push_back(triangle(i % 2 ? TwoLinkFormat : OneLinkFormat, "t" + QByteArray::number(i), float(i)));
        Load(SkinnedModel(meshes));
        ASSERT_EQ(model.Count(), children);
        QStringList expected;
        for (int i = 0; i < children; ++i) {
            EXPECT_EQ(FirstX(i), float(i));
            EXPECT_EQ(model.Materials()[i].IndexCount, 3);
            expected.append(folder.File(QStringLiteral("textures/t%1.dds").arg(i)));
        }
        EXPECT_EQ(textures->Requested, expected);
    }
}

// A foreign vertex format discards the meshes read before it, and reading goes on with the next
// one: of the meshes 0 to 4 with the fault at 2, meshes 3 and 4 remain. The message shows the
// format in decimal, 0x112 as 274.
TEST_F(OgfReaderTest, ForeignFormatAmongFiveMeshesKeepsOnlyTheMeshesAfterIt)
{
    AddTexture(QStringLiteral("good.dds"));
    std::vector<Mesh> meshes;
    for (int i = 0; i < 5; ++i)
        meshes.push_back(triangle(i == 2 ? 0x112 : OneLinkFormat, "good", float(i)));
    Load(SkinnedModel(meshes));
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_EQ(ui.Messages[0].second, QStringLiteral("274"));
    ASSERT_EQ(model.Count(), 2);
    EXPECT_EQ(FirstX(0), 3);
    EXPECT_EQ(FirstX(1), 4);
    // The texture of the dropped meshes went with them; the two kept share one.
    EXPECT_EQ(textures->Alive, std::set<quint32>{model.Materials()[0].Texture});
    EXPECT_EQ(model.Materials()[1].Texture, model.Materials()[0].Texture);
    EXPECT_FALSE(textures->DeletedUnknown);
}

// Either sign is enough: identifier 1 with any size, or size 44 with any identifier. A mesh with
// neither is skipped without an error, and the one after it is still found at its right place.
TEST_F(OgfReaderTest, MeshHeaderNeedsIdentifierOneOrSize44)
{
    const struct {
        quint32 id;
        quint32 size;
        bool read;
    } cases[] = {{1, 44, true}, {1, 99, true}, {7, 44, true}, {7, 99, false}, {0, 0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.size);
        Mesh tested = triangle(OneLinkFormat, "a", 10);
        tested.headerId = c.id;
        tested.headerSize = c.size;
        Load(SkinnedModel({tested, triangle(OneLinkFormat, "b", 20)}));
        ASSERT_EQ(model.Count(), c.read ? 2 : 1);
        EXPECT_EQ(FirstX(0), c.read ? 10 : 20);
    }
}

TEST_F(OgfReaderTest, ForeignVertexFormatShowsItsNumberAndDropsTheModel)
{
    AddTexture(QStringLiteral("good.dds"));
    // The foreign mesh in second place takes the first one with it and leaves 0 meshes; in first
    // place it leaves the second. The number is shown as a signed 32-bit one, so 0xFFFFFFFF reads
    // -1.
    const struct {
        quint32 first, second;
        QString message;
        int count;
    } cases[] = {
        {OneLinkFormat, 0x112, QStringLiteral("274"), 0},
        {0x112, TwoLinkFormat, QStringLiteral("274"), 1},
        {0xFFFFFFFF, OneLinkFormat, QStringLiteral("-1"), 1},
        {TwoLinkFormat, 0x80000000, QStringLiteral("-2147483648"), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ui.Messages.clear();
        Load(SkinnedModel({triangle(c.first, "good", 1), triangle(c.second, "good", 2)}));
        ASSERT_EQ(ui.Messages.size(), 1u);
        EXPECT_EQ(ui.Messages[0].first, QStringLiteral("ident"));
        EXPECT_EQ(ui.Messages[0].second, c.message);
        ASSERT_EQ(model.Count(), c.count);
        if (c.count == 1) {
            EXPECT_EQ(FirstX(0), 2);
        }
        // A dropped mesh's texture does not linger.
        EXPECT_EQ(textures->Alive.size(), std::size_t(c.count));
    }
}

TEST_F(OgfReaderTest, MissingFileShowsMessageOnce)
{
    // Writing a file below it makes folder.ogf a directory, which must count as a missing model
    // although the path exists.
    folder.Write(QStringLiteral("meshes/actors/folder.ogf/x"), "");
    for (const QString &path :
         {folder.File(QStringLiteral("meshes/none.ogf")), folder.File(QStringLiteral("meshes/actors/folder.ogf"))}) {
        SCOPED_TRACE(path.toStdString());
        ui.Messages.clear();
        model.LoadFromFile(path, TexturesFolder(), ui);
        ASSERT_EQ(ui.Messages.size(), 1u);
        EXPECT_EQ(ui.Messages[0].first, QStringLiteral("Внимание!"));
        EXPECT_EQ(ui.Messages[0].second, QStringLiteral("Модель не найдена!"));
        EXPECT_EQ(model.Count(), 0);
        // The status bar gets the path only once a file has been found.
        EXPECT_TRUE(ui.StatusTexts.isEmpty());
    }
}

TEST_F(OgfReaderTest, GamePathFindsTheFileAndShowsItInTheStatusBar)
{
    folder.Write(QStringLiteral("meshes/actors/test/model.ogf"), SkinnedModel({triangle()}));
    // Backslashes and letter case differ from the names on disk. The file is found all the same,
    // and the status bar gets its real path.
    model.LoadFromFile(folder.Path() + QStringLiteral("\\Meshes\\ACTORS\\test\\Model.ogf"), TexturesFolder(), ui);
    EXPECT_EQ(model.Count(), 1);
    EXPECT_EQ(ui.StatusTexts, QStringList{ModelPath()});
}

TEST_F(OgfReaderTest, TextureNameResolvesBelowTheTexturesFolder)
{
    AddTexture(QStringLiteral("Act/ACT_Stalker.dds"));
    folder.Write(QStringLiteral("meshes/actors/test/model.ogf"),
                 SkinnedModel({triangle(OneLinkFormat, "act\\act_stalker")}));
    // The texture folder may end in a backslash or not; both must lead to the same file.
    for (const QString &texturesFolder : {TexturesFolder(), TexturesFolder() + u'\\'}) {
        SCOPED_TRACE(texturesFolder.toStdString());
        textures->Requested.clear();
        model.LoadFromFile(ModelPath(), texturesFolder, ui);
        EXPECT_EQ(textures->Requested.back(), folder.File(QStringLiteral("textures/Act/ACT_Stalker.dds")));
        ASSERT_EQ(model.Count(), 1);
        EXPECT_NE(model.Materials()[0].Texture, 0u);
    }
}

TEST_F(OgfReaderTest, MissingTextureLeavesTheMeshUntextured)
{
    // No such texture file exists. The mesh is kept with texture 0, and the user gets no message.
    Load(SkinnedModel({triangle(OneLinkFormat, "$universal_grey")}));
    ASSERT_EQ(model.Count(), 1);
    EXPECT_EQ(model.Materials()[0].Texture, 0u);
    EXPECT_EQ(model.Materials()[0].VertexCount, 3);
    EXPECT_TRUE(ui.Messages.empty());
}

TEST_F(OgfReaderTest, TextureNameEndsAtTheFirstNul)
{
    // The length is given because the name holds a nul at which a plain C string would end. The
    // second chunk has no nul, so there the name ends with the chunk; the third carries 2000 bytes
    // of filler behind its nul.
    const QByteArray chunks[] = {
        QByteArray("act\\a\0models\\skin\0", 19),
        QByteArray("act\\a"),
        QByteArray("act\\a\0", 6) + QByteArray(2000, 'x'),
    };
    for (const QByteArray &chunk : chunks) {
        SCOPED_TRACE(chunk.size());
        textures->Requested.clear();
        Mesh mesh = triangle();
        mesh.textureChunk = chunk;
        Load(SkinnedModel({mesh}));
        ASSERT_EQ(model.Count(), 1);
        EXPECT_EQ(textures->Requested, QStringList{folder.File(QStringLiteral("textures/act/a.dds"))});
    }
}

TEST_F(OgfReaderTest, LongDescriptionChunkIsPassedOver)
{
    // The first 52 bytes are the model's own header chunk, a head of 8 and 44 of data. The
    // description of 5000 bytes is put between it and the children, so the reader has to step over
    // it by its stated size.
    QByteArray bytes = SkinnedModel({triangle()}).left(52);
    bytes += Chunk(18, QByteArray(5000, 'd'));
    bytes += Chunk(9, ChildrenData({MeshData(triangle())}));
    Load(bytes);
    EXPECT_EQ(model.Count(), 1);
}

TEST_F(OgfReaderTest, EveryTruncationOfTheMeshesIsRefused)
{
    AddTexture(QStringLiteral("act/act_stalker.dds"));
    const QByteArray full = SkinnedModel({triangle(OneLinkFormat), progressiveQuad()});
    const ModelLayout layout = LayoutOf(full);
    quint32 childrenSize;
    // Copied with memcpy because the field may lie at an unaligned offset in the bytes.
    std::memcpy(&childrenSize, full.constData() + layout.childrenSizeOffset, 4);
    const qsizetype childrenEnd = layout.childrenData + childrenSize;
    for (qsizetype length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        // A cut before the end of the children must be refused, starting with the empty file at
        // length 0; from that end on the cut does no harm.
        if (length < childrenEnd) {
            EXPECT_THROW(Load(full.left(length)), EModelFileError);
            EXPECT_EQ(model.Count(), 0);
            // Holds also when the cut lies in the second mesh: a texture taken for the first must
            // be given back.
            EXPECT_TRUE(textures->Alive.empty());
        } else {
            // What follows the children (bone names, motions) is not read.
            Load(full.left(length));
            EXPECT_EQ(model.Count(), 2);
        }
    }
    EXPECT_FALSE(textures->DeletedUnknown);
}

TEST_F(OgfReaderTest, InconsistentCountsAndSizesAreRefused)
{
    AddTexture(QStringLiteral("act/act_stalker.dds"));
    const Mesh first = triangle(OneLinkFormat), second = triangle(TwoLinkFormat);
    const QByteArray full = SkinnedModel({first, second});
    const ModelLayout layout = LayoutOf(full);
    // Skips the 8-byte head of the first child; its size field is the last four bytes of that
    // head, at firstData - 4.
    const qsizetype firstData = layout.childrenData + 8;
    const qsizetype firstSize = MeshData(first).size();
    const qsizetype secondData = firstData + firstSize + 8;
    const MeshOffsets one = offsetsOf(firstData, first), two = offsetsOf(secondData, second);
    // Both children with their 8-byte heads. The first child could have at most childrenSize - 8
    // bytes of data, so the patched childrenSize - 7 is one byte too many.
    const qsizetype childrenSize = firstSize + 8 + MeshData(second).size() + 8;

    // Sizes and counts are wrong by one where that is possible, to test the exact bound, or huge,
    // so that a product in 32 bits would wrap: 0xFFFFFFFF vertices must end in a file error and
    // not in an attempt to allocate them. Index 3 is the first beyond vertices 0 to 2.
    const struct {
        const char *name;
        qsizetype offset;
        quint32 value;
        QString problem;
    } cases[] = {
        {"description larger than the file", 56, 0xFFFFFFF0, QStringLiteral("выходит за пределы: файл")},
        {"children larger than the file", layout.childrenSizeOffset, quint32(full.size()),
         QStringLiteral("выходит за пределы: файл")},
        {"first child larger than the children", firstData - 4, quint32(childrenSize - 7),
         QStringLiteral("выходит за пределы: блок потомков")},
        {"second child larger than the children", secondData - 4, quint32(MeshData(second).size() + 1),
         QStringLiteral("выходит за пределы: блок потомков")},
        {"texture chunk larger than its mesh", one.textureSize, 0x7FFFFFFF,
         QStringLiteral("выходит за пределы: сетка")},
        {"vertex count beyond any memory", one.vertexCount, 0xFFFFFFFF, QStringLiteral("4294967295 вершин")},
        {"one vertex too many", two.vertexCount, 4, QStringLiteral("4 вершин по 64 байт")},
        {"index count beyond the mesh", one.indexCount, 0xFFFFFFFF, QStringLiteral("4294967295 индексов")},
        {"one index too many", two.indexCount, 4, QStringLiteral("4 индексов")},
        {"index past the vertices", two.firstIndex, 3, QStringLiteral("индекс 3 указывает за пределы 3 вершин")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = full;
        if (c.offset == two.firstIndex) {
            // Two bytes, low one first: PatchU32 would overwrite the second index as well.
            bytes[c.offset] = char(c.value); // a 16-bit index
            bytes[c.offset + 1] = 0;
        } else {
            PatchU32(bytes, c.offset, c.value);
        }
        try {
            Load(bytes);
            ADD_FAILURE() << "no error";
        } catch (const EModelFileError &error) {
            // The message must name the file first and then the problem, with counts shown
            // unsigned.
            EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Файл модели \"%1\" повреждён: ").arg(ModelPath())))
                << error.what();
            EXPECT_TRUE(error.Message().contains(c.problem)) << error.what();
        }
        EXPECT_EQ(model.Count(), 0);
        EXPECT_TRUE(textures->Alive.empty());
    }
}

TEST_F(OgfReaderTest, ProgressiveMeshKeepsItsFullDetailLevelOnly)
{
    const Mesh quad = progressiveQuad();
    ASSERT_EQ(quad.indices.size(), 9u);
    ASSERT_EQ(quad.levels.size(), 2u);
    // Pins down what the helper wrote, since the cases below rely on these level values.
    EXPECT_EQ(quad.levels[1].firstIndex, 6);
    EXPECT_EQ(quad.levels[1].triangles, 1);
    EXPECT_EQ(quad.levels[1].vertices, 4);

    const struct {
        const char *name;
        // A level is its first index, its triangles and its vertices. The first entry of the list
        // is kept, wherever it points: {3, 1, 4} takes the three indices from 3 on, which are 0,
        // 2, 3. A first level of no triangles leaves a mesh without indices, and without a list
        // all nine are kept.
        std::vector<Level> levels;
        std::vector<quint32> kept;
    } cases[] = {
        {"levels as written", quad.levels, {0, 1, 2, 0, 2, 3}},
        {"full detail after a lower level", {{3, 1, 4}, {0, 1, 3}}, {0, 2, 3}},
        {"one level of every index", {{0, 3, 4}}, {0, 1, 2, 0, 2, 3, 3, 1, 2}},
        {"a first level of no triangles", {{0, 0, 0}, {0, 2, 4}}, {}},
        {"no level list", {}, {0, 1, 2, 0, 2, 3, 3, 1, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh = quad;
        mesh.levels = c.levels;
        Load(SkinnedModel({mesh, triangle(TwoLinkFormat)}));
        ASSERT_EQ(model.Count(), 2);
        const TMaterial &material = model.Materials()[0];
        EXPECT_EQ(indicesOf(material), c.kept);
        EXPECT_EQ(material.IndexCount, int(c.kept.size()));
        // The vertices are all kept, whichever level was chosen.
        EXPECT_EQ(material.VertexCount, 4);
        EXPECT_EQ(model.Materials()[1].IndexCount, 3) << "the next mesh is read after the level list";
    }
}

TEST_F(OgfReaderTest, DamagedLevelListIsRefused)
{
    AddTexture(QStringLiteral("act/act_stalker.dds"));
    const Mesh quad = progressiveQuad();
    const QByteArray full = SkinnedModel({quad});
    // The level list closes the only mesh: 20 bytes and 8 per level.
    const qsizetype meshEnd = LayoutOf(full).childrenData + 8 + MeshData(quad).size();
    // With two levels the list is 36 bytes long. Its level count is at list + 16, the last four of
    // the fixed 20 bytes, and the size of its chunk at list - 4.
    const qsizetype list = meshEnd - 20 - 8 * 2;
    const struct {
        const char *name;
        // A level ends at its first index plus three per triangle: {6, 2, 4} ends at 12, past the
        // 9 indices. Lower levels are checked too, although only the first is kept.
        std::vector<Level> levels; // instead of the quad's
        // An offset of 0 marks a case that uses the levels above; otherwise they are ignored and
        // the quad's own list is patched.
        qsizetype offset = 0;      // or a u32 patched here
        // A size of 37 is one byte more than the mesh has left, and 19 is one less than the fixed
        // part needs. A count of 0 is refused, although a mesh with no list at all is valid.
        quint32 value = 0;
        QString problem;
    } cases[] = {
        {"a lower level past the indices",
         {{0, 2, 4}, {6, 2, 4}},
         0,
         0,
         QStringLiteral("уровень детализации 1 (индексы с 6 по 12) выходит за пределы 9 индексов сетки")},
        {"the first level past the indices",
         {{6, 2, 4}, {6, 1, 4}},
         0,
         0,
         QStringLiteral("уровень детализации 0 (индексы с 6 по 12)")},
        {"a level before the indices",
         {{-3, 1, 4}, {0, 2, 4}},
         0,
         0,
         QStringLiteral("уровень детализации 0 (индексы с -3 по 0)")},
        {"no levels", {}, list + 16, 0, QStringLiteral("0 уровней детализации в блоке размером 36 байт")},
        {"more levels than the list holds",
         {},
         list + 16,
         3,
         QStringLiteral("3 уровней детализации в блоке размером 36 байт")},
        {"a level count beyond any memory",
         {},
         list + 16,
         0xFFFFFFFF,
         QStringLiteral("4294967295 уровней детализации")},
        {"a list larger than its mesh", {}, list - 4, 37, QStringLiteral("выходит за пределы: сетка")},
        {"a list too short for its count", {}, list - 4, 19, QStringLiteral("данные обрываются")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = full;
        if (c.offset != 0) {
            PatchU32(bytes, c.offset, c.value);
        } else {
            Mesh mesh = quad;
            mesh.levels = c.levels;
            bytes = SkinnedModel({mesh});
        }
        try {
            Load(bytes);
            ADD_FAILURE() << "no error";
        } catch (const EModelFileError &error) {
            EXPECT_TRUE(error.Message().contains(c.problem)) << error.what();
        }
        EXPECT_EQ(model.Count(), 0);
        EXPECT_TRUE(textures->Alive.empty());
    }
}

TEST_F(OgfReaderTest, OtherFormatVersionsAreRefusedByName)
{
    AddTexture(QStringLiteral("act/act_stalker.dds"));
    // Version 3 as the older tools write it: a model header of 4 bytes
    // (version, type, flags), so nothing lies where version 4 has its chunks.
    QByteArray version3 = Chunk(1, QByteArray("\x03\x03\x00\x00", 4));
    version3 += Chunk(18, QByteArray("actors\\stalker\\model.object\0", 28));
    version3 += Chunk(9, ChildrenData({MeshData(triangle())}));
    const auto withVersion = [](char version) {
        QByteArray bytes = SkinnedModel({triangle()});
        // Byte 8 is the first behind the head of the first chunk and holds the version.
        bytes[8] = version;
        return bytes;
    };
    const struct {
        const char *name;
        QByteArray bytes;
        // The version is read as an unsigned byte: 255 must appear as 255 and not as -1.
        int version;
    } cases[] = {
        {"version 3", version3, 3},
        {"version 0", withVersion(0), 0},
        {"version 5", withVersion(5), 5},
        {"version 255", withVersion(char(255)), 255},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Load(c.bytes);
            ADD_FAILURE() << "no error";
        } catch (const EModelVersionError &error) {
            EXPECT_EQ(error.Message(), QStringLiteral("Файл модели \"%1\" в формате версии %2 не поддерживается: "
                                                      "читаются только модели версии 4")
                                           .arg(ModelPath())
                                           .arg(c.version));
        }
        EXPECT_EQ(model.Count(), 0);
        // The version is refused before a texture is asked for.
        EXPECT_TRUE(textures->Requested.isEmpty());
        EXPECT_TRUE(ui.Messages.empty());
    }
}

TEST_F(OgfReaderTest, TexturesGoWithTheModel)
{
    AddTexture(QStringLiteral("act/act_stalker.dds"));
    AddTexture(QStringLiteral("act/other.dds"));
    // Two meshes name one file in different letter cases: one file on disk.
    const QByteArray bytes =
        SkinnedModel({triangle(), triangle(OneLinkFormat, "act\\other"), triangle(TwoLinkFormat, "ACT\\Act_Stalker")});
    {
        // A model of its own, so that its destructor runs inside the test and the textures can be
        // counted afterwards.
        TOGFModel scoped(textures);
        folder.Write(QStringLiteral("meshes/actors/test/model.ogf"), bytes);
        scoped.LoadFromFile(ModelPath(), TexturesFolder(), ui);
        ASSERT_EQ(scoped.Count(), 3);
        const auto texture = [&scoped](int material) { return scoped.Materials()[material].Texture; };
        EXPECT_EQ(texture(0), texture(2));
        EXPECT_NE(texture(0), texture(1));
        // Three meshes lead to two requests, as the names are compared by the file they lead to.
        EXPECT_EQ(textures->Requested.size(), 2);
        const std::set<quint32> first = textures->Alive;
        EXPECT_EQ(first, (std::set<quint32>{texture(0), texture(1)}));

        // Read again, the model loads its textures anew and frees the old ones.
        scoped.LoadFromFile(ModelPath(), TexturesFolder(), ui);
        EXPECT_EQ(textures->Alive.size(), 2u);
        EXPECT_NE(textures->Alive, first);
    }
    // The destructor has freed the textures of the last load.
    EXPECT_TRUE(textures->Alive.empty());
    EXPECT_FALSE(textures->DeletedUnknown);
}

// 200 meshes naming one texture load it once; memory does not grow with the
// meshes that share it. A texture that cannot be loaded is tried once too.
TEST_F(OgfReaderTest, MeshesNamingOneTextureShareIt)
{
    AddTexture(QStringLiteral("act/big.dds"));
    // The order matters: the second load finds no texture, so an empty Alive at the end shows that
    // the first load's texture was freed.
    for (const char *name : {"act\\big", "act\\missing"}) {
        SCOPED_TRACE(name);
        textures->Requested.clear();
        Load(SkinnedModel(std::vector<Mesh>(200, triangle(OneLinkFormat, name))));
        ASSERT_EQ(model.Count(), 200);
        EXPECT_EQ(textures->Requested.size(), 1);
        const quint32 shared = model.Materials()[0].Texture;
        for (const TMaterial &material : model.Materials())
            EXPECT_EQ(material.Texture, shared);
        EXPECT_EQ(textures->Alive.size(), shared != 0 ? 1u : 0u);
    }
    EXPECT_TRUE(textures->Alive.empty()) << "the model read before took its texture with it";
    EXPECT_FALSE(textures->DeletedUnknown);
}

TEST_F(OgfReaderTest, UnreadableFileRaisesTheOpenError)
{
    folder.Write(QStringLiteral("meshes/actors/test/model.ogf"), SkinnedModel({triangle()}));
    // The superuser may read a file whatever its permission bits say, so the check has to run
    // without those rights.
    RunUnprivileged(folder.Path(), [&] {
        QFile::setPermissions(ModelPath(), QFileDevice::WriteOwner);
        // Makes sure that the file really is unreadable; otherwise the load would succeed and the
        // failure below would mislead.
        ASSERT_FALSE(QFile(ModelPath()).open(QIODevice::ReadOnly)) << "the file must be unreadable here";
        try {
            model.LoadFromFile(ModelPath(), TexturesFolder(), ui);
            ADD_FAILURE() << "no error";
        } catch (const EInOutError &error) {
            EXPECT_EQ(error.Message(), QStringLiteral("File access denied"));
        }
        // The path is shown before the file is opened, so it stands in the status bar even though
        // the opening fails.
        EXPECT_EQ(ui.StatusTexts, QStringList{ModelPath()});
        EXPECT_EQ(model.Count(), 0);
    });
}

// A backslash is added only where the folder does not end in one. It is a backslash even behind a
// folder written with forward slashes.
TEST(JoinPath, PutsOneBackslashBetween)
{
    EXPECT_EQ(JoinPath(QStringLiteral("C:\\game\\textures"), QStringLiteral("act\\a.dds")),
              QStringLiteral("C:\\game\\textures\\act\\a.dds"));
    EXPECT_EQ(JoinPath(QStringLiteral("C:\\game\\textures\\"), QStringLiteral("act\\a.dds")),
              QStringLiteral("C:\\game\\textures\\act\\a.dds"));
    EXPECT_EQ(JoinPath(QStringLiteral("/home/g/textures"), QStringLiteral("a.dds")),
              QStringLiteral("/home/g/textures\\a.dds"));
}
