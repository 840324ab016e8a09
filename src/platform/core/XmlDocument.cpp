#include "XmlDocument.h"

#include "TextFile.h"
#include "XmlSource.h"
#include "XmlTree.h"

#include <libxml/SAX2.h>
#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <vector>

using namespace XmlTree;

namespace {

// Set up while the parser runs: records the first error it reports (a later
// fatal error replaces an earlier one that was not), stops the parser at the
// first fatal error and refuses every load from outside the file.
class ParseGuard {
public:
    ParseGuard()
        : m_previousHandler(xmlStructuredError), m_previousContext(xmlStructuredErrorContext),
          m_previousLoader(xmlGetExternalEntityLoader())
    {
        xmlSetStructuredErrorFunc(this, &ParseGuard::record);
        xmlSetExternalEntityLoader(&ParseGuard::refuseExternal);
    }
    ~ParseGuard()
    {
        xmlSetExternalEntityLoader(m_previousLoader);
        xmlSetStructuredErrorFunc(m_previousContext, m_previousHandler);
    }
    ParseGuard(const ParseGuard &) = delete;
    ParseGuard &operator=(const ParseGuard &) = delete;

    void Watch(xmlParserCtxtPtr parser)
    {
        m_parser = parser;
        parser->_private = this;
    }
    // The guard watching the parser, or null.
    static ParseGuard *Of(void *parser)
    {
        return static_cast<ParseGuard *>(static_cast<xmlParserCtxtPtr>(parser)->_private);
    }

    bool Any() const { return m_level != XML_ERR_NONE; }
    bool Fatal() const { return m_level == XML_ERR_FATAL; }
    const QString &Reason() const { return m_reason; }
    int Line() const { return m_line; }

    // Ends the parse with a fatal error of our own, at the line the parser
    // (which may be one parsing an entity's text) has reached.
    void Refuse(void *parser, const QString &reason)
    {
        auto *context = static_cast<xmlParserCtxtPtr>(parser);
        if (!Fatal()) {
            m_level = XML_ERR_FATAL;
            m_reason = reason;
            m_line = context->input ? context->input->line : 0;
        }
        stop(context);
        if (m_parser)
            stop(m_parser);
    }

    // Namespace declarations of the open elements: the parser's work on each
    // element grows with their number.
    bool OpenElement(int namespaces)
    {
        m_namespaceCounts.push_back(namespaces);
        m_namespacesInScope += namespaces;
        return m_namespacesInScope <= TXMLDocument::MaxNamespacesInScope;
    }
    void CloseElement()
    {
        if (m_namespaceCounts.empty())
            return;
        m_namespacesInScope -= m_namespaceCounts.back();
        m_namespaceCounts.pop_back();
    }

private:
    static void record(void *context, xmlErrorPtr error)
    {
        auto *self = static_cast<ParseGuard *>(context);
        if (error->level == XML_ERR_FATAL && self->m_parser)
            stop(self->m_parser);
        if (error->level <= std::max(self->m_level, XML_ERR_WARNING))
            return;
        self->m_level = error->level;
        self->m_reason = QString::fromUtf8(error->message).trimmed();
        self->m_line = error->line;
    }

    // The file cannot load any more and the error box shows only the first
    // error, so the parser is told it is done: it leaves the markup under way
    // and, in most places, the document. Going on would cost time for
    // nothing, and for a comment full of "--" the square of its length (each
    // error copies the comment read so far). xmlStopParser would also free the
    // input, which the step under way may still read.
    static void stop(xmlParserCtxtPtr parser)
    {
        parser->disableSAX = 1;
        parser->instate = XML_PARSER_EOF;
    }

    // Nothing outside the file is ever read.
    static xmlParserInputPtr refuseExternal(const char *, const char *, xmlParserCtxtPtr) { return nullptr; }

