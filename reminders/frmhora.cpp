#include "reminders/frmhora.h"

#include "core/colors.h"
#include "core/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace varen::reminders {

using core::px;

namespace {
constexpr int widthTwips = 3000;
constexpr int heightTwips = 240;
constexpr int fromRightTwips = 3020;
constexpr int fromBottomTwips = 680;
constexpr int flashSteps = 5;
constexpr int flashStepMilliseconds = 1000;
} // namespace

frmHora::frmHora(core::Environment& environment, core::MainWindowAccess& mainWindow, std::function<QString()> chimeSound)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      environment_(environment),
      mainWindow_(mainWindow),
      chimeSound_(std::move(chimeSound))
{
    setObjectName(QStringLiteral("frmHora"));
    setWindowTitle(QStringLiteral("frmHora"));
    setFixedSize(px(widthTwips), px(heightTwips));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(rect());
    Label1->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    Label1->setFont(font);
    Label1->installEventFilter(this);
    showColours(core::colorFromNumber(core::cyanNumber), nullptr);

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(-px(2000), -px(2000), px(600), px(300));
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frmHora::tick);

    Label1->setToolTip(tr("Doble clic para Salir"));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + area.width() - px(fromRightTwips), area.top() + area.height() - px(fromBottomTwips));
    }
    showTime(environment_.clock.now()); // the time shows at once; the first tick may chime
    Timer1->start();
}

void frmHora::tick()
{
    // The chime's waits keep events running: a tick that comes meanwhile does nothing.
    if (flashing_)
        return;
    const QDateTime now = environment_.clock.now();
    showTime(now);
    if (rule_.chimesAt(now))
        chime();
}

void frmHora::showTime(const QDateTime& now)
{
    Label1->setText(mainWindow_.statusDate() + QStringLiteral("  ") + now.time().toString(QStringLiteral("hh:mm:ss")));
}

void frmHora::chime()
{
    const QString sound = chimeSound_ ? chimeSound_() : QString();
    // A chosen file that is gone or is no WAVE file sounds as the beep.
    if (sound.isEmpty() || !environment_.sound.play(sound))
        environment_.sound.beep();

    const QColor yellow(Qt::yellow);
    const QColor cyan = core::colorFromNumber(core::cyanNumber);
    const QColor black(Qt::black);
    const QColor red(Qt::red);
    QPointer<frmHora> self(this);
    flashing_ = true;
    for (int step = 0; step < flashSteps; ++step) {
        const bool even = step % 2 == 0;
        showColours(even ? yellow : cyan, even ? &black : &red);
        environment_.clock.wait(flashStepMilliseconds);
        if (!self)
            return; // closed while it flashed
    }
    showColours(cyan, nullptr);
    flashing_ = false;
}

void frmHora::showColours(const QColor& text, const QColor* background)
{
    QPalette colours = Label1->palette();
    colours.setColor(QPalette::WindowText, text);
    if (background)
        colours.setColor(QPalette::Window, *background);
    Label1->setPalette(colours);
    Label1->setAutoFillBackground(background != nullptr);
}

bool frmHora::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label1 && event->type() == QEvent::MouseButtonDblClick) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmHora::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Command1->click();
    else
        QWidget::keyPressEvent(event);
}

bool frmHora::event(QEvent* event)
{
    // Made topmost again whenever it becomes the active window.
    if (event->type() == QEvent::WindowActivate)
        raise();
    return QWidget::event(event);
}

void frmHora::closeEvent(QCloseEvent* event)
{
    Timer1->stop();
    QWidget::closeEvent(event);
    deleteLater();
}

} // namespace varen::reminders
