#ifndef KELO_UI_PUBLIC_BASE_CWIDGETPROVIDER_H
#define KELO_UI_PUBLIC_BASE_CWIDGETPROVIDER_H

#include "Public/CVariantProvider.h"

#include <QFileDialog>
#include <QIcon>
#include <QLocale>
#include <QSize>
#include <QStringList>

class QStyle;
class QWidget;

KELO_WIDGET_NS_BEGIN

// What the widget library needs of a class only one binary has (the
// library's settings, file dialog, error store and log; the program's client
// properties, sound controller and local log). It extends the binary's one
// provider rather than standing beside it: each binary installs a single
// object, through CVariantProvider::Install, that answers both the core's
// entries and these. The core cannot carry them, since it knows no widget
// types.
//
// Entries are added by the widgets that first need them. An entry a binary
// has no use for answers "none" (an empty optional, a null pointer, a null
// string) and the widget goes on without it.
class CWidgetProvider : public KELO_CORE_NS::CVariantProvider {
public:
    // What a file chooser is asked for.
    enum class FileChoice {
        SaveFile,   // a file name to save to, which need not exist
        OpenFile,   // one existing file
        Directory,  // one folder
        OpenFiles,  // several existing files
    };

    // The installed provider seen as the widget library's. When the binary
    // installed none, or one that is not a widget provider (a core-only
    // test), a bare provider that answers "none" everywhere.
    static const CWidgetProvider& Get();

    // The size a top-level window of the binary takes; none where windows
    // size themselves.
    virtual std::optional<QSize> GetWindowSize() const { return std::nullopt; }
    // The icon of the binary's windows; a null icon for none.
    virtual QIcon GetWindowIcon() const { return QIcon(); }
    // The locale the binary's settings choose for its dialogs; none where
    // dialogs keep the default locale.
    virtual std::optional<QLocale> GetWidgetLocale() const { return std::nullopt; }
    // The locale of the language the binary's settings choose, which widgets
    // showing month and day names take; none where they keep their own.
    virtual std::optional<QLocale> GetLanguageLocale() const { return std::nullopt; }
    // Records a failure as the binary's last error (a kind and a code);
    // nothing where the binary keeps no such record.
    virtual void SetLastError(int /*kind*/, int /*code*/) const {}
    // A new widget style for one dialog, owned by the caller; null where
    // dialogs keep the application's style (or none can be made).
    virtual QStyle* CreateWidgetStyle() const { return nullptr; }
    // The path of the binary's own style sheet file for dialogs; a null
    // string where the application's style sheet does the styling.
    virtual QString GetStyleSheetPath() const { return QString(); }
    // Records in the binary's local operation log that the user previewed a
    // snapshot file, with `text` as the row's content; nothing where the
    // binary keeps no local log.
    virtual void WriteSnapshotLog(const QString& text) const {}
    // Whether the program's recorder type list takes the device type, which
    // decides what its advanced record dialog lets the user change; false
    // where the binary has no such list.
    virtual bool IsDeviceTypeQR4712(int /*deviceType*/) const { return false; }
    // The shared sound volume of the process (0 to 65535); none where the
    // binary plays no sound.
    virtual std::optional<unsigned short> GetSoundVolume() const { return std::nullopt; }

    // Asks the user for files or a folder. `proposedName` is proposed by a
    // save chooser. The chosen paths in the chooser's order; an empty list
    // when cancelled. By default a toolkit file dialog run through
    // CModalSeam; a binary with a chooser of its own replaces it.
    virtual QStringList ChooseFiles(FileChoice choice, QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter, const QString& proposedName,
                                    QFileDialog::Options options) const;

    // Sets up `dialog` for the choice and runs `host` (the file dialog
    // itself, or a frame holding it) through CModalSeam. `nameFilter`, when
    // given, is the filter preselected among those of `filter`. The chosen
    // paths, or an empty list when `host` did not end accepted.
    static QStringList RunFileDialog(QDialog& host, QFileDialog& dialog, FileChoice choice, const QString& folder,
                                     const QString& filter, const QString& proposedName, QFileDialog::Options options,
                                     const QString& nameFilter = QString());
};

KELO_WIDGET_NS_END

#endif
