#include "viewer/DdsHeader.h"
#include "fixtures/ModelBytes.h"

#include <functional>
#include <gtest/gtest.h>

using namespace ModelBytes;

namespace {

quint32 grey(int, int)
{
    return 0xFF808080;
}

constexpr quint32 fourCC(const char (&code)[5])
{
    return quint32(quint8(code[0])) | quint32(quint8(code[1])) << 8 | quint32(quint8(code[2])) << 16 |
           quint32(quint8(code[3])) << 24;
}

} // namespace

TEST(DdsHeader, SoundFilesPass)
{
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
        {"no linear size given", [] {
             QByteArray file = DdsDxt1(256, 4, grey);
             PatchU32(file, DdsOffset::PitchOrLinearSize, 0);
             return file;
         }()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckDdsHeader(c.file, 2048), TDdsCheck::Sound) << c.name;
}

TEST(DdsHeader, BadHeadersAreRefused)
{
    const QByteArray dxt1 = DdsDxt1(64, 64, grey);
    const auto patched = [](QByteArray bytes, qsizetype offset, quint32 value) {
        PatchU32(bytes, offset, value);
        return bytes;
    };
    QByteArray dxt5 = patched(DdsDxt1(8, 8, grey), DdsOffset::FourCC, fourCC("DXT5"));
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
        {"volume of depth 0", patched(patched(dxt1, DdsOffset::Flags, 0x801007), DdsOffset::Caps2, 0x200000),
         TDdsCheck::BadDimensions},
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
        {"cube map faces missing", patched(dxt1, DdsOffset::Caps2, 0xFE00), TDdsCheck::Truncated},
        {"twice as large", patched(patched(dxt1, DdsOffset::Width, 128), DdsOffset::Height, 128), TDdsCheck::Truncated},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckDdsHeader(c.file, 2048), c.expected) << c.name;
}
