// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varen::test {

// Sets or clears the immutable flag of a file or folder (root only); false where the file system
// has no such flag.
inline bool setImmutable(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

// Makes a file that cannot be deleted or replaced for the guard's life: its folder read-only for a
// user, the file immutable for root (whom permissions do not stop), where the file system allows it.
class Undeletable {
public:
    explicit Undeletable(const QString& file) : file_(file), folder_(QFileInfo(file).absolutePath())
    {
        if (geteuid() != 0) {
            made_ = QFile(folder_).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
            return;
        }
        made_ = setImmutable(file_, true);
    }
    ~Undeletable()
    {
        if (!made_)
            return;
        if (geteuid() != 0)
            QFile(folder_).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            setImmutable(file_, false);
    }
    bool made() const { return made_; }

private:
    QString file_;
    QString folder_;
    bool made_ = false;
};

// Keeps a folder from taking new files while the guard lives: read-only for a user, immutable for
// root. The files already in it can still be written.
class FolderTakingNoNewFile {
public:
    explicit FolderTakingNoNewFile(const QString& folder) : folder_(folder)
    {
        made_ = ::geteuid() != 0 ? ::chmod(QFile::encodeName(folder_).constData(), 0555) == 0 : setImmutable(folder_, true);
    }
    ~FolderTakingNoNewFile()
    {
        if (made_ && ::geteuid() != 0)
            ::chmod(QFile::encodeName(folder_).constData(), 0755);
        else if (made_)
            setImmutable(folder_, false);
    }
    bool made() const { return made_; }

private:
    QString folder_;
    bool made_ = false;
};

} // namespace varen::test
