// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/textcodec.h"
#include "exchange/exchangecommands.h"
#include "exchange/frmcopias.h"
#include "exchange/snapshotarchive.h"

#include "../support/mainwindow.h"

#include <QFile>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace varen;
using Fixture = test::MainWindowFixture;

namespace {

// Drives the backups window and the commands that take snapshots, on a main-window fixture with a
// settable clock and scripted dialog answers. keeperOf builds a BackupKeeper over the fixture's
// paths and clock for each query. openBackups triggers the menu item and finds the frmCopias
// window, choose selects a row by the file name held in its UserRole data, and inSnapshot and
// newestOf read back what the snapshots hold. The tests check the menu item and the list, that
// restoring, bulk deletion and resetting stored values first keep the present data in a snapshot,
// and that when no snapshot can be made the destructive step does not happen.
exchange::BackupKeeper keeperOf(const Fixture& f) { return exchange::BackupKeeper::forPaths(f.paths, f.clock); }

exchange::frmCopias* openBackups(const Fixture& f)
{
    // nullptr when the window has no such action; callers check the result with QVERIFY.
    QAction* item = f.action("mnuCopias");
    if (!item)
        return nullptr;
    item->trigger();
    // The list is looked up by object name among the main window's children, so it has to be
    // parented to the window.
    return f.window->findChild<exchange::frmCopias*>(QStringLiteral("frmCopias"));
}

void choose(exchange::frmCopias* list, const QString& fileName)
{
    // Rows are matched on the UserRole data, which holds the snapshot's file name, not on the
    // displayed date. When no row matches, the current item stays as it was; when several match,
    // the last one wins.
    for (int row = 0; row < list->lstCopias->topLevelItemCount(); ++row)
        if (list->lstCopias->topLevelItem(row)->data(0, Qt::UserRole).toString() == fileName)
            list->lstCopias->setCurrentItem(list->lstCopias->topLevelItem(row));
}

// The bytes a snapshot holds for a file, or nothing.
std::optional<QByteArray> inSnapshot(const Fixture& f, const QString& snapshot, const QString& relative)
{
    // folder() is joined straight to the file name, so it ends in a separator; the tests take
    // chopped(1) to get the folder's own path.
    QFile file(keeperOf(f).folder() + snapshot);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const exchange::UnpackedSnapshot unpacked = exchange::unpackSnapshot(file.readAll(), exchange::BackupKeeper::keptFolders());
    // The first entry with that relative path wins; a snapshot that cannot be opened or lacks the
    // file gives nullopt.
    for (const exchange::SnapshotEntry& entry : unpacked.entries)
        if (entry.path == relative)
            return entry.bytes;
    return std::nullopt;
}

QString newestOf(const Fixture& f, exchange::SnapshotReason reason)
{
    // Returns the first snapshot of that reason in the keeper's list, or an empty string that
    // callers check with isEmpty.
    for (const exchange::SnapshotInfo& info : keeperOf(f).snapshots())
        if (info.reason == reason)
            return info.fileName;
    return {};
}

} // namespace

class BackupsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The action is found by object name, so it is the same object before and after each language
    // change; QTRY_COMPARE waits for the retranslation to arrive.
    void theItemSitsInTheConfigurationMenuInTheLanguageOfTheWindow()
    {
        Fixture f;
        f.load();
        QAction* item = f.action("mnuCopias");
        QVERIFY(item);
        QVERIFY(f.window->menus().menu(QStringLiteral("mnuConfigura"))->actions().contains(item));
        QCOMPARE(item->text(), QStringLiteral("Copias de Seguridad…"));
        f.action("mnuIngles")->trigger();
        QTRY_COMPARE(item->text(), QStringLiteral("Backups…"));
        f.action("mnuFrances")->trigger();
        QTRY_COMPARE(item->text(), QStringLiteral("Sauvegardes…"));
        f.action("mnuEspaniol")->trigger();
        QTRY_COMPARE(item->text(), QStringLiteral("Copias de Seguridad…"));
    }

    void theListShowsEachSnapshotWithItsDateWhyAndSize()
    {
        Fixture f;
        f.load();
        // One snapshot is taken so the list has a row; its date comes from the fixture's clock.
        QVERIFY(keeperOf(f).snapshotBefore(exchange::SnapshotReason::Import).ok);
        exchange::frmCopias* list = openBackups(f);
        QVERIFY(list);
        QVERIFY(list->isVisible());
        const QList<exchange::SnapshotInfo> snapshots = keeperOf(f).snapshots();
        QCOMPARE(list->lstCopias->topLevelItemCount(), snapshots.size());
        QTreeWidgetItem* first = list->lstCopias->topLevelItem(0);
        QCOMPARE(first->text(0), QStringLiteral("13/12/2026 10:00:00"));
        QCOMPARE(first->text(1), QStringLiteral("Antes de importar"));
        QCOMPARE(first->text(2), exchange::frmCopias::sizeText(snapshots.first().size));
        // Restore stays disabled until a row is chosen.
        QVERIFY(!list->cmdRestaurar->isEnabled());
        choose(list, snapshots.first().fileName);
        QVERIFY(list->cmdRestaurar->isEnabled());
    }

    void restoringKeepsThePresentDataFirstAndShowsTheRestoredDay()
    {
        Fixture f;
        // The note is on disk before loading, so the import snapshot holds "antes".
        test::writeBytes(f.noteFile("20261212"), "antes");
        f.load();
        const exchange::BackupOutcome old = keeperOf(f).snapshotBefore(exchange::SnapshotReason::Import);
        QVERIFY(old.ok);
        // Moving the clock a minute stamps the snapshot taken by the restore later than the one
        // being restored, so the two get different names.
        f.clock.set(f.clock.now().addSecs(60));
        f.openDay(12);
        // The typed text goes in at the start of the note, giving "y después antes".
        Fixture::type(f.note(), QStringLiteral("y después "));
        const QString typed = f.note()->toPlainText();
        QCOMPARE(typed, QStringLiteral("y después antes"));

        exchange::frmCopias* list = openBackups(f);
        QVERIFY(list);
        choose(list, old.fileName);
        // Yes confirms the restore and Ok closes the message that follows.
        f.dialogs.answers << core::MessageAnswer::Yes << core::MessageAnswer::Ok;
        list->cmdRestaurar->click();

        QCOMPARE(test::readBytes(f.noteFile("20261212")), QByteArray("antes"));
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("antes"));
        // What was typed was kept in the snapshot taken before the restore, and the user is told where.
        const QString before = newestOf(f, exchange::SnapshotReason::Restore);
        QVERIFY(!before.isEmpty());
        // The restore snapshot holds the note as typed, in Windows-1252, so the unsaved text was
        // stored before being overwritten.
        QCOMPARE(inSnapshot(f, before, QStringLiteral("dorvanel/dorvnota/20261212.dat")).value_or(QByteArray()),
                 core::toWindows1252(typed));
        QVERIFY(f.dialogs.shown.last().text.contains(before));
        // The list is refreshed and now includes the snapshot taken by the restore.
        QCOMPARE(list->lstCopias->topLevelItemCount(), keeperOf(f).snapshots().size());
    }

    void whatCannotBeStoredFromTheScreenStopsTheRestore()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261212"), "antes");
        f.load();
        const exchange::BackupOutcome old = keeperOf(f).snapshotBefore(exchange::SnapshotReason::Import);
        QVERIFY(old.ok);
        f.clock.set(f.clock.now().addSecs(60));
        f.openDay(12);
        Fixture::type(f.note(), QStringLiteral("no cabe "));
        exchange::frmCopias* list = openBackups(f);
        QVERIFY(list);
        choose(list, old.fileName);
        // A folder in the note's place: the note cannot be stored.
        QVERIFY(QFile::remove(f.noteFile("20261212")));
        QVERIFY(QDir().mkpath(f.noteFile("20261212")));
        f.dialogs.answers << core::MessageAnswer::Yes << core::MessageAnswer::Ok;
        const qsizetype snapshots = keeperOf(f).snapshots().size();
        list->cmdRestaurar->click();
        // The restore stops: the folder stays, the typed text stays on screen and no snapshot is
        // added.
        QVERIFY(QFileInfo(f.noteFile("20261212")).isDir());
        QCOMPARE(f.note()->toPlainText(), QStringLiteral("no cabe antes"));
        QCOMPARE(keeperOf(f).snapshots().size(), snapshots);
    }

    void aDamagedSnapshotIsToldAndChangesNothing()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261212"), "mi nota");
        f.load();
        const QString damaged = QStringLiteral("snapshot-20261201-080000-daily.tar.gz");
        // A name in the snapshot form, so the keeper lists it, and a gzip header followed by bytes
        // that do not unpack.
        test::writeBytes(keeperOf(f).folder() + damaged, "\x1f\x8b broken");
        const qsizetype snapshots = keeperOf(f).snapshots().size();
        exchange::frmCopias* list = openBackups(f);
        QVERIFY(list);
        choose(list, damaged);
        f.dialogs.answers << core::MessageAnswer::Yes << core::MessageAnswer::Ok;
        list->cmdRestaurar->click();
        // A critical message naming the file; the note on disk and the snapshot count stay
        // unchanged.
        QCOMPARE(f.dialogs.shown.last().icon, core::MessageIcon::Critical);
        QVERIFY(f.dialogs.shown.last().text.contains(damaged));
        QCOMPARE(test::readBytes(f.noteFile("20261212")), QByteArray("mi nota"));
        QCOMPARE(keeperOf(f).snapshots().size(), snapshots);
    }

    void deletingNotesInBulkKeepsThemInASnapshotFirst()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261201"), "pasada");
        test::writeBytes(f.noteFile("20261220"), "futura");
        f.load();
        f.dialogs.answers << core::MessageAnswer::Yes;
        // mnuAnterior removes the note before today (1 December); mnuTodas below also removes the
        // future one (20 December).
        f.action("mnuAnterior")->trigger();
        QVERIFY(!QFile::exists(f.noteFile("20261201")));
        // Each deletion leaves a snapshot of its own reason holding the removed note's bytes.
        const QString past = newestOf(f, exchange::SnapshotReason::DeleteNotesBeforeToday);
        QCOMPARE(inSnapshot(f, past, QStringLiteral("dorvanel/dorvnota/20261201.dat")).value_or(QByteArray()),
                 QByteArray("pasada"));

        f.dialogs.answers << core::MessageAnswer::Yes;
        f.action("mnuTodas")->trigger();
        QVERIFY(!QFile::exists(f.noteFile("20261220")));
        const QString all = newestOf(f, exchange::SnapshotReason::DeleteAllNotes);
        QCOMPARE(inSnapshot(f, all, QStringLiteral("dorvanel/dorvnota/20261220.dat")).value_or(QByteArray()),
                 QByteArray("futura"));
    }

    void withoutASnapshotNoNoteIsDeleted()
    {
        Fixture f;
        test::writeBytes(f.noteFile("20261220"), "futura");
        f.load();
        // A file put at the folder's own path keeps the keeper from making its folder, so no
        // snapshot can be taken.
        QDir(keeperOf(f).folder()).removeRecursively();
        test::writeBytes(keeperOf(f).folder().chopped(1), "a file where the folder should be");
        f.dialogs.answers << core::MessageAnswer::Yes << core::MessageAnswer::Ok;
        f.action("mnuTodas")->trigger();
        QCOMPARE(test::readBytes(f.noteFile("20261220")), QByteArray("futura"));
        // The deletion is dropped with a warning that mentions backups, and the note keeps its
        // bytes.
        QCOMPARE(f.dialogs.shown.last().icon, core::MessageIcon::Exclamation);
        QVERIFY(f.dialogs.shown.last().text.contains(QStringLiteral("backups")));
    }
    void restoringTheStoredValuesKeepsTheSettingsInASnapshotFirst()
    {
        Fixture f;
        f.load();
        f.settings.write(QStringLiteral("ColorFondo"), QStringLiteral("255"));
        // mnuColorOriginal removes the stored values, here the ColorFondo key.
        f.action("mnuColorOriginal")->trigger();
        QVERIFY(f.settings.read(QStringLiteral("ColorFondo")).isEmpty()); // the key went
        const QString kept = newestOf(f, exchange::SnapshotReason::RestoreValues);
        QVERIFY(!kept.isEmpty());
        // The snapshot keeps the settings as a registry export holding the old value.
        QVERIFY(
            inSnapshot(f, kept, QStringLiteral("registry/HKCU.reg")).value_or(QByteArray()).contains("\"ColorFondo\"=\"255\""));
    }

    void withoutASnapshotTheStoredValuesStay()
    {
        Fixture f;
        f.load();
        f.settings.write(QStringLiteral("ColorFondo"), QStringLiteral("255"));
        QDir(keeperOf(f).folder()).removeRecursively();
        // Same blocked folder as above, so no snapshot can be taken.
        test::writeBytes(keeperOf(f).folder().chopped(1), "a file where the folder should be");
        f.dialogs.answers << core::MessageAnswer::Ok;
        f.action("mnuColorOriginal")->trigger();
        // The key keeps its value and the user gets a warning.
        QCOMPARE(f.settings.read(QStringLiteral("ColorFondo")), QStringLiteral("255"));
        QCOMPARE(f.dialogs.shown.last().icon, core::MessageIcon::Exclamation);
    }
};

QTEST_MAIN(BackupsTest)
#include "tst_backups.moc"
