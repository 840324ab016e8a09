#pragma once
// Comma texts: the way a list of items is kept in one line of text.
//
// Blanks and control characters (codes 1 to 32) separate items as a comma
// does and are skipped around them. An item starting with a double quote runs
// to the closing quote, a doubled quote inside it stands for one quote, and it
// may hold blanks and commas. Two commas in a row give an empty item, and so
// does a comma that is the text's last character. The text ends at its first
// NUL character.

#include <QStringList>
#include <QStringView>

QStringList SplitCommaText(QStringView text);
