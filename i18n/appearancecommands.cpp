// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/appearancecommands.h"

#include "core/atomicfile.h"
#include "core/colors.h"
#include "core/fixedbackground.h"
#include "core/picturereader.h"
#include "core/settingnames.h"
#include "core/settingstable.h"
#include "core/staysontop.h"
#include "core/twips.h"
#include "core/writefailure.h"
#include "i18n/appearance.h"
#include "i18n/language.h"
#include "i18n/lengua.h"
#include "platform/autostart.h"
#include "platform/windowsfolders.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

namespace varen::i18n {

namespace {

const QString runValue = QStringLiteral("Varen Calendar");
const QString noPicture = QStringLiteral("0");

// The family to show `font` in: its own when this desktop shows it, itself or through a substitute
// of its own; `fallback` when the desktop does not know the name at all and would show its default
// font. Asked of the font as it will be shown, so that the match is one the window needs anyway.
QString usableFamily(const QFont& font, const QString& fallback)
{
    const QString name = font.family();
    if (name.trimmed().isEmpty())
        return fallback;
    const QString shown = QFontInfo(font).family();
    if (shown.compare(name, Qt::CaseInsensitive) == 0)
        return name;
    return shown != QFontInfo(QApplication::font()).family() ? name : fallback;
}

// The program file as the start entries name it: the running program, without quotes.
QString programPath() { return QDir::toNativeSeparators(QCoreApplication::applicationFilePath()); }

quint32 storedColor(core::SettingsStore& settings, QLatin1String name)
{
    const QString value = name;
    const quint32 fallback = core::settingDefault(value).value_or(QStringLiteral("0")).toUInt();
    const auto colour = core::colorFromText(core::readOrStoreDefault(settings, value));
    return colour ? core::numberFromColor(*colour) : fallback;
}

} // namespace

AppearanceCommands::AppearanceCommands(core::Environment& environment, core::MainWindowAccess& window, const Parts& parts,
                                       QObject* parent)
    : QObject(parent), environment_(environment), window_(window), parts_(parts)
{
    // The picture area: the calendar part below the toolbar, behind the weekday labels and the
    // transparent day numbers; it stretches the picture to its own size.
    Image1 = new QLabel(parts_.client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(core::px(60), core::px(450), core::px(4395), core::px(3600));
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image1->lower();
    parts_.mnuPielFoto->setCheckable(true);
}

// --- Applying the stored values at start.

void AppearanceCommands::applyStartAtLogin()
{
    // Checked when this data root asked for it and the desktop's entry is still its own: another
    // root may have taken the one entry over since.
    parts_.mnuInicio->setChecked(core::readOrStoreDefault(environment_.settings, core::setting::startAtLogin)
                                     != QStringLiteral("0")
                                 && platform::autostartEntryIsFor(platform::varenRoot()));
}

void AppearanceCommands::applyDayFont()
{
    const QString name = core::readOrStoreDefault(environment_.settings, core::setting::dayFontName);
    const QString size = core::readOrStoreDefault(environment_.settings, core::setting::dayFontSize);
    const double points = daySizeFromText(size);
    QFont shown(name);
    shown.setPointSizeF(points);
    parts_.grid->setDayFont(usableFamily(shown, QStringLiteral("Courier")), sizeText(points));
}

void AppearanceCommands::applyNoteFont()
{
    auto read = [this](QLatin1String name) { return core::readOrStoreDefault(environment_.settings, name); };
    QPlainTextEdit* box = parts_.noteBox;
    QFont font = box->font();
    font.setFamily(read(core::setting::noteFontName));
    font.setPointSizeF(noteSizeFromText(read(core::setting::noteFontSize)));
    font.setBold(styleFromText(read(core::setting::noteFontBold)));
    font.setItalic(styleFromText(read(core::setting::noteFontItalic)));
    font.setUnderline(styleFromText(read(core::setting::noteFontUnderline)));
    font.setStrikeOut(styleFromText(read(core::setting::noteFontStrikeOut)));
    font.setFamily(usableFamily(font, QStringLiteral("Courier")));
    box->setFont(font);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, core::colorFromNumber(storedColor(environment_.settings, core::setting::noteTextColor)));
    box->setPalette(palette);
}

void AppearanceCommands::applyDayColors()
{
    weekdayColor_ = storedColor(environment_.settings, core::setting::weekdayColor);
    weekendColor_ = storedColor(environment_.settings, core::setting::weekendColor);
    setDayColors();
}

void AppearanceCommands::applyNoteBackground()
{
    applyNoteColors(storedColor(environment_.settings, core::setting::noteBackgroundColor));
}

void AppearanceCommands::applyWindowBackground()
{
    setWindowBackground(storedColor(environment_.settings, core::setting::backgroundColor));
}

void AppearanceCommands::applyBackgroundPicture()
{
    Image1->clear();
    parts_.mnuPielFoto->setChecked(false);
    const auto path = storedPicturePath(core::readOrStoreDefault(environment_.settings, core::setting::backgroundPicture));
    // A picture that is gone or cannot be read leaves the area empty; the stored value stays.
    if (path && !showPicture(*path).picture.isNull())
        parts_.mnuPielFoto->setChecked(true);
}

// --- The Skin menu.

std::optional<quint32> AppearanceCommands::askColor()
{
    const auto chosen
        = core::withTopmostOff(window_, [this] { return environment_.dialogs.color(window_.mainWindow(), dialogColor_); });
    if (chosen)
        dialogColor_ = *chosen;
    return chosen;
}

std::optional<core::FontChoice> AppearanceCommands::askFont()
{
    const auto chosen
        = core::withTopmostOff(window_, [this] { return environment_.dialogs.font(window_.mainWindow(), dialogFont_); });
    if (chosen)
        dialogFont_ = *chosen;
    return chosen;
}

void AppearanceCommands::dialogDone() { window_.mainWindow()->activateWindow(); }

void AppearanceCommands::choosePicture()
{
    const bool wasChecked = !parts_.mnuPielFoto->isChecked(); // the click turned the check mark
    parts_.mnuPielFoto->setChecked(wasChecked);
    // Text 23's kinds, and PNG, which the program shows as well.
    const QString filter = lengua(currentLanguage(), lenguaNumber::pictureFileFilter).filter + QStringLiteral("|PNG|*.PNG");
    const auto chosen = core::withTopmostOff(
        window_, [this, &filter] { return environment_.dialogs.openFile(window_.mainWindow(), {}, filter); });
    if (!chosen)
        return;
    if (!acceptedPictureName(*chosen)) {
        tell(tr("El fondo no puede mostrar esta clase de imagen: %1").arg(QDir::toNativeSeparators(*chosen)));
        return;
    }
    environment_.settings.write(core::setting::backgroundPicture, *chosen);
    if (const core::PictureReading shown = showPicture(*chosen); !shown.picture.isNull())
        parts_.mnuPielFoto->setChecked(true);
    else
        tell(tr("No se pudo mostrar la imagen %1:\n%2").arg(QDir::toNativeSeparators(*chosen), shown.error));
    dialogDone();
}

void AppearanceCommands::chooseBackgroundColor()
{
    const auto colour = askColor();
    if (!colour)
        return;
    Image1->clear();
    setWindowBackground(*colour);
    environment_.settings.write(core::setting::backgroundColor, QString::number(*colour));
    environment_.settings.write(core::setting::backgroundPicture, noPicture);
    parts_.mnuPielFoto->setChecked(false);
    dialogDone();
}

void AppearanceCommands::chooseDayFont()
{
    const auto font = askFont();
    if (!font)
        return;
    // Only the face and the size: the styles and the colour chosen are not the day numbers'.
    const double size = chosenDaySize(font->pointSize);
    parts_.grid->setDayFont(font->name, sizeText(size));
    environment_.settings.write(core::setting::dayFontName, font->name);
    environment_.settings.write(core::setting::dayFontSize, sizeText(size));
    redrawWithToday();
    dialogDone();
}

void AppearanceCommands::chooseWeekdayColor()
{
    const auto colour = askColor();
    if (!colour)
        return;
    environment_.settings.write(core::setting::weekdayColor, QString::number(*colour));
    weekdayColor_ = *colour;
    setDayColors();
    redrawWithToday();
    dialogDone();
}

void AppearanceCommands::chooseWeekendColor()
{
    const auto colour = askColor();
    if (!colour)
        return;
    environment_.settings.write(core::setting::weekendColor, QString::number(*colour));
    weekendColor_ = *colour;
    setDayColors();
    redrawWithToday();
    dialogDone();
}

void AppearanceCommands::chooseNoteFont()
{
    const auto chosen = askFont();
    if (!chosen)
        return;
    const double size = chosenNoteSize(chosen->pointSize);
    QPlainTextEdit* box = parts_.noteBox;
    QFont font = box->font();
    font.setFamily(chosen->name);
    font.setPointSizeF(size);
    font.setBold(chosen->bold);
    font.setItalic(chosen->italic);
    font.setUnderline(chosen->underline);
    font.setStrikeOut(chosen->strikeOut);
    box->setFont(font);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, core::colorFromNumber(chosen->color));
    box->setPalette(palette);
    core::SettingsStore& settings = environment_.settings;
    settings.write(core::setting::noteFontName, chosen->name);
    settings.write(core::setting::noteFontSize, sizeText(size));
    settings.write(core::setting::noteFontBold, styleText(chosen->bold));
    settings.write(core::setting::noteFontItalic, styleText(chosen->italic));
    settings.write(core::setting::noteFontUnderline, styleText(chosen->underline));
    settings.write(core::setting::noteFontStrikeOut, styleText(chosen->strikeOut));
    settings.write(core::setting::noteTextColor, QString::number(chosen->color));
    dialogDone();
}

