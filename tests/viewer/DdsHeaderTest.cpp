/*
 * Tests CheckDdsHeader, which judges a DDS file by its header and gives a TDdsCheck verdict, and
 * DecodeDdsImage, which decodes a file through DevIL and gives 0 on success. Files are built in
 * memory with the ModelBytes helpers and then patched in a few header fields, so that a verdict
 * can be traced to a known change. The first three tests use the header check alone; the last two
 * also decode, and must call StartDevIL first. DevIL keeps the decoded image as global state, so a
 * test that compares images has to copy one out before it decodes the next.
 */
#include "viewer/DdsHeader.h"
#include "fixtures/ModelBytes.h"
#include "viewer/DdsTexture.h"

#include <IL/il.h>
#include <QFile>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

using namespace ModelBytes;

namespace {

// One colour for all pixels: the header tests need data of the right size, not a picture.
quint32 grey(int, int)
{
    return 0xFF808080;
}

// Puts the first letter in the lowest byte, so that the code stored little-endian reads in letter
// order in the file: "DXT5" gives 0x35545844. The array of five takes four letters and their
// closing nul, and nothing shorter or longer compiles.
constexpr quint32 fourCC(const char (&code)[5])
{
    // Each letter goes through quint8 first: a signed char above 127 would be sign-extended and
    // fill the higher bytes with ones.
    return quint32(quint8(code[0])) | quint32(quint8(code[1])) << 8 | quint32(quint8(code[2])) << 16 |
           quint32(quint8(code[3])) << 24;
}

} // namespace

TEST(DdsHeader, SoundFilesPass)
{
    // The 64 x 16 file has the full chain of 7 levels: the width goes 64, 32, 16, 8, 4, 2, 1 while
    // the height stays at 1 from the fifth level on. The 2 x 2 file still holds a whole 4 x 4
    // block of 8 bytes.
    const struct {
        const char *name;
        QByteArray file;
    } cases[] = {
        {"DXT1 512 x 1024", DdsDxt1(512, 1024, grey)},
        {"DXT1 with every mip level", DdsDxt1(64, 16, grey, 7)},
        {"DXT1 of 2 x 2", DdsDxt1(2, 2, grey)},
        {"RGB 24", DdsUncompressed(6, 3, 24, grey)},
        {"ARGB 32 with mips", DdsUncompressed(8, 8, 32, grey, 4)},
        {"luminance", DdsUncompressed(4, 4, 8, grey)},
        {"trailing bytes", DdsDxt1(8, 8, grey) + QByteArray(100, 'x')},
        {"no linear size given",
         [] {
             QByteArray file = DdsDxt1(256, 4, grey);
             // A linear size of 0 counts as not given and passes, while one that is given but too
             // small is refused in the next test.
             PatchU32(file, DdsOffset::PitchOrLinearSize, 0);
             return file;
         }()},
    };
    // The second argument is the greatest side allowed; the largest used here is 1024.
    for (const auto &c : cases)
        EXPECT_EQ(CheckDdsHeader(c.file, 2048), TDdsCheck::Sound) << c.name;
}

