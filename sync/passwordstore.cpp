// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/passwordstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <memory>
#include <optional>

namespace varen::sync {

namespace {

const QString service = QStringLiteral("varen");
constexpr int longestWaitMilliseconds = 15000;

QString keyOf(const QString& user, const QString& server) { return user + u'@' + server; }

// The caller waiting for a job: `done` runs once, with the finished job, or with nothing when the
// longest wait passed first; never after `context` is gone. `done` is let go once it ran, so that a
// job that never finishes keeps nothing of the caller's (its state, its copy of a password).
struct Waiting {
    QPointer<QObject> context;
    std::function<void(const QKeychain::Job*)> done;

    void report(const QKeychain::Job* job)
    {
        if (!done || !context)
            return;
        const auto call = std::move(done);
        done = nullptr;
        call(job);
    }
};

// Starts a job and tells the caller once it finished, or once the longest wait passed. The job has
// no parent and goes only after QtKeychain said it finished (its own auto-delete): libsecret keeps a
// bare pointer to it until its asynchronous call returns, which can be long after we stopped
// waiting (a question of the desktop answered late, a store gone with the call pending), and a job
// deleted before that is written to once freed. A store that never answers keeps its job, one small
// object, for the rest of the run; the jobs after it wait behind it in QtKeychain's queue, and each
// is reported as not answered after its own longest wait.
void whenFinished(QKeychain::Job* job, QObject* context, std::function<void(const QKeychain::Job*)> done)
{
    auto waiting = std::make_shared<Waiting>(Waiting{context, std::move(done)});
    QObject::connect(job, &QKeychain::Job::finished, job, [waiting](QKeychain::Job* finished) { waiting->report(finished); });
    QTimer::singleShot(longestWaitMilliseconds, context, [waiting] { waiting->report(nullptr); });
    job->start();
}

// The answer of a store's job started by `start`, waited for with events running (the store
// answers over D-Bus); whenFinished answers at the latest after the longest wait. The context goes
// when this returns, so an answer that comes later finds no one waiting and is dropped.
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

QKeychain::ReadPasswordJob* readJob(const QString& user, const QString& server)
{
    auto* job = new QKeychain::ReadPasswordJob(service);
    job->setInsecureFallback(false);
    job->setKey(keyOf(user, server));
    return job;
}

QKeychain::WritePasswordJob* writeJob(const QString& user, const QString& server, const QString& password)
{
    auto* job = new QKeychain::WritePasswordJob(service);
    job->setInsecureFallback(false);
    job->setKey(keyOf(user, server));
    job->setTextData(password);
    return job;
}

} // namespace

void readStoredPasswordLater(const QString& user, const QString& server, QObject* context,
                             std::function<void(const StoredPassword&)> done)
{
    whenFinished(readJob(user, server), context, [done = std::move(done)](const QKeychain::Job* job) {
        done(readingOf(static_cast<const QKeychain::ReadPasswordJob*>(job)));
    });
}

void storePasswordLater(const QString& user, const QString& server, const QString& password, QObject* context,
                        std::function<void(const QString& notStored)> done)
{
    whenFinished(writeJob(user, server, password), context,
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
