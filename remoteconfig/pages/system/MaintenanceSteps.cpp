#include "system/MaintenanceSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>

#include "Public/ComboBox/CPathComboBox.h"
#include "Public/ToolTip/CToolTip.h"

namespace YKConfig {

QString MaintenanceSteps::ChosenPath(CPathComboBox* combo, const QString& emptyTip) {
    const QString chosen = combo->currentText().trimmed();
    if (chosen.isEmpty()) {
        combo->setFocus();
        CToolTip::showText(combo->mapToGlobal(QPoint(0, 0)), emptyTip);
    }
    return chosen;
}

MaintenanceSteps::EExportRoom MaintenanceSteps::MakeExportRoom(
    const MaintenanceRules::ExportName& target, const std::function<bool(const QString& nativePath)>& replace) {
    if (!QFileInfo::exists(target.path)) {
        return EExportRoom::Free;
    }
    if (target.appended && !replace(QDir::toNativeSeparators(target.path))) {
        return EExportRoom::Declined;
    }
    return QFile::remove(target.path) ? EExportRoom::Free : EExportRoom::NotRemoved;
}

}  // namespace YKConfig
