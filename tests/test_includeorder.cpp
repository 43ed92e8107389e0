// SPDX-License-Identifier: GPL-3.0-or-later
// The folders depend on each other in one direction only: platform, core, the subsystems (each
// one's logic before its windows), the shell, app; and among the subsystems no two folders include
// each other, directly or round a longer loop. Read from the #include lines, so no build is
// needed to find an include that runs back up.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

const QString sourceDir = QStringLiteral(VAREN_SOURCE_DIR);

// Folders by their height: a file may include files of its own height or lower.
const std::map<QString, int> heightOfFolder{
    {QStringLiteral("platform"), 0},  {QStringLiteral("core"), 1},      {QStringLiteral("calendar"), 2},
    {QStringLiteral("i18n"), 2},      {QStringLiteral("notetools"), 2}, {QStringLiteral("contacts"), 2},
    {QStringLiteral("reminders"), 2}, {QStringLiteral("utilities"), 2}, {QStringLiteral("uninstall"), 2},
    {QStringLiteral("exchange"), 2},  {QStringLiteral("sync"), 2},      {QStringLiteral("shell"), 3},
    {QStringLiteral("app"), 4},
};

// The uninstaller is a program of its own: none of the organiser's windows or subsystems.
const QSet<QString> uninstallMayUse{QStringLiteral("platform"), QStringLiteral("core"), QStringLiteral("i18n"),
                                    QStringLiteral("uninstall")};

struct SourceTree {
    QString root;
    QSet<QString> windowFiles; // "calendar/monthgrid" (no extension): sources of a *_ui library or a program
};

QString folderOf(const QString& relativePath) { return relativePath.section(u'/', 0, 0); }
QString withoutExtension(const QString& relativePath) { return relativePath.left(relativePath.lastIndexOf(u'.')); }

