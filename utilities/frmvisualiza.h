// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "utilities/frmimagen.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTimer;

namespace varen::utilities {

// The image viewer's browser: the drives, the folders of the current one, its pictures, and a
// preview of the picture clicked. A double click or a click on the preview opens the full view.
class frmVisualiza final : public QWidget {
    Q_OBJECT
public:
    // `drives` lists this machine's drives each time they are shown.
    frmVisualiza(core::Environment& environment, std::function<QStringList()> drives, QWidget* parent = nullptr);
    ~frmVisualiza() override;

    QString currentFolder() const { return folder_; }
    void showFolder(const QString& folder);
    frmImagen* fullView() const { return full_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshDrives();
    void chooseDrive(int index);
    void preview();
    void openFullView();
    void clearPreview();
    QString picturePath() const;
    void tell(const QString& text);

    core::Environment& environment_;
    std::function<QStringList()> drives_;
    QComboBox* Drive1 = nullptr;
    QListWidget* Dir1 = nullptr;
    QListWidget* File1 = nullptr;
    QLabel* Image1 = nullptr; // preview of the picture clicked; a click opens the full view
    QTimer* Timer1 = nullptr; // after a failed preview: lists drives and folder again
    bool driveListJustClosed_ = false;
    QPointer<frmImagen> full_; // a window of its own, which the program's end may delete first
    QString folder_;
};

} // namespace varen::utilities
