// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controllibraries.h"
#include "shell/controllibrarycheck.h"

#include "../support/temproot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace varen::shell;

namespace {

// Each test gets its own temporary directory. It is removed with the fixture, so links made in one
// test never reach the next.
class SystemDirectory : public testing::Test {
protected:
    QTemporaryDir dir;
    // The returned path ends in a slash, so library names are appended to it directly. The fixture
    // never creates this folder; each test decides whether it exists before installing.
    QString systemDir() const { return dir.filePath(QStringLiteral("WINDOWS/SYSTEM/")); }
};

} // namespace

TEST_F(SystemDirectory, ANewSystemDirectoryReceivesBothLibrariesAndPassesTheCheck)
{
    // Every link made by the install points at the widgets library. If that file were absent, the
    // later checks would fail for a reason unrelated to installing.
    ASSERT_TRUE(QFileInfo::exists(varen::platform::widgetsLibraryPath()));
    // The system folder does not exist yet here, and the install is expected to succeed and fill
    // it.
    ASSERT_TRUE(varen::platform::installControlLibraries(systemDir()));
    EXPECT_TRUE(missingControlLibraries(systemDir()).isEmpty());
    // The library arrives as a symbolic link, not as a copy.
    EXPECT_EQ(QFileInfo(systemDir() + QStringLiteral("comctl32.ocx")).symLinkTarget(), varen::platform::widgetsLibraryPath());
}

// Once the folder exists, the install adds nothing to it. The check then reports both names,
// capitalised and with a trailing space, dialog library first.
TEST_F(SystemDirectory, AnExistingSystemDirectoryIsLeftAsItIs)
{
    QDir().mkpath(systemDir());
    varen::platform::installControlLibraries(systemDir());
    EXPECT_EQ(missingControlLibraries(systemDir()),
              (QStringList{QStringLiteral("Comdlg32.ocx "), QStringLiteral("Comctl32.ocx ")}));
}

TEST_F(SystemDirectory, ALinkToAVanishedLibraryCountsAsMissing)
{
    varen::platform::installControlLibraries(systemDir());
    // The dialog library's link is swapped for one whose target was never created, so it exists
    // but dangles.
    QFile::remove(systemDir() + QStringLiteral("comdlg32.ocx"));
    QFile::link(dir.filePath(QStringLiteral("gone.so")), systemDir() + QStringLiteral("comdlg32.ocx"));
    EXPECT_EQ(missingControlLibraries(systemDir()), QStringList{QStringLiteral("Comdlg32.ocx ")});
}

TEST_F(SystemDirectory, LinksMadeOnAnotherMachineAreMadeAgainForThisOne)
{
    QDir().mkpath(systemDir());
    // This path has the widgets library's own file name, but it sits under a folder that is never
    // made, as links written on another machine would.
    const QString otherMachine
        = dir.filePath(QStringLiteral("elsewhere/lib/")) + QFileInfo(varen::platform::widgetsLibraryPath()).fileName();
    ASSERT_TRUE(QFile::link(otherMachine, systemDir() + QStringLiteral("comdlg32.ocx")));
    ASSERT_TRUE(QFile::link(otherMachine, systemDir() + QStringLiteral("comctl32.ocx")));
    // Links that dangle count as missing before the install runs again.
    ASSERT_FALSE(missingControlLibraries(systemDir()).isEmpty());

    EXPECT_TRUE(varen::platform::installControlLibraries(systemDir()));
    EXPECT_TRUE(missingControlLibraries(systemDir()).isEmpty());
    // The install must have pointed every one of the library names back at this machine's widgets
    // library.
    for (const QString& name : varen::platform::controlLibraryNames())
        EXPECT_EQ(QFileInfo(systemDir() + name).symLinkTarget(), varen::platform::widgetsLibraryPath()) << name.toStdString();
}

// Unlike the previous test, the dangling target's file name differs from the widgets library's.
// The install keeps this link untouched and the check still reports it.
TEST_F(SystemDirectory, ALinkToAnotherLibraryThatVanishedIsNotMadeAgain)
{
    varen::platform::installControlLibraries(systemDir());
    QFile::remove(systemDir() + QStringLiteral("comdlg32.ocx"));
    QFile::link(dir.filePath(QStringLiteral("gone.so")), systemDir() + QStringLiteral("comdlg32.ocx"));
    varen::platform::installControlLibraries(systemDir());
    EXPECT_EQ(QFileInfo(systemDir() + QStringLiteral("comdlg32.ocx")).symLinkTarget(), dir.filePath(QStringLiteral("gone.so")));
    EXPECT_EQ(missingControlLibraries(systemDir()), QStringList{QStringLiteral("Comdlg32.ocx ")});
}

TEST(ControlLibraryMessage, ListsTheFiveLanguagesThenEachMissingLibraryInOrder)
{
    // The names are passed exactly as the check reports them, trailing space included.
    const QString message = missingControlLibrariesMessage({QStringLiteral("Comdlg32.ocx "), QStringLiteral("Comctl32.ocx ")});
    // Five language lines and an empty one come before the names, joined by CR LF, and the names
    // keep the order given.
    EXPECT_EQ(message.split(QStringLiteral("\r\n")),
              (QStringList{
                  QStringLiteral("Usted debe poseer los siguientes Archivos "),
                  QStringLiteral("You should have the following Files "),
                  QStringLiteral("Vous devriez avoir les Dossiers suivants "),
                  QStringLiteral("Lei possederebbe i Archivi seguenti "),
                  QStringLiteral("Você deveria possuir os Arquivos seguintes"),
                  QString(),
                  QStringLiteral("Comdlg32.ocx "),
                  QStringLiteral("Comctl32.ocx "),
              }));
}
