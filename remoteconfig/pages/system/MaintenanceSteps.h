#ifndef YK_CONFIG_PAGES_SYSTEM_MAINTENANCESTEPS_H
#define YK_CONFIG_PAGES_SYSTEM_MAINTENANCESTEPS_H

#include <functional>

#include <QString>

#include "Public/ComboBox/CPathComboBox.h"
#include "system/MaintenanceRules.h"

namespace YKConfig {

// What a device's maintenance page and the matrix's do alike around their
// files, each with its own texts: the upgrade path the operator typed, and
// the room a configuration export needs on the disk.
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
};

}  // namespace YKConfig

#endif
