// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/datafolderindex.h"

#include "core/filehelpers.h"
#include "platform/atomicwrite.h"
#include "platform/folderlisting.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <system_error>

namespace varen::core {

namespace {

// Wider than the coarsest time stamps of local and network file systems: a folder changed
// within this time of a listing may change again without a new stamp.
constexpr qint64 timeResolutionNs = 2'000'000'000;

bool namedAnyDat(const QString& name)
{
    return name.endsWith(QStringLiteral(".dat")) || matchesNamePattern(name, QStringLiteral("*.dat"));
}

// What listDataFiles lists: visible files (links to files included) under a data file name.
bool listedAsDataFile(const QString& name, bool isFile) { return isFile && !name.startsWith(u'.') && keptAsDataFileName(name); }

int code(char c) { return static_cast<unsigned char>(c); }
int code(QChar c) { return c.unicode(); }

template <typename Text> int dateKeyOf(Text name)
{
    constexpr qsizetype keyLength = 8;
    if (qsizetype(name.size()) != keyLength + 4 || code(name[keyLength]) != '.' || code(name[keyLength + 1]) != 'd'
        || code(name[keyLength + 2]) != 'a' || code(name[keyLength + 3]) != 't')
        return -1;
    int key = 0;
    for (qsizetype i = 0; i < keyLength; ++i) {
        const int c = code(name[i]);
        if (c < '0' || c > '9')
            return -1;
        key = key * 10 + (c - '0');
    }
    return key;
}

} // namespace

int dateKeyOfName(std::string_view name) { return dateKeyOf(name); }
int dateKeyOfName(QStringView name) { return dateKeyOf(name); }

DataFolderIndex::DataFolderIndex(QString folder) : folder_(std::move(folder)), watch_(folder_) {}

std::shared_ptr<DataFolderIndex> DataFolderIndex::shared(const QString& folder)
{
    static QHash<QString, std::weak_ptr<DataFolderIndex>> indexes;
    std::weak_ptr<DataFolderIndex>& entry = indexes[folder];
    auto index = entry.lock();
    if (!index) {
        index = std::make_shared<DataFolderIndex>(folder);
        entry = index;
    }
    return index;
}

void DataFolderIndex::refreshInBackground()
{
    settle();
    try {
        backgroundListing_ = std::async(std::launch::async, [this] { list(); });
    } catch (const std::system_error&) {
        refresh(); // the system gives no thread: listed here and now
    }
}

void DataFolderIndex::settle() const
{
    if (backgroundListing_.valid())
        backgroundListing_.get();
}

void DataFolderIndex::refresh()
{
    settle();
    const bool wasWatching = watch_.active();
    const platform::FolderWatch::Changes changes = watch_.take();
    if (watch_.active() && wasWatching && !changes.everything && listed_) {
        for (const QString& name : changes.names)
            look(name);
        return;
    }
    if (!watch_.active() && listed_ && stampTrusted_ && platform::folderStamp(folder_) == stamp_)
        return;
    list();
}

void DataFolderIndex::list()
{
    // The stamp is taken first: a change made while the folder is being listed leaves it behind.
    stamp_ = platform::folderStamp(folder_);
    // A change of the entries sets both times to the current tick: only when both are that recent
    // can a later change in the same tick leave the stamp as it is.
    stampTrusted_ = platform::fileSystemNowNs() - std::min(stamp_.modifiedNs, stamp_.changedNs) >= timeResolutionNs;
    ++listings_;
    listed_ = true;
    dateKeys_.clear();
    others_.clear();
    unlisted_.clear();
    leftovers_.clear();
    // Only names that end in ".dat" matter, and a file named by a date key is not even decoded.
    platform::visitFolder(
        folder_, [](std::string_view raw) { return platform::endsWithIgnoringCase(raw, ".dat") || platform::mayBeLeftover(raw); },
        [this](const platform::FolderEntry& entry) {
            const bool isFile = entry.kind == platform::FolderEntry::Kind::File;
            if (platform::mayBeLeftover(entry.rawName)) {
                if (isFile && !entry.symLink)
                    leftovers_ << entry.name();
                if (!platform::endsWithIgnoringCase(entry.rawName, ".dat"))
                    return;
            }
            if (const int key = dateKeyOfName(entry.rawName); key >= 0 && isFile) {
                dateKeys_.push_back(key);
                return;
            }
            const QString name = entry.name();
            if (listedAsDataFile(name, isFile))
                others_ << name;
            else if (namedAnyDat(name))
                unlisted_.insert(name);
        });
    std::sort(dateKeys_.begin(), dateKeys_.end());
}

void DataFolderIndex::look(const QString& name)
{
    if (!namedAnyDat(name))
        return;
    remove(name);
    const QFileInfo entry(folder_ + name);
    if (listedAsDataFile(name, entry.isFile())) {
        if (const int key = dateKeyOfName(QStringView(name)); key >= 0)
            dateKeys_.insert(std::lower_bound(dateKeys_.begin(), dateKeys_.end(), key), key);
        else
            others_ << name;
    } else if (entry.exists() || entry.isSymLink()) {
        unlisted_.insert(name);
    }
}

void DataFolderIndex::remove(const QString& name)
{
    unlisted_.remove(name);
    others_.removeOne(name);
    if (const int key = dateKeyOfName(QStringView(name)); key >= 0) {
        const auto found = std::lower_bound(dateKeys_.begin(), dateKeys_.end(), key);
        if (found != dateKeys_.end() && *found == key)
            dateKeys_.erase(found);
    }
}

QStringList DataFolderIndex::dataFiles() const
{
    settle();
    QStringList names = others_;
    names.reserve(others_.size() + qsizetype(dateKeys_.size()));
    for (const int key : dateKeys_)
        names << QStringLiteral("%1.dat").arg(key, 8, 10, QLatin1Char('0'));
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace varen::core
