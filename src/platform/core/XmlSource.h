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
    // From 1, the line at which the bytes stop being text in the encoding
    // that the declaration names; bytes then holds the text before it. 0
    // when all of them are.
    int undecodableLine = 0;
};

// How the bytes of a file are read:
// - a byte-order mark decides (UTF-8, UTF-16 LE or BE);
// - an encoding declaration naming windows-1251 is decoded by the system code
//   page, which maps every byte, so bytes that do not match the declaration
//   still load and come back unchanged when written in that code page;
// - without an encoding declaration, bytes that are not valid UTF-8 are read
//   in the system code page (files the editor saved before it wrote the
//   declaration have none);
// - UTF-8 is left to the parser, and so are UTF-16 and UTF-32 named by a
//   declaration (in which markup is ASCII with NUL bytes);
// - every other declared encoding is decoded here by the parser's own
//   converter, so that the checks before the parse see the markup.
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
// UTF-16 or UTF-32 is seen too. Comments, CDATA sections, processing
// instructions and the document type declaration are passed over whole.
std::optional<XmlStartTag> FindCrowdedStartTag(const XmlSource &source, int maxAttributes);
