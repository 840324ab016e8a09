#pragma once
// Repair of comments that the XML parser rejects: character description files
// of the game hold separator comments such as "<!---------esc_wolf--------->",
// whose double dashes are not allowed inside a comment.

#include <QByteArray>
#include <QList>

// Whether a file's bytes need the repair: some line holds "<!----".
bool NeedsCommentRepair(const QByteArray &bytes);

// The repaired lines, one for each line given, in order. Bytes are handled as
// they are: the markers are ASCII in every code page the game uses.
//
// A line that holds one comment and nothing else (blanks or tabs may stand
// before and after it) becomes "<!-- - - - - - - - ", the line without its
// first four and last two characters and without any "-", then
// " - - - - - - - -->"; blanks and tabs after the comment stay. In every other
// line only the text of the comments changes, which loses its dashes; that
// covers markup and comments sharing a line, several comments on a line and
// comments that go on over several lines. Nothing outside a comment changes.
QList<QByteArray> RepairCommentLines(const QList<QByteArray> &lines);

// A file's bytes with their comment lines repaired, each line ended by CRLF.
QByteArray RepairComments(const QByteArray &bytes);
