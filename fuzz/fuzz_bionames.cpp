// The string table reader and writer: whatever the file holds, reading and
// writing its records back never fails, the written table reads back with the
// same identifiers and texts, and, when they hold only characters that XML
// text can carry in the game's code page, it parses as XML inside a root
// element and gives an XML parser the same identifiers and texts.
#include "gamefiles/BioNames.h"

#include <cstdlib>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

// Whether an XML document in windows-1251 can hold the text: no control
// character but tab and line breaks, no non-character, and not U+0098, for
// which windows-1251 has no byte.
bool fitsXml(const QString &text)
{
    for (const char32_t c : text.toUcs4()) {
        if ((c < 0x20 && c != 0x9 && c != 0xA && c != 0xD) || c == 0x98 || c == 0xFFFE || c == 0xFFFF)
            return false;
    }
    return true;
}

QString utf8Text(const xmlChar *text)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(text));
}

// The records an XML parser reads from the written table inside a root
// element; aborts when the table does not parse.
QList<TBioName> parsedAsXml(const QByteArray &table)
{
    const QByteArray document =
        "<?xml version='1.0' encoding=\"windows-1251\"?>\r\n<string_table>\r\n" + table + "</string_table>\r\n";
    xmlDocPtr parsed = xmlReadMemory(document.constData(), int(document.size()), "stable_bio_name.xml", nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!parsed)
        std::abort();
    QList<TBioName> records;
    for (xmlNode *string = xmlDocGetRootElement(parsed)->children; string; string = string->next) {
        if (string->type != XML_ELEMENT_NODE)
            continue;
        TBioName record;
        xmlChar *id = xmlGetProp(string, BAD_CAST "id");
        record.Id = utf8Text(id);
        xmlFree(id);
        if (xmlNode *text = xmlFirstElementChild(string)) {
            xmlChar *content = xmlNodeGetContent(text);
            record.Text = utf8Text(content);
            xmlFree(content);
        }
        records.append(record);
    }
    xmlFreeDoc(parsed);
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<TBioName> records = ReadBioNameRecords(bytes);
    const QByteArray written = WriteBioNameRecords(records);
    if (ReadBioNameRecords(written) != records)
        std::abort();
    for (const TBioName &record : records) {
        if (!fitsXml(record.Id) || !fitsXml(record.Text))
            return 0;
    }
    if (parsedAsXml(written) != records)
        std::abort();
    return 0;
}