    xmlStructuredErrorFunc m_previousHandler;
    void *m_previousContext;
    xmlExternalEntityLoader m_previousLoader;
    xmlParserCtxtPtr m_parser = nullptr;
    xmlErrorLevel m_level = XML_ERR_NONE;
    QString m_reason;
    int m_line = 0;
    std::vector<int> m_namespaceCounts;
    int m_namespacesInScope = 0;
};

QString nameText(const xmlChar *prefix, const xmlChar *localName)
{
    const QString name = ToText(localName);
    return (prefix ? ToText(prefix) + u':' + name : name).left(40);
}

bool isBlankText(const xmlChar *text)
{
    for (const xmlChar *c = text; c && *c; ++c) {
        if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n')
            return false;
    }
    return true;
}

// False for the content of an entity, which the parser builds apart.
bool inDocumentTree(const xmlNode *node, const xmlDoc *document)
{
    for (; node; node = node->parent) {
        if (node == reinterpret_cast<const xmlNode *>(document))
            return true;
    }
    return false;
}

// White-space-only text is dropped while the parser builds the tree. A text
// node is complete once a sibling follows it or its parent ends; it is freed
// then, while it is still in the cache, and its memory serves the next node
// (freed after the parse, such nodes left the heap full of holes, which made
// every later parse several times slower).
void dropBlankLastChild(void *parser)
{
    const auto *context = static_cast<xmlParserCtxtPtr>(parser);
    xmlNode *parent = context->node;
    xmlNode *last = parent ? parent->last : nullptr;
    if (last && last->type == XML_TEXT_NODE && isBlankText(last->content) && inDocumentTree(parent, context->myDoc)) {
        xmlUnlinkNode(last);
        xmlFreeNode(last);
    }
}

void startElementDroppingBlankText(void *parser, const xmlChar *localName, const xmlChar *prefix, const xmlChar *uri,
                                   int namespaceCount, const xmlChar **namespaces, int attributeCount,
                                   int defaultedCount, const xmlChar **attributes)
{
    if (ParseGuard *guard = ParseGuard::Of(parser); guard && !guard->OpenElement(namespaceCount)) {
        guard->Refuse(parser,
                      QStringLiteral("The element '%1' has more than %2 namespace declarations in scope")
                          .arg(nameText(prefix, localName), QString::number(TXMLDocument::MaxNamespacesInScope)));
        return;
    }
    dropBlankLastChild(parser);
    xmlSAX2StartElementNs(parser, localName, prefix, uri, namespaceCount, namespaces, attributeCount, defaultedCount,
                          attributes);
}

void endElementDroppingBlankText(void *parser, const xmlChar *localName, const xmlChar *prefix, const xmlChar *uri)
{
    if (ParseGuard *guard = ParseGuard::Of(parser))
        guard->CloseElement();
    dropBlankLastChild(parser);
    xmlSAX2EndElementNs(parser, localName, prefix, uri);
}

// No game file has a DTD. Attribute lists in one would give every element
// their defaults, which the parser checks against each other per element.
void refuseAttributeDeclaration(void *parser, const xmlChar *element, const xmlChar *name, int, int, const xmlChar *,
                                xmlEnumerationPtr values)
{
    xmlFreeEnumeration(values);
    if (ParseGuard *guard = ParseGuard::Of(parser)) {
        guard->Refuse(parser, QStringLiteral("The DTD declares the attribute '%1' of the element '%2': attribute "
                                             "lists in a DTD are not read")
                                  .arg(ToText(name).left(40), ToText(element).left(40)));
    }
}

// The text of an entity is parsed where it is used, so an element with very
// many attributes in it is refused where it is declared.
void entityDeclarationChecked(void *parser, const xmlChar *name, int type, const xmlChar *publicId,
                              const xmlChar *systemId, xmlChar *content)
{
    if (ParseGuard *guard = ParseGuard::Of(parser); guard && content) {
        const XmlSource text{QByteArray(reinterpret_cast<const char *>(content)), true};
        if (const std::optional<XmlStartTag> tag = FindCrowdedStartTag(text, TXMLDocument::MaxAttributes)) {
            guard->Refuse(parser,
                          QStringLiteral("The element '%1' in the entity '%2' has more than %3 attributes")
                              .arg(tag->name, ToText(name).left(40), QString::number(TXMLDocument::MaxAttributes)));
            return;
        }
    }
    xmlSAX2EntityDecl(parser, name, type, publicId, systemId, content);
}

void commentDroppingBlankText(void *parser, const xmlChar *text)
{
    dropBlankLastChild(parser);
    xmlSAX2Comment(parser, text);
}

void instructionDroppingBlankText(void *parser, const xmlChar *target, const xmlChar *data)
{
    dropBlankLastChild(parser);
    xmlSAX2ProcessingInstruction(parser, target, data);
}

void cdataDroppingBlankText(void *parser, const xmlChar *text, int length)
{
    dropBlankLastChild(parser);
    xmlSAX2CDataBlock(parser, text, length);
}

void referenceDroppingBlankText(void *parser, const xmlChar *name)
{
    dropBlankLastChild(parser);
    xmlSAX2Reference(parser, name);
}

// Every event that adds a node after a text node, or ends its parent.
void dropBlankTextWhileParsing(xmlSAXHandler &handler)
{
    handler.startElementNs = &startElementDroppingBlankText;
    handler.endElementNs = &endElementDroppingBlankText;
    handler.comment = &commentDroppingBlankText;
    handler.processingInstruction = &instructionDroppingBlankText;
    handler.cdataBlock = &cdataDroppingBlankText;
    handler.reference = &referenceDroppingBlankText;
}

// The declarations of a DTD that would make the parse slow.
void checkDeclarations(xmlSAXHandler &handler)
{
    handler.attributeDecl = &refuseAttributeDeclaration;
    handler.entityDecl = &entityDeclarationChecked;
}

// True when a node object still stands for a node of the subtree.
bool hasNodeObjects(const xmlNode *subtree)
{
    if (subtree->_private)
        return true;
    if (subtree->type != XML_ELEMENT_NODE)
        return false;
    for (const xmlNode *child = subtree->children; child; child = child->next) {
        if (hasNodeObjects(child))
            return true;
    }
    return false;
}

} // namespace