TEST(DdsHeader, BadHeadersAreRefused)
{
    // 64 x 64 pixels are 16 x 16 blocks of 8 bytes, so 2048 bytes of data follow the 128 bytes of
    // magic and header.
    const QByteArray dxt1 = DdsDxt1(64, 64, grey);
    // Takes the bytes by value, so the shared base file stays as it was and calls can be nested to
    // patch several fields.
    const auto patched = [](QByteArray bytes, qsizetype offset, quint32 value) {
        PatchU32(bytes, offset, value);
        return bytes;
    };
    // 8 x 8 pixels are 4 blocks: 32 bytes as DXT1, but 64 as DXT5, so this file is too short as it
    // stands. At 65536 x 65536 the DXT5 data would be 2^32 bytes, which wraps to 0 in 32 bits;
    // that case has to fail on its dimensions, before a size is trusted.
    QByteArray dxt5 = patched(DdsDxt1(8, 8, grey), DdsOffset::FourCC, fourCC("DXT5"));
    // A 64 x 64 image has 7 levels, so a count of 8 is wrong in itself, while a count of 2 is
    // possible and fails only because the second level's data is absent. A linear size of 128 is
    // below the 512 bytes of a 256 x 4 level and makes a bad header; one of 1 << 20 is above the
    // data and makes a truncated file.
    const struct {
        const char *name;
        QByteArray file;
        TDdsCheck expected;
    } cases[] = {
        {"empty", QByteArray(), TDdsCheck::NotDds},
        {"header cut", dxt1.left(100), TDdsCheck::NotDds},
        {"no magic", patched(dxt1, 0, 0x20534443), TDdsCheck::NotDds},
        {"header size", patched(dxt1, DdsOffset::HeaderSize, 120), TDdsCheck::BadHeader},
        {"pixel format size", patched(dxt1, 76, 0), TDdsCheck::BadHeader},
        {"linear size below the first level", patched(DdsDxt1(256, 4, grey), DdsOffset::PitchOrLinearSize, 128),
         TDdsCheck::BadHeader},
        {"no width", patched(dxt1, DdsOffset::Width, 0), TDdsCheck::BadDimensions},
        {"no height", patched(dxt1, DdsOffset::Height, 0), TDdsCheck::BadDimensions},
        {"65536 x 65536 DXT5", patched(patched(dxt5, DdsOffset::Width, 65536), DdsOffset::Height, 65536),
         TDdsCheck::BadDimensions},
        {"wider than the limit", patched(dxt1, DdsOffset::Width, 4096), TDdsCheck::BadDimensions},
        {"depth flag with depth 0", patched(dxt1, DdsOffset::Flags, 0x881007), TDdsCheck::BadDimensions},
        {"unknown compression", patched(dxt1, DdsOffset::FourCC, fourCC("ABCD")), TDdsCheck::UnknownFormat},
        {"odd bit count", patched(DdsUncompressed(4, 4, 24, grey), DdsOffset::BitCount, 12), TDdsCheck::UnknownFormat},
        {"no pixel layout", patched(dxt1, 80, 0), TDdsCheck::UnknownFormat},
        {"more mips than sizes", patched(dxt1, DdsOffset::MipMapCount, 8), TDdsCheck::BadMipMapCount},
        {"mip count beyond the signed range", patched(dxt1, DdsOffset::MipMapCount, 0xCC040500u),
         TDdsCheck::BadMipMapCount},
        {"huge depth without the volume flags", patched(dxt1, DdsOffset::Depth, 0xF05FFFFFu), TDdsCheck::BadDimensions},
        {"depth without its data", patched(dxt1, DdsOffset::Depth, 2), TDdsCheck::Truncated},
        {"data cut", dxt1.left(dxt1.size() - 1), TDdsCheck::Truncated},
        {"DXT5 blocks are 16 bytes", dxt5, TDdsCheck::Truncated},
        {"claimed mips missing", patched(dxt1, DdsOffset::MipMapCount, 2), TDdsCheck::Truncated},
        {"linear size above the data", patched(dxt1, DdsOffset::PitchOrLinearSize, 1u << 20), TDdsCheck::Truncated},
        {"compressed data by a pitch of a huge bit count",
         patched(patched(patched(dxt1, DdsOffset::Flags, 0x1007 | 0x8), DdsOffset::PitchOrLinearSize, 128),
                 DdsOffset::BitCount, 0x10000000),
         TDdsCheck::BadHeader},
        {"twice as large", patched(patched(dxt1, DdsOffset::Width, 128), DdsOffset::Height, 128), TDdsCheck::Truncated},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckDdsHeader(c.file, 2048), c.expected) << c.name;
}

