/*
 * Cuts a file's title out of a path by text positions alone, without asking the disk.
 */
#include "MiscFunctions.h"

QString ExtractFileTitle(QStringView path, bool withExtension)
{
    // Without a separator both searches give -1, so the name starts at 0.
    const qsizetype separator = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    const QStringView name = path.sliced(separator + 1);
    if (withExtension)
        return name.toString();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0)
        return name.toString();
    return name.first(dot).toString();
}
