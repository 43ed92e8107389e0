// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/frmsincronizar.h"

#include "sync/syncrun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace varen::sync {

namespace {

// The spin box's first value; showAccount replaces it only when the account has an interval above
// zero, so an unchecked interval still offers 30 once checked.
constexpr int minutesShownFirst = 30;

// The label gets no text here; applyCaptions sets it, so a language change can set it again.
QLabel* captionFor(QWidget* parent, const char* name, QWidget* box)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(box); // a screen reader names the box by its caption
    return label;
}

} // namespace

// Made in the order they are seen, which is the order Tab follows.
frmSincronizar::frmSincronizar(QWidget* parent) : QDialog(parent)
{
    // The three builders must run before the connections and applyCaptions below, since those use
    // every widget the builders make; their order also sets the Tab order.
    setObjectName(QStringLiteral("frmSincronizar"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildAccountFields());
    buildChoices(layout);
    buildProgress(layout);

    // Enter in the fields tests the connection; no other button goes by itself.
    for (QPushButton* button : {cmdProbar, cmdGuardar, cmdSincronizar, cmdCerrar})
        button->setAutoDefault(false);
    // With auto-default off on all four buttons, only cmdProbar answers Enter, so Enter in any
    // field runs a connection test and never saves or syncs.
    cmdProbar->setDefault(true);

    // toggled fires only on a change, and chkCada starts unchecked, so the spin box is disabled by
    // hand to match; after that showAccount's setChecked keeps the two in step.
    connect(chkCada, &QCheckBox::toggled, spnMinutos, &QWidget::setEnabled);
    spnMinutos->setEnabled(false);
    connect(cmdProbar, &QPushButton::clicked, this, &frmSincronizar::testRequested);
    connect(cmdGuardar, &QPushButton::clicked, this, &frmSincronizar::saveRequested);
    connect(cmdSincronizar, &QPushButton::clicked, this, &frmSincronizar::syncRequested);
    connect(cmdCerrar, &QPushButton::clicked, this, &QDialog::close);
    // The captions are set before resizing so that sizeHint measures the real texts; the width is
    // at least 480 or what the texts need, and the height is 480.
    applyCaptions();
    resize(qMax(sizeHint().width(), 480), 480);
}

// The server, user and password, and the calendar and address book chosen on it.
QGridLayout* frmSincronizar::buildAccountFields()
{
    auto* fields = new QGridLayout;
    txtServidor = new QLineEdit(this);
    txtServidor->setObjectName(QStringLiteral("txtServidor"));
    txtServidor->setPlaceholderText(QStringLiteral("https://"));
    lblServidor = captionFor(this, "lblServidor", txtServidor);
    fields->addWidget(lblServidor, 0, 0);
    // The text fields span columns 1 and 2; on the password row column 2 holds cmdProbar instead.
    fields->addWidget(txtServidor, 0, 1, 1, 2);

    txtUsuario = new QLineEdit(this);
    txtUsuario->setObjectName(QStringLiteral("txtUsuario"));
    lblUsuario = captionFor(this, "lblUsuario", txtUsuario);
    fields->addWidget(lblUsuario, 1, 0);
    fields->addWidget(txtUsuario, 1, 1, 1, 2);

    txtContrasena = new QLineEdit(this);
    txtContrasena->setObjectName(QStringLiteral("txtContrasena"));
    txtContrasena->setEchoMode(QLineEdit::Password);
    lblContrasena = captionFor(this, "lblContrasena", txtContrasena);
    cmdProbar = new QPushButton(this);
    cmdProbar->setObjectName(QStringLiteral("cmdProbar"));
    fields->addWidget(lblContrasena, 2, 0);
    fields->addWidget(txtContrasena, 2, 1);
    fields->addWidget(cmdProbar, 2, 2);

    cboCalendario = new QComboBox(this);
    cboCalendario->setObjectName(QStringLiteral("cboCalendario"));
    lblCalendario = captionFor(this, "lblCalendario", cboCalendario);
    fields->addWidget(lblCalendario, 3, 0);
    fields->addWidget(cboCalendario, 3, 1, 1, 2);

    cboLibreta = new QComboBox(this);
    cboLibreta->setObjectName(QStringLiteral("cboLibreta"));
    lblLibreta = captionFor(this, "lblLibreta", cboLibreta);
    fields->addWidget(lblLibreta, 4, 0);
    fields->addWidget(cboLibreta, 4, 1, 1, 2);
    // Only column 1 grows, so the fields widen with the window while the captions and the test
    // button keep their size.
    fields->setColumnStretch(1, 1);
    for (QComboBox* box : {cboCalendario, cboLibreta})
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return fields;
}

// How notes travel, how often the sync runs, and the buttons that save and sync.
void frmSincronizar::buildChoices(QVBoxLayout* layout)
{
    chkNotasEventos = new QCheckBox(this);
    chkNotasEventos->setObjectName(QStringLiteral("chkNotasEventos"));
    layout->addWidget(chkNotasEventos);

    auto* every = new QHBoxLayout;
    chkCada = new QCheckBox(this);
    chkCada->setObjectName(QStringLiteral("chkCada"));
    spnMinutos = new QSpinBox(this);
    spnMinutos->setObjectName(QStringLiteral("spnMinutos"));
    // The range is set before the value, since QSpinBox clamps a value into its current range.
    spnMinutos->setRange(fewestSyncMinutes, mostSyncMinutes);
    spnMinutos->setValue(minutesShownFirst);
    lblMinutos = new QLabel(this);
    lblMinutos->setObjectName(QStringLiteral("lblMinutos"));
    every->addWidget(chkCada);
    every->addWidget(spnMinutos);
    every->addWidget(lblMinutos);
    every->addStretch();
    layout->addLayout(every);

    auto* actions = new QHBoxLayout;
    cmdGuardar = new QPushButton(this);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdSincronizar = new QPushButton(this);
    cmdSincronizar->setObjectName(QStringLiteral("cmdSincronizar"));
    actions->addWidget(cmdGuardar);
    actions->addWidget(cmdSincronizar);
    actions->addStretch();
    layout->addLayout(actions);
}

// The progress, the state and the report of the last sync, and the closing button.
void frmSincronizar::buildProgress(QVBoxLayout* layout)
{
    barProgreso = new QProgressBar(this);
    barProgreso->setObjectName(QStringLiteral("barProgreso"));
    // A range of 0 to 1 at 0 shows an empty bar rather than the moving one that a range of 0 to 0
    // gives; showBusy(false) returns it to this state.
    barProgreso->setRange(0, 1);
    barProgreso->setValue(0);
    barProgreso->setTextVisible(false);
    layout->addWidget(barProgreso);
    lblEstado = new QLabel(this);
    lblEstado->setObjectName(QStringLiteral("lblEstado"));
    lblEstado->setWordWrap(true);
    layout->addWidget(lblEstado);

    lstInforme = new QListWidget(this);
    lstInforme->setObjectName(QStringLiteral("lstInforme"));
    lstInforme->setSelectionMode(QAbstractItemView::NoSelection);
    lstInforme->setWordWrap(true);
    // The stretch of 1 gives the report list all the height left over.
    layout->addWidget(lstInforme, 1);

    auto* closing = new QHBoxLayout;
    closing->addStretch();
    cmdCerrar = new QPushButton(this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    closing->addWidget(cmdCerrar);
    layout->addLayout(closing);
}

void frmSincronizar::changeEvent(QEvent* event)
{
    // LanguageChange arrives when another translator is installed; every caption is set again from
    // tr, and the event still goes on to QDialog.
    if (event->type() == QEvent::LanguageChange)
        applyCaptions();
    QDialog::changeEvent(event);
}

void frmSincronizar::applyCaptions()
{
    setWindowTitle(tr("Sincronizar"));
    lblServidor->setText(tr("Dirección del servidor:"));
    lblUsuario->setText(tr("Usuario:"));
    lblContrasena->setText(tr("Contraseña:"));
    cmdProbar->setText(tr("Probar conexión"));
    lblCalendario->setText(tr("Calendario:"));
    lblLibreta->setText(tr("Libreta de direcciones:"));
    // Until the server was asked, the collections are chosen when the account is kept.
    for (QComboBox* box : {cboCalendario, cboLibreta})
        box->setPlaceholderText(tr("(se elige al guardar la cuenta)"));
    chkNotasEventos->setText(tr("Notas del día como eventos de todo el día (los teléfonos las muestran)"));
    chkCada->setText(tr("Sincronizar cada"));
    lblMinutos->setText(tr("minutos"));
    // The box's own line takes the focus, and is what a screen reader names.
    const QString minutesName = tr("Minutos entre una sincronización y la siguiente");
    spnMinutos->setAccessibleName(minutesName);
    // The spin box's own QLineEdit is a child it makes itself; when none is found, only the box
    // gets the name.
    if (auto* line = spnMinutos->findChild<QLineEdit*>())
        line->setAccessibleName(minutesName);
    cmdGuardar->setText(tr("Guardar cuenta"));
    cmdSincronizar->setText(tr("Sincronizar ahora"));
    barProgreso->setAccessibleName(tr("Progreso de la sincronización"));
    lstInforme->setAccessibleName(tr("Informe de la última sincronización"));
    cmdCerrar->setText(tr("Cerrar"));
}

void frmSincronizar::showAccount(const SyncAccount& account)
{
    txtServidor->setText(account.server.isEmpty() ? QString() : account.server.toString());
    txtUsuario->setText(account.user);
    // A collection the list already holds (the server was asked) is chosen there; else it is shown
    // by the name the account kept for it.
    const std::tuple<QComboBox*, QString, QString> chosen[]
        = {{cboCalendario, account.calendar, account.calendarName}, {cboLibreta, account.addressbook, account.addressbookName}};
    for (const auto& [box, path, name] : chosen) {
        // An empty path never picks an existing item; it falls through, the box is emptied, and
        // the placeholder shows. Example: with calendar "/cal/home/" already offered by the
        // server, that item is chosen; otherwise the box holds one item named by calendarName with
        // "/cal/home/" as its data.
        if (const int index = box->findData(path); index >= 0 && !path.isEmpty()) {
            box->setCurrentIndex(index);
            continue;
        }
        // Clearing drops any list the server gave; showCollections afterwards fills it again and
        // keeps this choice if offered.
        box->clear();
        if (!path.isEmpty()) {
            box->addItem(name.isEmpty() ? path : name, path);
            box->setCurrentIndex(0); // a box with a placeholder chooses nothing by itself
        }
    }
    chkNotasEventos->setChecked(account.notesAsEvents);
    chkCada->setChecked(account.everyMinutes > 0);
    // At zero the spin box keeps its earlier value, ready for when chkCada is checked.
    if (account.everyMinutes > 0)
        spnMinutos->setValue(account.everyMinutes);
}

void frmSincronizar::showPassword(const QString& password) { txtContrasena->setText(password); }

SyncAccount frmSincronizar::account() const
{
    SyncAccount account;
    const QString server = txtServidor->text().trimmed();
    // An empty field leaves the account's server as an empty URL instead of passing "" to
    // fromUserInput.
    if (!server.isEmpty())
        account.server = QUrl::fromUserInput(server);
    account.user = txtUsuario->text().trimmed();
    // A box with nothing chosen is at index -1, whose data is an invalid QVariant, so the path
    // comes back empty.
    account.calendar = cboCalendario->currentData().toString();
    account.addressbook = cboLibreta->currentData().toString();
    // Zero stands for no periodic sync, the same rule showAccount reads back.
    account.everyMinutes = chkCada->isChecked() ? spnMinutos->value() : 0;
    account.notesAsEvents = chkNotasEventos->isChecked();
    return account;
}

// Unlike the server and user, the password is returned as typed, spaces included.
QString frmSincronizar::password() const { return txtContrasena->text(); }

void frmSincronizar::choose(QComboBox* box, const QString& path)
{
    // The exact path is preferred, then the first offered collection whose path ends in "/varen/",
    // then the first item. Example: with "/dav/work/" gone and "/dav/personal/", "/dav/varen/"
    // offered, index 1 is chosen; on an empty box index 0 chooses nothing.
    int index = box->findData(path);
    for (int k = 0; index < 0 && k < box->count(); ++k)
        if (box->itemData(k).toString().endsWith(QStringLiteral("/varen/")))
            index = k;
    box->setCurrentIndex(index < 0 ? 0 : index);
}

void frmSincronizar::showCollections(const QList<DavResource>& calendars, const QList<DavResource>& addressbooks)
{
    const std::pair<QComboBox*, const QList<DavResource>*> lists[] = {{cboCalendario, &calendars}, {cboLibreta, &addressbooks}};
    for (const auto& [box, offered] : lists) {
        // The choice is read before clear() drops the items and their data.
        const QString before = box->currentData().toString();
        box->clear();
        // Items keep the server's order, each holding its href as data for account() and choose.
        for (const DavResource& collection : *offered)
            box->addItem(collectionCaption(collection), collection.href);
        choose(box, before);
    }
}

void frmSincronizar::showBusy(bool busy)
{
    // cmdCerrar is left out, so the window can always be closed while work runs.
    for (QWidget* control : std::initializer_list<QWidget*>{cmdProbar, cmdGuardar, cmdSincronizar})
        control->setEnabled(!busy);
    if (busy) {
        barProgreso->setRange(0, 0); // moving until the work says how far it is
    } else {
        barProgreso->setRange(0, 1);
        barProgreso->setValue(0);
    }
}

void frmSincronizar::showProgress(int done, int total)
{
    // A total of zero would make the range 0 to 0, the moving bar, so the maximum is at least 1.
    // QProgressBar ignores a value outside its range, so done is clamped: done 5 with total 3
    // gives 3 of 3, a full bar.
    barProgreso->setRange(0, qMax(total, 1));
    barProgreso->setValue(qMin(done, barProgreso->maximum()));
}

void frmSincronizar::showStatus(const QString& text) { lblEstado->setText(text); }

void frmSincronizar::showTold(const QStringList& lines)
{
    // The list is replaced, not added to, so it holds only the last report.
    lstInforme->clear();
    lstInforme->addItems(lines);
}

} // namespace varen::sync
