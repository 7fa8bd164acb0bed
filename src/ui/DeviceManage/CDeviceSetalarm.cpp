#include "DeviceManage/CDeviceSetalarm.h"

#include <QGridLayout>
#include <QStandardItemModel>
#include <QTabWidget>

#include "Alarm/Core/CAlarmMgr.h"
#include "ResourceModel/CModelManager.h"
#include "InfoMgr/DataProcess/CUserDataProcess.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/Table/CTableView.h"
#include "ResourceModel/DeviceModel.h"
#include "ResourceModel/NVRModel.h"
#include "Zul.h"

using Kelo7310::CHandle;
using Kelo7310::CSingleton;

namespace {

constexpr unsigned int kSetalarmNoKey = 0xFFFFFFFFu;
constexpr int kSetalarmArmedRole = Qt::UserRole;
constexpr int kSetalarmArmLog = 2100;
constexpr int kSetalarmDisarmLog = 2101;

QStandardItemModel* SetalarmItems(QObject* owner) {
    auto* items = new QStandardItemModel(0, 2, owner);
    const int alignment = int(Qt::AlignLeft | Qt::AlignVCenter);
    items->setHeaderData(0, Qt::Horizontal, CDeviceSetalarm::tr("All"), Qt::DisplayRole);
    items->setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    items->setHeaderData(0, Qt::Horizontal, alignment, Qt::TextAlignmentRole);
    items->setHeaderData(1, Qt::Horizontal, CDeviceSetalarm::tr("Status of Guard"), Qt::DisplayRole);
    items->setHeaderData(1, Qt::Horizontal, alignment, Qt::TextAlignmentRole);
    return items;
}

// One row per row of the source, named as the source shows it.
void SetalarmFill(QStandardItemModel* items, const QAbstractItemModel* source) {
    for (int row = 0; row < source->rowCount(); ++row) {
        auto* name = new QStandardItem(source->index(row, 0).data(Qt::DisplayRole).toString());
        name->setEditable(false);
        name->setCheckable(true);
        auto* state = new QStandardItem;
        state->setEditable(false);
        items->appendRow({name, state});
    }
}

void SetalarmShowGuard(QStandardItemModel* items, int row, bool armed) {
    items->item(row, 0)->setCheckState(armed ? Qt::Checked : Qt::Unchecked);
    QStandardItem* state = items->item(row, 1);
    state->setIcon(QIcon(armed ? QStringLiteral(":/images/AlarmEvent/Alarm.png")
                               : QStringLiteral(":/images/AlarmEvent/AlarmClean.png")));
    state->setToolTip(armed ? CDeviceSetalarm::tr("On Guard") : CDeviceSetalarm::tr("Off Guard"));
    state->setData(armed, kSetalarmArmedRole);
}

CTableView* SetalarmTab(QTabWidget* tabs, QStandardItemModel* items, const QString& title) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(2, 2, 0, 0);
    auto* table = new CTableView(page);
    table->setModel(items);
    table->setColumnWidth(0, 300);
    grid->addWidget(table);
    tabs->addTab(page, title);
    return table;
}

// What Confirm does to a row: arm, disarm or nothing.
enum class SetalarmChange { None, Arm, Disarm };

SetalarmChange SetalarmChangeOf(const QStandardItemModel* items, int row) {
    bool converted = false;
    int checked = items->index(row, 0).data(Qt::CheckStateRole).toInt(&converted);
    if (!converted) {
        checked = 0;
    }
    const bool armed = items->index(row, 1).data(kSetalarmArmedRole).toBool();
    if (checked == Qt::Checked && !armed) {
        return SetalarmChange::Arm;
    }
    if (checked != Qt::Checked && armed) {
        return SetalarmChange::Disarm;
    }
    return SetalarmChange::None;
}

}  // namespace

CDeviceSetalarm::CDeviceSetalarm(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true) {
    SetTitle(tr("Device Setalarm"));
    SetShowCloseBtn(true);
    InitModel();

    m_pTabWidget = new QTabWidget;
    m_pTabWidget->setObjectName(QStringLiteral("m_pTabWidget"));
    m_pTabWidget->setTabPosition(QTabWidget::North);
    m_pTabWidget->setTabShape(QTabWidget::Rounded);
    m_pTabWidget->setStyleSheet(
        QStringLiteral("QTabBar::tab{background: rgb(210,210,210); border: 2px solid rgb(188,188,188); "
                       "border-bottom-color: #C2C7CB; border-top-left-radius: 4px; border-top-right-radius: 4px; "
                       "min-width: 24ex; padding: 2px;}"
                       "QTabBar::tab:selected{background: rgb(227,227,227); border-color: rgb(205,205,205);}"
                       "QTabBar::tab:!selected{margin-top: 2px;}"));
    m_deviceTable = SetalarmTab(m_pTabWidget, m_deviceItems, tr("DVR"));
    m_nvrTable = SetalarmTab(m_pTabWidget, m_nvrItems, tr("NVR"));

    SetContentWnd(m_pTabWidget);
    GetSetUpUiWidget()->layout()->setContentsMargins(6, 6, 6, 6);
    setFixedSize(500, 400);

    // Confirm applies the changes itself and accepts when done.
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CDeviceSetalarm::OnClickOk);
    InitDevAlarmInfo();
}

