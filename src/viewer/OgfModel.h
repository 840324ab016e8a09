#pragma once
// The model shown by the viewer and its reader for the game's OGF files. The
// mesh data here is free of OpenGL; textures come from a TTextureLoader and
// Draw is defined with the other drawing code (ModelRenderer.cpp).

#include "platform/core/Errors.h"

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

// One vertex as the drawing hands it to OpenGL: stride 20 bytes, position at
// byte 0, texture coordinates at byte 12.
struct TModelVertex {
    // Left unset: the reader fills every vertex it makes room for.
    TModelVertex() {}
    TModelVertex(float x, float y, float z, float u, float v) : X(x), Y(y), Z(z), U(u), V(v) {}

    float X, Y, Z;
    float U; // as in the file
    float V; // the file's value negated
};
static_assert(sizeof(TModelVertex) == 20);
static_assert(offsetof(TModelVertex, U) == 12);

// Allocates like std::allocator, but leaves elements made without a value
// unset, for arrays that are filled right after they are made.
template <typename T> struct TUnsetAllocator : std::allocator<T> {
    template <typename U> struct rebind {
        using other = TUnsetAllocator<U>;
    };
    TUnsetAllocator() = default;
    template <typename U> TUnsetAllocator(const TUnsetAllocator<U> &) noexcept {}

    template <typename U> void construct(U *at) noexcept { ::new (static_cast<void *>(at)) U; }
    template <typename U, typename... Args> void construct(U *at, Args &&...args)
    {
        ::new (static_cast<void *>(at)) U(std::forward<Args>(args)...);
    }
};

// One drawable mesh: a textured triangle list. Of a progressive mesh, only
// the triangles of its full-detail level are kept.
struct TMaterial {
    std::vector<quint32, TUnsetAllocator<quint32>> Indices; // three per triangle, each below VertexCount
    int IndexCount = 0;
    std::vector<TModelVertex> Vertices;
    int VertexCount = 0;
    quint32 Texture = 0; // OpenGL texture name; 0: drawn untextured
};

// Makes and frees the textures of models. The viewer's implementation works
// in its OpenGL context (DdsTexture.h); tests give fakes.
class TTextureLoader {
public:
    virtual ~TTextureLoader() = default;
    // 0 when a texture was created from the DDS file at path (its name is then
    // in texture, never 0); otherwise a non-zero error code and no texture.
    virtual int LoadDDSTexture(const QString &path, quint32 &texture) = 0;
    virtual void DeleteTexture(quint32 texture) = 0;
};

// What the reader tells the user; the viewer window implements it.
class IModelReaderUi {
public:
    virtual ~IModelReaderUi() = default;
    // A message box with one OK button; returns when the user has closed it.
    virtual void ShowMessage(const QString &caption, const QString &text) = 0;
    // The text of the viewer's status bar.
    virtual void SetStatusText(const QString &text) = 0;
};

// A model file that is not what its chunks claim: it ends early, a count or a
// chunk does not fit in the data around it, or an index points past its
// mesh's vertices.
class EModelFileError : public Exception {
public:
    EModelFileError(const QString &fileName, const QString &problem);
};

// A model file in a format version other than the one the reader knows (4).
class EModelVersionError : public Exception {
public:
    EModelVersionError(const QString &fileName, int version);
};

// folder + name with exactly one backslash between them.
QString JoinPath(const QString &folder, const QString &name);

class TOGFModel {
public:
    // textures may be null: the meshes are then read without textures.
    explicit TOGFModel(std::shared_ptr<TTextureLoader> textures = nullptr);
    ~TOGFModel(); // deletes the model's textures
    TOGFModel(const TOGFModel &) = delete;
    TOGFModel &operator=(const TOGFModel &) = delete;

    // Reads every mesh of the OGF file at path (a game path: backslashes and
    // any letter case) with their textures below texturesFolder. A missing
    // file shows "Модель не найдена!"; a mesh in a vertex format other than
    // the two known ones shows its number ("ident") and drops what was read
    // so far. Raises EInOutError when the file cannot be opened,
    // EModelVersionError when its format version is not 4 and
    // EModelFileError when it is damaged (a level list of a progressive mesh
    // that does not fit its indices too); the model is then empty. What was
    // read before is replaced.
    void LoadFromFile(const QString &path, const QString &texturesFolder, IModelReaderUi &ui);

    // Draws the materials with the current OpenGL state (ModelRenderer.cpp).
    void Draw() const;

    int Count() const { return int(m_materials.size()); }
    // The meshes read, in file order.
    std::span<const TMaterial> Materials() const { return m_materials; }

private:
    class TReader;

    void Clear();
    // The texture made from the DDS file at path (a host path), loaded on its
    // first request; 0 when none could be made.
    quint32 Texture(const QString &path);

    std::shared_ptr<TTextureLoader> m_textures;
    std::vector<TMaterial> m_materials;
    // Each texture file the meshes name, loaded once, with the texture made
    // from it (0: none could be); meshes that name the same file share it.
    std::map<QString, quint32> m_texturesByPath;
};
