// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/passwordstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <memory>
#include <optional>

namespace varen::sync {

namespace {

const QString service = QStringLiteral("varen");
constexpr int longestWaitMilliseconds = 15000;

QString keyOf(const QString& user, const QString& server) { return user + u'@' + server; }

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

// The answer of a store's job started by `start`, waited for with events running (the store
// answers over D-Bus); whenFinished answers at the latest after the longest wait.
template <typename Answer, typename Start> Answer waitedFor(Start start)
{
    std::optional<Answer> answer;
    QEventLoop wait;
    QObject context;
    start(&context, std::function<void(const Answer&)>([&](const Answer& given) {
        answer = given;
        wait.quit();
    }));
    if (!answer)
        wait.exec();
    return *answer;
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

StoredPassword readStoredPassword(const QString& user, const QString& server)
{
    return waitedFor<StoredPassword>([&](QObject* context, auto done) { readStoredPasswordLater(user, server, context, done); });
}

QString storePassword(const QString& user, const QString& server, const QString& password)
{
    return waitedFor<QString>([&](QObject* context, auto done) { storePasswordLater(user, server, password, context, done); });
}

} // namespace varen::sync
