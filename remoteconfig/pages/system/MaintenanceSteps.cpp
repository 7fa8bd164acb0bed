#include "system/MaintenanceSteps.h"

#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QPoint>

#include "CFileDialog.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/GuiTextCodec.h"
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

std::optional<std::string> MaintenanceSteps::ImportPath(QWidget* page, const QString& caption, const QString& folder,
                                                        const QString& filter) {
    const QString chosen =
        CFileDialog::getOpenFileName(page, caption, folder, filter, nullptr, QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return ConvertFromUnicodeQString(chosen, true);
}

void MaintenanceSteps::TellImported(int rebootAnswer, const SImportAnswer& answer) {
    switch (rebootAnswer) {
        case 2:
            answer.inform(answer.afterReboot);
            return;
        case 1:
            answer.inform(answer.rebooting);
            answer.rebooted();
            return;
        default:
            return;
    }
}

std::optional<std::string> MaintenanceSteps::ExportPath(const QString& chosen, const SExportHooks& hooks) {
    const MaintenanceRules::ExportName target = MaintenanceRules::ExportTarget(chosen);
    std::string path = ConvertFromUnicodeQString(target.path, true);
    if (!MaintenanceRules::PathFits(path, MaintenanceRules::kConfigPathBytes)) {
        hooks.tooLong();
        return std::nullopt;
    }
    const EExportRoom room = MakeExportRoom(target, hooks.replace);
    if (room == EExportRoom::NotRemoved) {
        hooks.notRemoved();
    }
    if (room != EExportRoom::Free) {
        return std::nullopt;
    }
    return path;
}

}  // namespace YKConfig
