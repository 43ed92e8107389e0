// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/siteaddress.h"

#include <gtest/gtest.h>

using namespace varen::utilities;

TEST(SiteAddress, OnlyAWebAddressIsKeptAndAnythingElseGetsHttp)
{
    struct Case {
        const char* typed;
        const char* opened;
    };
    const Case cases[] = {
        {"example.org", "http://example.org"},
        {"www.example.org/path?q=1", "http://www.example.org/path?q=1"},
        {"  example.org  ", "http://example.org"},
        {"localhost:8080/x", "http://localhost:8080/x"},
        {"example.org:80", "http://example.org:80"},
        {"http://example.org", "http://example.org"},
        {"https://example.org", "https://example.org"},
        {"HTTP://EXAMPLE.ORG", "HTTP://EXAMPLE.ORG"},
        {"Https://example.org", "Https://example.org"},
        {"ftp://files.example.org", "http://ftp://files.example.org"},
        {"mailto:someone@example.org", "http://mailto:someone@example.org"},
        {"about:blank", "http://about:blank"},
        {"file:///etc/passwd", "http://file:///etc/passwd"},
        {"javascript:alert(1)", "http://javascript:alert(1)"},
        {"httpx://example.org", "http://httpx://example.org"},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(completeAddress(QString::fromUtf8(c.typed)), QString::fromUtf8(c.opened)) << c.typed;
}

TEST(SiteAddress, UserTextStaysOneAddressAndNothingElse)
{
    struct Case {
        const char* completed;
        bool usable;
        const char* host; // the host the address names, when usable
    };
    const Case cases[] = {
        {"http://example.org/a b", true, "example.org"},
        {"http://example.org/\"quoted\"", true, "example.org"},
        {"http://example.org/;rm -rf ~", true, "example.org"},
        {"http://example.org/$(reboot)", true, "example.org"},
        {"http://example.org/`id`&x=1|y", true, "example.org"},
        {"http://example.org/\nhttp://other.example", false, ""},
        {"http://example.org/\r", false, ""},
        {"http://example.org/\t", false, ""},
        {"", false, ""},
        {"http://exa mple.org", false, ""},
    };
    for (const auto& c : cases) {
        const auto url = addressUrl(QString::fromUtf8(c.completed));
        EXPECT_EQ(url.has_value(), c.usable) << c.completed;
        if (url && c.usable) {
            EXPECT_EQ(url->host(), QString::fromUtf8(c.host)) << c.completed;
            EXPECT_EQ(url->scheme(), QStringLiteral("http")) << c.completed;
        }
    }
}

TEST(SiteAddress, AnotherSchemeNeverReachesTheBrowserAsItself)
{
    for (const char* typed : {"mailto:someone@example.org", "file:///etc/passwd", "javascript:alert(1)"}) {
        const auto url = addressUrl(completeAddress(QString::fromLatin1(typed)));
        if (url) {
            EXPECT_EQ(url->scheme(), QStringLiteral("http")) << typed;
        }
    }
}
