/*
 * The calendar's main window: a month grid, a caption with the chosen date, and a notes page where
 * two text boxes share one place, the day's note box when a day is chosen and a disabled hint
 * otherwise. mainWindowLoad must run after the constructor; it reads the day font, the day colours
 * and the week's first day from the settings, centres the window and goes to today. A day click
 * saves the note still open to the previous day's file before the paths in day_ move to the
 * clicked day, then loads that day's note. day_ holds the chosen day's paths and its note flags.
 * loadingNote_ keeps text the code itself puts in the box from marking the note as changed. A
 * minute timer, the window's close, the end of the desktop session and the quitting of the event
 * loop each save a changed note, or remove its file when the note was emptied.
 */
#include "core/shell/frmcalendario.h"

#include "calendar/datekey.h"
#include "calendar/monthgrid.h"
#include "calendar/notebox.h"
#include "calendar/notefile.h"
#include "core/filehelpers.h"
#include "core/colors.h"
#include "core/settingstable.h"
#include "core/shell/appicon.h"
#include "core/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>

namespace varen::core {

namespace {

// The window's design size in twips, turned into pixels by px.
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
    // The design height counts the title bar, so it is taken off to get the height of the client
    // area.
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
    // The grid reports clicks and closes by signal; the window keeps the note state, and it saves
    // when the grid asks.
    connect(grid_, &calendar::MonthGrid::dayCellClicked, this, &frmCalendario::dayClick);
    connect(grid_, &calendar::MonthGrid::dayClosed, this, &frmCalendario::closeDay);
    connect(grid_, &calendar::MonthGrid::saveNoteIfDirtyRequested, this, &frmCalendario::saveNoteIfDirty);

    Label1 = new QLabel(client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(px(150), px(2820), px(4170), px(285));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);

    buildNotesPage(client);

    // Fires every 60000 ms, so a changed note is written at most about a minute after it was
    // changed.
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(60000);
    connect(Timer3, &QTimer::timeout, this, &frmCalendario::minuteTick);
    Timer3->start();

    // Ending for other reasons than a close keeps the open note too: the desktop session
    // ending, or a termination signal that quits the event loop.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { keepOpenNote(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &frmCalendario::keepOpenNote);
}

void frmCalendario::buildNotesPage(QWidget* client)
{
    notesPage_ = new QWidget(client);
    notesPage_->setObjectName(QStringLiteral("Frame1(0)"));
    notesPage_->setGeometry(px(150), px(3180), px(4170), px(1980));

    // Text1 and Text2 cover the same rectangle; dayClick and closeDay show one and hide the other.
    Text1 = new calendar::NoteBox(notesPage_);
    Text1->setGeometry(notesPage_->rect());
    Text1->hide();
    Text1->onLimitReached([this] {
        environment_.dialogs.message(this, QStringLiteral("Se ha alcanzado el tamaño máximo para el cuadro de notas"));
    });
    // Every edit marks the note as changed, except the ones made while loadingNote_ is set.
    connect(Text1, &QPlainTextEdit::textChanged, this, &frmCalendario::noteChanged);

    Text2 = new QPlainTextEdit(QStringLiteral("Haga click en el dia que quiera colocar una nota"), notesPage_);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(notesPage_->rect());
    Text2->setEnabled(false);
}

void frmCalendario::mainWindowLoad()
{
    // Each step stands at its place in the loading order; the steps of the note page, the
    // agenda, the menus and the other tools join in as those parts of the window arrive.
    QCoreApplication::processEvents();

    // Month names are filled first, so the grid starts Monday first until applyWeekLayout reads
    // the setting.
    grid_->fillLists(designMonthNames); // the grid starts Monday first until "Dias" is read

    // The original colour is written only once, while Path is rewritten at every start.
    if (environment_.settings.read(QStringLiteral("ColorFondoOriginal")).isEmpty())
        environment_.settings.write(QStringLiteral("ColorFondoOriginal"), QString::number(defaultBackgroundNumber));
    environment_.settings.write(QStringLiteral("Path"), QCoreApplication::applicationDirPath());

    applyDayFont();
    applyDayColors();
    applyWeekLayout();

    grid_->actualizaCombo();

    // A maximised or minimised window keeps its place.
    if (windowState() == Qt::WindowNoState)
        centreOnScreen();

    // Runs last, once the font, colours and week layout are in place.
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
    // Only "0" puts Monday first; any other text, even text that is no number, puts Sunday first.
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
    // The title bar is added back so the whole outer window is centred; subtracting px(300) before
    // halving sets it higher by half of px(300).
    const int outerHeight = height() + titleBarPixels;
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - outerHeight - px(300)) / 2);
}

