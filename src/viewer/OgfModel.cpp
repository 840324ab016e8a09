#include "OgfModel.h"

#include "platform/core/CodePage.h"
#include "platform/core/HostPath.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr quint32 MeshHeaderId = 1;
constexpr quint32 MeshHeaderSize = 44;
constexpr qint64 HeaderChunkBytes = 52; // identifier, size and 44 data bytes
// The model header's first data byte: the format version, 4 for the layout read here.
constexpr qint64 FormatVersionOffset = 8;
constexpr int FormatVersion = 4;
// The file is read in blocks of this size.
constexpr qint64 BlockBytes = 256 * 1024;
// The levels of detail of a progressive mesh, after its indices.
constexpr quint32 SlidingWindowChunk = 6;

float floatAt(const char *bytes)
{
    const quint32 raw = qFromLittleEndian<quint32>(bytes);
    float value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

// Converts count records of Size bytes, position at byte Xyz and texture
// coordinates at byte Uv, to out. With the layout fixed at compile time and
// the two arrays known apart, the loop keeps to plain loads and stores.
template <qint64 Size, qint64 Xyz, qint64 Uv>
[[gnu::noinline]] void convertVertices(const char *__restrict records, qint64 count, TModelVertex *__restrict out)
{
    for (qint64 i = 0; i < count; ++i, records += Size) {
        out[i] = {floatAt(records + Xyz), floatAt(records + Xyz + 4), floatAt(records + Xyz + 8), floatAt(records + Uv),
                  -floatAt(records + Uv + 4)};
    }
}

struct TVertexLayout {
    quint32 format;
    qint64 recordSize;
    void (*convert)(const char *records, qint64 count, TModelVertex *out);
};
constexpr TVertexLayout VertexLayouts[] = {
    {0x12071980, 60, convertVertices<60, 0, 48>}, // one bone link
    {0x240E3300, 64, convertVertices<64, 4, 56>}, // two bone links
};

const TVertexLayout *layoutOf(quint32 format)
{
    for (const TVertexLayout &layout : VertexLayouts) {
        if (layout.format == format)
            return &layout;
    }
    return nullptr;
}

// Widens count 16-bit indices to out; true when one of them is vertexCount or
// above. Out of line, the compiler vectorises the loop; inlined into the mesh
// reader, it does not (measured: three times slower).
[[gnu::noinline]] bool widenIndices(const char *indices, quint32 *out, qsizetype count, quint32 vertexCount)
{
    const auto limit = qint32(std::min<quint32>(vertexCount, 0x10000));
    qint32 outside = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qint32 value = qFromLittleEndian<quint16>(indices + 2 * i);
        out[i] = quint32(value);
        outside |= qint32(value >= limit);
    }
    return outside != 0;
}

} // namespace

EModelFileError::EModelFileError(const QString &fileName, const QString &problem)
    : Exception(QStringLiteral("Файл модели \"%1\" повреждён: %2").arg(fileName, problem))
{
}

EModelVersionError::EModelVersionError(const QString &fileName, int version)
    : Exception(
          QStringLiteral("Файл модели \"%1\" в формате версии %2 не поддерживается: читаются только модели версии %3")
              .arg(fileName)
              .arg(version)
              .arg(FormatVersion))
{
}

QString JoinPath(const QString &folder, const QString &name)
{
    if (folder.endsWith(u'\\'))
        return folder + name;
    return folder + u'\\' + name;
}

// Reads one file into a model. The file is read once, front to back, into a
// buffer of its size, in blocks just ahead of the parse, so that what is
// converted was read a moment before; a small file takes one read. Every
// access is checked against the part of the file it belongs to (the file,
// the children chunk, one mesh), so a damaged file is refused before
// anything is read out of bounds.
class TOGFModel::TReader {
public:
    TReader(TOGFModel &model, const QString &path, const QString &texturesFolder, IModelReaderUi &ui)
        : m_model(model), m_path(path), m_file(path), m_texturesFolder(texturesFolder), m_ui(ui)
    {
        errno = 0;
        if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            throw EInOutError::FromErrno(errno != 0 ? errno : ENOENT);
        m_bytes = QByteArray(m_file.size(), Qt::Uninitialized);
    }

