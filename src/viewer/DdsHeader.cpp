#include "DdsHeader.h"

#include <QtEndian>
#include <algorithm>
#include <bit>

namespace {

constexpr qsizetype HeaderEnd = 128; // magic and the 124-byte header

constexpr quint32 PitchFlag = 0x8;
constexpr quint32 LinearSizeFlag = 0x80000;
constexpr quint32 DepthFlag = 0x800000;
constexpr quint32 FourCCPixels = 0x4;
constexpr quint32 UncompressedPixels = 0x2 | 0x40 | 0x20000; // alpha, RGB, luminance
constexpr quint32 CubeMap = 0x200;
constexpr quint32 Volume = 0x200000;

constexpr quint32 fourCC(const char (&code)[5])
{
    return quint32(quint8(code[0])) | quint32(quint8(code[1])) << 8 | quint32(quint8(code[2])) << 16 |
           quint32(quint8(code[3])) << 24;
}

// Bytes of one 4 x 4 block of a compressed format; 0 for one that is not let
// through. The pre-multiplied DXT2 and DXT4 are not: the image library crashes
// on them, and no game texture uses them.
qint64 blockBytes(quint32 code)
{
    switch (code) {
    case fourCC("DXT1"):
    case fourCC("ATI1"):
        return 8;
    case fourCC("DXT3"):
    case fourCC("DXT5"):
    case fourCC("ATI2"):
    case fourCC("RXGB"):
        return 16;
    default:
        return 0;
    }
}

qint64 levelSize(qint64 size, int level)
{
    return std::max<qint64>(1, size >> level);
}

} // namespace

TDdsCheck CheckDdsHeader(QByteArrayView file, int maxTextureSize)
{
    if (file.size() < HeaderEnd || !file.startsWith(QByteArrayView("DDS ")))
        return TDdsCheck::NotDds;
    const auto field = [&file](qsizetype offset) { return qFromLittleEndian<quint32>(file.data() + offset); };
    const quint32 headerSize = field(4), flags = field(8), height = field(12), width = field(16),
                  linearSize = field(20), depthField = field(24), mipMapCount = field(28), pixelFormatSize = field(76),
                  pixelFlags = field(80), code = field(84), bitCount = field(88), caps2 = field(112);
    if (headerSize != 124 || pixelFormatSize != 32)
        return TDdsCheck::BadHeader;

    // A model texture is a 2-D image.
    if ((caps2 & (CubeMap | Volume)) || ((flags & DepthFlag) && depthField > 1))
        return TDdsCheck::NotFlat;
    const quint32 limit = quint32(std::max(1, maxTextureSize));
    // A depth is a claim whether or not the flags say so: the image library
    // takes a depth it finds in the header.
    const quint32 depth = (flags & DepthFlag) ? depthField : std::max<quint32>(1, depthField);
    if (width == 0 || height == 0 || depth == 0 || width > limit || height > limit || depth > limit)
        return TDdsCheck::BadDimensions;

    qint64 block = 0, bytesPerPixel = 0;
    if (pixelFlags & FourCCPixels) {
        block = blockBytes(code);
        if (block == 0)
            return TDdsCheck::UnknownFormat;
    } else if ((pixelFlags & UncompressedPixels) &&
               (bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32)) {
        bytesPerPixel = bitCount / 8;
    } else {
        return TDdsCheck::UnknownFormat;
    }

    // The header's count of levels is taken whether or not its flag says so:
    // the larger claim is the one to check.
    const quint32 possibleLevels = quint32(std::bit_width(std::max({width, height, depth})));
    if (mipMapCount > possibleLevels)
        return TDdsCheck::BadMipMapCount;
    const int levels = int(std::max<quint32>(1, mipMapCount));

    // Where the header gives a pitch other than 0 and no linear size, the
    // image library reads every level as rows of the header's bit count, and
    // for a compressed format decodes the level's blocks from those rows,
    // which do not hold them. A pitch of 0 leaves it the format's own sizes.
    if (block && (flags & PitchFlag) && !(flags & LinearSizeFlag) && linearSize != 0)
        return TDdsCheck::BadHeader;
    const auto levelBytes = [&](qint64 w, qint64 h, qint64 d) {
        return (block ? ((w + 3) / 4) * ((h + 3) / 4) * block : w * h * bytesPerPixel) * d;
    };
    const qint64 firstLevelBytes = levelBytes(width, height, depth);

    // Every level must be in the file, the first by the larger of its claims:
    // the image library reads it by the linear size when it gives one.
    qint64 remaining = file.size() - HeaderEnd;
    for (int level = 0; level < levels; ++level) {
        const qint64 bytes =
            level == 0 ? std::max<qint64>(firstLevelBytes, linearSize)
                       : levelBytes(levelSize(width, level), levelSize(height, level), levelSize(depth, level));
        if (bytes > remaining)
            return TDdsCheck::Truncated;
        remaining -= bytes;
    }
    // A linear size below the first level: the library would decode the level
    // from less than it needs.
    if ((flags & LinearSizeFlag) && linearSize != 0 && linearSize < firstLevelBytes)
        return TDdsCheck::BadHeader;
    return TDdsCheck::Sound;
}
