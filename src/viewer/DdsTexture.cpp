/*
 * Reads a DDS file whole into memory, checks its header, lets DevIL decode the bytes and hands the
 * pixels to GLU as a mip-mapped texture. A failure before the texture name is made returns a DevIL
 * code and leaves the caller's variable untouched. The class wraps the free function and makes the
 * viewer's context current first, since texture names belong to a context.
 */
#include "DdsTexture.h"

#include "DdsHeader.h"
#include "RenderContext.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <IL/il.h>
#include <IL/ilu.h>
#include <QFile>
#include <limits>

namespace {

// The OpenGL format of DevIL's decoded pixels, by bytes per pixel; 0 for none.
GLenum formatOf(ILint bytesPerPixel)
{
    switch (bytesPerPixel) {
    case 1:
        return GL_LUMINANCE;
    case 2:
        return GL_LUMINANCE_ALPHA;
    case 3:
        return GL_RGB;
    case 4:
        return GL_RGBA;
    default:
        return 0;
    }
}

} // namespace

void StartDevIL()
{
    ilInit();
    iluInit();
}

int LoadDDSTexture(const QString &path, quint32 &texture)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return IL_COULD_NOT_OPEN_FILE;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return IL_FILE_READ_ERROR;
    // Stays 0 if the query gives nothing; CheckDdsHeader then uses 1 as its limit.
    GLint maxTextureSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    // DevIL takes the length as ILuint, so a longer file is turned away before the cast below
    // could cut it.
    if (bytes.size() > std::numeric_limits<ILuint>::max() || CheckDdsHeader(bytes, maxTextureSize) != TDdsCheck::Sound)
        return IL_INVALID_FILE_HEADER;

    // ilGetError hands out one stored error per call, hence the loop.
    while (ilGetError() != IL_NO_ERROR) {
        // Errors left from earlier calls are not this load's.
    }
    ilLoadL(IL_DDS, bytes.constData(), ILuint(bytes.size()));
    if (const ILenum error = ilGetError(); error != IL_NO_ERROR)
        return int(error);
    // Has to come before ilGetData, which gives the rows in the order they have by then.
    iluFlipImage();
    const ILint width = ilGetInteger(IL_IMAGE_WIDTH);
    const ILint height = ilGetInteger(IL_IMAGE_HEIGHT);
    const GLenum format = formatOf(ilGetInteger(IL_IMAGE_BYTES_PER_PIXEL));
    if (format == 0)
        return IL_FORMAT_NOT_SUPPORTED;

    GLuint name = 0;
    glGenTextures(1, &name);
    texture = name;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // DevIL's rows are packed tightly; the default alignment of 4 would read
    // past the end of rows of other lengths.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gluBuild2DMipmaps(GL_TEXTURE_2D, GLint(format), width, height, format, GL_UNSIGNED_BYTE, ilGetData());
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    return 0;
}

int TDdsTextures::LoadDDSTexture(const QString &path, quint32 &texture)
{
    if (!m_context.MakeCurrent())
        return IL_ILLEGAL_OPERATION;
    return ::LoadDDSTexture(path, texture);
}

void TDdsTextures::DeleteTexture(quint32 texture)
{
    // Without this the name would be looked up in whichever context is current, perhaps deleting
    // another texture.
    if (!m_context.MakeCurrent())
        return;
    const GLuint name = texture;
    glDeleteTextures(1, &name);
}
