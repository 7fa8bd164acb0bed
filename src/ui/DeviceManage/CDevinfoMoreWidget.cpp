#include "DeviceManage/CDevinfoMoreWidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFont>
#include <QFormLayout>
#include <QLabel>
#include <QVariant>

#include <cstring>
#include <memory>

#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "Public/CCustomEvent.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/FlowCardSetup.h"
#include "Public/RecordWhole.h"

using Kelo7310::CDevice;
using Kelo7310::CHandle;

CDevinfoMoreWidget::CDevinfoMoreWidget(QWidget* parent) : QFrame(parent) {
    InitUi();
    setWindowFlags(Qt::Popup);
    qApp->installEventFilter(this);
}

CDevinfoMoreWidget::~CDevinfoMoreWidget() {
    // The SDK calls back with this object as its user pointer until the
    // tests are stopped.
    StopUpdate();
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
}

void CDevinfoMoreWidget::InitUi() {
    setStyleSheet(
        QStringLiteral("border-style: solid; border-width: 1px; border-color: rgb(0, 0, 0); "
                       "border-radius: 1px; background-color: rgb(255, 255, 220); padding: 0px;"));
    m_pLayout = new QFormLayout(this);
    m_pLayout->setContentsMargins(5, 10, 5, 5);
    m_pLayout->setHorizontalSpacing(6);
    m_pLayout->setVerticalSpacing(5);
    QLabel** labels[] = {&m_pDiskLabel, &m_pFreeLabel, &m_pCard1Label, &m_pCard2Label};
    for (int row = 0; row < 4; ++row) {
        QLabel* label = new QLabel(this);
        label->setFont(QFont(QStringLiteral("Arial"), 12));
        label->setStyleSheet(
            QStringLiteral("color: rgb(0, 0, 0); border: none; border-image: none; background: transparent"));
        m_pLayout->setWidget(row, QFormLayout::LabelRole, label);
        *labels[row] = label;
    }
}

tagDiskTotals CDevinfoMoreWidget::SumDiskConfig(const NET_DVR_HDCFG& config) {
    tagDiskTotals totals;
    const DWORD count = config.dwHDCount < NET_DVR_MAX_DISKNUM_V30 ? config.dwHDCount : NET_DVR_MAX_DISKNUM_V30;
    for (DWORD i = 0; i < count; ++i) {
        totals.ullCapacityMB += config.struHDInfo[i].dwCapacity;
        totals.ullFreeMB += config.struHDInfo[i].dwFreeSpace;
    }
    return totals;
}

tagDiskTotals CDevinfoMoreWidget::SumWorkState(const NET_DVR_WORKSTATE_V30& state) {
    tagDiskTotals totals;
    for (const NET_DVR_DISKSTATE& disk : state.struHardDiskStatic) {
        if (disk.dwVolume != 0) {
            totals.ullCapacityMB += disk.dwVolume;
            totals.ullFreeMB += disk.dwFreeSpace;
        }
    }
    return totals;
}

tagFlowCardSetup CDevinfoMoreWidget::CardSetup(bool bonding, int cardCount) {
    const Kelo7310::SFlowCardSetup cards = Kelo7310::FlowCardSetup(bonding, cardCount);
    tagFlowCardSetup setup;
    setup.dwFirstIndex = cards.firstCard;
    setup.strFirstCaption = tr(cards.firstCaption);
    setup.bSecond = cards.second;
    if (cards.second) {
        setup.strSecondCaption = tr(cards.secondCaption);
    }
    return setup;
}

QString CDevinfoMoreWidget::DiskText(const tagDiskTotals& totals) {
    if (totals.ullCapacityMB == 0) {
        return QString();
    }
    return tr("Total Disk Capacity(GB):") + QString::number(totals.ullCapacityMB / 1024) + QLatin1Char('\n') +
           tr("Total Free Space(GB):") + QString::number(totals.ullFreeMB / 1024) + QLatin1Char('\n');
}