// The sources listed in every add_library(varen_<folder>_ui ...) and add_executable(...) of the
// folder's CMakeLists.txt: windows, and programs, which may use them.
QSet<QString> windowFilesOf(const QString& root, const QString& folder)
{
    QFile lists(root + u'/' + folder + QStringLiteral("/CMakeLists.txt"));
    if (!lists.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(lists.readAll());
    static const QRegularExpression library(
        QStringLiteral(R"((?:add_library\(\s*varen_\w+_ui|add_executable\(\s*\w+)\b([^)]*)\))"));
    QSet<QString> files;
    for (auto match = library.globalMatch(text); match.hasNext();) {
        for (const QString& word : match.next().captured(1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (word.endsWith(QStringLiteral(".cpp")))
                files.insert(folder + u'/' + withoutExtension(word));
    }
    return files;
}

SourceTree readTree(const QString& root)
{
    SourceTree tree{root, {}};
    for (const auto& [folder, height] : heightOfFolder)
        tree.windowFiles.unite(windowFilesOf(root, folder));
    return tree;
}

bool isWindowFile(const SourceTree& tree, const QString& relativePath)
{
    return tree.windowFiles.contains(withoutExtension(relativePath));
}

// One folder's includes of another folder: the first include line that makes the arrow.
using FolderArrows = std::map<std::pair<QString, QString>, QString>;

// True when `to` reaches `from` again through the arrows.
bool reaches(const FolderArrows& arrows, const QString& from, const QString& to)
{
    QSet<QString> seen{from};
    QStringList next{from};
    while (!next.isEmpty()) {
        const QString folder = next.takeFirst();
        for (const auto& [arrow, line] : arrows) {
            if (arrow.first != folder || seen.contains(arrow.second))
                continue;
            if (arrow.second == to)
                return true;
            seen.insert(arrow.second);
            next << arrow.second;
        }
    }
    return false;
}

// Every arrow between two folders that is part of a loop, with the include line that makes it.
QStringList loops(const FolderArrows& arrows)
{
    QStringList found;
    for (const auto& [arrow, line] : arrows) {
        const auto& [from, to] = arrow;
        if (reaches(arrows, to, from))
            found << line + QStringLiteral(" (%2 leads back to %1)").arg(from, to);
    }
    return found;
}

// Every breach of the order in the tree, one line each: "file: #include "other" (reason)".
QStringList breaches(const SourceTree& tree)
{
    FolderArrows arrows;
    static const QRegularExpression includeLine(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"),
                                                QRegularExpression::MultilineOption);
    QStringList found;
    for (const auto& [folder, height] : heightOfFolder) {
        QDirIterator files(tree.root + u'/' + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString file = QDir(tree.root).relativeFilePath(path);
            QFile source(path);
            if (!source.open(QIODevice::ReadOnly)) {
                found << file + QStringLiteral(": cannot be read");
                continue;
            }
            const QString text = QString::fromUtf8(source.readAll());
            const bool fileIsWindow = isWindowFile(tree, file);
            for (auto match = includeLine.globalMatch(text); match.hasNext();) {
                const QString included = match.next().captured(1);
                const QString target = folderOf(included);
                const auto targetHeight = heightOfFolder.find(target);
                if (targetHeight == heightOfFolder.end())
                    continue; // a header beside the file, or not the project's
                const QString line = QStringLiteral("%1: #include \"%2\"").arg(file, included);
                if (target != folder && targetHeight->second == height)
                    arrows.try_emplace({folder, target}, line); // a loop through other heights runs up somewhere
                if (targetHeight->second > height)
                    found << line + QStringLiteral(" (%1 is above %2)").arg(target, folder);
                else if (!fileIsWindow && isWindowFile(tree, included))
                    found << line + QStringLiteral(" (logic includes a window file)");
                else if (folder == QStringLiteral("uninstall") && !uninstallMayUse.contains(target))
                    found << line + QStringLiteral(" (the uninstaller uses only platform, core and i18n)");
                else if (folder == QStringLiteral("uninstall") && target == QStringLiteral("i18n")
                         && isWindowFile(tree, included))
                    found << line + QStringLiteral(" (the uninstaller uses no window of the organiser)");
            }
        }
    }
    return found + loops(arrows);
}

TEST(IncludeOrder, EveryIncludeRunsDownTheLayers)
{
    const SourceTree tree = readTree(sourceDir);
    ASSERT_FALSE(tree.windowFiles.isEmpty()) << "no window library found under " << sourceDir.toStdString();
    const QStringList found = breaches(tree);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// The check itself, on a small tree written for the purpose.
class PlantedTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(root_ + QStringLiteral("/core")));
        ASSERT_TRUE(QDir().mkpath(root_ + QStringLiteral("/calendar")));
        ASSERT_TRUE(QDir().mkpath(root_ + QStringLiteral("/shell")));
        ASSERT_TRUE(QDir().mkpath(root_ + QStringLiteral("/uninstall")));
        write("calendar/CMakeLists.txt",
              "add_library(varen_calendar STATIC notefile.cpp)\n"
              "add_library(varen_calendar_ui STATIC\n  monthgrid.cpp\n)\n");
        write("shell/CMakeLists.txt", "add_library(varen_shell_ui STATIC frame.cpp)\n");
        write("core/settings.h", "#pragma once\n");
        write("calendar/notefile.cpp", "#include \"calendar/notefile.h\"\n#include \"core/settings.h\"\n");
        write("calendar/monthgrid.cpp", "#include \"calendar/notefile.h\"\n");
        write("shell/frame.cpp", "#include \"calendar/monthgrid.h\"\n");
    }
    void TearDown() override { QDir(root_).removeRecursively(); }

    void write(const char* file, const char* text)
    {
        QFile out(root_ + u'/' + QString::fromLatin1(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    std::string check() const { return breaches(readTree(root_)).join(u'\n').toStdString(); }

    QString root_ = QDir::temp().filePath(QStringLiteral("includeorder-%1").arg(QCoreApplication::applicationPid()));
};

TEST_F(PlantedTree, AcceptsIncludesThatRunDown) { EXPECT_EQ(check(), ""); }

TEST_F(PlantedTree, NamesEachIncludeThatRunsUp)
{
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"core/settings.cpp", "#include \"calendar/notefile.h\"\n",
         "core/settings.cpp: #include \"calendar/notefile.h\" (calendar is above core)"},
        {"calendar/notefile.h", "#pragma once\n#include \"shell/frame.h\"\n",
         "calendar/notefile.h: #include \"shell/frame.h\" (shell is above calendar)"},
        {"calendar/notefile.h", "#pragma once\n  #  include \"calendar/monthgrid.h\"\n",
         "calendar/notefile.h: #include \"calendar/monthgrid.h\" (logic includes a window file)"},
        {"uninstall/uninstaller.cpp", "#include \"calendar/notefile.h\"\n",
         "uninstall/uninstaller.cpp: #include \"calendar/notefile.h\" (the uninstaller uses only platform, core and i18n)"},
    };
    for (const Case& planted : cases) {
        SetUp();
        write(planted.file, planted.text);
        EXPECT_EQ(check(), planted.expected) << planted.file;
        TearDown();
    }
}

TEST_F(PlantedTree, NamesEachArrowOfALoopBetweenFolders)
{
    ASSERT_TRUE(QDir().mkpath(root_ + QStringLiteral("/notetools")));
    ASSERT_TRUE(QDir().mkpath(root_ + QStringLiteral("/reminders")));
    write("notetools/search.cpp", "#include \"calendar/notefile.h\"\n");
    EXPECT_EQ(check(), "") << "an arrow one way is no loop";

    write("calendar/notefile.cpp", "#include \"calendar/notefile.h\"\n#include \"notetools/search.h\"\n");
    EXPECT_EQ(check(),
              "calendar/notefile.cpp: #include \"notetools/search.h\" (notetools leads back to calendar)\n"
              "notetools/search.cpp: #include \"calendar/notefile.h\" (calendar leads back to notetools)");

    write("calendar/notefile.cpp", "#include \"reminders/alarm.h\"\n");
    write("reminders/alarm.cpp", "#include \"notetools/search.h\"\n");
    EXPECT_EQ(check(),
              "calendar/notefile.cpp: #include \"reminders/alarm.h\" (reminders leads back to calendar)\n"
              "notetools/search.cpp: #include \"calendar/notefile.h\" (calendar leads back to notetools)\n"
              "reminders/alarm.cpp: #include \"notetools/search.h\" (notetools leads back to reminders)")
        << "a loop of three folders";
}

} // namespace
