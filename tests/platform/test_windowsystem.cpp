// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowsystem.h"

#include <gtest/gtest.h>

namespace {

// xcb is expected when there is a Wayland sign (WAYLAND_DISPLAY, or XDG_SESSION_TYPE=wayland)
// together with DISPLAY. Choosing a platform in QT_QPA_PLATFORM or with -platform or --platform=
// prevents this, while a plain file argument does not.
TEST(WindowSystem, X11ThroughXWaylandOnAWaylandDesktopUnlessTheUserChose)
{
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> variables;
        QStringList arguments;
        // An empty string means no choice is made, which leaves the platform to Qt.
        const char* expected;
    } cases[] = {
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, {}, "xcb"},
        {{{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}}, {}, "xcb"},
        {{{"DISPLAY", ":0"}}, {}, ""},                // an X11 desktop: Qt's own choice
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, {}, ""}, // no XWayland: Wayland it must be
        {{{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, {}, ""},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}}, {}, ""},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, {"varen", "-platform", "wayland"}, ""},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, {"varen", "--platform=offscreen"}, ""},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, {"varen", "cumples.ics"}, "xcb"},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty environment holding only its listed variables, so the
        // real environment of the test process does not affect the result.
        QProcessEnvironment environment;
        QString shown;
        for (const auto& [name, value] : c.variables) {
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
            // The variables are collected only to show them in the failure message.
            shown += QStringLiteral("%1=%2 ").arg(QString::fromLatin1(name), QString::fromLatin1(value));
        }
        EXPECT_EQ(varen::platform::preferredWindowSystem(environment, c.arguments), QString::fromLatin1(c.expected))
            << (shown + c.arguments.join(u' ')).toStdString();
    }
}

// Without a display the toolkit aborts: files given to open are handed over instead.
TEST(WindowSystem, WindowsCanBeShownWithADisplayOrAPlatformThatNeedsNone)
{
    // Windows can be shown when there is a non-empty DISPLAY, a WAYLAND_DISPLAY, or a platform
    // named in QT_QPA_PLATFORM or in either argument form.
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> variables;
        QStringList arguments;
        bool expected;
    } cases[] = {
        {{}, {"varen", "cumples.ics"}, false},
        {{{"DISPLAY", ""}, {"XDG_SESSION_TYPE", "tty"}}, {"varen"}, false},
        {{}, {"varen", "-platform"}, false}, // no name after it
        {{{"DISPLAY", ":0"}}, {"varen"}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, {"varen"}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {"varen"}, true},
        {{}, {"varen", "-platform", "offscreen", "a.ics"}, true},
        {{}, {"varen", "--platform=offscreen"}, true},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment;
        for (const auto& [name, value] : c.variables)
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        // A trailing -platform with no name after it does not count as a platform choice.
        EXPECT_EQ(varen::platform::windowsCanBeShown(environment, c.arguments), c.expected)
            << c.arguments.join(u' ').toStdString();
    }
}

} // namespace
