#include "XmlEscape.h"

namespace {

const char *textReplacement(char c)
{
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '\n':
        return "\r\n";
    case '\r':
        return "&#13;";
    default:
        return nullptr;
    }
}

const char *attributeReplacement(char c)
{
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\t':
        return "&#9;";
    case '\n':
        return "&#10;";
    case '\r':
        return "&#13;";
    default:
        return nullptr;
    }
}

template <const char *(*Replacement)(char)> void appendReplaced(QByteArray &out, QByteArrayView utf8)
{
    const char *run = utf8.data();
    const char *const end = run + utf8.size();
    for (const char *c = run; c != end; ++c) {
        if (const char *written = Replacement(*c)) {
            out.append(run, c - run);
            out.append(written);
            run = c + 1;
        }
    }
    out.append(run, end - run);
}

} // namespace

void AppendXmlEscaped(QByteArray &out, QByteArrayView utf8, XmlContext context)
{
    if (context == XmlContext::Text)
        appendReplaced<&textReplacement>(out, utf8);
    else
        appendReplaced<&attributeReplacement>(out, utf8);
}
