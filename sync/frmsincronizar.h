// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/accountsync.h"
#include "sync/davxml.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace varen::sync {

// The sync account and its syncs: the server, the user and the password, the calendar and the
// address book chosen among those the server offers, a sync every so many minutes; a sync now,
// its progress and what the last one told. The window only shows and asks: its commands do the
// work, and say here how it went.
class frmSincronizar final : public QDialog {
    Q_OBJECT
public:
    explicit frmSincronizar(QWidget* parent);

    // The account as the settings keep it; the password apart, never in the settings.
    void showAccount(const SyncAccount& account);
    void showPassword(const QString& password);
    // The account as the fields hold it: the address as the user would mean it ("host:port" is a
    // web address), the collections chosen (empty where none is).
    SyncAccount account() const;
    QString password() const;

    // The collections the server offers, each by its name and path; the one the account has, or
    // the organiser's own, is chosen.
    void showCollections(const QList<DavResource>& calendars, const QList<DavResource>& addressbooks);

    // While a piece of work runs, nothing else can be asked; the window can still be closed.
    void showBusy(bool busy);
    void showProgress(int done, int total);
    void showStatus(const QString& text);
    void showTold(const QStringList& lines);

    QLabel* lblServidor;
    QLineEdit* txtServidor;
    QLabel* lblUsuario;
    QLineEdit* txtUsuario;
    QLabel* lblContrasena;
    QLineEdit* txtContrasena;
    QPushButton* cmdProbar;
    QLabel* lblCalendario;
    QComboBox* cboCalendario;
    QLabel* lblLibreta;
    QComboBox* cboLibreta;
    QCheckBox* chkNotasEventos; // day notes as all-day events, which phones show
    QCheckBox* chkCada;
    QSpinBox* spnMinutos;
    QLabel* lblMinutos;
    QPushButton* cmdGuardar;
    QPushButton* cmdSincronizar;
    QProgressBar* barProgreso;
    QLabel* lblEstado;
    QListWidget* lstInforme;
    QPushButton* cmdCerrar;

Q_SIGNALS:
    void testRequested();
    void saveRequested();
    void syncRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    QGridLayout* buildAccountFields();
    void buildChoices(QVBoxLayout* layout);
    void buildProgress(QVBoxLayout* layout);
    void applyCaptions();
    void choose(QComboBox* box, const QString& path);
};

} // namespace varen::sync
