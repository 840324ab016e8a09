#pragma once
// The XML document layer over libxml2: a parsed file held as a tree, reached
// through node objects (XmlNode.h) and node collections (XmlNodeCollection.h).
//
// Parsing never loads anything from outside the file: no external entity, no
// external DTD, no network. Entity references stay references. Text nodes that
// hold only white space are dropped; comments, CDATA sections and processing
// instructions are kept. The parse stops at the first fatal error, and any
// fatal error refuses the document.

#include "Errors.h"
#include "XmlNode.h"

#include <QByteArray>
#include <QFlags>
#include <QList>
#include <QString>
#include <memory>

struct _xmlDoc;
struct _xmlNode;

enum TXMLDocOption {
    // Looking up an absent child element or attribute creates it, empty.
    doNodeAutoCreate = 0x1,
};
Q_DECLARE_FLAGS(TXMLDocOptions, TXMLDocOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TXMLDocOptions)

// A file that cannot be read or is not well-formed XML. Message():
// reason, line break, "Line: " and the line number, line break, and the first
// 40 characters of the failing line.
class EDOMParseError : public EXMLDocError {
public:
    EDOMParseError(const QString &reason, int line, const QString &srcText);
    const QString &Reason() const { return m_reason; }
    int Line() const { return m_line; }
    const QString &SrcText() const { return m_srcText; }

private:
    QString m_reason;
    int m_line;
    QString m_srcText;
};

class TXMLDocument;
using TXMLDocumentPtr = std::shared_ptr<TXMLDocument>;

class TXMLDocument : public std::enable_shared_from_this<TXMLDocument> {
public:
    // The most attributes an element may have; the game's have a handful.
    static constexpr int MaxAttributes = 256;
    // The most namespace declarations in scope at an element; game files
    // have none.
    static constexpr int MaxNamespacesInScope = 256;

    // Parse a file, or bytes in memory. Raise EDOMParseError, also for an
    // element with more than MaxAttributes attributes or more than
    // MaxNamespacesInScope namespace declarations in scope, and for a DTD
    // that declares attribute lists.
    static TXMLDocumentPtr LoadFromFile(const QString &fileName, TXMLDocOptions options = {});
    static TXMLDocumentPtr LoadFromXML(const QByteArray &bytes, TXMLDocOptions options = {});
    // The bytes of a file about to be parsed. A file that cannot be read
    // raises EDOMParseError with the I/O error's text as its reason, as
    // LoadFromFile does.
    static QByteArray ReadSourceFile(const QString &fileName);

    ~TXMLDocument();
    TXMLDocument(const TXMLDocument &) = delete;
    TXMLDocument &operator=(const TXMLDocument &) = delete;

    TXMLDocOptions Options() const { return m_options; }
    void SetOptions(TXMLDocOptions options) { m_options = options; }

    // The node object of the root element is of class T when the root is
    // named tagName (without namespace).
    template <class T> void RegisterDocBinding(const QString &tagName)
    {
        registerDocBinding(tagName, &TXMLNode::Make<T>);
    }
    IXMLNodePtr DocumentElement();

    // The document as the bytes of a file in the system code page, characters
    // it lacks written as character references (a CDATA section holding one
    // becomes text for that): the declaration
    // <?xml version="1.0" encoding="windows-1251"?>, then the root element as
    // IXMLNode::XML() writes it and the comments and processing instructions
    // before and after it, in their order, each on a line of its own (CRLF,
    // none after the last). The DTD is not written.
    QByteArray CodePageFileText() const;
    // The name of the first entity that an element or an attribute refers
    // to, or empty. Such an entity is declared in a DTD, which
    // CodePageFileText() leaves out, so that text does not load again.
    QString FirstEntityReference() const;
    // Why CodePageFileText() would change a comment or a processing
    // instruction (one holds a character the code page lacks, and a
    // reference there is not read as one), or empty.
    QString TextOutsideCodePage() const;

    // For node objects: takes a subtree that was unlinked from the tree. It is
    // freed at once unless a node object still stands for one of its nodes;
    // then it lives on, outside the tree, as long as the document does.
    void Discard(_xmlNode *subtree);
    // Makes the node object of a node that has none.
    std::shared_ptr<TXMLNode> MakeNodeObject(_xmlNode *node, TXMLNode::Factory factory);

private:
    TXMLDocument(_xmlDoc *document, TXMLDocOptions options);
    void registerDocBinding(const QString &tagName, TXMLNode::Factory factory);

    _xmlDoc *m_document;
    TXMLDocOptions m_options;
    QByteArray m_rootTag;
    TXMLNode::Factory m_rootFactory = nullptr;
    QList<_xmlNode *> m_discarded;
};
