// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/frmcache.h"

#include "core/fixedbackground.h"
#include "core/twips.h"
#include "core/windowplacement.h"
#include "utilities/siteaddress.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QStyledItemDelegate>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace varen::utilities {

using core::px;

namespace {

constexpr int horizontalExtentTwips = 50000; // what the list scrolls across
// 1234 addresses, for example, take three turns of 500, 500 and 234, and the bar reads 500, 1000
// and 1234.
constexpr qsizetype entriesPerShare = 500;   // listed between two turns of the event loop

// Every row as wide as the list's horizontal extent, so that the scroll bar reaches the end of
// the longest address.
class WideRows final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The width is raised to at least the extent and never lowered; the height stays the style's
    // own.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize natural = QStyledItemDelegate::sizeHint(option, index);
        return {std::max(natural.width(), px(horizontalExtentTwips)), natural.height()};
    }
};

} // namespace

frmCache::frmCache(core::Environment& environment, std::function<QStringList()> readAddresses, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      environment_(environment)
{
    setObjectName(QStringLiteral("frmCache"));
    // The window deletes itself when closed; a reader still running then has no window to hand its
    // list to.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Varen's CacheIE"));
    setFixedSize(px(8895), px(6150) - 26);
    core::setFixedBackground(this, QColor(64, 0, 64));
    setAutoFillBackground(true);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    QPalette colours = List1->palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::cyan);
    List1->setPalette(colours);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    List1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    List1->setUniformItemSizes(true);
    List1->setItemDelegate(new WideRows(List1));
    Bar1 = new QProgressBar(this);
    Bar1->setObjectName(QStringLiteral("Bar1"));
    Bar1->setRange(0, 0); // busy until the addresses are read
    Bar1->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(List1);
    layout->addWidget(Bar1);

    // The item's text goes through addressUrl and then the shell; text that gives no URL, or a URL
    // that does not open, brings a message naming it.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const auto url = addressUrl(item->text());
        if (!url || !environment_.shell.openAddress(*url))
            environment_.dialogs.message(this, tr("No se pudo abrir: %1").arg(item->text()), QStringLiteral("Varen's CacheIE"),
                                         core::MessageButtons::Ok, core::MessageIcon::Exclamation);
    });

    core::centreOnScreen(this, px(300));

    filling_ = new QTimer(this);
    // An interval of zero makes the timer fire each time the event loop has nothing pending, so
    // each turn of the loop lists one share.
    filling_->setInterval(0);
    connect(filling_, &QTimer::timeout, this, &frmCache::addNextShare);
    startReading(std::move(readAddresses));
}

void frmCache::startReading(std::function<QStringList()> readAddresses)
{
    // The reader owns what it reads until the window takes it; a window closed meanwhile simply
    // never takes it, and the thread ends on its own.
    auto read = std::make_shared<QStringList>();
    QThread* reader = QThread::create([read, readAddresses = std::move(readAddresses)] {
        *read = readAddresses();
        // Sorted here, off the window's thread, whatever order readAddresses returns.
        std::sort(read->begin(), read->end());
    });
    // The thread object deletes itself once finished, whether or not the window is still there.
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    // finished is emitted on the reader thread, so this handler, with the window as its context,
    // runs queued on the window's thread; once the window is deleted the connection is gone and
    // the list is never taken.
    connect(reader, &QThread::finished, this, [this, read] {
        pending_ = std::move(*read);
        // A range of 0 to 0 is Qt's busy bar, so an empty list still gets 0 to 1.
        Bar1->setRange(0, static_cast<int>(std::max<qsizetype>(pending_.size(), 1)));
        Bar1->setValue(0);
        filling_->start();
    });
    reader->start();
}

void frmCache::addNextShare()
{
    // Ends at the list's end at most, so the last share may be shorter than entriesPerShare.
    const qsizetype end = std::min(pending_.size(), listed_ + entriesPerShare);
    // With updates off while a share is added, the list repaints once per share rather than once
    // per row.
    List1->setUpdatesEnabled(false);
    for (; listed_ < end; ++listed_) {
        auto* item = new QListWidgetItem(pending_[listed_], List1);
        item->setToolTip(pending_[listed_]);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked); // the check boxes are there to mark entries, nothing more
    }
    List1->setUpdatesEnabled(true);
    Bar1->setValue(static_cast<int>(listed_));
    if (listed_ < pending_.size())
        return;
    filling_->stop();
    // The addresses now live in the list's items; clearing frees the second copy.
    pending_.clear();
    Bar1->hide();
    filled_ = true;
    Q_EMIT listFilled();
}

void frmCache::closeEvent(QCloseEvent* event)
{
    // closed is emitted before the base handler, while the window is still whole.
    Q_EMIT closed();
    QWidget::closeEvent(event);
}

} // namespace varen::utilities
