// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windowkeys.h"

#include "core/twips.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace varen::core {

QPushButton* keyOnlyButton(QWidget* window, const QString& objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, window);
    button->setObjectName(objectName);
    button->setGeometry(-px(2000), -px(2000), px(600), px(300));
    // Tab passes it by: the focus would leave the window's controls for something nobody sees.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void onKeys(QWidget* window, std::initializer_list<Qt::Key> keys, const std::function<void()>& action)
{
    for (const Qt::Key key : keys)
        QObject::connect(new QShortcut(QKeySequence(key), window), &QShortcut::activated, window, action);
}

} // namespace varen::core