CDeviceSetalarm::~CDeviceSetalarm() = default;

void CDeviceSetalarm::InitModel() {
    CModelManager* models = CSingleton<CModelManager>::Instance();
    m_deviceItems = SetalarmItems(this);
    m_nvrItems = SetalarmItems(this);
    const QAbstractItemModel* devices = models->GetModel(CModelManager::kDeviceModel);
    if (devices == nullptr) {
        return;
    }
    SetalarmFill(m_deviceItems, devices);
    if (const QAbstractItemModel* servers = models->GetModel(CModelManager::kNVRModel)) {
        SetalarmFill(m_nvrItems, servers);
    }
}

void CDeviceSetalarm::InitDevAlarmInfo() {
    CModelManager* models = CSingleton<CModelManager>::Instance();
    Kelo7310::CAlarmMgr* alarms = CSingleton<Kelo7310::CAlarmMgr>::Instance();
    if (auto* devices = dynamic_cast<DeviceModel*>(models->GetModel(CModelManager::kDeviceModel))) {
        for (int row = 0; row < m_deviceItems->rowCount(); ++row) {
            SetalarmShowGuard(m_deviceItems, row, alarms->IsOnGuard(devices->GetDevice(row)));
        }
    }
    if (auto* servers = dynamic_cast<NVRModel*>(models->GetModel(CModelManager::kNVRModel))) {
        for (int row = 0; row < m_nvrItems->rowCount(); ++row) {
            SetalarmShowGuard(m_nvrItems, row, alarms->IsOnGuard(servers->GetNVR(row)));
        }
    }
}

void CDeviceSetalarm::OnClickOk() {
    Kelo7310::tagUserData user;
    user.LSH = kSetalarmNoKey;
    CSingleton<Kelo7310::CUserMgr>::Instance()->GetCurrentUserData(user);
    CModelManager* models = CSingleton<CModelManager>::Instance();
    auto* devices = dynamic_cast<DeviceModel*>(models->GetModel(CModelManager::kDeviceModel));
    if (devices == nullptr) {
        accept();
        return;
    }
    Kelo7310::CAlarmMgr* alarms = CSingleton<Kelo7310::CAlarmMgr>::Instance();
    for (int row = 0; row < m_deviceItems->rowCount(); ++row) {
        const SetalarmChange change = SetalarmChangeOf(m_deviceItems, row);
        if (change == SetalarmChange::None) {
            continue;
        }
        const CHandle<Kelo7310::CDevice> device = devices->GetDevice(row);
        const bool arm = change == SetalarmChange::Arm;
        if (arm) {
            alarms->OnGuard(device);
        } else {
            alarms->DelGuard(device);
        }
        try {
            const QString content = arm ? QObject::tr("Set Armed") : QObject::tr("Set Unarmed");
            CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
                device->GetLSH(), kSetalarmNoKey, kSetalarmNoKey, static_cast<long>(ZUL_GetWallTime() / 1000),
                Kelo7310::tagOperationLog::LogType(arm ? kSetalarmArmLog : kSetalarmDisarmLog),
                qKelo7310::ConvertFromUnicodeQString(content, false), user.LSH, false, kSetalarmNoKey, false,
                kSetalarmNoKey);
        } catch (const Kelo7310::CHandleException&) {
            // Deleted meanwhile: no record for it.
        }
    }
    if (auto* servers = dynamic_cast<NVRModel*>(models->GetModel(CModelManager::kNVRModel))) {
        for (int row = 0; row < m_nvrItems->rowCount(); ++row) {
            const SetalarmChange change = SetalarmChangeOf(m_nvrItems, row);
            if (change == SetalarmChange::Arm) {
                alarms->OnGuard(servers->GetNVR(row));
            } else if (change == SetalarmChange::Disarm) {
                alarms->DelGuard(servers->GetNVR(row));
            }
        }
    }
    accept();
}