    void ReadModel()
    {
        const TRange file{0, m_bytes.size(), QStringLiteral("файл")};
        // Other versions lay out even the model header differently.
        const auto version = quint8(*Data(FormatVersionOffset, 1, file));
        if (version != FormatVersion)
            throw EModelVersionError(m_path, version);
        // The first chunk (the model header) is always 52 bytes; the second
        // (the description) is passed over by its size.
        const TRange description = ChunkData(HeaderChunkBytes, file, QStringLiteral("блок описания"));
        const TRange children = ChunkData(description.end, file, QStringLiteral("блок потомков"));
        for (qint64 position = children.begin; position != children.end;) {
            const TRange mesh = ChunkData(position, children, QStringLiteral("сетка"));
            ReadOgfMesh(mesh);
            position = mesh.end;
        }
    }

private:
    // Indices [first, first + count) of a mesh.
    struct TIndexRange {
        quint32 first = 0;
        quint32 count = 0;
    };

    // Bytes [begin, end) of the file, and what they are, for messages.
    struct TRange {
        qint64 begin;
        qint64 end;
        QString what;
        qint64 Size() const { return end - begin; }
    };

    void ReadOgfMesh(const TRange &mesh)
    {
        const quint32 headerId = ReadU32(mesh.begin, mesh);
        const quint32 headerSize = ReadU32(mesh.begin + 4, mesh);
        if (headerId != MeshHeaderId && headerSize != MeshHeaderSize)
            return;

        const TRange textureChunk = ChunkData(mesh.begin + HeaderChunkBytes, mesh, mesh.what);
        const QByteArray textureData = ReadBytes(textureChunk.begin, textureChunk.Size(), mesh);
        const qsizetype nul = textureData.indexOf('\0');
        const QString textureName = CodePage::ToUnicode(nul < 0 ? textureData : textureData.left(nul));

        // The vertex chunk: identifier and size (not used), format, count.
        qint64 position = textureChunk.end;
        const quint32 format = ReadU32(position + 8, mesh);
        const quint32 vertexCount = ReadU32(position + 12, mesh);
        position += 16;
        const TVertexLayout *layout = layoutOf(format);
        if (!layout) {
            m_ui.ShowMessage(QStringLiteral("ident"), QString::number(qint32(format)));
            m_model.Clear();
            return;
        }

        TMaterial material;
        if (vertexCount > (mesh.end - position) / layout->recordSize) {
            Fail(QStringLiteral("%1 вершин по %2 байт не помещаются в сетку: с позиции %3 до её конца %4 байт")
                     .arg(vertexCount)
                     .arg(layout->recordSize)
                     .arg(position)
                     .arg(mesh.end - position));
        }
        const qint64 vertexBytes = qint64(vertexCount) * layout->recordSize;
        material.Vertices.resize(vertexCount);
        ConvertVertices(position, vertexCount, *layout, material.Vertices.data());
        material.VertexCount = int(vertexCount);
        position += vertexBytes;

        // The index chunk: identifier and size (not used), count, 16-bit indices.
        const quint32 indexCount = ReadU32(position + 8, mesh);
        position += 12;
        if (indexCount > (mesh.end - position) / 2) {
            Fail(QStringLiteral("%1 индексов не помещаются в сетку: с позиции %2 до её конца %3 байт")
                     .arg(indexCount)
                     .arg(position)
                     .arg(mesh.end - position));
        }
        const char *indices = Data(position, qint64(indexCount) * 2, mesh);
        position += qint64(indexCount) * 2;
        TIndexRange drawn{0, indexCount};
        if (const std::optional<TRange> levels =
                FindChunk(SlidingWindowChunk, position, mesh, QStringLiteral("список уровней детализации")))
            drawn = FirstLevel(*levels, indexCount);
        material.Indices.resize(drawn.count);
        if (widenIndices(indices + 2 * qint64(drawn.first), material.Indices.data(), drawn.count, vertexCount)) {
            const auto &read = material.Indices;
            const quint32 wrong = *std::find_if(read.begin(), read.end(), [&](quint32 i) { return i >= vertexCount; });
            Fail(QStringLiteral("индекс %1 указывает за пределы %2 вершин сетки").arg(wrong).arg(vertexCount));
        }
        material.IndexCount = int(drawn.count);

        if (m_model.m_textures)
            material.Texture =
                m_model.Texture(HostPath(JoinPath(m_texturesFolder, textureName + QStringLiteral(".dds"))));
        m_model.m_materials.push_back(std::move(material));
    }

