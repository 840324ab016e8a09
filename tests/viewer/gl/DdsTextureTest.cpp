/*
 * Loads generated DDS files through LoadDDSTexture into a real GL context and reads the result
 * back from GL. Success returns 0 and stores a new texture name, which the caller deletes; failure
 * returns another value and leaves the caller's variable alone. The size, format and pixel checks
 * query whatever is bound to GL_TEXTURE_2D, so they depend on the loader leaving its new texture
 * bound.
 */
#include "viewer/DdsTexture.h"
#include "ViewerGLFixture.h"
#include "fixtures/ModelBytes.h"
#include "fixtures/TempFolder.h"

#include <GL/gl.h>
#include <QDir>
#include <vector>

using namespace ModelBytes;

namespace {

// A different colour and alpha for every pixel.
quint32 distinct(int x, int y)
{
    // For example, pixel (1, 2) gets red 50, green 120, blue 113 and alpha 188. In the large
    // images the sums pass 255 and qRgba keeps their low 8 bits, which is harmless there because
    // those tests don't compare colours.
    return qRgba(10 + 40 * x, 20 + 50 * y, 100 + 7 * x + 3 * y, 200 - 10 * x - y);
}

class DdsTextureTest : public ViewerGLTest {
protected:
    QString Write(const QByteArray &bytes) const { return folder.Write(QStringLiteral("textures/t.dds"), bytes); }
    GLint Level0(GLenum parameter) const
    {
        GLint value = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, parameter, &value);
        return value;
    }

    TempFolder folder;
};

} // namespace

TEST_F(DdsTextureTest, PixelsArriveFlippedWithTheirChannels)
{
    const struct {
        int bits, width, height;
        GLenum format;
        int channels;
    } cases[] = {
        {24, 2, 4, GL_RGB, 3}, // rows of 6 bytes
        {32, 4, 2, GL_RGBA, 4},
        {8, 2, 2, GL_LUMINANCE, 1},
        {16, 2, 2, GL_LUMINANCE_ALPHA, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bits);
        quint32 texture = 0;
        ASSERT_EQ(LoadDDSTexture(Write(DdsUncompressed(c.width, c.height, c.bits, distinct)), texture), 0);
        EXPECT_EQ(Level0(GL_TEXTURE_INTERNAL_FORMAT), GLint(c.format));
        ASSERT_EQ(Level0(GL_TEXTURE_WIDTH), c.width);
        ASSERT_EQ(Level0(GL_TEXTURE_HEIGHT), c.height);

        std::vector<quint8> pixels(std::size_t(c.width * c.height * c.channels));
        // With GL's default alignment of 4, the 6-byte rows of the 24-bit case would start at 0,
        // 8, 16 and 24, and the last one would be written past the 24-byte buffer.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, c.format, GL_UNSIGNED_BYTE, pixels.data());
        for (int row = 0; row < c.height; ++row) {
            for (int x = 0; x < c.width; ++x) {
                // The texture's first row is the image's last.
                const quint32 argb = distinct(x, c.height - 1 - row);
                // One- and two-channel textures are expected to carry the red value as their
                // luminance.
                std::vector<int> expected;
                if (c.channels <= 2)
                    expected = {qRed(argb), qAlpha(argb)};
                else
                    expected = {qRed(argb), qGreen(argb), qBlue(argb), qAlpha(argb)};
                // Cuts the list to the channels the format has: red alone for one channel, no
                // alpha for three.
                expected.resize(std::size_t(c.channels));
                const quint8 *texel = pixels.data() + (row * c.width + x) * c.channels;
                EXPECT_EQ(std::vector<int>(texel, texel + c.channels), expected) << "row " << row << " x " << x;
            }
        }
        glDeleteTextures(1, &texture);
    }
}

TEST_F(DdsTextureTest, NonSquareCompressedTextureKeepsItsSize)
{
    quint32 texture = 0;
    // Width and height differ, so swapping them or forcing a square would show.
    ASSERT_EQ(LoadDDSTexture(Write(DdsDxt1(256, 512, distinct, 10)), texture), 0);
    EXPECT_EQ(Level0(GL_TEXTURE_WIDTH), 256);
    EXPECT_EQ(Level0(GL_TEXTURE_HEIGHT), 512);
    EXPECT_EQ(Level0(GL_TEXTURE_INTERNAL_FORMAT), GLint(GL_RGBA)); // DevIL decodes DXT1 with alpha
}

TEST_F(DdsTextureTest, NewTextureIsBoundWithTexturingOn)
{
    const QString path = Write(DdsDxt1(8, 8, distinct));
    GLuint other = 0;
    glGenTextures(1, &other);
    // Starts from the opposite state, with another texture bound and texturing off, so both
    // changes must come from the loader.
    glBindTexture(GL_TEXTURE_2D, other);
    glDisable(GL_TEXTURE_2D);
    quint32 first = 0, second = 0;
    ASSERT_EQ(LoadDDSTexture(path, first), 0);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(quint32(bound), first);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    // Loading the same path again must give a second texture, not the name already handed out.
    ASSERT_EQ(LoadDDSTexture(path, second), 0);
    EXPECT_NE(first, second);
    EXPECT_NE(first, 0u);
    GLuint names[] = {other, first, second};
    glDeleteTextures(3, names);
}

TEST_F(DdsTextureTest, UnusableFilesGiveAnErrorAndNoTexture)
{
    // Only the header is changed; the data is still that of an 8 x 8 image. 65536 x 65536 is 2^32
    // pixels, a product that wraps to 0 in 32 bits, and DXT5 at one byte per pixel would need 4
    // GiB.
    QByteArray huge = DdsDxt1(8, 8, distinct);
    PatchU32(huge, DdsOffset::FourCC, 0x35545844); // "DXT5"
    PatchU32(huge, DdsOffset::Width, 65536);
    PatchU32(huge, DdsOffset::Height, 65536);
    const QByteArray dxt1 = DdsDxt1(64, 64, distinct);
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"not a texture", QByteArray("<xml/>")},
        {"65536 x 65536 DXT5", huge},
        {"data cut", dxt1.left(dxt1.size() - 8)},
    };
    const QString good = folder.Write(QStringLiteral("textures/good.dds"), dxt1);
    const auto refused = [&good](const QString &path) {
        // A made-up name that shows whether a failed load writes to its output.
        quint32 texture = 12345;
        EXPECT_NE(LoadDDSTexture(path, texture), 0);
        EXPECT_EQ(texture, 12345u);
        // The next sound file still loads.
        EXPECT_EQ(LoadDDSTexture(good, texture), 0);
        EXPECT_TRUE(glIsTexture(texture));
        glDeleteTextures(1, &texture);
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        refused(Write(c.bytes));
    }
    refused(folder.File(QStringLiteral("textures/none.dds")));
    // Files that crashed the image library or made it allocate gigabytes.
    const QDir hostile(QStringLiteral("../fixtures/hostile"));
    const QStringList files = hostile.entryList({QStringLiteral("*.dds")}, QDir::Files);
    // Without this an empty or misplaced folder would let the loop below pass without testing a
    // file. The path is relative to the working directory.
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        refused(hostile.filePath(name));
    }
    // GL holds an error until it is read, so this also catches one left behind by an earlier load.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
