#include "i18n/applycaptions.h"

#include "i18n/captiontable.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabBar>

namespace varen::i18n {

namespace {

void setText(QWidget* window, const QString& control, const QString& text)
{
    if (auto* action = window->findChild<QAction*>(control))
        action->setText(text);
    else if (auto* label = window->findChild<QLabel*>(control))
        label->setText(text);
    else if (auto* box = window->findChild<QPlainTextEdit*>(control))
        box->setPlainText(text);
}

void setToolTip(QWidget* window, const QString& control, const QString& text)
{
    if (auto* action = window->findChild<QAction*>(control))
        action->setToolTip(text);
    else if (auto* widget = window->findChild<QWidget*>(control))
        widget->setToolTip(text);
}

// "Name(k)" gives k.
int indexIn(const QString& control) { return control.section(u'(', 1).chopped(1).toInt(); }

void refillMonths(QWidget* window, const QStringList& names)
{
    auto* months = window->findChild<QComboBox*>(QStringLiteral("cmbMes"));
    if (!months)
        return;
    const int remembered = std::max(0, months->currentIndex());
    {
        const QSignalBlocker quiet(months);
        months->clear();
        months->addItems(names);
        months->setCurrentIndex(-1);
    }
    months->setCurrentIndex(remembered); // a change of the selection: the grid is redrawn
}

} // namespace

void applyCaptions(QWidget* mainWindow, Language language, bool alwaysOnTop)
{
    for (const CaptionRow& row : captionTable()) {
        const QString control = QString::fromLatin1(row.control);
        switch (row.target) {
        case CaptionTarget::Text:
            setText(mainWindow, control, captionText(language, row));
            break;
        case CaptionTarget::ToolTip:
            setToolTip(mainWindow, control, captionText(language, row));
            break;
        case CaptionTarget::ToolTipModeOn:
            if (alwaysOnTop)
                setToolTip(mainWindow, control, captionText(language, row));
            break;
        case CaptionTarget::ToolTipModeOff:
            if (!alwaysOnTop)
                setToolTip(mainWindow, control, captionText(language, row));
            break;
        case CaptionTarget::Tab:
            if (auto* tabs = mainWindow->findChild<QTabBar*>(QStringLiteral("TabStrip1")))
                tabs->setTabText(indexIn(control) - 1, captionText(language, row));
            break;
        case CaptionTarget::MonthItem:
            break;
        }
    }
    refillMonths(mainWindow, monthNames(language));
}

} // namespace varen::i18n
