// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the desktop names a mail program, asked of the real xdg-mime in a desktop of the test's
// own (its data and configuration folders), with no program for mail and then with one.
#include "platform/schemehandler.h"

#include "../support/temproot.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using namespace varen;

// Sets an environment variable for the object's lifetime, then restores the old value or removes
// the variable.
struct EnvironmentValue {
    EnvironmentValue(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name))
    {
        // The old value and whether the variable was set were taken before this call overwrites
        // them.
        qputenv(name, value);
    }
    // Restoring only when the variable was set keeps an unset variable distinct from one set to an
    // empty value, which qgetenv alone cannot tell apart.
    ~EnvironmentValue()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    const char* name_;
    QByteArray old_;
    // Records whether the variable existed when the object was created.
    bool had_;
};

TEST(SchemeHandler, AMailProgramIsFoundOnlyWhenTheDesktopNamesOne)
{
    // The test needs the real xdg-mime, so it is skipped where that program is missing.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
        GTEST_SKIP() << "xdg-mime is not installed";
    test::TempRoot desktop;
    // All XDG data and configuration folders point inside the temporary root, so no handler from
    // the real system or user can be found.
    const EnvironmentValue data("XDG_DATA_HOME", desktop.file(QStringLiteral("data")).toLocal8Bit());
    const EnvironmentValue dataDirs("XDG_DATA_DIRS", desktop.file(QStringLiteral("system")).toLocal8Bit());
    const EnvironmentValue config("XDG_CONFIG_HOME", desktop.file(QStringLiteral("config")).toLocal8Bit());
    const EnvironmentValue configDirs("XDG_CONFIG_DIRS", desktop.file(QStringLiteral("system-config")).toLocal8Bit());
    const EnvironmentValue session("XDG_CURRENT_DESKTOP", "X-Test");
    // With empty folders, no program is named for mailto.
    EXPECT_FALSE(platform::desktopHandlesScheme(QStringLiteral("mailto")));

    // A desktop entry declares that it handles the mailto scheme, and mimeapps.list names it as
    // the default for that scheme.
    test::writeBytes(desktop.file(QStringLiteral("data/applications/mailer.desktop")),
                     "[Desktop Entry]\nType=Application\nName=Mailer\nExec=true %u\nMimeType=x-scheme-handler/mailto;\n");
    test::writeBytes(desktop.file(QStringLiteral("config/mimeapps.list")),
                     "[Default Applications]\nx-scheme-handler/mailto=mailer.desktop\n");
    EXPECT_TRUE(platform::desktopHandlesScheme(QStringLiteral("mailto")));
}

} // namespace
