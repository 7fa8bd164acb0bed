#ifndef YK_CONFIG_PAGES_SYSTEM_CDEVICEINFOPAGE_H
#define YK_CONFIG_PAGES_SYSTEM_CDEVICEINFOPAGE_H

#include <array>
#include <cstdint>

#include <QString>

#include "CRecordPage.h"
#include "RecordSlot.h"
#include "XRNetSDK.h"

class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace YKConfig {

class Ui_DeviceWndConfig;

// The device window's information page: the device parameters, read on
// the first visit of a login, and the network flow tests of the cards the
// device uses, which run until the next login or the close. A failed read
// is named once and the zero record shown; the page only shows, so nothing
// goes back to the device. It stands in the window's stack in place of the
// form's page. The SDK's flow threads post the figures to the window, which
// hands them to ShowFlow.
class CDeviceInfoPage : public CRecordPage {
    Q_OBJECT

public:
    using FlowCallback = void (*)(LONG, NET_DVR_FLOW_INFO*, void*);

    // The flow reports of the first (or bonded) card and of the second.
    static constexpr int kFirstFlowEvent = 1100;
    static constexpr int kSecondFlowEvent = 1101;
    static constexpr int kFlowSendRole = 132;
    static constexpr int kFlowReceiveRole = 133;

    struct SWidgets {
        QWidget* page = nullptr;
        QLineEdit* deviceType = nullptr;
        QLineEdit* channels = nullptr;
        QLineEdit* disks = nullptr;
        QLineEdit* alarmInputs = nullptr;
        QLineEdit* alarmOutputs = nullptr;
        QLineEdit* serial = nullptr;
        QLabel* version = nullptr;
        QLabel* encodeVersion = nullptr;
        QLabel* panelVersion = nullptr;
        QLabel* hardwareVersion = nullptr;
        // Caption, send and receive figure of each card.
        std::array<QLabel*, 3> firstCard{};
        std::array<QLabel*, 3> secondCard{};
    };
    // The page's widgets in the device window's form.
    static SWidgets WidgetsOf(const Ui_DeviceWndConfig& ui);
    // The flow callbacks get `flowUser` as their user pointer.
    CDeviceInfoPage(const SWidgets& widgets, void* flowUser, FlowCallback first, FlowCallback second);
    ~CDeviceInfoPage() override;

    // Reads and shows the record; the flow tests start on the first visit
    // of a login and later visits keep them running.
    void Visit();
    // A new login reads again.
    void Reset();
    bool Shown() const { return m_shown; }

    // Fills the page from the record and starts the flow tests of the cards
    // the device uses (the second card's first).
    void Show(NET_DVR_DEVICECFG_V40& cfg);
    // Both tests; safe to call when none runs.
    void StopFlowTests();
    // A report of the first card's test (kFirstFlowEvent) or the second's.
    void ShowFlow(int type, const QString& sendKbps, const QString& receiveKbps);
    // Posts the figures to `receiver` as an event of `type`; touches no
    // widget, so it may run on the SDK's thread.
    static void PostFlowFigures(int type, const NET_DVR_FLOW_INFO* info, QObject* receiver);

    int FlowTestHandle(int interfaceIndex) const { return m_handles.at(interfaceIndex); }
    const NET_DVR_FLOW_TEST_PARAM& FlowTestRequest(int interfaceIndex) const { return m_requests.at(interfaceIndex); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override { return SPageRefusal(); }
    QString ReadFailureName() const override { return tr("device parameters"); }
    // Nothing of the page is editable: it has no Apply and sends nothing.
    QPushButton* ApplyButton() override { return nullptr; }
    SPageSent SendSlots() override { return SPageSent(); }
    bool AfterSend(bool) override { return true; }
    // Every device has the record: a refusal is told like any failed read,
    // and the page stays as readable as its zeros are.
    bool ReportsLackingAsFailure() const override { return true; }

private:
    void ShowTexts(const NET_DVR_DEVICECFG_V40& cfg);
    // The tests of the cards the device uses, the second card's first.
    void StartFlowTests();
    // Starts one card's test; the handle, -1 when refused.
    int StartFlowTest(int interfaceIndex, uint32_t card, FlowCallback callback);

    SWidgets m_widgets;
    void* m_flowUser;
    FlowCallback m_firstCallback;
    FlowCallback m_secondCallback;
    CRecordSlot<SoftHardwareConfig>& m_device;
    // What the flow tests measure; unread, they stay zero: no bond and one
    // card, which is what the device then most likely has.
    CRecordSlot<NetworkBondingConfig> m_bonding{nullptr, -1};
    CRecordSlot<NetworkMultiConfig> m_cards{nullptr, -1};
    bool m_shown = false;
    std::array<int, 2> m_handles{{-1, -1}};
    std::array<NET_DVR_FLOW_TEST_PARAM, 2> m_requests{};
};

}  // namespace YKConfig

#endif
