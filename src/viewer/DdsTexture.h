#pragma once
// DDS textures: DevIL decodes the file, GLU builds the mip-mapped OpenGL
// texture. Needs DevIL started and the viewer's context current.

#include "OgfModel.h"

#include <QString>

class TRenderContext;

// Starts DevIL and its utility library; once, after the context exists.
void StartDevIL();

// Makes a texture from the DDS file at path (a host path). 0 when it was
// made: texture then holds its name, bound to GL_TEXTURE_2D with 2-D
// texturing enabled. Otherwise the non-zero DevIL error code (a file that
// cannot be read, a header that claims more than the file holds, an image
// DevIL cannot decode or of an unknown pixel size) and no texture.
int LoadDDSTexture(const QString &path, quint32 &texture);

// The viewer's texture loader: loads and deletes in its context.
class TDdsTextures : public TTextureLoader {
public:
    explicit TDdsTextures(TRenderContext &context) : m_context(context) {}
    int LoadDDSTexture(const QString &path, quint32 &texture) override;
    void DeleteTexture(quint32 texture) override;

private:
    TRenderContext &m_context;
};
