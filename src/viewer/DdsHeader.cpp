#include "DdsHeader.h"

#include <QtEndian>
#include <algorithm>
#include <bit>

namespace {

constexpr qsizetype HeaderEnd = 128; // magic and the 124-byte header

constexpr quint32 LinearSizeFlag = 0x80000;
constexpr quint32 DepthFlag = 0x800000;
constexpr quint32 FourCCPixels = 0x4;
constexpr quint32 UncompressedPixels = 0x2 | 0x40 | 0x20000; // alpha, RGB, luminance
constexpr quint32 CubeMap = 0x200;
constexpr quint32 CubeMapFaces = 0xFC00;
constexpr quint32 Volume = 0x200000;

constexpr quint32 fourCC(const char (&code)[5])
{
    return quint32(quint8(code[0])) | quint32(quint8(code[1])) << 8 | quint32(quint8(code[2])) << 16 |
           quint32(quint8(code[3])) << 24;
}

// Bytes of one 4 x 4 block of a compressed format; 0 when unknown.
qint64 blockBytes(quint32 code)
{
    switch (code) {
    case fourCC("DXT1"):
    case fourCC("ATI1"):
        return 8;
    case fourCC("DXT2"):
    case fourCC("DXT3"):
    case fourCC("DXT4"):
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
                  linearSize = field(20), depthField = field(24), mipMapCount = field(28), pixelFormatSize = field(76), pixelFlags = field(80),
                  code = field(84), bitCount = field(88), caps2 = field(112);
    if (headerSize != 124 || pixelFormatSize != 32)
        return TDdsCheck::BadHeader;

    const quint32 limit = quint32(std::max(1, maxTextureSize));
    // As with the mip levels below, the larger claim is the one to check: the
    // image library takes a depth it finds in the header.
    const bool volume = (caps2 & Volume) && (flags & DepthFlag);
    const quint32 depth = volume ? depthField : std::max<quint32>(1, depthField);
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

    const int faces = (caps2 & CubeMap) ? std::max(1, std::popcount(caps2 & CubeMapFaces)) : 1;
    qint64 imageBytes = 0;
    for (int level = 0; level < levels; ++level) {
        const qint64 w = levelSize(width, level), h = levelSize(height, level), d = levelSize(depth, level);
        const qint64 sliceBytes = block ? ((w + 3) / 4) * ((h + 3) / 4) * block : w * h * bytesPerPixel;
        imageBytes += sliceBytes * d;
    }
    if (file.size() - HeaderEnd < imageBytes * faces)
        return TDdsCheck::Truncated;

    // The image library reads the first level by the header's linear size and
    // then decodes the whole level from what it read.
    const qint64 firstLevelBytes =
        (block ? ((qint64(width) + 3) / 4) * ((qint64(height) + 3) / 4) * block : qint64(width) * height * bytesPerPixel) *
        depth;
    if ((flags & LinearSizeFlag) && linearSize != 0 && linearSize < firstLevelBytes)
        return TDdsCheck::BadHeader;
    return TDdsCheck::Sound;
}
