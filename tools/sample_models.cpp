// Writes the sample game data's character models and their textures:
//   meshes/actors/stalker_neutral/stalker_neutral_1.ogf  one progressive mesh (three levels of
//                                                        detail), one bone link per vertex,
//                                                        DXT1 texture with mip levels
//   meshes/actors/stalker_bandit/stalker_bandit_2.ogf    body and head meshes, two bone links,
//                                                        uncompressed body texture, DXT1 head
//   meshes/actors/stalker_dolg/stalker_dolg_1.ogf        body, head and backpack meshes, each
//                                                        progressive, one bone link, DXT1
//                                                        textures
// Usage: sample_models <game data folder>

#include "fixtures/ModelBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

using namespace ModelBytes;

namespace {

// A rectangle of the texture, in texture coordinates (v runs down the image).
struct TextureArea {
    float u0, v0, u1, v1;
};

// The figure's parts share one texture laid out in three areas.
constexpr TextureArea Clothes = {0, 0, 1, 0.5f};
constexpr TextureArea Trousers = {0, 0.5f, 0.5f, 1};
constexpr TextureArea Skin = {0.5f, 0.5f, 1, 0.75f};
constexpr TextureArea Face = {0.5f, 0.75f, 1, 1};

struct Box {
    float x, y, z;    // centre
    float dx, dy, dz; // half sizes
    TextureArea sides;
    TextureArea front; // the face turned to the viewer's front view (-Z)
};

void addBox(Mesh &mesh, const Box &box)
{
    // Each face: its four corners as signs along the box's axes.
    struct FaceCorners {
        int corners[4][3];
        bool front;
    };
    static const FaceCorners faces[] = {
        {{{-1, 1, -1}, {1, 1, -1}, {1, -1, -1}, {-1, -1, -1}}, true},  // -Z
        {{{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}}, false},     // +Z
        {{{-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}, {-1, -1, 1}}, false}, // -X
        {{{1, 1, -1}, {1, 1, 1}, {1, -1, 1}, {1, -1, -1}}, false},     // +X
        {{{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}}, false},     // top
        {{{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}, false}, // bottom
    };
    for (const FaceCorners &face : faces) {
        const TextureArea &area = face.front ? box.front : box.sides;
        const float us[4] = {area.u0, area.u1, area.u1, area.u0};
        const float vs[4] = {area.v0, area.v0, area.v1, area.v1};
        const auto first = quint16(mesh.vertices.size());
        for (int i = 0; i < 4; ++i) {
            const int *sign = face.corners[i];
            mesh.vertices.push_back(
                {box.x + sign[0] * box.dx, box.y + sign[1] * box.dy, box.z + sign[2] * box.dz, us[i], vs[i]});
        }
        for (int index : {0, 1, 2, 0, 2, 3})
            mesh.indices.push_back(quint16(first + index));
    }
}

// Legs, torso and arms of a figure 1.8 m tall standing on y = 0.
Mesh body(quint32 format, const QByteArray &texture)
{
    Mesh mesh;
    mesh.format = format;
    mesh.textureChunk = TextureChunkData(texture, "models\\model");
    for (float side : {-1.0f, 1.0f}) {
        addBox(mesh, {side * 0.12f, 0.45f, 0, 0.08f, 0.45f, 0.09f, Trousers, Trousers});
        addBox(mesh, {side * 0.3f, 1.17f, 0, 0.06f, 0.3f, 0.07f, Clothes, Clothes});
    }
    addBox(mesh, {0, 1.2f, 0, 0.22f, 0.31f, 0.12f, Clothes, Clothes});
    return mesh;
}

void addHead(Mesh &mesh)
{
    addBox(mesh, {0, 1.66f, 0, 0.1f, 0.14f, 0.11f, Skin, Face});
}

// A pack on the figure's back, away from the front view.
Mesh backpack(const QByteArray &texture)
{
    Mesh mesh;
    mesh.textureChunk = TextureChunkData(texture, "models\\model");
    constexpr TextureArea whole = {0, 0, 1, 1};
    addBox(mesh, {0, 1.22f, 0.2f, 0.17f, 0.2f, 0.08f, whole, whole});
    return mesh;
}

// Gives a mesh of boxes two lower levels of detail, as the game's
// progressive meshes have: the boxes without their top and bottom faces,
// then with their front and back faces only.
Mesh progressive(Mesh mesh)
{
    constexpr std::size_t faceIndices = 6, boxIndices = 6 * faceIndices;
    std::vector<quint16> sides, frontAndBack;
    for (std::size_t box = 0; box < mesh.indices.size(); box += boxIndices) {
        const auto first = mesh.indices.begin() + qsizetype(box);
        sides.insert(sides.end(), first, first + 4 * faceIndices);
        frontAndBack.insert(frontAndBack.end(), first, first + 2 * faceIndices);
    }
    AddLowerLevels(mesh, {sides, frontAndBack});
    return mesh;
}

// Texture colours, 0xAARRGGBB, by area of the layout above.
using Palette = quint32 (*)(int x, int y, int size);

quint32 faceOrSkin(int x, int y, int size, quint32 skin)
{
    if (y < size * 3 / 4)
        return skin;
    const int fx = (x - size / 2) * 16 / (size / 2), fy = (y - size * 3 / 4) * 16 / (size / 4);
    if (fy >= 5 && fy <= 6 && (fx == 4 || fx == 5 || fx == 10 || fx == 11))
        return 0xFF202020; // eyes
    if (fy == 11 && fx >= 5 && fx <= 10)
        return 0xFF803030; // mouth
    return skin;
}

quint32 neutralColour(int x, int y, int size)
{
    if (y < size / 2) {
        // Camouflage: patches of three greens.
        const int patch = ((x / 16) * 7 + (y / 16) * 13 + (x / 40) * 5) % 3;
        const quint32 greens[3] = {0xFF4B5A32, 0xFF6B7445, 0xFF35402A};
        return greens[patch];
    }
    if (x < size / 2)
        return ((y / 8) % 2) ? 0xFF3F3A2C : 0xFF47412F;
    return faceOrSkin(x, y, size, 0xFFD0A080);
}

quint32 banditColour(int x, int y, int size)
{
    if (y < size / 2) {
        // Black leather with a zip down the front.
        if (x >= size / 2 - 2 && x < size / 2 + 2)
            return 0xFFA0A0A0;
        return ((x + y) / 6 % 5 == 0) ? 0xFF2A2A2A : 0xFF161616;
    }
    if (x < size / 2)
        return ((x / 4 + y / 4) % 2) ? 0xFF2F4A7A : 0xFF36538A; // jeans
    return faceOrSkin(x, y, size, 0xFFC89070);
}

quint32 backpackColour(int x, int y, int)
{
    // Canvas with straps.
    if (x % 32 < 4)
        return 0xFF2E2A20;
    return ((x / 8 + y / 8) % 2) ? 0xFF5A5236 : 0xFF615A3C;
}

quint32 dolgColour(int x, int y, int size)
{
    if (y < size / 2) {
        // Black and red: the duty faction's colours.
        const int patch = ((x / 12) * 5 + (y / 12) * 11) % 4;
        return patch == 0 ? 0xFF7A1E1E : 0xFF1C1C1C;
    }
    if (x < size / 2)
        return ((y / 8) % 2) ? 0xFF303030 : 0xFF3A3A3A;
    return faceOrSkin(x, y, size, 0xFFD4A484);
}

PixelFunction texture(Palette palette, int size)
{
    return [palette, size](int x, int y) { return palette(x, y, size); };
}

bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "sample_models: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sample_models <game data folder>\n");
        return 2;
    }
    const QString gamedata = QString::fromLocal8Bit(argv[1]);
    const auto at = [&gamedata](const char *relative) { return gamedata + u'/' + QString::fromLatin1(relative); };

    Mesh neutral = body(OneLinkFormat, "act\\act_stalker_neutral");
    addHead(neutral);
    neutral = progressive(neutral);

    const Mesh banditBody = body(TwoLinkFormat, "act\\act_bandit_body");
    Mesh banditHead;
    banditHead.format = TwoLinkFormat;
    // Written in other letter case than the file, as game data copied from Windows often is.
    banditHead.textureChunk = TextureChunkData("act\\Act_Bandit_Head", "models\\model");
    addHead(banditHead);

    const Mesh dolgBody = progressive(body(OneLinkFormat, "act\\act_stalker_dolg"));
    Mesh dolgHead;
    dolgHead.textureChunk = TextureChunkData("act\\act_stalker_dolg", "models\\model");
    addHead(dolgHead);
    dolgHead = progressive(dolgHead);
    const Mesh dolgPack = progressive(backpack("act\\act_backpack"));

    const bool written =
        write(at("meshes/actors/stalker_neutral/stalker_neutral_1.ogf"), SkinnedModel({neutral})) &&
        write(at("textures/act/act_stalker_neutral.dds"), DdsDxt1(256, 256, texture(neutralColour, 256), 9)) &&
        write(at("meshes/actors/stalker_bandit/stalker_bandit_2.ogf"), SkinnedModel({banditBody, banditHead})) &&
        write(at("textures/act/act_bandit_body.dds"), DdsUncompressed(128, 128, 32, texture(banditColour, 128))) &&
        write(at("textures/act/act_bandit_head.dds"), DdsDxt1(128, 128, texture(banditColour, 128), 8)) &&
        write(at("meshes/actors/stalker_dolg/stalker_dolg_1.ogf"), SkinnedModel({dolgBody, dolgHead, dolgPack})) &&
        write(at("textures/act/act_stalker_dolg.dds"), DdsDxt1(128, 128, texture(dolgColour, 128), 8)) &&
        write(at("textures/act/act_backpack.dds"), DdsDxt1(64, 64, texture(backpackColour, 64), 7));
    return written ? 0 : 1;
}
