// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/frmmemoria.h"

#include "core/twips.h"
#include "core/windowkeys.h"
#include "utilities/memorylines.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace varen::utilities {

using core::px;

namespace {
constexpr int widthTwips = 5895;
constexpr int heightTwips = 2355;
constexpr int refreshMilliseconds = 10000;
constexpr quint64 barUnit = 1024 * 1024; // a bar counts in an int: megabytes hold any machine's memory

// Bytes become whole megabytes, capped at int's largest value: 16 GiB, 17179869184 bytes, gives
// 16384.
int barValue(quint64 bytes) { return static_cast<int>(std::min<quint64>(bytes / barUnit, std::numeric_limits<int>::max())); }
} // namespace

frmMemoria::frmMemoria(core::Environment& environment)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      environment_(environment)
{
    setObjectName(QStringLiteral("frmMemoria"));
    setWindowTitle(QStringLiteral("Varen's Memory Status"));
    setFixedSize(px(widthTwips), px(heightTwips));

    // Each of the three rows takes a third of the window's height: a label 435 twips tall at the
    // row's top and a bar 270 twips tall starting 450 twips below it.
    const int rowHeight = height() / 3;
    const auto addRow
        = [this, rowHeight](int row, const char* label, const char* bar, QLabel*& labelMember, QProgressBar*& barMember) {
              labelMember = new QLabel(this);
              labelMember->setObjectName(QString::fromLatin1(label));
              labelMember->setAlignment(Qt::AlignCenter);
              // Today's memory sizes make longer lines than the window was drawn for: they wrap.
              labelMember->setWordWrap(true);
              QFont small = labelMember->font();
              small.setPointSizeF(7.5);
              labelMember->setFont(small);
              labelMember->setGeometry(0, row * rowHeight, width(), px(435));
              barMember = new QProgressBar(this);
              barMember->setObjectName(QString::fromLatin1(bar));
              barMember->setTextVisible(false);
              barMember->setGeometry(0, row * rowHeight + px(450), width(), px(270));
          };
    addRow(0, "lblFisica", "barraFisica", lblFisica, barraFisica);
    addRow(1, "lblVirtual", "barraVirtual", lblVirtual, barraVirtual);
    addRow(2, "lblPaginacionUsado", "barraPaginacionUsado", lblPaginacionUsado, barraPaginacionUsado);

    Command1 = core::keyOnlyButton(this, QStringLiteral("Command1"));
    // Hiding leaves Timer1 running, unlike closing.
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);

    move(0, 0);
    // The first reading comes at once, the next ones every ten seconds.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One millisecond so the first reading comes almost at once; tick itself then sets the
    // ten-second interval.
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, &frmMemoria::tick);
    Timer1->start();
}

void frmMemoria::tick()
{
    // Set before the reading, so after a failed reading the next try still waits ten seconds.
    Timer1->setInterval(refreshMilliseconds);
    const std::optional<platform::MemoryFigures> figures = environment_.memory.read();
    if (!figures)
        return; // a failed reading leaves the figures shown
    // The three lines come in the same order as the rows below: physical, virtual, page file.
    const std::array<MemoryLine, 3> lines = memoryLines(*figures, QLocale::system());
    const std::array<std::pair<QLabel*, QProgressBar*>, 3> rows{
        {{lblFisica, barraFisica}, {lblVirtual, barraVirtual}, {lblPaginacionUsado, barraPaginacionUsado}}};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        rows[k].first->setText(lines[k].text);
        // A total under one megabyte would give a range of 0 to 0, Qt's busy bar; the range is at
        // least 0 to 1.
        rows[k].second->setRange(0, std::max(barValue(lines[k].total), 1));
        // Used above the total is cut down to the total before it is turned into megabytes.
        rows[k].second->setValue(barValue(std::min(lines[k].used, lines[k].total))); // a bar is full at most
    }
}

void frmMemoria::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        Command1->click();
    else
        QWidget::keyPressEvent(event);
}

void frmMemoria::closeEvent(QCloseEvent* event)
{
    // Stopped before deleteLater so that no reading reaches a window on its way out.
    Timer1->stop();
    QWidget::closeEvent(event);
    deleteLater();
}

} // namespace varen::utilities