void AppearanceCommands::chooseNoteBackground()
{
    const auto colour = askColor();
    if (!colour)
        return;
    environment_.settings.write(core::setting::noteBackgroundColor, QString::number(*colour));
    applyNoteColors(*colour);
    dialogDone();
}

// --- The Configuration submenu.

void AppearanceCommands::restoreValues()
{
    environment_.settings.deleteSettingsKey(core::RootKey::CurrentUser, core::settingsKey);
    environment_.settings.deleteSettingValue(core::RootKey::LocalMachine, core::runKey, runValue);
    // The desktop's start at login goes too, or the program would go on starting at login while
    // its menu, after the next start, says it does not.
    if (const core::WriteOutcome removed = removeStartEntry(); !removed.ok)
        tell(tr("No se pudo quitar el inicio automático %1:\n%2")
                 .arg(QDir::toNativeSeparators(platform::autostartEntryPath()), removed.error));
    environment_.dialogs.message(window_.mainWindow(), tr("Los cambios surtirán efecto la próxima vez que inicie la Aplicación"),
                                 tr("Atención !!!"), core::MessageButtons::Ok, core::MessageIcon::Information);
}

void AppearanceCommands::toggleStartAtLogin()
{
    const bool on = parts_.mnuInicio->isChecked();
    if (on && !mayTakeOverStartEntry()) {
        parts_.mnuInicio->setChecked(false);
        return;
    }
    if (on) {
        setStartAtLogin(true);
        if (const core::WriteOutcome written = writeStartEntry(); !written.ok) {
            core::tellWriteFailure(environment_.dialogs, window_.mainWindow(), platform::autostartEntryPath(), written.error);
            setStartAtLogin(false); // the check mark says what happens at the next login
        }
    } else {
        setStartAtLogin(false);
        if (const core::WriteOutcome removed = removeStartEntry(); !removed.ok) {
            tell(tr("No se pudo quitar el inicio automático %1:\n%2")
                     .arg(QDir::toNativeSeparators(platform::autostartEntryPath()), removed.error));
            setStartAtLogin(true);
        }
    }
}

