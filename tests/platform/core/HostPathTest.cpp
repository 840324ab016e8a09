/*
 * Turns paths written with backslashes and in any letter case into paths of files that exist on
 * the host. Each test builds a small tree in a temporary folder and compares the result with the
 * path that Write returned or with the expected spelling.
 */
#include "platform/core/HostPath.h"
#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

TEST(HostPath, BackslashesBecomeSlashes)
{
    TempFolder folder;
    const QString file = folder.Write(QStringLiteral("config/gameplay/npc_profile.xml"), "x");
    EXPECT_EQ(HostPath(folder.Path() + QStringLiteral("\\config\\gameplay\\npc_profile.xml")), file);
}

TEST(HostPath, ComponentsMatchIgnoringCase)
{
    TempFolder folder;
    const QString file = folder.Write(QStringLiteral("Config/GamePlay/Character_Desc_Escape.XML"), "x");
    EXPECT_EQ(HostPath(folder.Path() + QStringLiteral("\\config\\gameplay\\character_desc_escape.xml")), file);
}

TEST(HostPath, ExactCaseWinsOverOtherCase)
{
    TempFolder folder;
    // Both names can exist side by side only where the file system tells case apart.
    folder.Write(QStringLiteral("meshes/ACT.ogf"), "upper");
    const QString lower = folder.Write(QStringLiteral("meshes/act.ogf"), "lower");
    EXPECT_EQ(HostPath(folder.Path() + QStringLiteral("\\meshes\\act.ogf")), lower);
}

TEST(HostPath, MissingComponentsStayAsWritten)
{
    TempFolder folder;
    folder.Write(QStringLiteral("Textures/a.dds"), "x");
    // The folder that exists takes its stored case, Textures; from Missing on, the spelling stays
    // and just the separators change.
    EXPECT_EQ(HostPath(folder.Path() + QStringLiteral("\\textures\\Missing\\b.dds")),
              folder.Path() + QStringLiteral("/Textures/Missing/b.dds"));
    EXPECT_EQ(HostPath(QStringLiteral("\\config\\gameplay\\npc_profile.xml")),
              QStringLiteral("/config/gameplay/npc_profile.xml"));
}
