/*
 * Escapes byte by byte, which suits UTF-8 because the bytes of a multi-byte character are all
 * above 0x7F and so match none of the cases.
 */
#include "XmlEscape.h"

namespace {

// What a character is written as in the context, or null when it stands as
// itself.
template <XmlContext Context> const char *replacement(char c)
{
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '\r':
        return "&#13;";
    }
    // Quotes and tabs in text stand as themselves; the cases below serve attribute values only.
    if constexpr (Context == XmlContext::Text)
        return c == '\n' ? "\r\n" : nullptr;
    switch (c) {
    case '"':
        return "&quot;";
    case '\t':
        return "&#9;";
    case '\n':
        return "&#10;";
    }
    return nullptr;
}

template <XmlContext Context> void appendEscaped(QByteArray &out, QByteArrayView utf8)
{
    const char *run = utf8.data();
    const char *const end = run + utf8.size();
    for (const char *c = run; c != end; ++c) {
        if (const char *written = replacement<Context>(*c)) {
            out.append(run, c - run);
            out.append(written);
            // The next run starts after the replaced byte: "a<b" appends "a", "&lt;" and, after
            // the loop, "b".
            run = c + 1;
        }
    }
    out.append(run, end - run);
}

} // namespace

void AppendXmlEscaped(QByteArray &out, QByteArrayView utf8, XmlContext context)
{
    if (context == XmlContext::Text)
        appendEscaped<XmlContext::Text>(out, utf8);
    else
        appendEscaped<XmlContext::AttributeValue>(out, utf8);
}
