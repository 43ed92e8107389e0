// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/passwordstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace varen::sync {

namespace {

const QString service = QStringLiteral("varen");
constexpr int longestWaitMilliseconds = 15000;

QString keyOf(const QString& user, const QString& server) { return user + u'@' + server; }

// Runs a job and waits for it; false when the store did not answer in time.
bool finished(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    QEventLoop wait;
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, &wait, [&] {
        done = true;
        wait.quit();
    });
    QTimer::singleShot(longestWaitMilliseconds, &wait, &QEventLoop::quit);
    job.start();
    if (!done)
        wait.exec();
    return done;
}

QString noAnswer()
{
    return QCoreApplication::translate("varen::sync::PasswordStore", "el almacén de secretos del escritorio no respondió");
}

} // namespace

StoredPassword readStoredPassword(const QString& user, const QString& server)
{
    StoredPassword stored;
    QKeychain::ReadPasswordJob job(service);
    job.setInsecureFallback(false);
    job.setKey(keyOf(user, server));
    if (!finished(job)) {
        stored.unavailable = noAnswer();
        return stored;
    }
    if (job.error() == QKeychain::NoError)
        stored.password = job.textData();
    else if (job.error() != QKeychain::EntryNotFound)
        stored.unavailable = job.errorString();
    return stored;
}

QString storePassword(const QString& user, const QString& server, const QString& password)
{
    QKeychain::WritePasswordJob job(service);
    job.setInsecureFallback(false);
    job.setKey(keyOf(user, server));
    job.setTextData(password);
    if (!finished(job))
        return noAnswer();
    return job.error() == QKeychain::NoError ? QString() : job.errorString();
}

} // namespace varen::sync
