// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "contacts/contactpage.h"
#include "core/environment.h"
#include "core/mainwindowaccess.h"

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QTabBar;
class QToolButton;

namespace varen::contacts {

// The contacts notebook: 26 pages A to Z, each a list of contacts and the fourteen fields of the
// one shown, edited in place and kept when the user leaves the contact.
class frmTab final : public QWidget {
    Q_OBJECT
public:
    // `print` asks for the paper and prints a text laid out in the notebook's print box.
    frmTab(core::Environment& environment, core::MainWindowAccess& mainWindow, std::function<void(const QString&)> print,
           QWidget* parent = nullptr);

    void showPage(int page); // 0 for A … 25 for Z, as a click on its tab
    void selectContact(int position);
    void addContact();
    void deleteContact();
    void printContacts();
    void choosePicture();
    bool saveContact(); // the shown contact's fields into the page file, when they changed

    QString pageFile() const;
    bool contactChanged() const { return contactChanged_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildPageTabs();
    void buildLists(int listTop);
    void buildButtons(int listTop);
    void buildFields(int fieldsTop);
    void applyTexts();
    void loadContactPage();
    void showContact();
    void clearFields();
    void setFieldsEnabled(bool enabled);
    void setContactButtonsEnabled(bool enabled);
    void fieldEdited(int field);
    void fieldDoubleClicked(int field);
    void showPicture(const QString& path);
    bool writePage(const QString& content);
    QString readPage(bool* exact) const;

    core::Environment& environment_;
    core::MainWindowAccess& mainWindow_;
    std::function<void(const QString&)> print_;

    QTabBar* TabRTF = nullptr;
    std::array<QListWidget*, 26> itemA{};
    std::array<QLineEdit*, contactFieldCount> texto{};
    std::array<QLabel*, contactFieldCount> Label1{}; // captions of the contact fields ("Teléfono", "Ciudad"...)
    QToolButton* cmdAgregar = nullptr;
    QToolButton* cmdBorrar = nullptr;
    QToolButton* cmdImpre = nullptr;
    QToolButton* Image3 = nullptr; // the notebook's picture; a click chooses it ("FotoFono")

    int page_ = 0;
    QString content_;              // the page file as read
    bool pageWritable_ = true;     // false when the page could not be read exactly
    QList<ContactRecord> records_; // its contacts, in file order
    int shownContact_ = -1;
    bool contactChanged_ = false;
    bool selectLastContact_ = false;
    bool restoreMainTopmost_ = false;
    bool filling_ = false; // the fields are being filled, which is no change
};

} // namespace varen::contacts
