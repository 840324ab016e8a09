// Every character of a file shown and stored without an edit, then the file
// saved: each character's element is as the show left it, and the saved tree
// is the opened one but for the empty fields that showing reads into being.
// Over the sample game data and over files shaped like the game's own.

#include "MainWindowFixture.h"

#include "document/SchemaAll.h"
#include "main/SharedState.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>

namespace {

struct CharacterFile {
    QString Name; // for the test's name
    QString Path;
};

void PrintTo(const CharacterFile &file, std::ostream *out)
{
    *out << file.Path.toStdString();
}

std::vector<CharacterFile> characterFiles()
{
    std::vector<CharacterFile> files;
    for (const auto &[prefix, folder] :
         {std::pair{QStringLiteral("sample"), QStringLiteral(QUILLMOOR_SAMPLE_GAMEDATA "/config/gameplay")},
          std::pair{QStringLiteral("fixture"), QStringLiteral(QUILLMOOR_MAINWINDOW_FIXTURES)}}) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("character_desc_*.xml")}, QDir::Files, QDir::Name))
            files.push_back({prefix + u'_' + name.mid(15).chopped(4), dir.filePath(name)});
    }
    return files;
}

// The fields that showing a character reads, and so adds when absent.
const QStringList ReadAttributes = {QStringLiteral("id"), QStringLiteral("no_random"), QStringLiteral("team_default")};
const QStringList ReadMoneyAttributes = {QStringLiteral("min"), QStringLiteral("max"), QStringLiteral("infinitive")};
const QStringList ReadElements = {
    QStringLiteral("name"),         QStringLiteral("bio"),         QStringLiteral("icon"),
    QStringLiteral("class"),        QStringLiteral("community"),   QStringLiteral("visual"),
    QStringLiteral("snd_config"),   QStringLiteral("crouch_type"), QStringLiteral("panic_treshold"),
    QStringLiteral("rank"),         QStringLiteral("reputation"),  QStringLiteral("money"),
    QStringLiteral("terrain_sect"), QStringLiteral("supplies")};

bool isEmptyText(const IXMLNodePtr &node)
{
    return node->NodeType() == TNodeType::Text && node->Text().isEmpty();
}

// One line per node, indented by its depth. Without the fields that reading
// adds, such a field that the file holds empty is left out as well.
class TreeLines {
public:
    explicit TreeLines(bool withoutReadFields) : m_withoutReadFields(withoutReadFields) {}

    QStringList Of(const IXMLNodePtr &root)
    {
        node(root, QString(), 0);
        return std::move(m_lines);
    }

private:
    void node(const IXMLNodePtr &node, const QString &parent, int depth)
    {
        const QString indent(depth, u' ');
        if (node->NodeType() != TNodeType::Element) {
            m_lines.append(indent + node->NodeName() + u' ' + node->Text());
            return;
        }
        const QString name = node->NodeName();
        const QStringList &readAttributes = name == u"money" ? ReadMoneyAttributes : ReadAttributes;
        QString line = indent + u'<' + name;
        for (const QString &attribute : node->AttributeNames()) {
            const QString value = node->Attribute(attribute);
            if (!(m_withoutReadFields && value.isEmpty() && readAttributes.contains(attribute)))
                line += u' ' + attribute + QStringLiteral("=\"") + value + u'"';
        }
        QList<IXMLNodePtr> children = node->ChildNodes();
        children.removeIf(isEmptyText);
        const bool readField = parent == u"specific_character" && ReadElements.contains(name);
        if (m_withoutReadFields && readField && children.isEmpty() && line == indent + u'<' + name)
            return;
        m_lines.append(line + u'>');
        for (const IXMLNodePtr &child : children)
            this->node(child, name, depth + 1);
    }

    bool m_withoutReadFields;
    QStringList m_lines;
};

QStringList treeWithoutReadFields(const QString &path)
{
    return TreeLines(true).Of(Loadxml(path));
}

class UneditedStoreTest : public MainWindowTest, public testing::WithParamInterface<CharacterFile> {
protected:
    // A copy of the sample game data, the file to open among its files.
    QString WriteFiles()
    {
        const QString source = QStringLiteral(QUILLMOOR_SAMPLE_GAMEDATA);
        QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            folder.Write(QStringLiteral("gamedata/") + QDir(source).relativeFilePath(file), ReadAll(file));
        }
        const QString gameData = folder.File(QStringLiteral("gamedata"));
        folder.Write(QStringLiteral("Quimo.ini"), "[Patch]\r\nGamedataPatch=" + gameData.toUtf8() + "\r\n");
        return folder.Write(QStringLiteral("opened/") + QFileInfo(GetParam().Path).fileName(),
                            ReadAll(GetParam().Path));
    }

    static QByteArray ReadAll(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
};

TEST_P(UneditedStoreTest, ChangesNothingButWhatShowingReads)
{
    const QString path = WriteFiles();
    StartWindow();
    Form1->show();
    OpenFile(path);
    // The comment repair, where the file needs it, has rewritten the file.
    const QStringList opened = treeWithoutReadFields(path);
    dialogs->Clear();

    const int count = int(CharacterListLines().size());
    ASSERT_GT(count, 0);
    for (int row = 0; row < count; ++row) {
        ClickCharacter(row);
        const QString shown = CurrentCharacter->XML();
        Find<QPushButton>(QStringLiteral("BtnSavePers"))->click();
        EXPECT_EQ(CurrentCharacter->XML(), shown) << "character " << row;
    }
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    Action(QStringLiteral("savexml1"))->trigger();
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();

    EXPECT_EQ(treeWithoutReadFields(path), opened);
    // What the comparison leaves out: showing read every field of every
    // character, so each holds them all.
    const QStringList saved = TreeLines(false).Of(Loadxml(path));
    EXPECT_EQ(opened.filter(QRegularExpression(QStringLiteral("^ <specific_character[ >]"))).size(), count);
    for (const QString &field : ReadElements) {
        const QRegularExpression line(QStringLiteral("^  <%1[ >]").arg(field));
        EXPECT_GE(saved.filter(line).size(), count) << field.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, UneditedStoreTest, testing::ValuesIn(characterFiles()),
                         [](const testing::TestParamInfo<CharacterFile> &info) {
                             return info.param.Name.toStdString();
                         });

} // namespace