// The refused files here have enough data for the image they describe, so the verdict comes from
// the kind of image or format and not from a short file. DXT2 and DXT4 hold colours already
// multiplied by alpha, and are refused where DXT3 and DXT5 pass.
TEST(DdsHeader, OnlyFlatImagesInStraightFormatsPass)
{
    const auto patched = [](QByteArray bytes, qsizetype offset, quint32 value) {
        PatchU32(bytes, offset, value);
        return bytes;
    };
    const QByteArray dxt1 = DdsDxt1(16, 16, grey);
    // Data for 16-byte blocks.
    const QByteArray twice = patched(dxt1 + dxt1.mid(DdsOffset::Data), DdsOffset::PitchOrLinearSize, 256);
    // The header and one face of 128 bytes, then five more faces: a complete cube map, refused all
    // the same.
    const QByteArray sixFaces = dxt1 + dxt1.mid(DdsOffset::Data).repeated(5);
    const struct {
        const char *name;
        QByteArray file;
        // A depth of 2 with its flag is NotFlat, and a depth of 1 with it is still a flat image.
        // When the flags name both a pitch and a linear size, the linear size counts and the file
        // passes; a non-zero pitch alone is refused.
        TDdsCheck expected;
    } cases[] = {
        {"DXT3", patched(twice, DdsOffset::FourCC, fourCC("DXT3")), TDdsCheck::Sound},
        {"DXT5", patched(twice, DdsOffset::FourCC, fourCC("DXT5")), TDdsCheck::Sound},
        {"DXT2", patched(twice, DdsOffset::FourCC, fourCC("DXT2")), TDdsCheck::UnknownFormat},
        {"DXT4", patched(twice, DdsOffset::FourCC, fourCC("DXT4")), TDdsCheck::UnknownFormat},
        {"depth 1 with its flag", patched(patched(dxt1, DdsOffset::Flags, 0x881007), DdsOffset::Depth, 1),
         TDdsCheck::Sound},
        {"cube map with all its faces", patched(sixFaces, DdsOffset::Caps2, 0xFE00), TDdsCheck::NotFlat},
        {"cube map without faces", patched(dxt1, DdsOffset::Caps2, 0x200), TDdsCheck::NotFlat},
        {"volume of depth 2 with its data",
         patched(patched(patched(twice, DdsOffset::Flags, 0x881007), DdsOffset::Depth, 2), DdsOffset::Caps2, 0x200000),
         TDdsCheck::NotFlat},
        {"volume flag alone", patched(dxt1, DdsOffset::Caps2, 0x200000), TDdsCheck::NotFlat},
        {"depth 2 with its flag", patched(patched(twice, DdsOffset::Flags, 0x881007), DdsOffset::Depth, 2),
         TDdsCheck::NotFlat},
        {"compressed data by a pitch",
         patched(patched(dxt1, DdsOffset::Flags, 0x1007 | 0x8), DdsOffset::PitchOrLinearSize, 64),
         TDdsCheck::BadHeader},
        {"compressed data by pitch and linear size", patched(dxt1, DdsOffset::Flags, 0x81007 | 0x8), TDdsCheck::Sound},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckDdsHeader(c.file, 2048), c.expected) << c.name;
}

// The decoded image of the last successful DecodeDdsImage: width, height
// and pixel bytes.
std::tuple<int, int, QByteArray> decodedImage()
{
    const int width = ilGetInteger(IL_IMAGE_WIDTH), height = ilGetInteger(IL_IMAGE_HEIGHT);
    const int bytes = width * height * ilGetInteger(IL_IMAGE_BYTES_PER_PIXEL);
    // The constructor with a length copies the bytes, so the result stays valid when the next
    // decode replaces DevIL's image.
    return {width, height, QByteArray(reinterpret_cast<const char *>(ilGetData()), bytes)};
}

