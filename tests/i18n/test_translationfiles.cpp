// SPDX-License-Identifier: GPL-3.0-or-later
// The translation files against the code: every text the code marks for translation has a
// finished translation in each of the four languages.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// One ts message, flattened with the context it sits in. The type field holds the translation's
// type attribute, which is empty for a finished entry.
struct Message {
    QString context, source, comment, translation, type;
};

// A file that cannot be opened is recorded as a failure, but the empty list is still returned, so
// callers carry on and report the rest.
QList<Message> readTs(const QString& path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    // The context persists across messages: each <name> element sets it for the messages that
    // follow, until the next one.
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        // A <message> start resets the fields, so a source or comment never leaks from the
        // previous message. Only a <translation> element adds the message to the list, after its
        // source and comment were read.
        if (name == u"name")
            context = xml.readElementText();
        else if (name == u"message")
            message = Message{context, {}, {}, {}, {}};
        else if (name == u"source")
            message.source = xml.readElementText();
        else if (name == u"comment")
            message.comment = xml.readElementText();
        else if (name == u"translation") {
            // The attribute is read before readElementText, which moves the reader past the start
            // element.
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            message.translation = xml.readElementText();
            messages << message;
        }
    }
    // A parse error ends the loop without throwing, so it is reported here.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// A unit separator between the fields keeps distinct triples from joining into one key. For
// example, context "ab" with source "c" stays apart from context "a" with source "bc".
QString keyOf(const Message& m) { return m.context + u'\x1f' + m.source + u'\x1f' + m.comment; }

// Spanish is absent because its texts are those of the code.
const QStringList languages{QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("pt")};

QString tsFile(const QString& language)
{
    // VAREN_SOURCE_DIR is pasted by the preprocessor into the literal, so it must expand to a
    // string literal.
    return QStringLiteral(VAREN_SOURCE_DIR "/i18n/translations/varen_%1.ts").arg(language);
}

} // namespace

TEST(TranslationFiles, EveryEntryIsFinished)
{
    for (const QString& language : languages) {
        const QList<Message> messages = readTs(tsFile(language));
        // An empty list would pass the loop below trivially, so emptiness counts as a failure.
        EXPECT_FALSE(messages.isEmpty()) << language.toStdString();
        for (const Message& m : messages) {
            // Any type at all fails, such as unfinished, obsolete or vanished.
            EXPECT_TRUE(m.type.isEmpty()) << language.toStdString() << ": " << m.type.toStdString() << " entry "
                                          << m.source.toStdString() << " (" << m.comment.toStdString() << ")";
            EXPECT_FALSE(m.translation.isEmpty()) << language.toStdString() << ": untranslated " << m.source.toStdString();
        }
    }
}

TEST(TranslationFiles, HoldEveryTextTheCodeMarks)
{
    QTemporaryDir work;
    // lupdate writes a fresh ts file from the sources into a temporary folder, leaving the real
    // files untouched.
    const QString fresh = work.filePath(QStringLiteral("fresh.ts"));
    QStringList arguments;
    for (const char* folder : {"platform", "core", "calendar", "i18n", "contacts", "notetools", "reminders", "utilities",
                               "exchange", "sync", "shell", "uninstall", "app"})
        arguments << QStringLiteral(VAREN_SOURCE_DIR "/%1").arg(QString::fromLatin1(folder));
    // Locations are left out and output is silenced, so only source, context and comment matter in
    // the fresh file.
    arguments << QStringLiteral("-I") << QStringLiteral(VAREN_SOURCE_DIR) << QStringLiteral("-extensions")
              << QStringLiteral("cpp,h") << QStringLiteral("-silent") << QStringLiteral("-locations") << QStringLiteral("none")
              << QStringLiteral("-ts") << fresh;
    QProcess lupdate;
    lupdate.start(QStringLiteral(VAREN_LUPDATE), arguments);
    // Two minutes is the limit, so a hang fails the test instead of blocking the run.
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << "lupdate did not finish";
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const QList<Message> marked = readTs(fresh);
    // More than a hundred marked texts guards against a scan that found nothing because of a wrong
    // folder list.
    ASSERT_GT(marked.size(), 100);
    for (const QString& language : languages) {
        QSet<QString> translated;
        for (const Message& m : readTs(tsFile(language)))
            translated.insert(keyOf(m));
        // Keys match on context, source and comment together, so a text moved to another context
        // must be translated there too.
        for (const Message& m : marked)
            EXPECT_TRUE(translated.contains(keyOf(m)))
                << language.toStdString() << " lacks \"" << m.source.toStdString() << "\" (" << m.context.toStdString() << ", "
                << m.comment.toStdString() << ")";
    }
}
