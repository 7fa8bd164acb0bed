#ifndef YK_CONFIG_FRAME_CFILEDIALOG_H
#define YK_CONFIG_FRAME_CFILEDIALOG_H

#include "Public/Base/CWidgetProvider.h"
#include "Public/Dialog/CBaseDialog.h"

#include <QFileDialog>

namespace YKConfig {

// The library's file chooser: the toolkit's file dialog inside the library's
// dialog frame. Used through its static functions, each of which owns its
// dialog for the length of the call and returns when it closes.
class CFileDialog : public CBaseDialog {
    Q_OBJECT

public:
    explicit CFileDialog(QWidget* parent);

    // The chosen existing file, or a null string when cancelled.
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                   QString* selectedFilter, QFileDialog::Options options);
    // The chosen existing files, or an empty list when cancelled.
    static QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                        const QString& filter, QString* selectedFilter, QFileDialog::Options options);
    // The chosen path, which need not exist, or a null string.
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                   const QString& proposedName, QString* selectedFilter, QFileDialog::Options options);
    // The chosen folder, or a null string.
    static QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir,
                                        QFileDialog::Options options);

private:
    static QStringList Run(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                           const QString& proposedName, QString* selectedFilter, QFileDialog::Options options,
                           CWidgetProvider::FileChoice choice);
};

}  // namespace YKConfig

#endif
