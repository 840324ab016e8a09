// Files that once crashed, froze or misled the editor, each with what the
// editor must do with it. The textures are those of fixtures/hostile;
// the 1024 x 1024 texture the model names is made here.
#include "ViewerFakes.h"
#include "fixtures/ModelBytes.h"
#include "fixtures/TempFolder.h"
#include "gamefiles/BioNames.h"
#include "viewer/DdsHeader.h"
#include "viewer/DdsTexture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace ModelBytes;

namespace {

enum class Outcome {
    TextureRefused,   // the viewer refuses it and draws the mesh untextured
    ReadInLinearTime, // a string table read in about the time of a well-formed one
    OneSharedTexture, // every mesh shares one texture, loaded once
};

struct Reproducer {
    const char *file;
    Outcome outcome;
};

const Reproducer reproducers[] = {
    {"fixtures/hostile/argb_cube.dds", Outcome::TextureRefused},
    {"fixtures/hostile/ati1_cube.dds", Outcome::TextureRefused},
    {"fixtures/hostile/dxt1_by_pitch.dds", Outcome::TextureRefused},
    {"fixtures/hostile/dxt2_cube_volume.dds", Outcome::TextureRefused},
    {"fixtures/hostile/dxt2_small_cube_volume.dds", Outcome::TextureRefused},
    {"fixtures/hostile/dxt3_linear_size_2g.dds", Outcome::TextureRefused},
    {"fixtures/hostile/dxt4_cube.dds", Outcome::TextureRefused},
    {"fixtures/stringtable/slow-one-line-without-text.xml", Outcome::ReadInLinearTime},
    {"fixtures/ogf/200-meshes-one-texture.ogf", Outcome::OneSharedTexture},
};

void PrintTo(const Reproducer &reproducer, std::ostream *out)
{
    *out << reproducer.file;
}

QByteArray readFixture(const char *file)
{
    QFile fixture(QString::fromLatin1(file));
    EXPECT_TRUE(fixture.open(QIODevice::ReadOnly)) << file;
    return fixture.readAll();
}

// Decodes each texture the way the viewer does, without GL, and counts the loads.
class DecodingTextures : public TTextureLoader {
public:
    int LoadDDSTexture(const QString &path, quint32 &texture) override
    {
        ++Loads;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        if (const int error = DecodeDdsImage(file.readAll(), 4096))
            return error;
        texture = ++m_lastName;
        ++Alive;
        return 0;
    }
    void DeleteTexture(quint32) override { --Alive; }

    int Loads = 0;
    int Alive = 0;

private:
    quint32 m_lastName = 0;
};

class ReproducerTest : public testing::TestWithParam<Reproducer> {
protected:
    static void SetUpTestSuite() { StartDevIL(); }
};

TEST_P(ReproducerTest, DoesWhatItsNameSays)
{
    const QByteArray bytes = readFixture(GetParam().file);
    ASSERT_FALSE(bytes.isEmpty());
    switch (GetParam().outcome) {
    case Outcome::TextureRefused:
        EXPECT_NE(CheckDdsHeader(bytes, 4096), TDdsCheck::Sound);
        EXPECT_NE(DecodeDdsImage(bytes, 4096), 0);
        // The next sound texture still decodes.
        EXPECT_EQ(DecodeDdsImage(DdsDxt1(8, 8, [](int, int) { return 0xFF808080u; }), 4096), 0);
        break;
    case Outcome::ReadInLinearTime: {
        // A well-formed table of the same size, read first for the measure.
        QByteArray wellFormed;
        for (int i = 0; wellFormed.size() < bytes.size(); ++i)
            wellFormed += "<string id=\"r" + QByteArray::number(i) + "\">\r\n<text>t</text>\r\n</string>\r\n";
        QElapsedTimer timer;
        timer.start();
        ASSERT_FALSE(ReadBioNameRecords(wellFormed).isEmpty());
        const qint64 wellFormedTime = timer.nsecsElapsed();
        timer.restart();
        const QList<TBioName> records = ReadBioNameRecords(bytes);
        const qint64 time = timer.nsecsElapsed();
        ASSERT_EQ(records.size(), 5041);
        EXPECT_EQ(records.back(), (TBioName{QStringLiteral("r5040"), QString()}));
        // Generous, for a loaded machine: the quadratic read took 50 times longer.
        EXPECT_LT(time, 10 * wellFormedTime + 50'000'000) << "ns, well-formed: " << wellFormedTime;
        break;
    }
    case Outcome::OneSharedTexture: {
        TempFolder folder;
        const QString model = folder.Write(QStringLiteral("meshes/model.ogf"), bytes);
        folder.Write(QStringLiteral("textures/act/big.dds"), DdsDxt1(1024, 1024, [](int x, int y) {
                         return 0xFF000000u | quint32(x & 0xFF) << 16 | quint32(y & 0xFF);
                     }));
        const auto textures = std::make_shared<DecodingTextures>();
        FakeReaderUi ui;
        {
            TOGFModel ogf(textures);
            ogf.LoadFromFile(model, folder.File(QStringLiteral("textures")), ui);
            ASSERT_EQ(ogf.Count(), 200);
            EXPECT_EQ(textures->Loads, 1);
            EXPECT_EQ(textures->Alive, 1);
            for (const TMaterial &material : ogf.Materials())
                EXPECT_EQ(material.Texture, ogf.Materials()[0].Texture);
            EXPECT_NE(ogf.Materials()[0].Texture, 0u);
        }
        EXPECT_EQ(textures->Alive, 0) << "freed with the model";
        EXPECT_TRUE(ui.Messages.empty());
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ReproducerTest, testing::ValuesIn(reproducers),
                         [](const testing::TestParamInfo<Reproducer> &info) {
                             QString name = QFileInfo(QString::fromLatin1(info.param.file)).completeBaseName();
                             name.replace(u'-', u'_');
                             name.replace(u'.', u'_');
                             return name.toStdString();
                         });

} // namespace