void AppearanceCommands::setStartAtLogin(bool on)
{
    parts_.mnuInicio->setChecked(on);
    environment_.settings.write(core::setting::startAtLogin, on ? QStringLiteral("1") : QStringLiteral("0"));
    if (on)
        environment_.settings.writeSetting(core::RootKey::LocalMachine, core::runKey + u'\\', runValue, programPath());
    else
        environment_.settings.deleteSettingValue(core::RootKey::LocalMachine, core::runKey, runValue);
}

bool AppearanceCommands::mayTakeOverStartEntry()
{
    // The desktop has one start entry for the organiser: when it starts another data root, that
    // root's start at login ends if this one takes it.
    const std::optional<QString> other = platform::autostartEntryRoot();
    if (!other || platform::autostartEntryIsFor(platform::varenRoot()))
        return true;
    const QString named
        = other->isEmpty() ? QDir::toNativeSeparators(platform::autostartEntryPath()) : QDir::toNativeSeparators(*other);
    return environment_.dialogs.message(window_.mainWindow(),
                                        tr("El organizador ya se ejecuta al inicio con los datos de %1.\n"
                                           "¿Ejecutarlo al inicio con estos datos en su lugar?")
                                            .arg(named),
                                        {}, core::MessageButtons::YesNo, core::MessageIcon::Question)
        == core::MessageAnswer::Yes;
}

