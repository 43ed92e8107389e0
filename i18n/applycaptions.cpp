// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/applycaptions.h"

#include "i18n/captiontable.h"

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabBar>

namespace varen::i18n {

namespace {

// The main window's named objects, found with one walk of its tree instead of one walk per
// caption; for each name, in the order findChild looks at them (an object's children before
// their own children), so that the first of a type is the one findChild would give.
class NamedObjects {
public:
    explicit NamedObjects(const QObject* root) { walk(root); }

    template <typename T> T* find(const QString& name) const
    {
        for (QObject* object : byName_.value(name))
            if (auto* found = qobject_cast<T*>(object))
                return found;
        return nullptr;
    }

private:
    void walk(const QObject* parent)
    {
        for (QObject* child : parent->children())
            if (!child->objectName().isEmpty())
                byName_[child->objectName()] << child;
        for (QObject* child : parent->children())
            walk(child);
    }

    QHash<QString, QList<QObject*>> byName_;
};

void setText(const NamedObjects& window, const QString& control, const QString& text)
{
    if (auto* action = window.find<QAction>(control))
        action->setText(text);
    else if (auto* label = window.find<QLabel>(control))
        label->setText(text);
    else if (auto* box = window.find<QPlainTextEdit>(control); box && box->toPlainText() != text)
        box->setPlainText(text); // laid out again only when it changes
}

void setToolTip(const NamedObjects& window, const QString& control, const QString& text)
{
    if (auto* action = window.find<QAction>(control))
        action->setToolTip(text);
    else if (auto* widget = window.find<QWidget>(control))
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
    const NamedObjects named(mainWindow);
    for (const CaptionRow& row : captionTable()) {
        const QString control = QString::fromLatin1(row.control);
        switch (row.target) {
        case CaptionTarget::Text: setText(named, control, captionText(language, row)); break;
        case CaptionTarget::ToolTip: setToolTip(named, control, captionText(language, row)); break;
        case CaptionTarget::ToolTipModeOn:
            if (alwaysOnTop)
                setToolTip(named, control, captionText(language, row));
            break;
        case CaptionTarget::ToolTipModeOff:
            if (!alwaysOnTop)
                setToolTip(named, control, captionText(language, row));
            break;
        case CaptionTarget::Tab:
            if (auto* tabs = named.find<QTabBar>(QStringLiteral("TabStrip1")))
                tabs->setTabText(indexIn(control) - 1, captionText(language, row));
            break;
        case CaptionTarget::MonthItem: break;
        }
    }
    refillMonths(mainWindow, monthNames(language));
}

} // namespace varen::i18n
