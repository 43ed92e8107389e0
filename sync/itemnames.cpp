// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/itemnames.h"

#include <QCoreApplication>
#include <QDateTime>

namespace varen::sync {

namespace {

// "20261216" becomes "16/12/2026"; a string that is not a valid yyyyMMdd date, such as month 13,
// is shown unchanged.
QString dayOf(const QString& yyyyMMdd)
{
    const QDate day = QDate::fromString(yyyyMMdd, QStringLiteral("yyyyMMdd"));
    return day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : yyyyMMdd;
}

// No check is made: "0930" gives "09:30".
QString timeOf(const QString& hhmm) { return hhmm.left(2) + u':' + hhmm.mid(2, 2); }

} // namespace

QString shownName(const QString& key)
{
    // For "agenda/20261216/0930" the kind is "agenda", the day "20261216", and the third part is
    // the time.
    const QString kind = key.section(u'/', 0, 0);
    const QString when = key.section(u'/', 1, 1);
    if (kind == QStringLiteral("agenda"))
        return QCoreApplication::translate("varen::sync::ItemNames", "%1 a las %2")
            .arg(dayOf(when), timeOf(key.section(u'/', 2, 2)));
    if (kind == QStringLiteral("note"))
        return QCoreApplication::translate("varen::sync::ItemNames", "la nota del %1").arg(dayOf(when));
    // Alarms and tasks carry the day and time in one part of exactly 12 characters, as
    // "202612160930"; any other length falls through to the raw key.
    if (kind == QStringLiteral("alarm") && when.size() == 12)
        return QCoreApplication::translate("varen::sync::ItemNames", "la alarma del %1 a las %2")
            .arg(dayOf(when.left(8)), timeOf(when.mid(8)));
    if (kind == QStringLiteral("task") && when.size() == 12)
        return QCoreApplication::translate("varen::sync::ItemNames", "la tarea del %1 a las %2")
            .arg(dayOf(when.left(8)), timeOf(when.mid(8)));
    // The four characters are read as MMdd: "1216" is shown as "16/12".
    if (kind == QStringLiteral("anniversary") && when.size() == 4)
        return QCoreApplication::translate("varen::sync::ItemNames", "el aniversario del %1")
            .arg(when.right(2) + u'/' + when.left(2));
    if (kind == QStringLiteral("foreign"))
        return QCoreApplication::translate("varen::sync::ItemNames", "«%1» del servidor").arg(key.section(u'/', -1));
    // Unknown kinds and malformed parts are shown as the key itself.
    return key;
}

} // namespace varen::sync
