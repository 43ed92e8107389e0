// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/qtdialogs.h"

#include "core/colors.h"
#include "core/focusreturn.h"
#include "core/titlebar.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

namespace varen::core {

namespace {

QMessageBox::StandardButtons standardButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon standardIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// A box raised while one of the program's windows stays on top (a tool window, the main window
// in its always-visible state) would open behind it, and that window would seem frozen: the
// box stays on top as well.
void keepAboveTopmostWindows(QWidget& box)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool topmostShown = std::any_of(windows.begin(), windows.end(), [&box](const QWidget* window) {
        return window != &box && window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
    if (topmostShown)
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

// A message box is as narrow as its text and buttons allow, so that a short text ("Ok") would leave the
// title bar too narrow for its title: the box is widened to give the title that room.
void makeRoomForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins() + box.contentsMargins();
    grid->addItem(new QSpacerItem(titleBarWidth(box.windowTitle()) - margins.left() - margins.right(), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// An input box is as wide as its prompt: a long prompt (the cipher's paragraph) wraps instead of
// widening the box past the screen, and a short one leaves room for the title. Its layout is made
// only as it shows, so the prompt's own width is what sets the box's.
void fitPrompt(QInputDialog& box)
{
    const QStyle* style = box.style();
    const int margins = style->pixelMetric(QStyle::PM_LayoutLeftMargin) + style->pixelMetric(QStyle::PM_LayoutRightMargin);
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setWordWrap(true);
        const int promptWidth = std::min(label->fontMetrics().horizontalAdvance(label->text()), 420);
        label->setMinimumWidth(std::max(promptWidth, titleBarWidth(box.windowTitle()) - margins));
    }
}

// Qt's font dialog has no colour among its effects: a colour button joins its underline and
// strikethrough boxes, showing the colour chosen.
QPushButton* addColourButton(QFontDialog& dialog, quint32& colour)
{
    QGroupBox* effects = nullptr;
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
        if (!box->findChildren<QCheckBox*>().isEmpty())
            effects = box;
    if (!effects || !effects->layout())
        return nullptr;
    auto* button = new QPushButton(QCoreApplication::translate("varen::core::QtDialogs", "Color..."), effects);
    button->setObjectName(QStringLiteral("fontColour"));
    auto paint = [button, &colour] {
        QPixmap swatch(16, 16);
        swatch.fill(colorFromNumber(colour));
        button->setIcon(QIcon(swatch));
    };
    paint();
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &colour, paint] {
        const FocusReturn back(&dialog);
        const QColor chosen = QColorDialog::getColor(colorFromNumber(colour), &dialog);
        if (chosen.isValid()) {
            colour = numberFromColor(chosen);
            paint();
        }
    });
    effects->layout()->addWidget(button);
    return button;
}

} // namespace

MessageAnswer QtDialogs::message(QWidget* parent, const QString& text, const QString& title, MessageButtons buttons,
                                 MessageIcon icon)
{
    const FocusReturn back(parent);
    QMessageBox box(standardIcon(icon), title.isEmpty() ? applicationTitle_ : title, text, standardButtons(buttons), parent);
    if (buttons == MessageButtons::YesNoDefaultNo)
        box.setDefaultButton(QMessageBox::No);
    makeRoomForTitle(box);
    keepAboveTopmostWindows(box);
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default:
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoDefaultNo ? MessageAnswer::No
                                                                                             : MessageAnswer::Ok;
    }
}

std::optional<QString> QtDialogs::input(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText)
{
    const FocusReturn back(parent);
    QInputDialog box(parent);
    box.setWindowTitle(title.isEmpty() ? applicationTitle_ : title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    fitPrompt(box);
    keepAboveTopmostWindows(box);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

std::optional<QString> QtDialogs::openFile(QWidget* parent, const QString& title, const QString& filter)
{
    const FocusReturn back(parent);
    const QString chosen
        = QFileDialog::getOpenFileName(parent, title.isEmpty() ? applicationTitle_ : title, {}, qtFileFilter(filter));
    return chosen.isEmpty() ? std::nullopt : std::optional(chosen);
}

std::optional<QString> QtDialogs::saveFile(QWidget* parent, const QString& title, const QString& filter,
                                           const QString& suggestedPath)
{
    const FocusReturn back(parent);
    const QString chosen
        = QFileDialog::getSaveFileName(parent, title.isEmpty() ? applicationTitle_ : title, suggestedPath, qtFileFilter(filter));
    return chosen.isEmpty() ? std::nullopt : std::optional(chosen);
}

std::optional<quint32> QtDialogs::color(QWidget* parent, quint32 initial)
{
    const FocusReturn back(parent);
    const QColor chosen = QColorDialog::getColor(colorFromNumber(initial), parent);
    return chosen.isValid() ? std::optional(numberFromColor(chosen)) : std::nullopt;
}

std::optional<FontChoice> QtDialogs::font(QWidget* parent, const FontChoice& initial)
{
    QFont start = parent ? parent->font() : QApplication::font();
    if (!initial.name.isEmpty())
        start.setFamily(initial.name);
    if (initial.pointSize > 0)
        start.setPointSizeF(initial.pointSize);
    start.setBold(initial.bold);
    start.setItalic(initial.italic);
    // The dialog finds its style by name, and the name Qt makes up for a weight is translated
    // ("Negrita") where the font's own styles are not ("Bold"): name one of the font's own.
    for (const QString& style : QFontDatabase::styles(start.family()))
        if (QFontDatabase::bold(start.family(), style) == initial.bold
            && QFontDatabase::italic(start.family(), style) == initial.italic) {
            start.setStyleName(style);
            break;
        }
    start.setUnderline(initial.underline);
    start.setStrikeOut(initial.strikeOut);
    const FocusReturn back(parent);
    QFontDialog dialog(start, parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog); // the colour button needs Qt's own dialog
    quint32 colour = initial.color;
    addColourButton(dialog, colour);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    return FontChoice{chosen.family(),    chosen.pointSizeF(), chosen.bold(), chosen.italic(),
                      chosen.underline(), chosen.strikeOut(),  colour};
}

} // namespace varen::core
