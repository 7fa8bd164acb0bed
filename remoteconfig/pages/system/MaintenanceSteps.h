#ifndef YK_CONFIG_PAGES_SYSTEM_MAINTENANCESTEPS_H
#define YK_CONFIG_PAGES_SYSTEM_MAINTENANCESTEPS_H

#include <functional>
#include <optional>
#include <string>

#include <QString>

#include "Public/ComboBox/CPathComboBox.h"
#include "system/MaintenanceRules.h"

class QWidget;

namespace YKConfig {

// What a device's maintenance page and the matrix's do alike around their
// files, each with its own texts: the upgrade path the operator typed, the
// configuration file picked for an import, and the path and room a
// configuration export needs on the disk.
class MaintenanceSteps {
public:
    // The path in the combo, trimmed; empty, with the tip shown at the combo
    // and the keyboard there, when it holds none.
    static QString ChosenPath(CPathComboBox* combo, const QString& emptyTip);

    enum class EExportRoom { Free, Declined, NotRemoved };
    // Clears the way for an export to the target before anything is sent: a
    // file of that name goes, after `replace` agreed when the name was
    // completed with ".bin" (the chooser asked about another name, if any).
    // Nothing on the disk changes when the operator declines.
    static EExportRoom MakeExportRoom(const MaintenanceRules::ExportName& target,
                                      const std::function<bool(const QString& nativePath)>& replace);

    // The configuration file the operator picks in the library's open-file
    // dialog over `page` (never the native one), in the device code page;
    // none when the dialog was left without a file.
    static std::optional<std::string> ImportPath(QWidget* page, const QString& caption, const QString& folder,
                                                 const QString& filter);

    struct SImportAnswer {
        // The device takes the file at its next reboot.
        QString afterReboot;
        // The device reboots on its own now.
        QString rebooting;
        std::function<void(const QString& text)> inform;
        // After `rebooting` was told: the page ends its window.
        std::function<void()> rebooted;
    };
    // What a taken import tells, by the device's reboot answer for it
    // (`ImportConfigurationFileReboot`): 2 and 1 as named, any other value
    // nothing.
    static void TellImported(int rebootAnswer, const SImportAnswer& answer);

    struct SExportHooks {
        // The path is longer than the device library takes.
        std::function<void()> tooLong;
        // As for MakeExportRoom.
        std::function<bool(const QString& nativePath)> replace;
        // An old file of that name could not be removed.
        std::function<void()> notRemoved;
    };
    // The device code-page path an export to the chosen name writes, with
    // the room made for it. None, and nothing sent, when the path is too
    // long (judged before anything on the disk changes, so a refused export
    // leaves an existing file where it is), when the operator keeps the old
    // file, or when it stays.
    static std::optional<std::string> ExportPath(const QString& chosen, const SExportHooks& hooks);
};

}  // namespace YKConfig

#endif
