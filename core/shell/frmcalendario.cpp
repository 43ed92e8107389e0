#include "core/shell/frmcalendario.h"

#include "calendar/monthgrid.h"
#include "core/colors.h"
#include "core/settingstable.h"
#include "core/shell/appicon.h"
#include "core/twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScreen>

namespace varen::core {

namespace {

constexpr int windowWidthTwips = 4470;
constexpr int windowHeightTwips = 5865;
constexpr int titleBarPixels = 20; // the window's outer height includes the title bar

const QStringList designMonthNames{
    QStringLiteral("Enero"), QStringLiteral("Febrero"), QStringLiteral("Marzo"), QStringLiteral("Abril"),
    QStringLiteral("Mayo"), QStringLiteral("Junio"), QStringLiteral("Julio"), QStringLiteral("Agosto"),
    QStringLiteral("Septiembre"), QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre"),
};

} // namespace

frmCalendario::frmCalendario(Environment& environment, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      environment_(environment)
{
    setObjectName(QStringLiteral("frmCalendario"));
    setWindowTitle(QStringLiteral("Varen's Calendar"));
    setWindowIcon(applicationIcon());
    setFixedSize(px(windowWidthTwips), px(windowHeightTwips) - titleBarPixels);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    QPalette background = client->palette();
    background.setColor(QPalette::Window, colorFromNumber(defaultBackgroundNumber));
    client->setPalette(background);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    grid_ = new calendar::MonthGrid(environment_, client);
    grid_->move(0, 0);
    connect(grid_, &calendar::MonthGrid::dayCellClicked, this, &frmCalendario::dayClick);
    connect(grid_, &calendar::MonthGrid::dayClosed, this, [this] { Label1->clear(); });

    Label1 = new QLabel(client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(px(150), px(2820), px(4170), px(285));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
}

void frmCalendario::mainWindowLoad()
{
    // Each step stands at its place in the loading order; the steps of the note page, the
    // agenda, the menus and the other tools join in as those parts of the window arrive.
    QCoreApplication::processEvents();

    grid_->fillLists(designMonthNames); // the grid starts Monday first until "Dias" is read

    if (environment_.settings.read(QStringLiteral("ColorFondoOriginal")).isEmpty())
        environment_.settings.write(QStringLiteral("ColorFondoOriginal"), QString::number(defaultBackgroundNumber));
    environment_.settings.write(QStringLiteral("Path"), QCoreApplication::applicationDirPath());

    applyDayFont();
    applyDayColors();
    applyWeekLayout();

    grid_->actualizaCombo();

    if (windowState() == Qt::WindowNoState)
        centreOnScreen();

    grid_->goToToday();
}

void frmCalendario::applyDayFont()
{
    const QString name = readOrStoreDefault(environment_.settings, QStringLiteral("FuenteCalenName"));
    const QString size = readOrStoreDefault(environment_.settings, QStringLiteral("FuenteCalenSize"));
    grid_->setDayFont(name, size);
}

void frmCalendario::applyDayColors()
{
    const auto weekday = colorFromText(readOrStoreDefault(environment_.settings, QStringLiteral("FuenteDiaHabil")));
    const auto weekend = colorFromText(readOrStoreDefault(environment_.settings, QStringLiteral("FuenteWeekEnd")));
    // A stored text that is no colour number leaves the design colour.
    grid_->setDayColors(weekday.value_or(Qt::black), weekend.value_or(colorFromNumber(255)));
}

void frmCalendario::applyWeekLayout()
{
    const QString stored = readOrStoreDefault(environment_.settings, QStringLiteral("Dias"));
    if (stored == QStringLiteral("0"))
        grid_->setMondayFirst();
    else
        grid_->setSundayFirst();
}

void frmCalendario::centreOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const int outerHeight = height() + titleBarPixels;
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - outerHeight - px(300)) / 2);
}

void frmCalendario::dayClick(int cell)
{
    if (grid_->dateOfCell(cell).isNull())
        return;
    grid_->selectCell(cell);
    grid_->actualizaCombo();
}

} // namespace varen::core
