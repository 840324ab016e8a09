/*
 * Typed reads and writes of an element's children and attributes, by name. Numbers pass through
 * the text functions or the attribute's text, so absent and empty values are told apart from
 * numbers before conversion. Reads of an absent child give an empty string or the caller's
 * default, while writes add the child first.
 */
#include "FieldAccess.h"

#include "platform/core/XmlValue.h"

namespace FieldAccess {
namespace {

// The child element named name; added when absent, also when the document
// does not create nodes on read.
IXMLNodePtr childForWriting(IXMLNode &element, const QString &name)
{
    IXMLNodePtr child = element.ChildNode(name);
    return child ? child : element.AddChild(name);
}

} // namespace

QString TextChild(IXMLNode &element, const QString &name)
{
    const IXMLNodePtr child = element.ChildNode(name);
    return child ? child->Text() : QString();
}

void SetTextChild(IXMLNode &element, const QString &name, const QString &text)
{
    childForWriting(element, name)->SetText(text);
}

int NumberChild(IXMLNode &element, const QString &name, int defaultValue)
{
    const QString text = TextChild(element, name);
    // An empty child counts as absent: with a default of 5, both give 5, while the text "0" is
    // converted.
    return text.isEmpty() ? defaultValue : XmlTextToInteger(text);
}

void SetNumberChild(IXMLNode &element, const QString &name, int value)
{
    SetTextChild(element, name, QString::number(value));
}

QString TextAttribute(IXMLNode &element, const QString &name)
{
    return element.Attribute(name);
}

void SetTextAttribute(IXMLNode &element, const QString &name, const QString &text)
{
    element.SetAttribute(name, text);
}

int NumberAttribute(IXMLNode &element, const QString &name)
{
    const QString text = element.Attribute(name);
    return text.isEmpty() ? 0 : XmlTextToInteger(text);
}

void SetNumberAttribute(IXMLNode &element, const QString &name, int value)
{
    element.SetAttribute(name, QString::number(value));
}

QString GuardedTextChild(IXMLNode &element, const QString &name)
{
    const IXMLNodePtr child = element.ChildNode(name);
    // Unlike TextChild, yields an empty string for a child that is not a text element, without
    // asking for its text.
    return child && child->IsTextElement() ? child->Text() : QString();
}

} // namespace FieldAccess
