// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/passwordstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <memory>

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

// Starts a job and hands it to `done` once it finished, or nothing when the store did not answer in
// time; then the job goes. The job's parent ends it earlier, and `done` with it.
void whenFinished(QKeychain::Job* job, std::function<void(const QKeychain::Job*)> done)
{
    job->setAutoDelete(false);
    auto reported = std::make_shared<bool>(false);
    const auto report = [job, done = std::move(done), reported](bool answered) {
        if (*reported)
            return;
        *reported = true;
        done(answered ? job : nullptr);
        job->deleteLater();
    };
    QObject::connect(job, &QKeychain::Job::finished, job, [report] { report(true); });
    QTimer::singleShot(longestWaitMilliseconds, job, [report] { report(false); });
    job->start();
}

QString noAnswer()
{
    return QCoreApplication::translate("varen::sync::PasswordStore", "el almacén de secretos del escritorio no respondió");
}

StoredPassword readingOf(const QKeychain::ReadPasswordJob* job)
{
    StoredPassword stored;
    if (!job)
        stored.unavailable = noAnswer();
    else if (job->error() == QKeychain::NoError)
        stored.password = job->textData();
    else if (job->error() != QKeychain::EntryNotFound)
        stored.unavailable = job->errorString();
    return stored;
}

QString storingOf(const QKeychain::Job* job)
{
    if (!job)
        return noAnswer();
    return job->error() == QKeychain::NoError ? QString() : job->errorString();
}

QKeychain::ReadPasswordJob* readJob(const QString& user, const QString& server, QObject* parent)
{
    auto* job = new QKeychain::ReadPasswordJob(service, parent);
    job->setInsecureFallback(false);
    job->setKey(keyOf(user, server));
    return job;
}

QKeychain::WritePasswordJob* writeJob(const QString& user, const QString& server, const QString& password, QObject* parent)
{
    auto* job = new QKeychain::WritePasswordJob(service, parent);
    job->setInsecureFallback(false);
    job->setKey(keyOf(user, server));
    job->setTextData(password);
    return job;
}

} // namespace

StoredPassword readStoredPassword(const QString& user, const QString& server)
{
    QKeychain::ReadPasswordJob* job = readJob(user, server, nullptr);
    const std::unique_ptr<QKeychain::ReadPasswordJob> owned(job);
    return finished(*job) ? readingOf(job) : readingOf(nullptr);
}

QString storePassword(const QString& user, const QString& server, const QString& password)
{
    QKeychain::WritePasswordJob* job = writeJob(user, server, password, nullptr);
    const std::unique_ptr<QKeychain::WritePasswordJob> owned(job);
    return finished(*job) ? storingOf(job) : storingOf(nullptr);
}

void readStoredPasswordLater(const QString& user, const QString& server, QObject* context,
                             std::function<void(const StoredPassword&)> done)
{
    whenFinished(readJob(user, server, context), [done = std::move(done)](const QKeychain::Job* job) {
        done(readingOf(static_cast<const QKeychain::ReadPasswordJob*>(job)));
    });
}

void storePasswordLater(const QString& user, const QString& server, const QString& password, QObject* context,
                        std::function<void(const QString& notStored)> done)
{
    whenFinished(writeJob(user, server, password, context),
                 [done = std::move(done)](const QKeychain::Job* job) { done(storingOf(job)); });
}

} // namespace varen::sync