bool CDevinfoMoreWidget::UpdateDevInfo(unsigned int uLsh, CHandle<CDevice> device) {
    m_strInfo.clear();
    m_uLsh = uLsh;
    m_pFreeLabel->hide();
    m_pCard1Label->hide();
    m_pCard2Label->hide();
    const QString failed = tr("Get Device information failed.");
    m_strInfo = failed + QLatin1Char('\n');

    LONG login = -1;
    int deviceType = -1;
    if (!device.Empty()) {
        try {
            login = device->GetUserID();
            deviceType = device->GetDeviceData().DVRType;
        } catch (const Kelo7310::CHandleException&) {
            login = -1;
        }
    }
    if (login < 0) {
        m_pDiskLabel->setText(failed);
        return false;
    }

    tagDiskTotals totals;
    {
        NET_DVR_HDCFG config;
        std::memset(&config, 0, sizeof(config));
        DWORD returned = 0;
        if (NET_DVR_GetDVRConfig(login, NET_DVR_GET_HDCFG, -1, &config, sizeof(config), &returned) &&
            Kelo7310::RecordTakeWhole(config, returned)) {
            totals = SumDiskConfig(config);
        } else {
            // 57,760 bytes: too large for the GUI thread's stack frame.
            auto state = std::make_unique<NET_DVR_WORKSTATE_V30>();
            std::memset(state.get(), 0, sizeof(NET_DVR_WORKSTATE_V30));
            if (NET_DVR_GetDVRWorkState_V30(login, state.get())) {
                totals = SumWorkState(*state);
            }
        }
    }
    if (totals.ullCapacityMB != 0) {
        const QString capacity = tr("Total Disk Capacity(GB):") + QString::number(totals.ullCapacityMB / 1024);
        const QString free = tr("Total Free Space(GB):") + QString::number(totals.ullFreeMB / 1024);
        m_strInfo = DiskText(totals);
        m_pDiskLabel->setText(capacity);
        m_pFreeLabel->setText(free);
        m_pFreeLabel->show();
    } else {
        m_pDiskLabel->setText(tr("Get Disk Capacity information failed."));
    }

    m_pCard1Label->clear();
    m_pCard2Label->clear();
    m_strCard1Caption.clear();
    m_strCard2Caption.clear();
    if (!Kelo7310::CSingleton<Kelo7310::CDeviceAbilityMgr>::Instance()->IsSupportNetworkStatus(deviceType)) {
        return true;
    }

    NET_DVR_NETWORK_BONDING bonding;
    std::memset(&bonding, 0, sizeof(bonding));
    DWORD returned = 0;
    if (!NET_DVR_GetDVRConfig(login, NET_DVR_GET_NETWORK_BONDING, -1, &bonding, sizeof(bonding), &returned) ||
        !Kelo7310::RecordTakeWhole(bonding, returned)) {
        qDebug("NET_DVR_GetDVRConfig (NET_DVR_GET_NETWORK_BONDING) failed.");
        std::memset(&bonding, 0, sizeof(bonding));
    }
    NET_DVR_NETCFG_MULTI cards;
    std::memset(&cards, 0, sizeof(cards));
    if (!NET_DVR_GetDVRConfig(login, NET_DVR_GET_NETCFG_MULTI, -1, &cards, sizeof(cards), &returned) ||
        !Kelo7310::RecordTakeWhole(cards, returned)) {
        qDebug("NET_DVR_GetDVRConfig (NET_DVR_GET_NETCFG_MULTI) failed.");
        std::memset(&cards, 0, sizeof(cards));
    }

    NET_DVR_FLOW_TEST_PARAM first;
    NET_DVR_FLOW_TEST_PARAM second;
    std::memset(&first, 0, sizeof(first));
    std::memset(&second, 0, sizeof(second));
    const tagFlowCardSetup setup = CardSetup(bonding.bondingEnabled != 0, cards.nicCount);
    m_strCard1Caption = setup.strFirstCaption;
    m_strCard2Caption = setup.strSecondCaption;
    first.lCardIndex = setup.dwFirstIndex;
    if (setup.bSecond) {
        m_pCard2Label->show();
        second.lCardIndex = 1;
        second.dwInterval = kFlowInterval;
        if (m_lFlowHandle2 == -1) {
            qDebug("CDevinfoMoreWidget::UpdateDevInfo NET_DVR_StartNetworkFlowTest 2 !!");
            m_lFlowHandle2 = NET_DVR_StartNetworkFlowTest(login, &second, &CDevinfoMoreWidget::FlowTestCallback2, this);
        }
    }
    m_pCard1Label->show();
    first.dwInterval = kFlowInterval;
    if (m_lFlowHandle1 == -1) {
        qDebug("CDevinfoMoreWidget::UpdateDevInfo NET_DVR_StartNetworkFlowTest 1 !!");
        m_lFlowHandle1 = NET_DVR_StartNetworkFlowTest(login, &first, &CDevinfoMoreWidget::FlowTestCallback, this);
    }
    return true;
}