    // The indices to draw of a progressive mesh, whose indices hold the
    // triangles of every level of detail one after the other: those of its
    // first, full-detail level.
    TIndexRange FirstLevel(const TRange &levels, quint32 indexCount)
    {
        // Four reserved values and the level count, then per level the
        // position of its first index (signed), its triangle count and its
        // vertex count.
        constexpr qint64 ListHeaderBytes = 20, LevelBytes = 8;
        const quint32 count = ReadU32(levels.begin + 16, levels);
        if (count == 0 || count > (levels.Size() - ListHeaderBytes) / LevelBytes) {
            Fail(QStringLiteral("%1 уровней детализации в блоке размером %2 байт с позиции %3")
                     .arg(count)
                     .arg(levels.Size())
                     .arg(levels.begin));
        }
        const char *list = Data(levels.begin + ListHeaderBytes, qint64(count) * LevelBytes, levels);
        TIndexRange first;
        for (quint32 level = 0; level < count; ++level) {
            const char *entry = list + qsizetype(level) * LevelBytes;
            const qint64 begin = qFromLittleEndian<qint32>(entry);
            const qint64 indices = 3 * qint64(qFromLittleEndian<quint16>(entry + 4));
            if (begin < 0 || begin + indices > indexCount) {
                Fail(QStringLiteral("уровень детализации %1 (индексы с %2 по %3) выходит за пределы %4 индексов сетки")
                         .arg(level)
                         .arg(begin)
                         .arg(begin + indices)
                         .arg(indexCount));
            }
            if (level == 0)
                first = {quint32(begin), quint32(indices)};
        }
        return first;
    }

    // The data of the first chunk with the identifier id among the chunks
    // that follow each other from position to the end of parent.
    std::optional<TRange> FindChunk(quint32 id, qint64 position, const TRange &parent, const QString &what)
    {
        while (position != parent.end) {
            const quint32 found = ReadU32(position, parent);
            TRange chunk = ChunkData(position, parent, what);
            if (found == id)
                return chunk;
            position = chunk.end;
        }
        return std::nullopt;
    }

    // The data of the chunk at position, which must lie within parent.
    TRange ChunkData(qint64 position, const TRange &parent, const QString &what)
    {
        const quint32 size = ReadU32(position + 4, parent);
        const qint64 begin = position + 8;
        if (size > parent.end - begin) {
            Fail(QStringLiteral("блок размером %1 байт с позиции %2 выходит за пределы: %3 кончается на позиции %4")
                     .arg(size)
                     .arg(begin)
                     .arg(parent.what)
                     .arg(parent.end));
        }
        return {begin, begin + size, what};
    }

    // The count bytes at position, which must lie within range.
    const char *Data(qint64 position, qint64 count, const TRange &range)
    {
        if (position < range.begin || count > range.end - position) {
            Fail(QStringLiteral("данные обрываются: с позиции %1 нужно %2 байт, а %3 кончается на позиции %4")
                     .arg(position)
                     .arg(count)
                     .arg(range.what)
                     .arg(range.end));
        }
        Load(position + count);
        return m_bytes.constData() + position;
    }

