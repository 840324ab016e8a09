// The DDS header check followed by the DevIL decode: a file that passes the
// check decodes into an image whose pixels can all be read.
#include "viewer/DdsTexture.h"

#include <IL/il.h>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool started = [] {
        StartDevIL();
        return true;
    }();
    (void)started;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (DecodeDdsImage(bytes, 4096) != 0)
        return 0;
    const qint64 length = qint64(ilGetInteger(IL_IMAGE_WIDTH)) * ilGetInteger(IL_IMAGE_HEIGHT) *
                          ilGetInteger(IL_IMAGE_BYTES_PER_PIXEL);
    const auto *pixels = static_cast<const volatile unsigned char *>(ilGetData());
    if (length > 0 && !pixels)
        std::abort();
    unsigned sum = 0;
    for (qint64 i = 0; i < length; i += 97)
        sum += pixels[i];
    if (length > 0)
        sum += pixels[length - 1];
    return int(sum & 0);
}
