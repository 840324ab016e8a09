#pragma once
// Small helpers on paths.

#include <QString>
#include <QStringView>

// The file name part of a path: what follows its last folder separator, the
// game's "\" or the host's "/". Without its extension (the part from its last
// dot) unless withExtension, except when that would leave nothing: a name
// without a dot, or whose only dot is its first character, is given whole. A
// path that ends with a separator gives the empty text.
QString ExtractFileTitle(QStringView path, bool withExtension);
