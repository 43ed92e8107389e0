#include "core/qtdialogs.h"

#include "core/colors.h"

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
#include <QMessageBox>
#include <QPushButton>

namespace varen::core {

namespace {

QMessageBox::StandardButtons standardButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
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

// A message box is as narrow as its text and buttons allow, so that a short text ("Ok") would
// leave the title bar too narrow for its title next to the window icon and the three buttons:
// the box is widened to give the title that room, each of the four taking a square of the bar's
// height, and one more for the bar's margins.
void makeRoomForTitle(QMessageBox& box)
{
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int square = metrics.height() + 8;
    const int room = metrics.horizontalAdvance(box.windowTitle()) + 5 * square;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QMargins margins = grid->contentsMargins() + box.contentsMargins();
        const int width = room - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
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
    QMessageBox box(standardIcon(icon), title.isEmpty() ? applicationTitle_ : title, text, standardButtons(buttons), parent);
    makeRoomForTitle(box);
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

std::optional<QString> QtDialogs::input(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText)
{
    bool accepted = false;
    const QString answer = QInputDialog::getText(parent, title.isEmpty() ? applicationTitle_ : title, prompt, QLineEdit::Normal,
                                                 defaultText, &accepted);
    return accepted ? std::optional(answer) : std::nullopt;
}

std::optional<QString> QtDialogs::openFile(QWidget* parent, const QString& title, const QString& filter)
{
    const QString chosen
        = QFileDialog::getOpenFileName(parent, title.isEmpty() ? applicationTitle_ : title, {}, qtFileFilter(filter));
    return chosen.isEmpty() ? std::nullopt : std::optional(chosen);
}

std::optional<QString> QtDialogs::saveFile(QWidget* parent, const QString& title, const QString& filter,
                                           const QString& suggestedPath)
{
    const QString chosen
        = QFileDialog::getSaveFileName(parent, title.isEmpty() ? applicationTitle_ : title, suggestedPath, qtFileFilter(filter));
    return chosen.isEmpty() ? std::nullopt : std::optional(chosen);
}

std::optional<quint32> QtDialogs::color(QWidget* parent, quint32 initial)
{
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
