#pragma once
// Numbers held as text in XML documents: the conversion the document model
// uses to read a field's text as a 32-bit signed integer.

#include <QString>

// Converts a field's text to an integer, in this order:
// 1. a decimal integer with an optional sign, blanks and line breaks around it
//    allowed; outside the 32-bit signed range it raises EVariantOverflowError
//    ("OleStr" into "Integer");
// 2. the Boolean words "True" and "False" in any letter case give 1 and 0;
// 3. anything else raises EVariantTypeCastError ("OleStr" into "Boolean").
int XmlTextToInteger(const QString &text);
