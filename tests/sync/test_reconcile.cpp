// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/reconcile.h"

#include <gtest/gtest.h>

namespace {

using namespace varen::sync;

const char* nameOf(Action action)
{
    switch (action) {
    case Action::Upload: return "upload";
    case Action::UploadNew: return "upload new";
    case Action::Download: return "download";
    case Action::Conflict: return "conflict";
    case Action::DeleteRemote: return "delete there";
    case Action::DeleteLocal: return "delete here";
    case Action::Forget: return "forget";
    }
    return "?";
}

// One item known from the last sync ("k", at "/c/k.ics", version "e1", content "h1"), in every
// state each side can leave it in.
TEST(Reconcile, EachSideKeepsItsEditsAndAnEditWinsOverADeletion)
{
    struct Case {
        const char* what;
        const char* localHash;  // nullptr: deleted here
        const char* remoteEtag; // nullptr: deleted there
        const char* action;     // nullptr: nothing to do
        const char* etag;       // the version the step names
    };
    const Case cases[] = {
        {"unchanged", "h1", "e1", nullptr, nullptr},
        {"edited here", "h2", "e1", "upload", "e1"},
        {"edited there", "h1", "e2", "download", "e2"},
        {"edited on both sides", "h2", "e2", "conflict", "e2"},
        {"deleted here", nullptr, "e1", "delete there", "e1"},
        {"deleted here, edited there", nullptr, "e2", "download", "e2"},
        {"deleted there", "h1", nullptr, "delete here", ""},
        {"deleted there, edited here", "h2", nullptr, "upload new", ""},
        {"deleted on both sides", nullptr, nullptr, "forget", ""},
    };
    for (const Case& c : cases) {
        const QList<KnownItem> known{{"k", "/c/k.ics", "e1", "h1"}};
        QList<LocalItem> local;
        if (c.localHash)
            local << LocalItem{"k", "/c/k.ics", c.localHash};
        QMap<QString, QString> remote;
        if (c.remoteEtag)
            remote.insert("/c/k.ics", c.remoteEtag);
        const SyncPlan plan = reconcile(known, local, remote);
        if (!c.action) {
            EXPECT_TRUE(plan.steps.isEmpty()) << c.what;
            continue;
        }
        ASSERT_EQ(plan.steps.size(), 1) << c.what;
        EXPECT_STREQ(nameOf(plan.steps[0].action), c.action) << c.what;
        EXPECT_EQ(plan.steps[0].key, QStringLiteral("k")) << c.what;
        EXPECT_EQ(plan.steps[0].href, QStringLiteral("/c/k.ics")) << c.what;
        EXPECT_EQ(plan.steps[0].etag, QString::fromLatin1(c.etag)) << c.what;
    }
}

TEST(Reconcile, NewItemsGoAcrossAndOneOnBothSidesAtTheSamePlaceIsAConflict)
{
    const QMap<QString, QString> remote{{"/c/phone.ics", "p1"}, {"/c/both.ics", "b1"}};
    const SyncPlan plan = reconcile({}, {LocalItem{"mine", "/c/mine.ics", "m"}, LocalItem{"both", "/c/both.ics", "b"}}, remote);
    QStringList steps;
    for (const SyncStep& step : plan.steps)
        steps << QStringLiteral("%1 %2 %3 %4").arg(QString::fromLatin1(nameOf(step.action)), step.key, step.href, step.etag);
    EXPECT_EQ(steps, QStringList({"upload new mine /c/mine.ics ", "conflict both /c/both.ics b1", "download  /c/phone.ics p1"}));
    EXPECT_FALSE(plan.needsConsent);
}

// Another program's item, taken in here, follows the server; it is deleted there only when what it
// brought was taken away here (it is left out of the local items) and it did not change there.
// Deleted there, what came in of it goes here too, counted among the deletions that may ask first.
TEST(Reconcile, AnotherProgramsItemFollowsTheServerAndIsDeletedThereOnlyWhenTakenAwayHere)
{
    const QList<KnownItem> known{{"foreign//c/p.ics", "/c/p.ics", "p1", {}}};
    const QList<LocalItem> standing{{"foreign//c/p.ics", "/c/p.ics", {}}};
    EXPECT_TRUE(reconcile(known, standing, {{"/c/p.ics", "p1"}}).steps.isEmpty());
    const SyncPlan changed = reconcile(known, standing, {{"/c/p.ics", "p2"}});
    ASSERT_EQ(changed.steps.size(), 1);
    EXPECT_EQ(changed.steps[0].action, Action::Download);
    EXPECT_EQ(reconcile(known, {}, {{"/c/p.ics", "p2"}}).steps.value(0).action, Action::Download)
        << "an edit there wins over the deletion here";
    const SyncPlan takenAway = reconcile(known, {}, {{"/c/p.ics", "p1"}});
    ASSERT_EQ(takenAway.steps.size(), 1);
    EXPECT_EQ(takenAway.steps[0].action, Action::DeleteRemote);
    EXPECT_EQ(takenAway.steps[0].etag, QStringLiteral("p1"));
    EXPECT_EQ(takenAway.deletions, 1);
    const SyncPlan gone = reconcile(known, standing, {});
    ASSERT_EQ(gone.steps.size(), 1);
    EXPECT_EQ(gone.steps[0].action, Action::DeleteLocal);
    EXPECT_EQ(gone.deletions, 1);
}

// A sync that would delete more than a quarter of what is known asks first; a small one never does.
TEST(Reconcile, DeletingMoreThanAQuarterOfTheItemsAsksFirst)
{
    QList<KnownItem> known;
    QList<LocalItem> local;
    QMap<QString, QString> remote;
    for (int k = 0; k < 20; ++k) {
        const QString key = QString::number(k);
        known << KnownItem{key, "/c/" + key, "e", "h"};
        remote.insert("/c/" + key, "e");
        if (k >= 5) // five deleted here: exactly a quarter
            local << LocalItem{key, "/c/" + key, "h"};
    }
    EXPECT_FALSE(reconcile(known, local, remote).needsConsent);
    local.removeFirst(); // six
    const SyncPlan plan = reconcile(known, local, remote);
    EXPECT_EQ(plan.deletions, 6);
    EXPECT_TRUE(plan.needsConsent);

    // Three items known, all deleted on the server: too few to ask about.
    const QList<KnownItem> few{{"a", "/c/a", "e", "h"}, {"b", "/c/b", "e", "h"}, {"c", "/c/c", "e", "h"}};
    const QList<LocalItem> all{{"a", "/c/a", "h"}, {"b", "/c/b", "h"}, {"c", "/c/c", "h"}};
    const SyncPlan small = reconcile(few, all, {});
    EXPECT_EQ(small.deletions, 3);
    EXPECT_FALSE(small.needsConsent);
}

} // namespace