    // Reads the file on up to at least end (which lies within the file).
    void Load(qint64 end)
    {
        while (m_loaded < end) {
            const qint64 block = std::min(BlockBytes, m_bytes.size() - m_loaded);
            ReadExactly(m_bytes.data() + m_loaded, block);
        }
    }

    // Reads the next count bytes of the file to out.
    void ReadExactly(char *out, qint64 count)
    {
        for (qint64 done = 0; done < count;) {
            const qint64 read = m_file.read(out + done, count - done);
            if (read <= 0)
                Fail(QStringLiteral("не удалось прочитать %1 байт с позиции %2").arg(count - done).arg(m_loaded));
            done += read;
            m_loaded += read;
        }
    }

    // Converts the count vertex records at position (which lie within the
    // file) to out. The records not read yet go through one block-sized
    // buffer, never through the buffer of the file's size, whose part for
    // them stays unread: nothing after the records looks back at them.
    void ConvertVertices(qint64 position, qint64 count, const TVertexLayout &layout, TModelVertex *out)
    {
        const qint64 size = layout.recordSize;
        Load(position);
        const qint64 read = std::min(count, (m_loaded - position) / size);
        layout.convert(m_bytes.constData() + position, read, out);
        if (read == count)
            return;
        // A record that the last block cut is finished in the block buffer.
        const qint64 perBlock = std::max<qint64>(1, BlockBytes / size);
        if (!m_block)
            m_block = std::make_unique_for_overwrite<char[]>(std::size_t(perBlock * size));
        qint64 carried = m_loaded - (position + read * size);
        std::memcpy(m_block.get(), m_bytes.constData() + m_loaded - carried, std::size_t(carried));
        for (qint64 first = read; first < count; first += perBlock) {
            const qint64 records = std::min(perBlock, count - first);
            ReadExactly(m_block.get() + carried, records * size - carried);
            layout.convert(m_block.get(), records, out + first);
            carried = 0;
        }
    }

    quint32 ReadU32(qint64 position, const TRange &range)
    {
        return qFromLittleEndian<quint32>(Data(position, 4, range));
    }

    QByteArray ReadBytes(qint64 position, qint64 count, const TRange &range)
    {
        return QByteArray(Data(position, count, range), qsizetype(count));
    }

    [[noreturn]] void Fail(const QString &problem) const { throw EModelFileError(m_path, problem); }

    TOGFModel &m_model;
    QString m_path;
    QFile m_file;
    QByteArray m_bytes;              // the file's size
    qint64 m_loaded = 0;             // how much of it was read
    std::unique_ptr<char[]> m_block; // vertex records on their way from the file
    QString m_texturesFolder;
    IModelReaderUi &m_ui;
};

TOGFModel::TOGFModel(std::shared_ptr<TTextureLoader> textures) : m_textures(std::move(textures)) {}

TOGFModel::~TOGFModel()
{
    Clear();
}

void TOGFModel::Clear()
{
    for (const auto &[path, texture] : m_texturesByPath) {
        if (texture != 0)
            m_textures->DeleteTexture(texture);
    }
    m_texturesByPath.clear();
    m_materials.clear();
}

quint32 TOGFModel::Texture(const QString &path)
{
    const auto [at, added] = m_texturesByPath.try_emplace(path, 0);
    if (added) {
        quint32 texture = 0;
        if (m_textures->LoadDDSTexture(path, texture) == 0)
            at->second = texture;
    }
    return at->second;
}

void TOGFModel::LoadFromFile(const QString &path, const QString &texturesFolder, IModelReaderUi &ui)
{
    Clear();
    const QString hostPath = HostPath(path);
    if (!QFileInfo(hostPath).isFile()) {
        ui.ShowMessage(QStringLiteral("Внимание!"), QStringLiteral("Модель не найдена!"));
        return;
    }
    ui.SetStatusText(hostPath);
    try {
        TReader reader(*this, hostPath, texturesFolder, ui);
        reader.ReadModel();
    } catch (...) {
        Clear();
        throw;
    }
}
