#pragma once
// Escaping text for XML markup, for every writer of XML text.

#include <QByteArray>
#include <QByteArrayView>

// Where escaped text stands: an element's text, or an attribute value between
// double quotes.
enum class XmlContext { Text, AttributeValue };

// Appends UTF-8 text to out with what cannot stand as itself escaped: "&",
// "<" and ">" everywhere. In text a line feed is a line end (CRLF) and a
// carriage return "&#13;", so that it reads back; in an attribute value '"',
// tab, line feed and carriage return are references, since reading one turns
// white space into blanks. Runs between such characters are copied whole.
void AppendXmlEscaped(QByteArray &out, QByteArrayView utf8, XmlContext context);
