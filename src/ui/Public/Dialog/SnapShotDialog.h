#ifndef KELO_UI_PUBLIC_DIALOG_SNAPSHOTDIALOG_H
#define KELO_UI_PUBLIC_DIALOG_SNAPSHOTDIALOG_H

#include "Public/Dialog/CBaseDialog.h"

#include <QSize>

class QLabel;

KELO_WIDGET_NS_BEGIN

class CPathComboBox;

// Shows snapshot pictures: a chooser for the file and, under it, the picture
// fitted into the window. Each picture shown is recorded in the binary's
// operation log. Picture files dropped on it are shown one after the other.
// It deletes itself when closed.
class SnapShotDialog : public CBaseDialog {
    Q_OBJECT

public:
    explicit SnapShotDialog(QWidget* parent);

    // Makes the path the chooser's only entry, which shows it.
    void SetSnapFile(const QString& path);

    // The size a picture is shown at in a label of `label`'s size: its own
    // size cut to the label's on each side separately, so a large picture is
    // squeezed to the label even when that distorts it.
    static QSize ShownSize(const QSize& picture, const QSize& label);

    QLabel* ImageLabel() const { return m_imageLabel; }
    CPathComboBox* PathBox() const { return m_pathBox; }

public slots:
    void OnComboBoxChanged(const QString& path);

protected:
    bool event(QEvent* event) override;

private:
    CPathComboBox* m_pathBox = nullptr;
    QLabel* m_imageLabel = nullptr;
};

KELO_WIDGET_NS_END

#endif
