#pragma once
// What every test of the settings windows needs: an application, scripted
// dialogs, a settings file of its own in a temporary folder, and the shared
// state put back afterwards.

#include "fixtures/ScriptedDialogs.h"
#include "fixtures/TempFolder.h"
#include "platform/ui/Application.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

class SettingsTestBase : public testing::Test {
protected:
    SettingsTestBase();
    ~SettingsTestBase() override;

    // Makes path the settings file, as the main window's creation does.
    static void UseSettingsFile(const QString &path);
    QString IniPath() const;
    // Replaces the settings file with text (UTF-8 here, stored in the system
    // code page).
    void WriteIni(const QString &text) const;
    // The stored value, or "<absent>".
    QString Stored(const QString &section, const QString &key) const;

    TempFolder folder;
    ScopedScriptedDialogs dialogs;
    TApplication application;
};
