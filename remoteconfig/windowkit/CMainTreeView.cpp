#include "CMainTreeView.h"

#include <QHeaderView>

namespace YKConfig {

namespace {

struct SPageName {
    const char* key;
    const char* source;  // translated in the class's context
};

// The keys of the page-list file, in the file's traditional order. Most keys
// are their own English name, misspellings included: the files out there
// carry them so.
const SPageName kPageNames[] = {
    {"System", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "System")},
    {"General", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "General")},
    {"DeviceInfo", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Device Information")},
    {"Time", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Time")},
    {"Maintenance", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Maintenance")},
    {"Log", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Log")},
    {"User", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "User")},
    {"Resource Usage", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Resource Usage")},
    {"Service", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Service")},
    {"Two-way Audio", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Two-way Audio")},
    {"Fisheye", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Fisheye")},
    {"Network", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Network")},
    {"IPFiliter", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "IPFiliter")},
    {"Advanced", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Advanced")},
    {"Storage", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Storage")},
    {"DiskGroup", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "DiskGroup")},
    {"Quota", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Quota")},
    {"Raid", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Raid")},
    {"File", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "File")},
    {"History Data", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "History Data")},
    {"Event", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Event")},
    {"Motion", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Motion")},
    {"Tampering", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Tampering")},
    {"Video Lost", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Video Lost")},
    {"Alarm", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Alarm")},
    {"Email", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Email")},
    {"Exception", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Exception")},
    {"Schedule", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Schedule")},
    {"Face Detection", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Face Detection")},
    {"VCA Exception", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "VCA Exception")},
    {"Holiday", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Holiday")},
    {"AuxAlarm", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "AuxAlarm")},
    {"ATM", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "ATM")},
    {"28181", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "28181")},
    {"CCD", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "CCD")},
    {"Video Parameters", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Video Parameters")},
    {"White Balance", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "White Balance")},
    {"Exposure", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Exposure")},
    {"WDR", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "WDR")},
    {"Day Night Filter", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Day Night Filter")},
    {"Gamma Correction", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Gamma Correction")},
    {"Digital Noise Reduction", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Digital Noise Reduction")},
    {"Back Light", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Back Light")},
    {"Low Light", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Low Light")},
    {"Focus Mode", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Focus Mode")},
    {"Infrared", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Infrared")},
    {"Dome Aemode", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Dome Aemode")},
    {"Dehaze", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Dehaze")},
    {"Park Action", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Park Action")},
    {"Electronic Image Stabilization", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Electronic Image Stabilization")},
    {"Other", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Other")},
    {"Image", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Image")},
    {"ISP", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Switch Day and Night Settings")},
    {"Quality", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Video & Audio")},
    {"Setting", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Setting")},
    {"Display", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Display")},
    {"Zero Channel", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Zero Channel")},
    {"Channel", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Channel")},
    {"Auto Reboot", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Auto Reboot")},
    {"Matrix", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Matrix")},
    {"MainControlPanel", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "MainControlPanel")},
    {"EncoderSubSystem", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "EncoderSubSystem")},
    {"DecoderSubSystem", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "DecoderSubSystem")},
    {"AlarmSubSystem", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "AlarmSubSystem")},
    {"ServerSubSystem", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "ServerSubSystem")},
    {"NATConfig", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "NATConfig")},
    {"AlarmConfig", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "AlarmConfig")},
    {"Device Infomation", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Device Infomation")},
    {"Advance", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Advance")},
    {"Uploading Method Configuration", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Uploading Method Configuration")},
    {"Network Center Configuration", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Network Center Configuration")},
    {"Call Center Configuration", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Call Center Configuration")},
    {"Wireless Center Configuration", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Wireless Center Configuration")},
    {"Subsystem", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Subsystem")},
    {"Defence Area", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Defence Area")},
    {"Trigger", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Trigger")},
    {"Siren", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Siren")},
    {"Analog", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Analog")},
    {"Fault Handling", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Fault Handling")},
    {"External Device Alarm Limit", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "External Device Alarm Limit")},
    {"Printer Config", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Printer Config")},
    {"Point Config", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Point Config")},
    {"Data Upload", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Data Upload")},
    {"Analog Real Data", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Analog Real Data")},
    {"Operation", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Operation")},
    {"Power Control", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Power Control")},
    {"Fault Audio Warning", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Fault Audio Warning")},
    {"Status", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Status")},
    {"Storage Battery", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Storage Battery")},
    {"External Device", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "External Device")},
    {"Traverse", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Traverse Detection")},
    {"Intrusion", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Intrusion Detection")},
    {"Audio", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Audio Exception Detection")},
    {"Defocus", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Defocus Detection")},
    {"Scene", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Scene Detection")},
    {"NFS", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "NAS")},
    {"Ethernet Channel", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Ethernet Channel")},
    {"Transparent", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Transparent")},
    {"Audio Control", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Audio Control")},
    {"LED Operation", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "LED Operation")},
    {"Audio Associate", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Audio Associate")},
    {"Safety Cabin", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Safety Cabin")},
    {"Gate way", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Gate way")},
    {"Output schedule rule", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Output schedule rule")},
    {"Code Display", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Code Display")},
    {"Access Control", QT_TRANSLATE_NOOP("YKConfig::CMainTreeView", "Access Control")},
};
static_assert(sizeof(kPageNames) / sizeof(kPageNames[0]) == 106, "the page-name table holds 106 keys");

}  // namespace

CMainTreeView::CMainTreeView(QWidget* parent) : CTreeView(parent) {
    setHeaderHidden(true);
    ShowGridLine(false);
}

void CMainTreeView::reset() {
    SetDisplayName(QModelIndex());
    QTreeView::reset();
}

void CMainTreeView::SetDisplayName(const QModelIndex& index) {
    QAbstractItemModel* names = model();
    if (names == nullptr) {
        return;
    }
    if (index.isValid()) {
        SetText(index, GetDefaultName(names->data(index, Qt::DisplayRole).toString()));
    }
    const int rows = names->rowCount(index);
    for (int row = 0; row < rows; ++row) {
        SetDisplayName(names->index(row, 0, index));
    }
}

QString CMainTreeView::GetDefaultName(const QString& name) {
    for (const SPageName& entry : kPageNames) {
        if (name == QLatin1String(entry.key)) {
            return tr(entry.source);
        }
    }
    return name;
}

int CMainTreeView::DefaultNameCount() { return static_cast<int>(sizeof(kPageNames) / sizeof(kPageNames[0])); }

QString CMainTreeView::DefaultNameKey(int position) {
    return position >= 0 && position < DefaultNameCount() ? QLatin1String(kPageNames[position].key) : QString();
}

}  // namespace YKConfig