void CDevinfoMoreWidget::StopFlowTest(LONG& handle, int number) {
    if (handle == -1) {
        return;
    }
    qDebug("==qvx==CDevinfoMoreWidget::StopUpdate NET_DVR_StopNetworkFlowTest %d !!", number);
    if (!NET_DVR_StopNetworkFlowTest(handle)) {
        qDebug() << "failed:" << NET_DVR_GetLastError();
    }
    handle = -1;
}

void CDevinfoMoreWidget::StopUpdate() {
    StopFlowTest(m_lFlowHandle1, 1);
    StopFlowTest(m_lFlowHandle2, 2);
}

void CDevinfoMoreWidget::PostFlowReport(int type, const NET_DVR_FLOW_INFO* info, void* user) {
    if (info == nullptr || user == nullptr) {
        return;
    }
    auto* event = new qKelo7310::CCustomEvent(type);
    event->SetData(QVariant(QString::number(info->dwSendFlowSize)), kSendRole);
    event->SetData(QVariant(QString::number(info->dwRecvFlowSize)), kRecvRole);
    QCoreApplication::postEvent(static_cast<CDevinfoMoreWidget*>(user), event);
}

void CDevinfoMoreWidget::FlowTestCallback(LONG /*lHandle*/, NET_DVR_FLOW_INFO* pFlowInfo, void* pUser) {
    PostFlowReport(kFirstFlowEvent, pFlowInfo, pUser);
    qDebug("==qvx==CDevinfoMoreWidget::FlowTestCallback postEvent!");
}

void CDevinfoMoreWidget::FlowTestCallback2(LONG /*lHandle*/, NET_DVR_FLOW_INFO* pFlowInfo, void* pUser) {
    PostFlowReport(kSecondFlowEvent, pFlowInfo, pUser);
    qDebug("==qvx==CDevinfoMoreWidget::FlowTestCallback2 postEvent!");
}

void CDevinfoMoreWidget::customEvent(QEvent* event) {
    const int type = static_cast<int>(event->type());
    // Event numbers are unique per receiver only: the class tells a flow
    // report from anything else that arrives under the same number.
    const auto* report = dynamic_cast<const qKelo7310::CCustomEvent*>(event);
    if (report == nullptr || (type != kFirstFlowEvent && type != kSecondFlowEvent)) {
        QFrame::customEvent(event);
        return;
    }
    const QString send = report->GetData(kSendRole).toString();
    const QString receive = report->GetData(kRecvRole).toString();
    QString card;
    if (m_lFlowHandle1 != -1 && type == kFirstFlowEvent) {
        card = m_strCard1Caption + QLatin1Char('\n') + tr("Send:%1kbps").arg(send) + QLatin1Char('\n') +
               tr("Rev:%1kbps").arg(receive);
        m_pCard1Label->setText(card);
    }
    if (m_lFlowHandle2 != -1 && type == kSecondFlowEvent) {
        card = m_strCard2Caption + QLatin1Char('\n') + tr("Send:%1kbps").arg(send) + QLatin1Char('\n') +
               tr("Rev:%1kbps").arg(receive);
        m_pCard2Label->setText(card);
    }
    emit SignalUpdateExinfoBtnTips(m_uLsh, m_strInfo + QLatin1Char('\n') + card);
}

bool CDevinfoMoreWidget::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Leave:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            StopUpdate();
            break;
        default:
            break;
    }
    QFrame::eventFilter(watched, event);
    return false;
}
