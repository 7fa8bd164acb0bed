#ifndef KELO_UI_IMPORTVIEW_CDEVINFOMOREWIDGET_H
#define KELO_UI_IMPORTVIEW_CDEVINFOMOREWIDGET_H

#include <QFrame>
#include <QList>
#include <QString>

#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "Public/CHandle.h"
#include "XRNetSDK.h"

class QFormLayout;
class QLabel;

// The disk totals of a device, in MB, from one of the two records that
// carry them.
struct tagDiskTotals {
    unsigned long long ullCapacityMB = 0;
    unsigned long long ullFreeMB = 0;
};

// How the network cards of a device are measured.
struct tagFlowCardSetup {
    QString strFirstCaption;   // "bonding:" or "LAN1:"
    QString strSecondCaption;  // "LAN2:" or empty
    DWORD dwFirstIndex = 0;    // card index of the first test
    bool bSecond = false;      // a second test on card 1
};

// What the camera import page shows beside a device's information button:
// the device's disk space, read once per showing, and the live traffic of
// its network card or cards, measured by the SDK's flow tests. Reports come
// on an SDK thread and are posted here as events (1100 for the first test,
// 1101 for the second); every report hands the whole tooltip text on with
// SignalUpdateExinfoBtnTips. Any leave, window activation or deactivation in
// the program stops the tests, as does destruction. Kept hidden: the tooltip
// is what the operator sees.
class CDevinfoMoreWidget : public QFrame {
    Q_OBJECT

public:
    static constexpr int kFirstFlowEvent = 1100;
    static constexpr int kSecondFlowEvent = 1101;
    static constexpr int kSendRole = 33;
    static constexpr int kRecvRole = 34;
    static constexpr DWORD kFlowInterval = 10;

    explicit CDevinfoMoreWidget(QWidget* parent = nullptr);
    ~CDevinfoMoreWidget() override;

    // Reads the device's disks and starts the flow tests that are not
    // running; true when the device was reached.
    bool UpdateDevInfo(unsigned int uLsh, Kelo7310::CHandle<Kelo7310::CDevice> device);
    void StopUpdate();

    // The first part of every tooltip: the disk lines, each ending in a line
    // feed.
    QString GetInfoText() const { return m_strInfo; }
    unsigned int GetGroupNumber() const { return m_uLsh; }
    LONG GetFirstFlowHandle() const { return m_lFlowHandle1; }
    LONG GetSecondFlowHandle() const { return m_lFlowHandle2; }
    QLabel* GetDiskLabel() const { return m_pDiskLabel; }
    QLabel* GetFreeLabel() const { return m_pFreeLabel; }
    QLabel* GetFirstCardLabel() const { return m_pCard1Label; }
    QLabel* GetSecondCardLabel() const { return m_pCard2Label; }

    // Sums the first min(count, 33) entries of the disk block.
    static tagDiskTotals SumDiskConfig(const NET_DVR_HDCFG& config);
    // Sums the disk states whose volume is not 0.
    static tagDiskTotals SumWorkState(const NET_DVR_WORKSTATE_V30& state);
    // The card captions and indexes for a bonding switch and a card count.
    static tagFlowCardSetup CardSetup(bool bonding, int cardCount);
    // The two disk lines, or an empty text when the capacity is 0.
    static QString DiskText(const tagDiskTotals& totals);

    static void FlowTestCallback(LONG lHandle, NET_DVR_FLOW_INFO* pFlowInfo, void* pUser);
    static void FlowTestCallback2(LONG lHandle, NET_DVR_FLOW_INFO* pFlowInfo, void* pUser);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SignalUpdateExinfoBtnTips(uint uLsh, QString strTips);

protected:
    void customEvent(QEvent* event) override;

private:
    void InitUi();
    static void PostFlowReport(int type, const NET_DVR_FLOW_INFO* info, void* user);
    static void StopFlowTest(LONG& handle, int number);

    QFormLayout* m_pLayout = nullptr;
    QLabel* m_pDiskLabel = nullptr;
    QLabel* m_pFreeLabel = nullptr;
    QLabel* m_pCard1Label = nullptr;
    QLabel* m_pCard2Label = nullptr;
    LONG m_lFlowHandle1 = -1;
    LONG m_lFlowHandle2 = -1;
    QString m_strInfo;
    QString m_strCard1Caption;
    QString m_strCard2Caption;
    unsigned int m_uLsh = 0xFFFFFFFFu;
};

#endif
