#pragma once
// A look at a DDS file's header before the image library decodes it: the
// library crashes on headers that claim more than the file holds.

#include <QByteArrayView>

enum class TDdsCheck {
    Sound,
    NotDds,         // no "DDS " magic or shorter than the header
    BadHeader,      // header or pixel format structure of the wrong size
    BadDimensions,  // width, height or depth 0 or above the texture size limit
    UnknownFormat,  // a compression or pixel layout this check does not know
    BadMipMapCount, // more mip levels than the image can have
    Truncated,      // the file is shorter than the image data the header claims
};

// Checks the header of the DDS file whose bytes are given against
// maxTextureSize, the largest width or height the textures may have.
TDdsCheck CheckDdsHeader(QByteArrayView file, int maxTextureSize);
