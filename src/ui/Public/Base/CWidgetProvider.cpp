/*
 * Picks the provider that widgets ask and runs their file choosers. Get() falls back to a bare
 * provider when the installed one is of another kind, so callers get a usable reference either
 * way. ChooseFiles() passes one stack dialog as both host and dialog to RunFileDialog(), which
 * sets it up, runs it through CModalSeam and reads the selection back.
 */
#include "Public/Base/CWidgetProvider.h"

#include <QCoreApplication>

#include "Public/CModalSeam.h"

KELO_WIDGET_NS_BEGIN

namespace {

class CWidgetBareProvider : public CWidgetProvider {
public:
    QTextCodec* GetLocaleCodec() const override { return nullptr; }
    QTextCodec* GetDeviceCodec() const override { return nullptr; }
    QString GetTargetFolder() const override { return QCoreApplication::applicationDirPath() + QLatin1Char('/'); }
    std::optional<QByteArray> GetCustomText(CustomText) const override { return std::nullopt; }
};

QFileDialog::FileMode FileModeFor(CWidgetProvider::FileChoice choice) {
    switch (choice) {
        case CWidgetProvider::FileChoice::OpenFile:
            return QFileDialog::ExistingFile;
        case CWidgetProvider::FileChoice::Directory:
            return QFileDialog::Directory;
        case CWidgetProvider::FileChoice::OpenFiles:
            return QFileDialog::ExistingFiles;
        // Leaves the switch for AnyFile below, the mode that accepts a name that does not exist
        // yet.
        case CWidgetProvider::FileChoice::SaveFile:
            break;
    }
    return QFileDialog::AnyFile;
}

}  // namespace

const CWidgetProvider& CWidgetProvider::Get() {
    // The pointer form of the cast gives null, not an exception, for a provider that knows only
    // the core's entries.
    if (const auto* provider = dynamic_cast<const CWidgetProvider*>(&KELO_CORE_NS::CVariantProvider::Get())) {
        return *provider;
    }
    static const CWidgetBareProvider bare;
    return bare;
}

QStringList CWidgetProvider::ChooseFiles(FileChoice choice, QWidget* parent, const QString& caption,
                                         const QString& folder, const QString& filter, const QString& proposedName,
                                         QFileDialog::Options options) const {
    QFileDialog dialog(parent, caption);
    return RunFileDialog(dialog, dialog, choice, folder, filter, proposedName, options);
}

QStringList CWidgetProvider::RunFileDialog(QDialog& host, QFileDialog& dialog, FileChoice choice, const QString& folder,
                                           const QString& filter, const QString& proposedName,
                                           QFileDialog::Options options, const QString& nameFilter) {
    // The mode first: setting it takes ShowDirsOnly away again, and a folder
    // chooser asked to list folders only would list files too.
    dialog.setFileMode(FileModeFor(choice));
    dialog.setOptions(options);
    if (choice == FileChoice::SaveFile) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    }
    if (!folder.isEmpty()) {
        dialog.setDirectory(folder);
    }
    // The filters are set before one is preselected, because selectNameFilter() picks among those
    // already in the dialog.
    if (choice != FileChoice::Directory && !filter.isEmpty()) {
        dialog.setNameFilter(filter);
        if (!nameFilter.isEmpty()) {
            dialog.selectNameFilter(nameFilter);
        }
    }
    if (choice == FileChoice::SaveFile && !proposedName.isEmpty()) {
        dialog.selectFile(proposedName);
    }
    // Only the host is executed, so a frame has to end when the dialog inside it ends. With one
    // object in both roles the link would make accept() trigger itself without end.
    if (&host != &dialog) {
        QObject::connect(&dialog, &QDialog::accepted, &host, &QDialog::accept);
        QObject::connect(&dialog, &QDialog::rejected, &host, &QDialog::reject);
    }
    // Kept on the host also when a test answers in place of exec(), so
    // callers may ask the host how it ended.
    host.setResult(CModalSeam::ExecDialog(host));
    // selectedFiles() can name something even after a cancel, so the result decides first.
    if (host.result() != QDialog::Accepted) {
        return QStringList();
    }
    return dialog.selectedFiles();
}

KELO_WIDGET_NS_END
