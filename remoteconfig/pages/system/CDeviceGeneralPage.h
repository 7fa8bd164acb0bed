#ifndef YK_CONFIG_PAGES_SYSTEM_CDEVICEGENERALPAGE_H
#define YK_CONFIG_PAGES_SYSTEM_CDEVICEGENERALPAGE_H

#include <functional>

#include <QCoreApplication>
#include <QString>

#include "CRecordPage.h"
#include "RecordSlot.h"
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
// overwrite, the output scaling, the IP camera time synchronisation and the
// clip length where the device offers them. Each visit reads what is
// offered; a setting that could not be read is named once, its fields stay
// off and Apply never sends it. It stands in the window's stack in place of
// the form's page and reports its saves through the window's hook.
class CDeviceGeneralPage : public CRecordPage {
    Q_OBJECT

public:
    struct SWidgets {
        QWidget* page = nullptr;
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
    // its login, and the window's report of a save.
    struct SHost {
        std::function<bool()> scaleOffered;
        std::function<int()> deviceType;
        std::function<int()> loginId;
        // The names of the settings the device refused (none: saved) and
        // of those it took.
        std::function<void(const QString& failed, const QString& saved)> saved;
    };
    // The page's widgets in the device window's form.
    static SWidgets WidgetsOf(const Ui_DeviceWndConfig& ui);
    CDeviceGeneralPage(const SWidgets& widgets, SHost host);

    // The visit; TRUE when the device parameters could be read, FALSE when
    // they or an offered output scaling could not.
    bool ShowWnd() override;
    ZUL_BOOL Read();
    void ShowDevice(const NET_DVR_DEVICECFG_V40& cfg);
    void ShowScale(const NET_DVR_SCALECFG& cfg);
    void ShowSynchronous(const NET_DVR_SYNCHRONOUS_IPC& cfg, int visible);
    void ShowPackRecord(const NET_DVR_RECORD_PACK& cfg);
    // Apply: the checks, the widgets into the records read, the sends of
    // what changed.
    void Apply() { Save(); }
    // The widgets into the records read, unchecked.
    void Store();
    // Sends what the records hold and the device does not.
    void SendStored() { SendSlots(); }

    // The enabled state: what was read, and what the device type leaves
    // editable.
    void ApplyAccess();

    // What the device offers and which of it the page could read.
    GeneralPageRules::SRecords Records() const;
    // A new login reads everything again.
    void Reset() { ForgetSlots(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override { return tr("device parameters"); }
    QPushButton* ApplyButton() override { return m_widgets.apply; }
    SPageSent SendSlots() override;
    bool AfterSend(bool) override { return true; }
    // A device refusing a record is told like any failed read.
    bool ReportsLackingAsFailure() const override { return true; }

private:
    bool ScaleOffered() const { return m_host.scaleOffered && m_host.scaleOffered(); }
    bool SynchronousOffered() const;
    bool PackRecordOffered() const;
    // The setting's name in the save report.
    static QString RecordName(int configId);
    bool ScaleLost() const { return ScaleOffered() && !m_scale.WasRead(); }

    SWidgets m_widgets;
    SHost m_host;
    CRecordSlot<SoftHardwareConfig>& m_device;
    CRecordSlot<SynchronousIPCConfig>& m_sync;
    CRecordSlot<ScaleConfig>& m_scale;
    CRecordSlot<RecordPackConfig>& m_pack;
};

}  // namespace YKConfig

#endif
