// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/momentboxes.h"

#include "core/focusreturn.h"
#include "core/twips.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace varen::reminders {

using core::px;

namespace {

// Makes a centred label the same height as the boxes, at their top, owned by the window.
QLabel* separator(QWidget* window, const char* name, const char* text, int left, int top, int width)
{
    auto* label = new QLabel(QString::fromLatin1(text), window);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(px(left), px(top), px(width), px(360));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// The object is parented to the window, so it lives as long as the window does.
MomentBoxes::MomentBoxes(QWidget* window, int top) : QObject(window)
{
    struct Box {
        const char* name;
        int left;
        int width;
        int length;
    };
    // Each entry is the box's left edge and width in twips, then its maximum length: four for the
    // year and two for the others. The gaps hold the separators. The year box ends at
    // 600+660=1260, where the "-" label starts, and that label is 120 wide, ending at 1380 where
    // the month starts.
    const std::array<Box, 5> layout{{
        {"Text1", 600, 660, 4},
        {"Text2", 1380, 390, 2},
        {"Text3", 1890, 390, 2},
        {"Text4", 2580, 390, 2},
        {"Text5", 3090, 390, 2},
    }};
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(12);
    for (std::size_t k = 0; k < layout.size(); ++k) {
        auto* box = new QLineEdit(window);
        box->setObjectName(QString::fromLatin1(layout[k].name));
        box->setGeometry(px(layout[k].left), px(top), px(layout[k].width), px(360));
        box->setMaxLength(layout[k].length);
        box->setFrame(false);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(font);
        // The filter selects a box's text on focus or click, and renames the boxes when the
        // language changes.
        box->installEventFilter(this);
        // Every box forwards its textChanged, so one changed() signal stands for all five boxes.
        connect(box, &QLineEdit::textChanged, this, &MomentBoxes::changed);
        boxes_[k] = box;
    }
    nameBoxes();
    separator(window, "Label4", "-", 1260, top, 120);
    separator(window, "Label5", "-", 1770, top, 120);
    separator(window, "Label6", ":", 2970, top, 120);
    separator(window, "Label7", "Hs.", 3510, top, 450);
}

void MomentBoxes::fill(const QDate& date, const QTime& time)
{
    // The year has four digits and the rest are zero-padded to two, which fits each box's maximum
    // length. The hour is in 24-hour form.
    boxes_[0]->setText(date.toString(QStringLiteral("yyyy")));
    boxes_[1]->setText(date.toString(QStringLiteral("MM")));
    boxes_[2]->setText(date.toString(QStringLiteral("dd")));
    boxes_[3]->setText(time.toString(QStringLiteral("HH")));
    boxes_[4]->setText(time.toString(QStringLiteral("mm")));
}

void MomentBoxes::propose(const QString& openDayKey, const QDateTime& now)
{
    // An empty or malformed key gives an invalid date and falls back to today. The time is always
    // the current one.
    const QDate openDay = QDate::fromString(openDayKey, QStringLiteral("yyyyMMdd"));
    fill(openDay.isValid() ? openDay : now.date(), now.time());
}

void tellInvalidMoment(core::Dialogs& dialogs, QWidget* window)
{
    dialogs.message(window, MomentBoxes::tr("Fecha u Hora no Valida"), QStringLiteral("ERROR !!!"), core::MessageButtons::Ok,
                    core::MessageIcon::Critical);
}

TypedMoment MomentBoxes::typed() const
{
    // The raw texts are returned unchecked. Their validity is judged by the caller.
    return {boxes_[0]->text(), boxes_[1]->text(), boxes_[2]->text(), boxes_[3]->text(), boxes_[4]->text()};
}

// What a screen reader says of each box: the boxes themselves stand between "-" and ":" signs.
void MomentBoxes::nameBoxes()
{
    // The names are in box order: year, month, day, hour, minute.
    const std::array<QString, 5> names{tr("Año"), tr("Mes"), tr("Día"), tr("Hora"), tr("Minutos")};
    for (std::size_t k = 0; k < boxes_.size(); ++k)
        boxes_[k]->setAccessibleName(names[k]);
}

bool MomentBoxes::eventFilter(QObject* watched, QEvent* event)
{
    // Every box is filtered, so reacting only to the year box's event renames all five boxes once
    // per language change.
    if (event->type() == QEvent::LanguageChange && watched == boxes_[0])
        nameBoxes();
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease) {
        // After the press has placed the caret, so that the selection stays.
        auto* box = static_cast<QLineEdit*>(watched);
        // A zero-delay call runs after the current event is handled. Using the box as its context
        // drops the call if the box is deleted first. Selecting up to maxLength covers the whole
        // text.
        QTimer::singleShot(0, box, [box] { box->setSelection(0, box->maxLength()); });
    }
    // Returning false means each event still reaches its box.
    return false;
}

ProgramActivation::ProgramActivation(QWidget* window, std::function<void()> activated)
    : QObject(window), window_(window), activated_(std::move(activated))
{
    window->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        // The guarded pointer turns null if the previous window is destroyed. It is updated before
        // the checks, so every focus change is recorded.
        const QPointer<QWindow> from = previousFocus_;
        previousFocus_ = focused;
        // Nothing happens when the focus leaves, goes to another window, or comes from no window
        // of the program.
        if (!focused || focused != window_->windowHandle() || !from)
            return;
        // A box closing gives the focus back (through the main window, under some window
        // managers); that is no coming back to the window.
        const bool fromBox = core::focusReturnedFromBox(window_);
        // Focus that comes back from a dialog of the program is ignored.
        if (fromBox || qobject_cast<QDialog*>(QWidget::find(from->winId())))
            return;
        activated_();
    });
}

bool ProgramActivation::eventFilter(QObject*, QEvent* event)
{
    // Being shown counts as an activation too, without any focus change.
    if (event->type() == QEvent::Show)
        activated_();
    return false;
}

} // namespace varen::reminders
