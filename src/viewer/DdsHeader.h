#pragma once
// A look at a DDS file's header before the image library decodes it: the
// library crashes on headers that claim more than the file holds, on cube maps
// and on the pre-multiplied DXT2 and DXT4 formats.

#include <QByteArrayView>

enum class TDdsCheck {
    Sound,
    NotDds,         // no "DDS " magic or shorter than the header
    BadHeader,      // header or pixel format structure of the wrong size, data sizes the
                    // image library would decode past, or compressed data given by a
                    // pitch other than 0
    BadDimensions,  // width, height or depth 0 or above the texture size limit
    NotFlat,        // a cube map or a volume texture, not a 2-D image
    UnknownFormat,  // a compression or pixel layout this check does not let through
    BadMipMapCount, // more mip levels than the image can have
    Truncated,      // the file is shorter than the image data the header claims
};

// Checks the header of the DDS file whose bytes are given against
// maxTextureSize, the largest width or height the textures may have.
TDdsCheck CheckDdsHeader(QByteArrayView file, int maxTextureSize);
