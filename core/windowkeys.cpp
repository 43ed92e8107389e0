// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windowkeys.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace varen::core {

QPushButton* keyOnlyButton(QWidget* window, const QString& objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, window);
    button->setObjectName(objectName);
    // Hidden, not only out of sight: Tab passes it by, and a screen reader does not offer a button
    // nobody can click. Its key clicks it all the same.
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    return button;
}

void onKeys(QWidget* window, std::initializer_list<Qt::Key> keys, const std::function<void()>& action)
{
    for (const Qt::Key key : keys)
        QObject::connect(new QShortcut(QKeySequence(key), window), &QShortcut::activated, window, action);
}

} // namespace varen::core
