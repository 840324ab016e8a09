// The XML loader with the document binding: load, walk every character, read
// every field, serialise, and load what was written again. Whatever loads must
// also load by the library's plain parse with the same options.
#include "FuzzFile.h"
#include "document/DocumentFile.h"
#include "platform/core/Errors.h"
#include "platform/core/XmlSource.h"

#include <libxml/parser.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Runs one access and swallows its Exception, so each field gets its own call and a failing one
// does not keep the next from being read. Anything not derived from Exception still escapes and
// ends the run.
void readField(const std::function<void()> &read)
{
    try {
        read();
    } catch (const Exception &) {
        // A field that does not convert or holds other content: reported, never fatal.
    }
}

// The values are dropped, but the calls are not free of effect: the document was loaded to create
// nodes on read, so a field the input lacks is added here and becomes part of what is serialised
// later.
void readEveryField(const IXMLSpecific_characterTypePtr &character)
{
    readField([&] { character->Get_Id(); });
    readField([&] { character->Get_No_random(); });
    readField([&] { character->Get_Team_default(); });
    readField([&] { character->Get_Name(); });
    readField([&] { character->Get_Icon(); });
    readField([&] { character->Get_Bio(); });
    readField([&] { character->Get_Class_(); });
    readField([&] { character->Get_Community(); });
    readField([&] { character->Get_Visual(); });
    readField([&] { character->Get_Rank(); });
    readField([&] { character->Get_Reputation(); });
    // The outer guard covers fetching the element; the inner ones keep a bad minimum from skipping
    // the other two attributes.
    readField([&] {
        const IXMLMoneyTypePtr money = character->Get_Money();
        readField([&] { money->Get_Min(); });
        readField([&] { money->Get_Max(); });
        readField([&] { money->Get_Infinitive(); });
    });
    readField([&] { character->Get_Supplies(); });
    // Get_Item raises for an item with empty text, so each index is guarded by itself and the loop
    // still reaches the last one.
    readField([&] {
        const IXMLString_ListPtr dialogs = character->Get_Start_dialog();
        for (int i = 0; i < dialogs->Count(); ++i)
            readField([&] { dialogs->Get_Item(i); });
    });
    readField([&] {
        const IXMLString_ListPtr dialogs = character->Get_Actor_dialog();
        for (int i = 0; i < dialogs->Count(); ++i)
            readField([&] { dialogs->Get_Item(i); });
    });
    readField([&] { character->Get_Terrain_sect(); });
    readField([&] { character->Get_Snd_config(); });
    readField([&] { character->Get_Crouch_type(); });
    readField([&] { character->Get_Panic_treshold(); });
    readField([&] { character->Get_Terrain_sect_(); });
    readField([&] { character->Get_Team(); });
}

// The writes of a store: a text put back among any comments, and the start
// dialogs assigned in place, reversed and one more.
void writeFields(const IXMLSpecific_characterTypePtr &character)
{
    // The literal appends a space, a backslash and the letter n, not a line break. When the read
    // raises, the write is skipped.
    readField([&] { character->Set_Supplies(character->Get_Supplies() + QStringLiteral(" \\n")); });
    readField([&] {
        const IXMLString_ListPtr dialogs = character->Get_Start_dialog();
        QStringList values;
        // Prepending reverses the order: items A, B become B, A, and with the value appended below
        // the list is B, A, New_dialog, so two children are rewritten in place and a third is
        // added. Text() is used because Get_Item would raise on an empty item.
        for (int i = 0; i < dialogs->Count(); ++i)
            values.prepend(dialogs->Nodes(i)->Text());
        values.append(QStringLiteral("New_dialog"));
        character->Assign_Start_dialog(values, int(values.size()));
        // The list fetched before the assignment has to show its result without being fetched
        // again. A mismatch aborts, which the surrounding guard cannot swallow as it does an
        // exception.
        if (dialogs->Count() != values.size() || dialogs->Get_Item(dialogs->Count() - 1) != values.last())
            std::abort();
    });
}

// The library's own parse of the same bytes, with the options of the editor's
// parse, finds the document well-formed.
bool plainParseLoads(const uint8_t *data, size_t size)
{
    const XmlSource source = PrepareXmlSource(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    if (source.decodedToUtf8)
        options |= XML_PARSE_IGNORE_ENC;
    xmlDocPtr document = xmlReadMemory(source.bytes.constData(), int(source.bytes.size()), nullptr,
                                       source.decodedToUtf8 ? "UTF-8" : nullptr, options);
    const bool loads = document && xmlDocGetRootElement(document);
    xmlFreeDoc(document);
    return loads;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IXMLXmlTypePtr root;
    try {
        root = Loadxml(WriteFuzzFile(data, size, ".xml"));
    } catch (const Exception &) {
        return 0;
    }
    if (!plainParseLoads(data, size)) {
        std::fprintf(stderr, "the editor loaded a document that the plain parse refuses\n");
        std::abort();
    }
    const IXMLSpecific_characterTypeListPtr characters = root->Get_Specific_character();
    const int count = characters->Count();
    for (int i = 0; i < count; ++i) {
        readEveryField(characters->Get_Item(i));
        writeFields(characters->Get_Item(i));
    }
    const IXMLCharacterTypeListPtr profile = root->Get_Character();
    for (int i = 0; i < profile->Count(); ++i)
        readField([&] { profile->Get_Item(i)->Get_Class_(); });

    // What the editor writes must open again, with the same characters.
    QByteArray written;
    try {
        written = DocumentFileBytes(root);
    } catch (const EXMLDocError &) {
        return 0; // refused, so nothing is written
    }
    IXMLXmlTypePtr again;
    try {
        again = Loadxml(WriteFuzzFile(reinterpret_cast<const uint8_t *>(written.constData()), size_t(written.size()),
                                      ".saved.xml"));
    } catch (const Exception &error) {
        std::fprintf(stderr, "a saved document does not load: %s\n", error.what());
        std::abort();
    }
    if (again->Get_Specific_character()->Count() != count)
        std::abort();
    return 0;
}
