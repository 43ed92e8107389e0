// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tabaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTabBar>

#include <map>

namespace varen::core {

namespace {

// One tab; it has no object of its own, so the strip keeps it (by its id in Qt's registry).
class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The strip is held by QPointer, so once the strip is destroyed strip_ reads null and isValid
    // turns false. The index is fixed: after tabs move, this object stands for whatever tab now
    // has that index.
    TabAccessible(QTabBar* strip, int index) : strip_(strip), index_(index) {}

    // Only the action interface is offered; every other interface type gives null.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    // child() builds tabs only for indices from zero to below the count, so only the upper bound
    // can fail later, when tabs are removed.
    bool isValid() const override { return strip_ && index_ < strip_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    // The strip's interface is looked up again on every call. With the strip gone, the query gets
    // a null object and gives null, so window() gives null too.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(strip_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    // A tab's text cannot be changed through accessibility; the call is ignored.
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        switch (kind) {
        case QAccessible::Name: {
            const QString named = strip_->accessibleTabName(index_);
            // The tab's accessible name comes first when set. Otherwise the visible text is used
            // with every '&' removed, e.g. "&Nota" gives "Nota".
            return named.isEmpty() ? QString(strip_->tabText(index_)).remove(u'&') : named;
        }
        case QAccessible::Description: return strip_->tabToolTip(index_);
        default: return {};
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // An invalid tab reports only the invalid flag, with no other state set.
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = strip_->focusPolicy() != Qt::NoFocus;
        state.selected = index_ == strip_->currentIndex();
        // Focused only when the tab is current and the strip itself has the keyboard focus. Focus
        // in any other control leaves the tab merely selected.
        state.focused = state.selected && strip_->hasFocus();
        state.disabled = !strip_->isTabEnabled(index_);
        state.invisible = !strip_->isVisible() || !strip_->isTabVisible(index_);
        return state;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = strip_->tabRect(index_);
        // tabRect is in strip coordinates. Its top-left corner is mapped to the screen and its
        // size kept, since accessibility rectangles are global.
        return QRect(strip_->mapToGlobal(local.topLeft()), local.size());
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        // Pressing makes this tab the current one. Other action names, and tabs no longer valid,
        // do nothing.
        if (isValid() && name == pressAction())
            strip_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> strip_;
    int index_;
};

class TabStripAccessible final : public QAccessibleWidget {
public:
    explicit TabStripAccessible(QTabBar* strip) : QAccessibleWidget(strip, QAccessible::PageTabList) {}
    // Deletes, by id, each tab interface this strip registered, so none outlives the strip's
    // interface.
    ~TabStripAccessible() override
    {
        for (const auto& [index, id] : tabs_)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The count follows the strip as it is now, not the tabs built so far.
    int childCount() const override { return strip()->count(); }

    // Builds tab interfaces lazily, one per index, and registers each with Qt under an id kept in
    // tabs_. Later calls for the same index give the same interface. This is why tabs_ is mutable
    // in a const method.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= strip()->count())
            return nullptr;
        auto found = tabs_.find(index);
        if (found == tabs_.end())
            found = tabs_.emplace(index, QAccessible::registerAccessibleInterface(new TabAccessible(strip(), index))).first;
        return QAccessible::accessibleInterface(found->second);
    }

    // Only tabs already built through child() are found. Any other interface gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (const auto& [index, id] : tabs_)
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        return -1;
    }

    // Like the tab's focused state, the focus child exists only while the strip has the focus.
    QAccessibleInterface* focusChild() const override { return strip()->hasFocus() ? child(strip()->currentIndex()) : nullptr; }

private:
    // widget() is the QTabBar that tabStrips handed to the constructor.
    QTabBar* strip() const { return static_cast<QTabBar*>(widget()); }

    mutable std::map<int, QAccessible::Id> tabs_;
};

} // namespace

// Builds the strip interface only for the class name "QTabBar" on a widget. Anything else gets
// null, which leaves the object to Qt's other factories.
QAccessibleInterface* tabStrips(const QString& className, QObject* object)
{
    if (className == QLatin1String("QTabBar") && object && object->isWidgetType())
        return new TabStripAccessible(static_cast<QTabBar*>(object));
    return nullptr;
}

} // namespace varen::core
