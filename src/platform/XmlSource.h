#pragma once
// Prepares a file's bytes for the XML parser: picks the encoding and, where
// the parser's own decoding would fail or guess wrong, decodes the bytes here.

#include <QByteArray>
#include <QString>
#include <optional>

struct XmlSource {
    // What the parser reads.
    QByteArray bytes;
    // True when bytes are UTF-8 made here: the parser must then ignore the
    // encoding that the declaration names.
    bool decodedToUtf8 = false;
};

// How the bytes of a file are read:
// - a byte-order mark decides (UTF-8, UTF-16 LE or BE);
// - an encoding declaration naming windows-1251 is decoded by the system code
//   page, which maps every byte, so bytes that do not match the declaration
//   still load and come back unchanged when written in that code page;
// - without an encoding declaration, bytes that are not valid UTF-8 are read
//   in the system code page (files the editor saved before it wrote the
//   declaration have none);
// - UTF-8 and every other declared encoding are left to the parser.
XmlSource PrepareXmlSource(const QByteArray &fileBytes);

// The text of line number line (from 1) of the source, without its line end;
// empty when there is no such line.
QString XmlSourceLine(const XmlSource &source, int line);

// A start tag as the quick scan below sees it.
struct XmlStartTag {
    QString name; // at most its first 40 characters
    int line = 0; // from 1
};

// The first start tag of the source with more than maxAttributes attributes,
// found in one pass over the bytes, without parsing: each quoted value within
// a start tag counts as one attribute. NUL bytes are passed over, so markup in
// UTF-16 or UTF-32 is seen too. Text in comments or CDATA sections that looks
// like a start tag counts as well.
std::optional<XmlStartTag> FindCrowdedStartTag(const XmlSource &source, int maxAttributes);
