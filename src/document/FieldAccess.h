#pragma once
// How the binding classes read and write a field: a child element or an
// attribute of their element, found by its name. Every lookup creates an
// absent node when the document creates nodes on read.

#include "platform/core/XmlNode.h"

#include <QString>

namespace FieldAccess {

// Text child: the text of the child element.
QString TextChild(IXMLNode &element, const QString &name);
void SetTextChild(IXMLNode &element, const QString &name, const QString &text);

// Number child: the child element's text as an integer; defaultValue when it
// is empty.
int NumberChild(IXMLNode &element, const QString &name, int defaultValue);
void SetNumberChild(IXMLNode &element, const QString &name, int value);

// Text attribute: the attribute's value.
QString TextAttribute(IXMLNode &element, const QString &name);
void SetTextAttribute(IXMLNode &element, const QString &name, const QString &text);

// Number attribute: the value as an integer; 0 when it is empty.
int NumberAttribute(IXMLNode &element, const QString &name);
void SetNumberAttribute(IXMLNode &element, const QString &name, int value);

// Guarded text child: the child's text when it holds exactly one text node,
// otherwise the empty text, without raising and without adding content.
// Written as a text child.
QString GuardedTextChild(IXMLNode &element, const QString &name);

} // namespace FieldAccess