EDOMParseError::EDOMParseError(const QString &reason, int line, const QString &srcText)
    : EXMLDocError(QStringLiteral("%1%2%3: %4%5%6")
                       .arg(reason, QStringLiteral("\n"), QStringLiteral("Line"), QString::number(line),
                            QStringLiteral("\n"), srcText.left(40))),
      m_reason(reason), m_line(line), m_srcText(srcText.left(40))
{
}

TXMLDocument::TXMLDocument(xmlDoc *document, TXMLDocOptions options) : m_document(document), m_options(options) {}

TXMLDocument::~TXMLDocument()
{
    for (xmlNode *subtree : std::as_const(m_discarded))
        xmlFreeNode(subtree);
    xmlFreeDoc(m_document);
}

TXMLDocumentPtr TXMLDocument::LoadFromFile(const QString &fileName, TXMLDocOptions options)
{
    return LoadFromXML(ReadSourceFile(fileName), options);
}

QByteArray TXMLDocument::ReadSourceFile(const QString &fileName)
{
    try {
        return ReadFileBytes(fileName);
    } catch (const EInOutError &error) {
        throw EDOMParseError(error.Message(), 0, QString());
    }
}

TXMLDocumentPtr TXMLDocument::LoadFromXML(const QByteArray &bytes, TXMLDocOptions options)
{
    xmlInitParser();
    const XmlSource source = PrepareXmlSource(bytes);
    if (source.undecodableLine > 0) {
        throw EDOMParseError(QStringLiteral("The text is not valid in the encoding that the declaration names"),
                             source.undecodableLine, XmlSourceLine(source, source.undecodableLine));
    }
    // The parser's check for repeated attributes takes the square of their
    // number: an element with very many is refused before it starts.
    if (const std::optional<XmlStartTag> tag = FindCrowdedStartTag(source, MaxAttributes)) {
        throw EDOMParseError(QStringLiteral("The element '%1' has more than %2 attributes")
                                 .arg(tag->name, QString::number(MaxAttributes)),
                             tag->line, XmlSourceLine(source, tag->line));
    }
    int parseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    if (source.decodedToUtf8)
        parseOptions |= XML_PARSE_IGNORE_ENC;

    xmlDoc *document = nullptr;
    ParseGuard guard;
    if (xmlParserCtxtPtr context = xmlNewParserCtxt()) {
        guard.Watch(context);
        dropBlankTextWhileParsing(*context->sax);
        checkDeclarations(*context->sax);
        document = xmlCtxtReadMemory(context, source.bytes.constData(), int(source.bytes.size()), nullptr,
                                     source.decodedToUtf8 ? "UTF-8" : nullptr, parseOptions);
        // A fatal error met while an entity's text was parsed stops the parse
        // without marking the document as not well-formed.
        if (document && (!context->wellFormed || guard.Fatal())) {
            xmlFreeDoc(document);
            document = nullptr;
        }
        xmlFreeParserCtxt(context);
    }
    if (!document || !xmlDocGetRootElement(document)) {
        xmlFreeDoc(document);
        if (!guard.Any())
            throw EDOMParseError(QStringLiteral("The document is not well-formed"), 1, XmlSourceLine(source, 1));
        throw EDOMParseError(guard.Reason(), guard.Line(), XmlSourceLine(source, guard.Line()));
    }
    return TXMLDocumentPtr(new TXMLDocument(document, options));
}

void TXMLDocument::registerDocBinding(const QString &tagName, TXMLNode::Factory factory)
{
    m_rootTag = tagName.toUtf8();
    m_rootFactory = factory;
}

IXMLNodePtr TXMLDocument::DocumentElement()
{
    xmlNode *root = xmlDocGetRootElement(m_document);
    if (!root)
        return nullptr;
    if (std::shared_ptr<TXMLNode> existing = TXMLNode::LiveObject(root))
        return existing;
    const bool bound = m_rootFactory && !root->ns && xmlStrEqual(root->name, Utf8(m_rootTag));
    return MakeNodeObject(root, bound ? m_rootFactory : &TXMLNode::Make<TXMLNode>);
}

std::shared_ptr<TXMLNode> TXMLDocument::MakeNodeObject(xmlNode *node, TXMLNode::Factory factory)
{
    return factory(TXMLNode::Handle{node, shared_from_this()});
}

void TXMLDocument::Discard(xmlNode *subtree)
{
    if (hasNodeObjects(subtree))
        m_discarded.append(subtree);
    else
        xmlFreeNode(subtree);
}
