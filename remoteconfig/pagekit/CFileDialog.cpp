#include "CFileDialog.h"

#include "WorkingDirectory.h"

namespace YKConfig {

namespace {

QString FirstOrNull(const QStringList& files) { return files.isEmpty() ? QString() : files.first(); }

}  // namespace

CFileDialog::CFileDialog(QWidget* parent) : CBaseDialog(parent, false, false, false, false, true) {
    SetShowCloseBtn(true);
    // File rows light yellow under the pointer, light grey when selected.
    setStyleSheet(styleSheet() +
                  QStringLiteral("QListView::item:hover,QFileDialogTreeView::item:hover \t\t\t\t\t  { \t\t\t\t\t  "
                                 "background-color:rgb(251,251,194);\t\t\t\t\t  color:rgb(0,0,0);\t\t\t\t\t  } "
                                 "\t\t\t\t\t  QListView::item:selected,QFileDialogTreeView::item:selected\t\t\t\t\t  "
                                 "{ \t\t\t\t\t  background-color:rgb(238,238,238);\t\t\t\t\t  "
                                 "color:rgb(0,0,0);\t\t\t\t\t  } "));
    resize(600, 400);
}

QStringList CFileDialog::Run(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                             const QString& proposedName, QString* selectedFilter, QFileDialog::Options options,
                             CWidgetProvider::FileChoice choice) {
    CFileDialog frame(parent);
    auto* dialog = new QFileDialog;
    frame.SetTitle(caption);
    frame.SetContentWnd(dialog);
    // The frame replaces the native chooser; a read-only view keeps the
    // operator from changing files inside it, and saving never asks about
    // overwriting.
    options |= QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite;
    if (choice != CWidgetProvider::FileChoice::Directory) {
        options |= QFileDialog::ReadOnly;
    }
    // A folder that is gone starts the dialog in the nearest one that is
    // there, never in a dialog that shows nothing.
    const QStringList files =
        CWidgetProvider::RunFileDialog(frame, *dialog, choice, WorkingDirectory(dir), filter, proposedName, options,
                                       selectedFilter ? *selectedFilter : QString());
    if (frame.result() == QDialog::Accepted && selectedFilter != nullptr &&
        choice != CWidgetProvider::FileChoice::Directory) {
        *selectedFilter = dialog->selectedNameFilter();
    }
    return files;
}

QString CFileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                     QString* selectedFilter, QFileDialog::Options options) {
    return FirstOrNull(
        Run(parent, caption, dir, filter, QString(), selectedFilter, options, CWidgetProvider::FileChoice::OpenFile));
}

QStringList CFileDialog::getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                          const QString& filter, QString* selectedFilter,
                                          QFileDialog::Options options) {
    return Run(parent, caption, dir, filter, QString(), selectedFilter, options,
               CWidgetProvider::FileChoice::OpenFiles);
}

QString CFileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                     const QString& proposedName, QString* selectedFilter,
                                     QFileDialog::Options options) {
    return FirstOrNull(Run(parent, caption, dir, filter, proposedName, selectedFilter, options,
                           CWidgetProvider::FileChoice::SaveFile));
}

QString CFileDialog::getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir,
                                          QFileDialog::Options options) {
    return FirstOrNull(
        Run(parent, caption, dir, QString(), QString(), nullptr, options, CWidgetProvider::FileChoice::Directory));
}

}  // namespace YKConfig
