// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/folderwatch.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <future>
#include <memory>
#include <vector>

namespace varen::core {

// The data files of one folder, as listDataFiles keeps them, known without listing the folder at
// every look. The folder is listed once; after that the folder watch tells which names changed,
// whoever changed them, and only those are looked at again. Where the system gives no watch, the
// folder is listed again whenever its time stamps changed, or changed too recently to tell a
// later change apart. So an answer is never older than the last refresh, and a refresh costs at
// most one listing.
class DataFolderIndex {
public:
    explicit DataFolderIndex(QString folder);
    // The index of the folder that every part of the program shares while one of them keeps it.
    static std::shared_ptr<DataFolderIndex> shared(const QString& folder);

    const QString& folder() const { return folder_; }
    void refresh();
    // Lists the folder on a worker thread, so that a folder of many notes is read while the
    // windows are being made. Every other call waits for that listing to end first.
    void refreshInBackground();

    // As of the last refresh, the names listDataFiles(folder) gives, in two parts:
    // those named by a date key, YYYYMMDD.dat, as the number YYYYMMDD, ascending;
    const std::vector<int>& dateKeys() const
    {
        settle();
        return dateKeys_;
    }
    // and all others, in no particular order.
    const QStringList& otherDataFiles() const
    {
        settle();
        return others_;
    }
    QStringList dataFiles() const; // all of them, in the ascending order listDataFiles sorts them in
    bool isEmpty() const
    {
        settle();
        return dateKeys_.empty() && others_.isEmpty();
    }
    // What fileExists(folder + "*.dat") answers: any entry named "*.dat", letter case ignored,
    // whether or not the listing keeps it.
    bool holdsDatEntry() const { return !isEmpty() || !unlisted_.isEmpty(); } // isEmpty settles

    // The files of the folder that the last listing found named as leftovers of killed writes may
    // be (see platform::mayBeLeftover), so that the cleanup at start needs no listing of its own.
    const QStringList& leftoversAtLastListing() const
    {
        settle();
        return leftovers_;
    }

    // How many times the folder was listed; what the watch told is not counted.
    quint64 listings() const
    {
        settle();
        return listings_;
    }
    bool watched() const
    {
        settle();
        return watch_.active();
    }

private:
    void list();
    void settle() const;
    void look(const QString& name);
    void remove(const QString& name);

    QString folder_;
    platform::FolderWatch watch_;
    bool listed_ = false;
    platform::FolderStamp stamp_;
    bool stampTrusted_ = false;
    std::vector<int> dateKeys_;
    QStringList others_;
    QSet<QString> unlisted_; // named "*.dat" but not listed: folders, hidden files, ".DAT" ...
    QStringList leftovers_;
    quint64 listings_ = 0;
    mutable std::future<void> backgroundListing_; // last: a listing still running ends before the rest goes
};

// The number YYYYMMDD of a name "YYYYMMDD.dat", or -1 for any other name.
int dateKeyOfName(std::string_view name);
int dateKeyOfName(QStringView name);

} // namespace varen::core
