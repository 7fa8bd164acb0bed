#ifndef YK_CONFIG_PAGES_SYSTEM_CDEVICEGENERALPAGE_H
#define YK_CONFIG_PAGES_SYSTEM_CDEVICEGENERALPAGE_H

#include <functional>

#include <QCoreApplication>
#include <QString>

#include "CPageContext.h"
#include "XRNetSDK.h"
#include "Zul.h"
#include "system/GeneralPageRules.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace YKConfig {

class Ui_DeviceWndConfig;

class CComboBox;

// The device window's general page: the device's name, number and record
// overwrite (config id 8), the output scaling, the IP camera time
// synchronisation and the clip length where the device offers them. Each
// visit reads what is offered; a setting that could not be read is named
// once, its fields stay off and Apply never sends it. It works over the
// widgets of the window's form and reports through the window's hooks.
class CDeviceGeneralPage {
    Q_DECLARE_TR_FUNCTIONS(YKConfig::CDeviceConfig)

public:
    struct SWidgets {
        QLineEdit* name = nullptr;
        QLineEdit* number = nullptr;
        CComboBox* recordReplace = nullptr;
        QLabel* mainScaleCaption = nullptr;
        CComboBox* mainScale = nullptr;
        QLabel* spotScaleCaption = nullptr;
        CComboBox* spotScale = nullptr;
        QCheckBox* synchronousIpc = nullptr;
        QLabel* clipCaption = nullptr;
        QLineEdit* clipMinutes = nullptr;
        QLabel* clipUnit = nullptr;
        QPushButton* apply = nullptr;
    };
    // What the page asks of its window: what the device offers, its type,
    // its login, and the window's reports of a failed read and of a save.
    struct SHost {
        std::function<bool()> scaleOffered;
        std::function<int()> deviceType;
        std::function<int()> loginId;
        std::function<void(const QString& record)> readFailed;
        // The names of the settings the device refused (none: saved) and
        // of those it took.
        std::function<void(const QString& failed, const QString& saved)> saved;
    };
    // The page's widgets in the device window's form.
    static SWidgets WidgetsOf(const Ui_DeviceWndConfig& ui);
    CDeviceGeneralPage(const SWidgets& widgets, SHost host);

    void SetPageContext(const CPageContext& context) { m_context = context; }
    // TRUE when the device parameters could be read, FALSE when they or an
    // offered output scaling could not.
    ZUL_BOOL Read();
    void ShowDevice(NET_DVR_DEVICECFG_V40& cfg);
    void ShowScale(NET_DVR_SCALECFG& cfg);
    void ShowSynchronous(tagNET_DVR_SYNCHRONOUS_IPC& cfg, int visible);
    void ShowPackRecord(tagNET_DVR_RECORD_PACK& cfg);
    // Apply: the checks, the widgets into the hub's working copies, the
    // writes of what changed.
    void Apply();
    void Store();
    void Save();

    // The enabled state: what was read, and what the device type leaves
    // editable.
    void ApplyAccess();

    const GeneralPageRules::SRecords& Records() const { return m_records; }
    void Reset() { m_records = GeneralPageRules::SRecords(); }

private:
    bool PackRecordOffered() const;
    // The setting's name in the save report.
    static QString RecordName(int configId);

    SWidgets m_widgets;
    SHost m_host;
    CPageContext m_context;
    GeneralPageRules::SRecords m_records;
};

}  // namespace YKConfig

#endif
