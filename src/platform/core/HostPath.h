#pragma once
// Game paths are written the game's way, with backslashes, and the game's own
// file system ignores letter case. HostPath turns such a path into one that
// opens on this host.

#include <QString>

// Backslashes become "/"; every component that does not exist with exactly
// that case is replaced by the one entry of its folder that matches it
// ignoring case. Components that match nothing stay as written.
QString HostPath(const QString &gamePath);

// The folder of the running executable, without a trailing separator.
QString ApplicationFolder();
