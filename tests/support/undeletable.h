#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace varen::test {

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
        made_ = setImmutable(true);
    }
    ~Undeletable()
    {
        if (!made_)
            return;
        if (geteuid() != 0)
            QFile(folder_).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            setImmutable(false);
    }
    bool made() const { return made_; }

private:
    bool setImmutable(bool on) const
    {
        const int fd = ::open(QFile::encodeName(file_).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }
    QString file_;
    QString folder_;
    bool made_ = false;
};

} // namespace varen::test
