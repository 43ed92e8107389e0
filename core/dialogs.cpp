// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dialogs.h"

#include <QStringList>

namespace varen::core {

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    // Parts are taken in pairs of description then patterns. A last description with no patterns
    // after it is dropped, so "A|*.x|B" gives only "A (*.x)".
    for (qsizetype k = 0; k + 1 < parts.size(); k += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[k + 1].split(u';', Qt::SkipEmptyParts)) {
            patterns << pattern.trimmed();
            // The lower-case copy is added only when it differs, so "*.EXT" gives "*.EXT *.ext".
            if (pattern.trimmed().toLower() != pattern.trimmed())
                patterns << pattern.trimmed().toLower();
        }
        entries << parts[k] + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace varen::core