// A header that gives compressed data by a pitch of 0, with no linear size,
// leaves the image library the format's own sizes: it decodes every pixel as
// it does with the linear size, whatever the bit count says. Any other pitch
// has it read rows of the bit count, and is refused.
TEST(DdsHeader, CompressedDataByAPitchDecodesWhenThePitchIs0)
{
    StartDevIL();
    // The colours change with x and y, so rows read at a wrong length give other pixels. From x =
    // 29 on, x * 9 exceeds 255; the excess falls into the alpha bits, which are already set.
    const auto pixel = [](int x, int y) { return 0xFF000000u | quint32(x * 9) << 16 | quint32(y * 5) << 8 | 0x40u; };
    // 20 x 12 adds levels that do not fill their blocks: 5 x 3 blocks, then 3 x 2 for 10 x 6
    // pixels, then 2 x 1 for 5 x 3.
    for (const auto &[width, height, levels] :
         {std::tuple{64, 32, 1}, std::tuple{20, 12, 3}, std::tuple{128, 128, 8}}) {
        const QByteArray byLinearSize = DdsDxt1(width, height, pixel, levels);
        ASSERT_EQ(DecodeDdsImage(byLinearSize, 4096), 0);
        const auto expected = decodedImage();
        for (const quint32 bitCount : {0u, 4u, 32u, 0x10000000u}) {
            SCOPED_TRACE(testing::Message() << width << " x " << height << ", bit count " << bitCount);
            QByteArray byPitch = byLinearSize;
            // Clears the linear-size bit and sets the pitch bit in the flags at offset 8: 0x81007
            // becomes 0x100F.
            PatchU32(byPitch, DdsOffset::Flags,
                     (qFromLittleEndian<quint32>(byPitch.constData() + 8) & ~0x80000u) | 0x8);
            PatchU32(byPitch, DdsOffset::BitCount, bitCount);
            PatchU32(byPitch, DdsOffset::PitchOrLinearSize, 0);
            EXPECT_EQ(CheckDdsHeader(byPitch, 4096), TDdsCheck::Sound);
            ASSERT_EQ(DecodeDdsImage(byPitch, 4096), 0);
            EXPECT_TRUE(decodedImage() == expected);
            // The bytes of one row of blocks (128 for a width of 64), the size of all the data,
            // and 1: even a pitch that fits the image is refused.
            for (const quint32 pitch : {quint32(width / 4 * 8), quint32(byLinearSize.size() - 128), 1u}) {
                PatchU32(byPitch, DdsOffset::PitchOrLinearSize, pitch);
                EXPECT_EQ(CheckDdsHeader(byPitch, 4096), TDdsCheck::BadHeader) << "pitch " << pitch;
                EXPECT_NE(DecodeDdsImage(byPitch, 4096), 0) << "pitch " << pitch;
            }
        }
    }
}

// Files that crashed the image library or made it allocate gigabytes.
TEST(DdsHeader, HostileFilesNeverReachTheDecoder)
{
    StartDevIL();
    // EXPECT and not ASSERT, because the lambda returns a value. A fixture that cannot be opened
    // gives empty bytes, which the size check in the loop below stops.
    const auto read = [](const char *name) {
        QFile file(QStringLiteral("fixtures/hostile/") + QString::fromLatin1(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    };
    // Clears the cube and volume bits, so that the file gets past the flatness check and is judged
    // by its next fault.
    const auto withoutCaps2 = [&read](const char *name) {
        QByteArray bytes = read(name);
        PatchU32(bytes, DdsOffset::Caps2, 0);
        return bytes;
    };
    const struct {
        const char *name;
        QByteArray file;
        TDdsCheck expected;
    } cases[] = {
        {"ARGB cube map", read("argb_cube.dds"), TDdsCheck::NotFlat},
        {"ATI1 cube map", read("ati1_cube.dds"), TDdsCheck::NotFlat},
        {"DXT2 cube volume", read("dxt2_cube_volume.dds"), TDdsCheck::NotFlat},
        {"small DXT2 cube volume", read("dxt2_small_cube_volume.dds"), TDdsCheck::NotFlat},
        {"DXT4 cube map", read("dxt4_cube.dds"), TDdsCheck::NotFlat},
        {"DXT3 of 2 GB linear size", read("dxt3_linear_size_2g.dds"), TDdsCheck::NotFlat},
        {"DXT1 by pitch", read("dxt1_by_pitch.dds"), TDdsCheck::BadHeader},
        // The same headers as flat images still fail on their other faults.
        {"flat DXT2", withoutCaps2("dxt2_cube_volume.dds"), TDdsCheck::UnknownFormat},
        {"flat DXT4", withoutCaps2("dxt4_cube.dds"), TDdsCheck::UnknownFormat},
        {"flat DXT3 of 2 GB linear size", withoutCaps2("dxt3_linear_size_2g.dds"), TDdsCheck::Truncated},
    };
    const QByteArray sound = DdsDxt1(8, 8, grey);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GE(c.file.size(), 128);
        EXPECT_EQ(CheckDdsHeader(c.file, 4096), c.expected);
        EXPECT_NE(DecodeDdsImage(c.file, 4096), 0);
        // A good file decoded after each refusal shows that the refused one left the image library
        // usable.
        EXPECT_EQ(DecodeDdsImage(sound, 4096), 0);
    }
}
