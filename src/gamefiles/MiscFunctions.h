#pragma once
// Small helpers on paths and numbers.

#include <QString>
#include <QStringView>

// The file name part of a path: what follows its last folder separator, the
// game's "\" or the host's "/". Without its extension (the part from its last
// dot) unless withExtension, except when that would leave nothing: a name
// without a dot, or whose only dot is its first character, is given whole. A
// path that ends with a separator gives the empty text.
QString ExtractFileTitle(QStringView path, bool withExtension);

// A text typed into a number field as a 32-bit signed integer: blanks before
// it, an optional sign, then decimal digits, or hexadecimal digits after "$",
// "x" or "0x" (a hexadecimal value takes all 32 bits, so "$FFFFFFFF" is -1).
// Raises EConvertError "'%s' is not a valid integer value" for anything else,
// the empty text and values out of range included.
int StrToInt(const QString &text);

// The value of an ASCII digit in base 10 or 16 (either case), or -1.
int DigitValue(QChar c, int base);
