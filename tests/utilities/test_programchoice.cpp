// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/programchoice.h"

#include "../support/temproot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace varen::utilities;
using varen::test::writeBytes;

namespace {

// A scripted PATH: folders on a temporary root holding the programs a case asks for.
class ScriptedPath : public testing::Test {
protected:
    QTemporaryDir dir;
    QString folder(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void program(const char* folderName, const char* name, bool executable = true)
    {
        const QString path = folder(folderName) + u'/' + QString::fromLatin1(name);
        writeBytes(path, "#!/bin/sh\n");
        QFile::setPermissions(
            path, executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner : QFile::ReadOwner | QFile::WriteOwner);
    }
};

} // namespace

TEST_F(ScriptedPath, TheFirstCandidateFoundWinsOverTheFolderOrder)
{
    program("a", "xterm");
    program("b", "gnome-terminal");
    program("b", "x-terminal-emulator");
    const QString path = folder("a") + u':' + folder("b");
    EXPECT_EQ(findProgram(launcherCandidates(Launcher::Terminal), path), folder("b") + QStringLiteral("/x-terminal-emulator"));
    EXPECT_EQ(findProgram({QStringLiteral("xterm"), QStringLiteral("gnome-terminal")}, path),
              folder("a") + QStringLiteral("/xterm"));
}

TEST_F(ScriptedPath, OnlyExecutableFilesInAbsoluteFoldersCount)
{
    program("a", "kcalc", false);                               // not executable
    QDir().mkpath(folder("b") + QStringLiteral("/galculator")); // a folder, not a program
    program("c", "xcalc");
    struct Case {
        const char* what;
        QString path;
        QString found;
    };
    const Case cases[] = {
        {"not executable, a folder, then the program", folder("a") + u':' + folder("b") + u':' + folder("c"),
         folder("c") + QStringLiteral("/xcalc")},
        {"none of the folders holds one", folder("a") + u':' + folder("b"), {}},
        {"empty PATH", {}, {}},
        {"empty and relative entries are not searched", QStringLiteral("::c:."), {}},
        {"a missing folder is passed over", folder("missing") + u':' + folder("c"), folder("c") + QStringLiteral("/xcalc")},
    };
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path()); // a relative "c" would find the program if it were searched
    for (const auto& c : cases)
        EXPECT_EQ(findProgram(launcherCandidates(Launcher::Calculator), c.path), c.found) << c.what;
    QDir::setCurrent(previous);
}

TEST_F(ScriptedPath, ACandidateNameIsNeverAPath)
{
    program("a", "tool");
    EXPECT_TRUE(findProgram({QStringLiteral("../a/tool"), QStringLiteral("a/tool")}, folder("b")).isEmpty());
}

TEST(ProgramChoice, EveryLauncherOffersPrograms)
{
    for (auto launcher :
         {Launcher::Calculator, Launcher::TextEditor, Launcher::Terminal, Launcher::SystemInformation, Launcher::Hardware})
        EXPECT_FALSE(launcherCandidates(launcher).isEmpty());
}

TEST(ProgramChoice, ARegisteredCommandIsCutAfterItsProgram)
{
    struct Case {
        const char* command;
        const char* program;
    };
    const Case cases[] = {
        {"C:\\Tools\\MSINFO32.EXE /all", "C:\\Tools\\MSINFO32.EXE"},
        {"\"C:\\Program Files\\msinfo32.exe\" %1", "\"C:\\Program Files\\msinfo32.exe"},
        {"/usr/bin/hardinfo", "/usr/bin/hardinfo"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(registeredProgram(QString::fromUtf8(c.command)), QString::fromUtf8(c.program)) << c.command;
}
