// XML text of a node. Each element, comment and processing instruction that
// stands among element siblings (or among comments and instructions only)
// starts a line of its own, indented by one tab per level, and so does the
// closing tag after them; text, CDATA and entity references are written where
// they stand, exactly, and nothing is added right after or before them, so
// every text reads back unchanged. Line breaks are CRLF. A whole document is
// its declaration and the root element with the comments and processing
// instructions beside it, each on a line of its own; its DTD is not written.
// Written for a file in the system code page, a CDATA section that holds a
// character the code page lacks becomes text, so a reference keeps it.

#include "CodePage.h"
#include "XmlEscape.h"
#include "XmlTree.h"

#include <QList>
#include <algorithm>
#include <cstring>

namespace XmlTree {
namespace {

class Writer {
public:
    explicit Writer(bool forCodePage = false) : m_forCodePage(forCodePage) {}
    QByteArray Take() { return std::move(m_out); }

    // The nodes that stand beside the root element, and the root element,
    // each on a line of its own after the declaration.
    void Document(const xmlDoc *document, const QByteArray &declaration)
    {
        m_out += declaration;
        for (const xmlNode *node = document->children; node; node = node->next) {
            if (node->type != XML_ELEMENT_NODE && node->type != XML_COMMENT_NODE && node->type != XML_PI_NODE)
                continue;
            LineBreak(0);
            Node(node, 0);
        }
    }

    void Node(const xmlNode *node, int level)
    {
        switch (node->type) {
        case XML_ELEMENT_NODE:
            Element(node, level);
            break;
        case XML_TEXT_NODE:
            Text(node->content);
            break;
        case XML_CDATA_SECTION_NODE:
            if (m_forCodePage && FirstOutsideCodePage(node->content)) {
                Text(node->content);
                break;
            }
            m_out += "<![CDATA[";
            Raw(QByteArray(reinterpret_cast<const char *>(node->content)).replace("]]>", "]]]]><![CDATA[>"));
            m_out += "]]>";
            break;
        case XML_COMMENT_NODE:
            m_out += "<!--";
            Raw(node->content);
            m_out += "-->";
            break;
        case XML_PI_NODE:
            m_out += "<?";
            m_out += reinterpret_cast<const char *>(node->name);
            if (node->content && *node->content) {
                m_out += ' ';
                Raw(node->content);
            }
            m_out += "?>";
            break;
        case XML_ENTITY_REF_NODE:
            m_out += '&';
            m_out += reinterpret_cast<const char *>(node->name);
            m_out += ';';
            break;
        default:
            break;
        }
    }

private:
    void Element(const xmlNode *element, int level)
    {
        const QByteArray name = QualifiedName(element);
        m_out += '<';
        m_out += name;
        for (const xmlNs *ns = element->nsDef; ns; ns = ns->next) {
            m_out += " xmlns";
            if (ns->prefix) {
                m_out += ':';
                m_out += reinterpret_cast<const char *>(ns->prefix);
            }
            m_out += "=\"";
            AttributeText(ns->href);
            m_out += '"';
        }
        for (const xmlAttr *attribute = element->properties; attribute; attribute = attribute->next) {
            m_out += ' ';
            m_out += QualifiedName(attribute);
            m_out += "=\"";
            for (const xmlNode *part = attribute->children; part; part = part->next) {
                if (part->type == XML_ENTITY_REF_NODE)
                    Node(part, level);
                else
                    AttributeText(part->content);
            }
            m_out += '"';
        }
        if (!element->children) {
            m_out += "/>";
            return;
        }
        m_out += '>';
        const bool block = holdsBlock(element);
        for (const xmlNode *child = element->children; child; child = child->next) {
            if (block && !isInline(child) && !isInline(child->prev))
                LineBreak(level + 1);
            Node(child, level + 1);
        }
        if (block && !isInline(element->last))
            LineBreak(level);
        m_out += "</";
        m_out += name;
        m_out += '>';
    }

    // Children stand on lines of their own when one of them is an element, or
    // when none is text.
    static bool holdsBlock(const xmlNode *element)
    {
        bool text = false;
        for (const xmlNode *child = element->children; child; child = child->next) {
            if (child->type == XML_ELEMENT_NODE)
                return true;
            text = text || isInline(child);
        }
        return !text;
    }

    // Text, CDATA and entity references: written where they stand.
    static bool isInline(const xmlNode *node)
    {
        return node && node->type != XML_ELEMENT_NODE && node->type != XML_COMMENT_NODE && node->type != XML_PI_NODE;
    }

    void LineBreak(int level)
    {
        m_out += "\r\n";
        m_out.append(level, '\t');
    }

    // Text of a text node and an attribute value, escaped for where they stand.
    void Text(const xmlChar *text) { AppendXmlEscaped(m_out, Utf8View(text), XmlContext::Text); }
    void AttributeText(const xmlChar *text) { AppendXmlEscaped(m_out, Utf8View(text), XmlContext::AttributeValue); }

    // Content that cannot hold references (comments, CDATA, processing
    // instructions): every line break (CR, LF or CRLF) written as CRLF; the
    // runs between them are copied whole.
    void Raw(const xmlChar *text)
    {
        if (!text)
            return;
        const char *run = reinterpret_cast<const char *>(text);
        const char *c = run;
        for (; *c; ++c) {
            if (*c != '\r' && *c != '\n')
                continue;
            m_out.append(run, c - run);
            m_out += "\r\n";
            if (c[0] == '\r' && c[1] == '\n')
                ++c;
            run = c + 1;
        }
        m_out.append(run, c - run);
    }
    void Raw(const QByteArray &text) { Raw(Utf8(text)); }

    static QByteArrayView Utf8View(const xmlChar *text)
    {
        return text ? QByteArrayView(reinterpret_cast<const char *>(text)) : QByteArrayView();
    }

    bool m_forCodePage;
    QByteArray m_out;
};

} // namespace

QByteArray Serialize(const xmlNode *node)
{
    Writer writer;
    writer.Node(node, 0);
    return writer.Take();
}

QByteArray SerializeDocument(const xmlDoc *document, const QByteArray &declaration)
{
    Writer writer(true);
    writer.Document(document, declaration);
    return writer.Take();
}

char32_t FirstOutsideCodePage(const xmlChar *text)
{
    const char *const utf8 = reinterpret_cast<const char *>(text);
    if (!text || std::all_of(utf8, utf8 + std::strlen(utf8), [](char c) { return quint8(c) < 0x80; }))
        return 0;
    for (const char32_t character : QString::fromUtf8(utf8).toUcs4()) {
        if (CodePage::ByteOf(character) < 0)
            return character;
    }
    return 0;
}

} // namespace XmlTree
