#include "utilities/frmcache.h"

#include "core/twips.h"
#include "utilities/siteaddress.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

namespace varen::utilities {

using core::px;

frmCache::frmCache(core::Environment& environment, const QStringList& addresses, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      environment_(environment)
{
    setObjectName(QStringLiteral("frmCache"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Varen's CacheIE"));
    setFixedSize(px(8895), px(6150) - 26);
    QPalette purple = palette();
    purple.setColor(QPalette::Window, QColor(64, 0, 64));
    setPalette(purple);
    setAutoFillBackground(true);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    QPalette colours = List1->palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::cyan);
    List1->setPalette(colours);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    List1->setUniformItemSizes(true);
    for (const QString& address : addresses) {
        auto* item = new QListWidgetItem(address, List1);
        item->setToolTip(address);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked); // the check boxes are there to mark entries, nothing more
    }
    List1->sortItems();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(List1);

    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const auto url = addressUrl(item->text());
        if (!url || !environment_.shell.openAddress(*url))
            environment_.dialogs.message(this, tr("No se pudo abrir: %1").arg(item->text()), QStringLiteral("Varen's CacheIE"),
                                         core::MessageButtons::Ok, core::MessageIcon::Exclamation);
    });

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height() - px(300)) / 2);
    }
}

void frmCache::closeEvent(QCloseEvent* event)
{
    Q_EMIT closed();
    QWidget::closeEvent(event);
}

} // namespace varen::utilities
