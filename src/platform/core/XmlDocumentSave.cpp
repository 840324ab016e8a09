// The save side of TXMLDocument: the text of its file.

#include "CodePage.h"
#include "XmlDocument.h"
#include "XmlTree.h"

using namespace XmlTree;

namespace {

// Plain ASCII, so these bytes pass unchanged through the UTF-8 decoding and the code page
// conversion in CodePageFileText().
const QByteArray Declaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\"?>");

// Takes node and the siblings after it, depth first. An element's attributes are searched before
// its children, which makes the result the first in document order; a null list simply gives null.
const xmlNode *firstEntityReference(const xmlNode *node)
{
    for (; node; node = node->next) {
        if (node->type == XML_ENTITY_REF_NODE)
            return node;
        // Only elements are entered. This passes over the DTD node among the document's children,
        // whose own children are declarations.
        if (node->type != XML_ELEMENT_NODE)
            continue;
        // An attribute's value is itself a node list: a="x&e;y" holds a text, a reference to e and
        // a text.
        for (const xmlAttr *attribute = node->properties; attribute; attribute = attribute->next) {
            if (const xmlNode *reference = firstEntityReference(attribute->children))
                return reference;
        }
        if (const xmlNode *reference = firstEntityReference(node->children))
            return reference;
    }
    return nullptr;
}

// The first comment or processing instruction holding a character that the
// code page lacks, and that character.
const xmlNode *firstOutsideCodePage(const xmlNode *node, char32_t &character)
{
    for (; node; node = node->next) {
        if (node->type == XML_COMMENT_NODE || node->type == XML_PI_NODE) {
            // Zero means that nothing was found; otherwise the character stays set for the caller.
            if ((character = FirstOutsideCodePage(node->content)))
                return node;
        } else if (node->type == XML_ELEMENT_NODE) {
            if (const xmlNode *found = firstOutsideCodePage(node->children, character))
                return found;
        }
    }
    return nullptr;
}

} // namespace

QByteArray TXMLDocument::CodePageFileText() const
{
    // Checks nothing beforehand: a caller that needs comments and instructions unchanged has to
    // ask TextOutsideCodePage() first.
    return CodePage::FromUnicode(QString::fromUtf8(SerializeDocument(m_document, Declaration)),
                                 CodePage::Unmappable::CharacterReference);
}

QString TXMLDocument::FirstEntityReference() const
{
    // Without a DTD every reference to an entity is an error of the file.
    if (!m_document->intSubset && !m_document->extSubset)
        return {};
    const xmlNode *reference = firstEntityReference(m_document->children);
    return reference ? ToText(reference->name) : QString();
}

QString TXMLDocument::TextOutsideCodePage() const
{
    char32_t character = 0;
    const xmlNode *node = firstOutsideCodePage(m_document->children, character);
    if (!node)
        return {};
    QString what = node->type == XML_COMMENT_NODE
                       ? QStringLiteral("A comment")
                       : QStringLiteral("The processing instruction '%1'").arg(ToText(node->name).left(40));
    if (node->line > 0)
        what += QStringLiteral(" on line %1").arg(node->line);
    // The code is padded to four hexadecimal digits: 0x3B1 gives "U+03B1".
    return QStringLiteral("%1 holds the character %2 (U+%3), which the code page lacks and a comment or an "
                          "instruction cannot write as a reference")
        .arg(what, QString::fromUcs4(&character, 1),
             QStringLiteral("%1").arg(uint(character), 4, 16, QChar(u'0')).toUpper());
}
