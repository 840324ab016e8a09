#pragma once
// Stand-ins for what the model reader uses of the viewer window and of OpenGL.

#include "viewer/OgfModel.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <set>
#include <utility>
#include <vector>

// Records the message boxes and status texts instead of showing them.
class FakeReaderUi : public IModelReaderUi {
public:
    void ShowMessage(const QString &caption, const QString &text) override { Messages.emplace_back(caption, text); }
    void SetStatusText(const QString &text) override { StatusTexts.append(text); }

    std::vector<std::pair<QString, QString>> Messages;
    QStringList StatusTexts;
};

// "Loads" every texture file that exists, handing out new names, and keeps
// track of which names are still alive.
class FakeTextures : public TTextureLoader {
public:
    static constexpr int MissingFile = 0x050A;

    int LoadDDSTexture(const QString &path, quint32 &texture) override
    {
        Requested.append(path);
        if (!QFileInfo(path).isFile())
            return MissingFile;
        texture = ++m_lastName;
        Alive.insert(texture);
        return 0;
    }
    void DeleteTexture(quint32 texture) override
    {
        if (Alive.erase(texture) == 0)
            DeletedUnknown = true;
    }

    QStringList Requested;
    std::set<quint32> Alive;
    bool DeletedUnknown = false;

private:
    quint32 m_lastName = 0;
};
