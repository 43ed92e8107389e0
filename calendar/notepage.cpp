// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/notepage.h"

#include "core/notebox.h"

#include <QEvent>
#include <QPlainTextEdit>

namespace varen::calendar {

NotePage::NotePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frame1(0)"));
    Text1 = new core::NoteBox(this);
    Text1->setAccessibleName(tr("Nota del día"));
    Text1->hide();
    Text2 = new QPlainTextEdit(QStringLiteral("Haga click en el dia que quiera colocar una nota"), this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setEnabled(false);
    Text2->setAccessibleName(tr("Nota del día")); // the hint stands where the note will
    // The hint takes its large type when it first shows: a start opens today, so it is hidden by
    // the time the window shows, and matching a font for it would be work for nothing.
    Text2->installEventFilter(this);
}

bool NotePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text2 && event->type() == QEvent::Show) {
        Text2->removeEventFilter(this);
        QFont large = Text2->font();
        large.setPointSize(18);
        Text2->setFont(large);
    }
    return QWidget::eventFilter(watched, event);
}

void NotePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        Text1->setAccessibleName(tr("Nota del día"));
        Text2->setAccessibleName(tr("Nota del día"));
    }
    QWidget::changeEvent(event);
}

bool NotePage::dayOpen() const { return !Text1->isHidden(); }

void NotePage::showNoteBox()
{
    Text1->show();
    Text2->hide();
}

void NotePage::showHint()
{
    Text1->hide();
    Text2->show();
}

void NotePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Text1->setGeometry(rect());
    Text2->setGeometry(rect());
}

} // namespace varen::calendar
