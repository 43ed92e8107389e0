// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/frmtab.h"

#include "core/accessiblerole.h"
#include "core/atomicfile.h"
#include "core/colors.h"
#include "core/filehelpers.h"
#include "core/fixedbackground.h"
#include "core/formregistry.h"
#include "core/picturereader.h"
#include "core/settingnames.h"
#include "core/settingstable.h"
#include "core/textcodec.h"
#include "core/textfile.h"
#include "core/twips.h"
#include "core/windowplacement.h"
#include "core/writefailure.h"
#include "i18n/language.h"
#include "i18n/lengua.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QUrl>

namespace varen::contacts {

using core::px;

namespace {

// The window's size is given in the units that px converts to pixels.
constexpr int windowWidth = 8115;
constexpr int windowHeight = 5970;
const QString baseCaption = QStringLiteral("Varen's Phone Notebook");

// Page 0 is "A" and page 25 is "Z"; each page's file is "item" plus this letter plus ".dat".
QChar letterOf(int page) { return QChar(u'A' + page); }

// Light yellow while the box can be used, with text that reads on it whatever the desktop's
// colours; a disabled box keeps the style's disabled look.
void makeYellow(QWidget* box)
{
    core::setFixedBackground(box, core::colorFromNumber(core::lightYellowNumber), QPalette::Base, core::DisabledLook::Style);
}

} // namespace

// The constructor builds the controls, sets their translated texts, shows the stored picture and
// opens page A. The print function receives the finished phones text to print.
frmTab::frmTab(core::Environment& environment, core::MainWindowAccess& mainWindow, std::function<void(const QString&)> print,
               QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      environment_(environment),
      mainWindow_(mainWindow),
      print_(std::move(print))
{
    setObjectName(QStringLiteral("frmTab"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(windowWidth), px(windowHeight));
    buildControls();
    applyTexts();

    // The stored value "0" means no picture. A path whose file has gone also shows nothing, but
    // the setting keeps that path.
    const QString picture = core::readOrStoreDefault(environment_.settings, core::setting::notebookPicture);
    if (picture != QStringLiteral("0") && QFile::exists(picture))
        showPicture(picture);

    // No contact is shown yet, so contactChanged_ is false and showPage opens page A without
    // trying to save.
    showPage(0);
    core::centreOnScreen(this, px(300));
    // While the notebook is open, the main window stops keeping itself on top so it cannot cover
    // this tool window. closeEvent restores that only when it was taken away here.
    if (mainWindow_.alwaysOnTop()) {
        mainWindow_.keepAbove(false);
        restoreMainTopmost_ = true;
    }
}

// In the order the controls were first made, which is the order Tab follows.
void frmTab::buildControls()
{
    buildPageTabs();
    // The lists start below the tab bar, with 60 units of space above and below the bar. The
    // fields start 1900 units below the top of the lists.
    const int listTop = px(60) + TabRTF->sizeHint().height() + px(60);
    buildLists(listTop);
    buildButtons(listTop);
    buildFields(listTop + px(1900));
    for (QToolButton* picture : {cmdAgregar, cmdBorrar, cmdImpre, Image3})
        core::nameAfterTip(picture);
}

void frmTab::buildPageTabs()
{
    TabRTF = new QTabBar(this);
    TabRTF->setObjectName(QStringLiteral("TabRTF"));
    TabRTF->setExpanding(false);
    TabRTF->setUsesScrollButtons(false);
    TabRTF->setDrawBase(false);
    // Twenty-six letters side by side across the window.
    TabRTF->setStyleSheet(
        QStringLiteral("QTabBar::tab { width: %1px; padding: 3px 0px; border: 1px solid palette(mid);"
                       " border-bottom: none; background: palette(button); margin-top: 2px; }"
                       "QTabBar::tab:selected { background: palette(base); font-weight: bold; margin-top: 0px; }")
            .arg(px(windowWidth) / 26 - 3));
    // These tooltips list the accented capitals that pageLetterOf files under each plain letter,
    // so the user knows which tab holds such a name.
    const std::array<std::pair<char, const char16_t*>, 7> accented{{
        {'A', u"Ä - Å - Æ - Á - Â - À - Ã"},
        {'C', u"Ç"},
        {'E', u"É - Ê - Ë - È"},
        {'I', u"Í - Î - Ï - Ì"},
        {'N', u"Ñ"},
        {'O', u"Ö - Ó - Ô - Ò - Õ"},
        {'U', u"Ü - Ú - Ù"},
    }};
    for (int page = 0; page < 26; ++page) {
        TabRTF->addTab(letterOf(page));
        for (const auto& [letter, tip] : accented)
            if (letterOf(page) == QLatin1Char(letter))
                TabRTF->setTabToolTip(page, QString::fromUtf16(tip));
    }
    TabRTF->setGeometry(0, px(60), px(windowWidth), TabRTF->sizeHint().height());
    // A click goes through showPage, which can refuse to change page. When it does, the
    // currentChanged handler below undoes the bar's own switch.
    connect(TabRTF, &QTabBar::tabBarClicked, this, [this](int page) {
        if (page >= 0)
            showPage(page);
    });
    // The bar shows the page that is open: a click whose page could not open (the contact being
    // left could not be saved) moves it back.
    connect(TabRTF, &QTabBar::currentChanged, this, [this](int page) {
        // showPage sets the index after updating page_, so its own change arrives here equal to
        // page_ and is left alone. The blocker keeps the move back from re-entering this handler.
        if (page != page_) {
            const QSignalBlocker quiet(TabRTF);
            TabRTF->setCurrentIndex(page_);
        }
    });
}

void frmTab::buildLists(int listTop)
{
    QFont listFont(QStringLiteral("Times New Roman"));
    listFont.setPointSize(9);
    // All 26 lists share one position on the window, and showPage shows only the open page's list.
    for (int page = 0; page < 26; ++page) {
        auto* list = new QListWidget(this);
        list->setObjectName(QStringLiteral("itemA(%1)").arg(page));
        list->setGeometry(px(120), listTop, px(4300), px(1250));
        list->setFont(listFont);
        makeYellow(list);
        list->setMouseTracking(true);
        list->hide();
        // The clicked row is also the index into records_, because loadContactPage fills the list
        // from records_ in the same order.
        connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem* item) { selectContact(list->row(item)); });
        // Hovering sets the list's tooltip to the name under the mouse, so a name cut off by the
        // list's width can still be read.
        connect(list, &QListWidget::itemEntered, list, [list](QListWidgetItem* item) { list->setToolTip(item->text()); });
        itemA[page] = list;
    }
}

// Add, Delete and Print below the lists, and the contact's picture beside them.
void frmTab::buildButtons(int listTop)
{
    auto button = [this, listTop](const char* name, QStyle::StandardPixmap icon, int left) {
        auto* tool = new QToolButton(this);
        tool->setObjectName(QString::fromLatin1(name));
        tool->setIcon(style()->standardIcon(icon));
        tool->setIconSize(QSize(24, 24));
        tool->setAutoRaise(true);
        tool->setGeometry(px(left), listTop + px(1300), px(480), px(480));
        return tool;
    };
    cmdAgregar = button("cmdAgregar", QStyle::SP_FileDialogNewFolder, 120);
    cmdBorrar = button("cmdBorrar", QStyle::SP_TrashIcon, 660);
    cmdImpre = button("cmdImpre", QStyle::SP_FileDialogDetailedView, 1200);
    connect(cmdAgregar, &QToolButton::clicked, this, &frmTab::addContact);
    connect(cmdBorrar, &QToolButton::clicked, this, &frmTab::deleteContact);
    connect(cmdImpre, &QToolButton::clicked, this, &frmTab::printContacts);

    Image3 = new QToolButton(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setAutoRaise(true);
    Image3->setGeometry(px(4560), listTop, px(3420), px(1780));
    // The icon is 6 pixels smaller than the button to leave room for its frame; showPicture scales
    // pictures to this size.
    Image3->setIconSize(Image3->size() - QSize(6, 6));
    connect(Image3, &QToolButton::clicked, this, &frmTab::choosePicture);
}

// Each field's box in the window's two columns, named by the label beside it.
void frmTab::buildFields(int fieldsTop)
{
    QFont fieldFont(QStringLiteral("Arial"));
    fieldFont.setPointSizeF(9.75);
    // Every label is created before any box. Label1 is indexed by the field's window label, not by
    // the field itself.
    for (const ContactField field : allContactFields) {
        const ContactFieldTraits& traits = traitsOf(field);
        auto* label = new QLabel(QString::fromUtf8(traits.designCaption), this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(traits.windowLabel));
        Label1[traits.windowLabel] = label;
    }
    for (const ContactField field : allContactFields) {
        const ContactFieldTraits& traits = traitsOf(field);
        // Column 0 starts at 120 units and column 1 at 4120, with rows 420 apart; Notes (column 1,
        // row 6), for example, sits 2520 units below fieldsTop.
        const int left = px(120 + traits.column * 4000);
        const int top = fieldsTop + traits.row * px(420);
        QLabel* label = Label1[traits.windowLabel];
        label->setGeometry(left, top - px(30), px(1620), px(420));
        label->setWordWrap(true);
        QFont labelFont = label->font();
        labelFont.setPointSizeF(8);
        label->setFont(labelFont);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("texto(%1)").arg(field));
        box->setGeometry(left + px(1680), top, px(2200), px(360));
        box->setFont(fieldFont);
        makeYellow(box);
        // The filter swallows Enter and the marker characters and handles double clicks; see
        // eventFilter.
        box->installEventFilter(this);
        // fieldEdited uses filling_ to tell the user's typing from text the program puts in.
        connect(box, &QLineEdit::textChanged, this, [this, field] { fieldEdited(field); });
        texto[field] = box;
        label->setBuddy(box); // a screen reader names each field by its label
    }
}

void frmTab::applyTexts()
{
    for (const ContactField field : allContactFields)
        if (const char* caption = traitsOf(field).caption)
            Label1[traitsOf(field).windowLabel]->setText(tr(caption));
    for (QListWidget* list : itemA)
        list->setAccessibleName(tr("Contactos"));
    Image3->setToolTip(tr("Haga clic para seleccionar una Imagen"));
    cmdAgregar->setToolTip(tr("Nuevo Contacto"));
    cmdBorrar->setToolTip(tr("Borrar Contacto"));
    cmdImpre->setToolTip(tr("Imprimir Libreta de Contactos"));
}

QString frmTab::pageFile() const
{
    // Page 2, for example, is read from the contacts folder's "itemC.dat".
    return environment_.paths.contactsFolder + QStringLiteral("item") + letterOf(page_) + QStringLiteral(".dat");
}

QString frmTab::readPage(bool* exact) const
{
    const core::TextFileReading reading = core::readTextFile(pageFile(), largestContactPageBytes);
    *exact = reading.readExactly();
    // A page not read exactly (too large, undecodable or unreadable) is still shown.
    // loadContactPage makes it read-only through pageWritable_, and the message says which case
    // applies.
    if (!*exact) {
        const QString file = QDir::toNativeSeparators(pageFile());
        environment_.dialogs.message(
            const_cast<frmTab*>(this),
            reading.status == core::TextFileReading::Status::TooLarge
                ? tr("%1 es demasiado grande para ser una página de contactos: queda como está.").arg(file)
                : tr("No se puede leer %1: la página se muestra sólo para lectura y queda como está.").arg(file),
            {}, core::MessageButtons::Ok, core::MessageIcon::Exclamation);
    }
    // The text comes back even when the read was not exact, so whatever could be decoded is still
    // shown.
    return reading.text;
}

void frmTab::showPage(int page)
{
    // A changed contact is saved before leaving its page. If the write fails, both the page and
    // the typing stay.
    if (contactChanged_ && !saveContact())
        return; // the user stays on the contact, with what was typed
    // The clamp keeps the page index in the range 0 to 25, for itemA and letterOf.
    page_ = std::clamp(page, 0, 25);
    TabRTF->setCurrentIndex(page_);
    setWindowTitle(baseCaption + QStringLiteral(" - ") + letterOf(page_));
    for (QListWidget* list : itemA)
        list->hide();
    itemA[page_]->show();
    clearFields();
    // The fields are enabled here first; loadContactPage disables them again for an empty or
    // read-only page.
    setFieldsEnabled(true);
    loadContactPage();
}

void frmTab::loadContactPage()
{
    QListWidget* list = itemA[page_];
    list->clear();
    records_.clear();
    shownContact_ = -1;
    contactChanged_ = false;
    bool exact = true;
    // A missing file is an empty page that can be written. An existing file is writable only when
    // it was read exactly.
    content_ = QFile::exists(pageFile()) ? readPage(&exact) : QString();
    pageWritable_ = exact;
    records_ = parseContactPage(content_);
    for (const ContactRecord& record : records_)
        list->addItem(record.name);
    if (records_.isEmpty()) {
        clearFields();
        setFieldsEnabled(false);
        setContactButtonsEnabled(false);
        return;
    }
    // After addContact, the new contact is selected; withContactAdded puts it last. Otherwise the
    // first contact is selected.
    const int position = selectLastContact_ ? static_cast<int>(records_.size()) - 1 : 0;
    selectLastContact_ = false;
    list->setCurrentRow(position);
    showContact();
    setFieldsEnabled(pageWritable_);
    setContactButtonsEnabled(pageWritable_);
    // Print stays available on a read-only page with contacts, because printing only reads; the
    // line before turned it off along with Delete.
    cmdImpre->setEnabled(true);
}

void frmTab::selectContact(int position)
{
    // Saving rewrites only the field line, so the contact count and order stay the same and the
    // clicked position still names the same contact after the reload.
    if (contactChanged_) {
        if (!saveContact())
            return; // the fields stay on screen with what was typed
        loadContactPage();
    }
    itemA[page_]->setCurrentRow(position);
    showContact();
    setContactButtonsEnabled(pageWritable_);
}

void frmTab::showContact()
{
    // The list row doubles as the index into records_; it is -1 when no row is current.
    shownContact_ = itemA[page_]->currentRow();
    if (shownContact_ < 0 || shownContact_ >= records_.size())
        return;
    const QStringList values = contactFields(content_, records_[shownContact_]);
    // filling_ keeps these setText calls from being counted as user edits in fieldEdited.
    filling_ = true;
    for (int field = 0; field < contactFieldCount; ++field) {
        texto[field]->setText(values[field]);
        texto[field]->setCursorPosition(0);
    }
    filling_ = false;
    contactChanged_ = false;
}

bool frmTab::saveContact()
{
    // Having nothing to save counts as success, so callers go on. A read-only page is never
    // written.
    if (!contactChanged_ || shownContact_ < 0 || shownContact_ >= records_.size() || !pageWritable_)
        return true;
    QStringList values;
    // texto is in field order, so the values line up with the markers a= to n=.
    for (QLineEdit* box : texto)
        values << box->text();
    if (!writePage(withFieldsSaved(content_, records_, shownContact_, values)))
        return false;
    // The new field line changes the page's offsets, so the records are parsed again and the shown
    // contact is found again by its position.
    const int shown = shownContact_;
    loadContactPage();
    itemA[page_]->setCurrentRow(shown);
    showContact();
    return true;
}

bool frmTab::writePage(const QString& content)
{
    const core::WriteOutcome written = core::writeFileAtomically(pageFile(), core::encodeText(content));
    if (!written.ok) {
        core::tellWriteFailure(environment_.dialogs, this, pageFile(), written.error);
        return false;
    }
    // content_ changes only after a successful write, so after a failure it still matches the
    // file.
    content_ = content;
    contactChanged_ = false;
    return true;
}

void frmTab::addContact()
{
    if (contactChanged_ && !saveContact())
        return;
    // A read-only page takes no new contacts.
    if (!pageWritable_)
        return;
    const std::optional<QString> answer
        = environment_.dialogs.input(this, tr("Ingrese el Nombre"), tr("Nuevo Contacto", "input title"));
    if (!answer)
        return;
    // Names are stored in capitals and must belong on the open page. "ángel", for example, becomes
    // "ÁNGEL", whose page letter is "A", so page A is the only place that accepts it. A name for
    // another page is dropped without a message.
    const QString name = answer->toUpper();
    if (name.isEmpty() || pageLetterOf(name) != letterOf(page_))
        return;
    if (!writePage(withContactAdded(content_, name)))
        return;
    selectLastContact_ = true;
    setFieldsEnabled(true);
    loadContactPage();
    // The name prompt gave the activation back to whichever window had it before: the typing
    // that follows belongs in the new contact's first field, so the notebook takes it.
    core::bringToFront(this);
    texto[Phone]->setFocus();
    // Delete and Print stay off until a contact is clicked in the list.
    setContactButtonsEnabled(false);
}

void frmTab::deleteContact()
{
    if (contactChanged_ && !saveContact())
        return;
    // The shown contact is deleted without asking.
    if (shownContact_ < 0 || shownContact_ >= records_.size() || !pageWritable_)
        return;
    if (!writePage(withContactDeleted(content_, records_, shownContact_)))
        return;
    // After the reload, the first remaining contact is shown, or the fields are disabled when the
    // page is left empty.
    loadContactPage();
}

void frmTab::printContacts()
{
    if (contactChanged_ && !saveContact())
        return;
    QStringList pages;
    for (const QString& name : core::listDataFiles(environment_.paths.contactsFolder)) {
        const core::TextFileReading reading
            = core::readTextFile(environment_.paths.contactsFolder + name, largestContactPageBytes);
        // A page that cannot be decoded is printed as far as it was decoded. A page that is too
        // large or cannot be read is left out.
        if (reading.status == core::TextFileReading::Status::Read || reading.status == core::TextFileReading::Status::Undecodable)
            pages << reading.text;
    }
    const QString text = phonesText(pages);
    // Written before the paper is asked for: the file is there even when the printout is cancelled.
    const QString file = environment_.paths.contactsPrintoutFile();
    // The file gets a line break after its last block, which the printed text does not have.
    const core::WriteOutcome written = core::writeFileAtomically(file, core::encodeText(text + QStringLiteral("\r\n")));
    if (!written.ok)
        core::tellWriteFailure(environment_.dialogs, this, file, written.error);
    // Printing goes ahead even when the file could not be written.
    print_(text);
}

void frmTab::choosePicture()
{
    const QString filter = i18n::lengua(i18n::currentLanguage(), i18n::lenguaNumber::pictureFileFilter).filter;
    const std::optional<QString> chosen = environment_.dialogs.openFile(this, {}, filter);
    // Cancelling the dialog, or choosing nothing, clears the picture and stores "0", the value the
    // constructor reads as no picture.
    if (!chosen || chosen->isEmpty()) {
        environment_.settings.write(core::setting::notebookPicture, QStringLiteral("0"));
        Image3->setIcon(QIcon());
        return;
    }
    environment_.settings.write(core::setting::notebookPicture, *chosen);
    showPicture(*chosen);
}

void frmTab::showPicture(const QString& path)
{
    // The program's own reader, metafiles included; a file that is no picture shows nothing.
    core::PictureReader reader(path);
    const QSize size = reader.size();
    if (size.isValid())
        reader.setScaledSize(size.scaled(Image3->iconSize(), Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage picture = size.isValid() ? reader.read() : QImage();
    Image3->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
}

void frmTab::clearFields()
{
    filling_ = true;
    for (QLineEdit* box : texto)
        box->clear();
    filling_ = false;
}

void frmTab::setFieldsEnabled(bool enabled)
{
    for (QLineEdit* box : texto)
        box->setEnabled(enabled);
}

void frmTab::setContactButtonsEnabled(bool enabled)
{
    cmdBorrar->setEnabled(enabled);
    cmdImpre->setEnabled(enabled);
}

void frmTab::fieldEdited(int field)
{
    // Text the program puts in, while filling_ is set, is not an edit.
    if (filling_)
        return;
    // What would break the page's lines or markers (pasted, since typing cannot) empties the box.
    if (!fitsInField(texto[field]->text())) {
        texto[field]->clear();
        return;
    }
    contactChanged_ = true;
    // Delete and Print are off while the contact has unsaved edits. The reload after a save, or
    // the next click on a contact, turns them back on.
    setContactButtonsEnabled(false);
}

void frmTab::fieldDoubleClicked(int field)
{
    const QString text = texto[field]->text().trimmed();
    if (isMailField(ContactField(field)) && text.contains(u'@')) {
        // The address alone: what follows it in a link could ask the mail program to attach files.
        QUrl mail;
        mail.setScheme(QStringLiteral("mailto"));
        mail.setPath(text);
        environment_.shell.openAddress(mail);
    } else if (field == Web
               && (text.contains(QStringLiteral("www"), Qt::CaseInsensitive)
                   || text.contains(QStringLiteral("http"), Qt::CaseInsensitive)
                   || text.contains(QStringLiteral("ftp"), Qt::CaseInsensitive))) {
        // Only a web or file-transfer address opens: a path in the field never runs anything.
        const QUrl site = QUrl::fromUserInput(text);
        const QString scheme = site.scheme().toLower();
        if (scheme == QStringLiteral("http") || scheme == QStringLiteral("https") || scheme == QStringLiteral("ftp"))
            environment_.shell.openAddress(site);
    }
}

bool frmTab::eventFilter(QObject* watched, QEvent* event)
{
    // Only the fourteen field boxes are handled here, and a box's position in texto is its field.
    const auto field = std::find(texto.begin(), texto.end(), watched);
    if (field == texto.end())
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true drops the key: Enter, "=", "[" and "]" never reach the box, since they
        // would break the page's lines or markers.
        return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->text() == QStringLiteral("=")
            || key->text() == QStringLiteral("[") || key->text() == QStringLiteral("]");
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        fieldDoubleClicked(static_cast<int>(field - texto.begin()));
        // Returning false lets the box still handle the double click, for example to select a
        // word.
        return false;
    }
    if (event->type() == QEvent::ToolTip)
        (*field)->setToolTip((*field)->text());
    return false;
}

void frmTab::closeEvent(QCloseEvent* event)
{
    // If an unsaved contact cannot be written, the window stays open.
    if (contactChanged_ && !saveContact()) {
        event->ignore(); // what was typed stays on screen until it can be kept or is undone
        return;
    }
    // The main window is put back on top only when the constructor took that away.
    if (restoreMainTopmost_)
        mainWindow_.keepAbove(true);
    event->accept();
}

} // namespace varen::contacts