void frmCalendario::dayClick(int cell)
{
    // Cells that hold no date give a null date, and a click on one is ignored.
    const QDate date = grid_->dateOfCell(cell);
    if (date.isNull())
        return;
    day_.dayKey = date.toString(QStringLiteral("ddMMyyyy"));
    // day_.noteFile still names the previous day here, so it is that day's emptied note that is
    // removed.
    if (day_.noteDirty && Text1->toPlainText().isEmpty())
        deleteCurrentNote(); // the user emptied the previous day's note
    day_.selectedDate = calendar::dateKey(date);
    Text1->show();
    Text2->hide();

    // Stops saveNote from calling actualizaCombo while switching days; it is called once below,
    // after the new note loads.
    day_.suppressMarking = true;
    saveNoteIfDirty(); // still to the previous day's file
    day_.suppressMarking = false;

    grid_->selectCell(grid_->cellOfDate(date));
    day_.selectedCell = grid_->selectedCell();

    day_.noteFile = calendar::noteFilePath(environment_.paths.notesFolder, day_.selectedDate);
    day_.anniversaryFile = environment_.paths.anniversariesFolder + day_.selectedDate.mid(4, 4) + QStringLiteral(".dat");
    day_.agendaFile = environment_.paths.agendaFolder + day_.selectedDate + QStringLiteral(".dat");
    loadNote();

    grid_->actualizaCombo();
    day_.notePresent = !Text1->toPlainText().isEmpty();
    day_.noteDateCaption = date.toString(QStringLiteral("dd/MM/yyyy"));
    Label1->setText(day_.noteDateCaption);
    day_.noteFileName = day_.selectedDate + QStringLiteral(".dat");
    // Savable only when the note box is shown and the note holds more than white space.
    day_.noteSavable = Text1->isVisible() && !Text1->toPlainText().trimmed().isEmpty();
}

void frmCalendario::loadNote()
{
    // setPlainText emits textChanged, and this flag keeps noteChanged from marking the note as
    // changed. A missing file loads as an empty note.
    loadingNote_ = true;
    Text1->setPlainText(QFileInfo(day_.noteFile).isFile() ? calendar::readNote(day_.noteFile) : QString());
    loadingNote_ = false;
    QTextCursor caret = Text1->textCursor();
    caret.setPosition(0);
    // The caret goes back to the start of the note, which also scrolls it to the top.
    Text1->setTextCursor(caret);
    day_.noteDirty = false;
}

void frmCalendario::noteChanged()
{
    if (loadingNote_)
        return;
    day_.noteDirty = true;
    day_.notePresent = true;
    day_.noteSavable = true;
}

void frmCalendario::closeDay()
{
    Text1->hide();
    Text2->show();
    Label1->clear();
}

// A success clears writeFailureShown_, so a failure after it is reported again.
bool frmCalendario::writeNoteFile()
{
    const core::WriteOutcome outcome = calendar::writeNote(day_.noteFile, Text1->toPlainText());
    if (outcome.ok) {
        writeFailureShown_ = false;
        return true;
    }
    // The note stays in the box and stays modified, so the next save tries again; the user
    // hears of it once until a save succeeds.
    if (!writeFailureShown_) {
        writeFailureShown_ = true;
        environment_.dialogs.message(this,
                                     QStringLiteral("No se pudo guardar la nota en %1:\n%2")
                                         .arg(QDir::toNativeSeparators(day_.noteFile), outcome.error),
                                     {}, MessageButtons::Ok, MessageIcon::Exclamation);
    }
    return false;
}

void frmCalendario::saveNote()
{
    // With no day chosen the path is empty and nothing is written; a failed write leaves noteDirty
    // set for the next try.
    if (day_.noteFile.isEmpty() || !writeNoteFile())
        return;
    if (!day_.suppressMarking)
        grid_->actualizaCombo();
    day_.noteDirty = false;
}

void frmCalendario::saveNoteIfDirty()
{
    if (day_.noteDirty)
        saveNote();
}

void frmCalendario::deleteCurrentNote()
{
    const QString& file = day_.noteFile;
    // Only a file whose name ends in eight digits and ".dat" (such as "12345678.dat") is removed;
    // a name shorter than 12 characters gives an empty key that fails the check.
    const QString key = file.size() >= 12 ? file.mid(file.size() - 12, 8) : QString();
    bool isDateKey = key.size() == 8;
    for (const QChar c : key)
        isDateKey = isDateKey && c.isDigit();
    if (file.endsWith(QStringLiteral(".dat")) && isDateKey && QFileInfo(file).isFile())
        QFile::remove(file);
    // Clearing under loadingNote_ keeps the emptied box from marking the note as changed again.
    loadingNote_ = true;
    Text1->clear();
    loadingNote_ = false;
    day_.noteDirty = false;
    day_.notePresent = false;
    grid_->combos();
    grid_->actualizaCombo();
}

void frmCalendario::minuteTick()
{
    if (!day_.noteDirty)
        return;
    // Emptiness is judged on the text as it would be stored, not on the text as the box shows it.
    if (calendar::storedNoteText(Text1->toPlainText()).isEmpty()) {
        // An emptied note is removed, not kept as an empty file that would mark its day.
        QFile::remove(day_.noteFile);
        day_.noteDirty = false;
        grid_->actualizaCombo();
        return;
    }
    if (writeNoteFile())
        day_.noteDirty = false;
}

// Can run more than once at exit (close, session end, quit); once the note is saved or removed,
// noteDirty is false and a later run does nothing. A note left dirty by a failed write is tried
// again.
void frmCalendario::keepOpenNote()
{
    if (day_.noteDirty && Text1->toPlainText().isEmpty()) {
        if (QFileInfo(day_.noteFile).isFile())
            QFile::remove(day_.noteFile);
        day_.noteDirty = false;
    }
    if (day_.noteDirty && writeNoteFile())
        day_.noteDirty = false;
}

void frmCalendario::closeEvent(QCloseEvent* event)
{
    keepOpenNote();
    // The note is kept before the base class closes the window.
    QMainWindow::closeEvent(event);
}

} // namespace varen::core