core::WriteOutcome AppearanceCommands::writeStartEntry()
{
    const QString entry = platform::autostartEntryPath();
    const QString folder = QFileInfo(entry).absolutePath();
    if (!QDir().mkpath(folder))
        return {false, tr("No se pudo crear la carpeta %1").arg(QDir::toNativeSeparators(folder))};
    const QString root = platform::varenRoot();
    return core::writeFileAtomically(
        entry, autostartEntryText(QCoreApplication::applicationFilePath(), root, root == platform::defaultVarenRoot()));
}

core::WriteOutcome AppearanceCommands::removeStartEntry()
{
    // An entry that names another data root is that root's, and stays.
    const QString root = platform::varenRoot();
    if (platform::removeAutostartEntry(root) || !platform::autostartEntryIsFor(root))
        return {true, {}};
    QFile entry(platform::autostartEntryPath());
    if (entry.remove())
        return {true, {}};
    return {false, entry.errorString()};
}

// --- Showing.

core::PictureReading AppearanceCommands::showPicture(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return {{}, file.exists() ? tr("No es un archivo") : tr("El archivo no existe")};
    core::PictureReader reader(path);
    if (!reader.size().isValid())
        return {{}, reader.errorString()};
    // Decoded at the area's size: a picture of many megapixels never stands whole in memory.
    reader.setScaledSize(Image1->size());
    core::PictureReading reading{reader.read(), {}};
    if (reading.picture.isNull())
        reading.error = reader.errorString();
    else
        Image1->setPixmap(QPixmap::fromImage(reading.picture));
    return reading;
}

void AppearanceCommands::setDayColors()
{
    parts_.grid->setDayColors(core::colorFromNumber(weekdayColor_), core::colorFromNumber(weekendColor_));
}

void AppearanceCommands::redrawWithToday()
{
    window_.redrawMonth();
    parts_.grid->goToToday();
}

void AppearanceCommands::applyNoteColors(quint32 background)
{
    const QColor colour = core::colorFromNumber(background);
    for (QPlainTextEdit* box : {parts_.noteBox, parts_.hintBox}) {
        core::setFixedBackground(box, colour, QPalette::Base); // every state, the disabled one too
    }
}

void AppearanceCommands::setWindowBackground(quint32 colour)
{
    core::setFixedBackground(parts_.client, core::colorFromNumber(colour));
}

void AppearanceCommands::tell(const QString& text)
{
    environment_.dialogs.message(window_.mainWindow(), text, {}, core::MessageButtons::Ok, core::MessageIcon::Exclamation);
}

} // namespace varen::i18n
