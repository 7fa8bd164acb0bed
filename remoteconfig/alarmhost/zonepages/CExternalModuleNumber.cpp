#include "zonepages/CExternalModuleNumber.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

#include "CDevConfigUnify.h"
#include "CLabelLeft.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/Table/CTableView.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "common/CTableViewComboBox.h"
#include "zonepages/ZoneRecordRules.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_LinkCopyUI.h"
}  // namespace YKConfig

namespace YKConfig {

namespace {

enum EModuleNumberColumn {
    kModuleColumnPoint = 0,
    kModuleColumnStatus,
    kModuleColumnAddress,
    kModuleColumnChannel,
    kModuleColumnType
};
// Under which role column 0 keeps the index its record was read with.
constexpr int kModuleReadIndexRole = Qt::UserRole + 1;

}  // namespace

CExternalModuleNumber::CExternalModuleNumber(ModuleNoType kind, CDevConfigUnify* hub, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_LinkCopyUI>()),
      m_eKind(kind),
      m_pHub(hub),
      m_context(hub) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_ui->m_pLabelInfo->hide();
    m_ui->m_pTableView->setMaximumSize(700, 800);
    setFixedSize(500, 600);
    SetShowCloseBtn(true);
    SetTitle(QObject::tr("ModuleNo"));
    SetConfirmBtnText(QObject::tr("Apply"));
    SetBottomFixLocation(true);
    // Apply writes and the dialog stays: the frame's own handling would close it.
    if (auto* confirm = findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))) {
        confirm->disconnect(SIGNAL(clicked()));
        connect(confirm, &QPushButton::clicked, this, &CExternalModuleNumber::ClickOkBtn);
    }
    CTableView* table = m_ui->m_pTableView;
    table->SetHeaderLabels({QObject::tr("Defence Area"), QObject::tr("Module Status"), QObject::tr("Module Address"),
                            QObject::tr("Module Chan"), QObject::tr("Module Type")});
    const int widths[] = {70, 90, 90, 90, 120};
    for (int column = 0; column < 5; ++column) {
        table->setColumnWidth(column, widths[column]);
    }
    Init();
    // The form is laid out for a smaller font than the program's.
    CPageStackFitter::FitPage(this);
}

CExternalModuleNumber::~CExternalModuleNumber() = default;

CTableView* CExternalModuleNumber::Table() const { return m_ui->m_pTableView; }

void CExternalModuleNumber::Init() {
    CTableView* table = m_ui->m_pTableView;
    table->SetHeaderLabel(kModuleColumnPoint,
                          m_eKind == MODULE_NO_TRIGGER ? QObject::tr("Trigger") : QObject::tr("Defence Area"));
    m_mapZones.clear();
    m_mapTriggers.clear();
    table->Clear();
    if (m_pHub == nullptr) {
        return;
    }
    CAlarmDeviceAbilityHelper* counts = m_pHub->GetAlarmDevAbilityHepler();
    if (counts == nullptr) {
        return;
    }
    const int points = m_eKind == MODULE_NO_TRIGGER ? counts->GetTotalTriggerNum() : counts->GetTotalDefenceAreaNum();
    for (int index = 0; index < points; ++index) {
        tagModuleParam module;
        if (m_eKind == MODULE_NO_TRIGGER) {
            auto slot = std::make_unique<CRecordSlot<TriggerConfig>>(m_pHub, index);
            if (!slot->Read(false).ok()) {
                continue;
            }
            module = ModuleNumberRules::AlarmOutParam2ModuleParam(slot->Get());
            m_mapTriggers[index] = std::move(slot);
        } else {
            auto slot = std::make_unique<CRecordSlot<ZoneConfig>>(m_pHub, index);
            if (!slot->Read(false).ok()) {
                continue;
            }
            module = ModuleNumberRules::AlarmInParam2ModuleParam(slot->Get());
            m_mapZones[index] = std::move(slot);
        }
        const int row = table->AddBottomLevelItem();
        table->SetUserDefineData(row, kModuleColumnPoint, index, kModuleReadIndexRole);
        doSetRow(row, module);
    }
}

void CExternalModuleNumber::doSetRow(int row, const tagModuleParam& module) {
    CTableView* table = m_ui->m_pTableView;
    const int channels = ModuleNumberRules::GetMaxChanNo(m_eKind, module.byModuleType);
    table->SetText(row, kModuleColumnPoint, QString::number(module.wPointNo + 1));
    table->SetUserDefineData(row, kModuleColumnPoint, static_cast<int>(module.wPointNo), Qt::UserRole);
    table->SetText(row, kModuleColumnStatus, ZoneRecordRules::ModuleStatusText(module.byModuleStatus));
    table->SetText(row, kModuleColumnType,
                   ModuleNumberRules::ModuleTypeName(m_eKind, module.byModuleType, m_context.Services().AlarmNames()));
    table->SetUserDefineData(row, kModuleColumnType, static_cast<int>(module.byModuleType), Qt::UserRole);

    SetLeftBtnText(QObject::tr("Refresh"));
    SetShowLeftBtn(true);
    if (!m_bRefreshConnected) {
        connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CExternalModuleNumber::Refresh);
        m_bRefreshConnected = true;
    }

    if (channels > 0) {
        auto* address = new CTableViewComboBox();
        const MinMaxAttributeElement& range = m_pHub->GetAlarmHostAbility().moduleNo;
        FillCombox(address, ModuleNumberRules::AddressEntries(range));
        address->m_iRow = row;
        address->m_iColumn = kModuleColumnAddress;
        ComboxSelectByData(address, static_cast<int>(module.wModuleAddress));
        table->SetItemWidget(row, kModuleColumnAddress, address);
        auto* channel = new CTableViewComboBox();
        InitCombox(channel, 1, channels, ModuleNumberRules::kNoChannel);
        channel->m_iRow = row;
        channel->m_iColumn = kModuleColumnChannel;
        ComboxSelectByData(channel, static_cast<int>(module.byModuleChan));
        table->SetItemWidget(row, kModuleColumnChannel, channel);
        connect(address, &CTableViewComboBox::comboIndexChange, this,
                &CExternalModuleNumber::OnModuleAddrComboIndexChanged);
        return;
    }
    table->SetText(row, kModuleColumnAddress, ZoneRecordRules::ModuleAddressText(module.wModuleAddress));
    table->SetUserDefineData(row, kModuleColumnAddress, static_cast<int>(module.wModuleAddress), Qt::UserRole);
    table->SetText(row, kModuleColumnChannel, ZoneRecordRules::ModuleChannelText(module.byModuleChan));
    table->SetUserDefineData(row, kModuleColumnChannel, static_cast<int>(module.byModuleChan), Qt::UserRole);
}

void CExternalModuleNumber::FillCombox(CTableViewComboBox* list, const std::vector<SModuleEntry>& entries) {
    const bool blocked = list->blockSignals(true);
    list->clear();
    for (const SModuleEntry& entry : entries) {
        list->addItem(entry.text, entry.value);
    }
    list->blockSignals(blocked);
}

void CExternalModuleNumber::InitCombox(CTableViewComboBox* list, int first, int last, int invalidValue) {
    FillCombox(list, ModuleNumberRules::Entries(first, last, invalidValue));
}

void CExternalModuleNumber::ComboxSelectByData(CTableViewComboBox* list, const QVariant& data) {
    const bool blocked = list->blockSignals(true);
    list->setCurrentIndex(list->findData(data));
    list->blockSignals(blocked);
}

CTableViewComboBox* CExternalModuleNumber::ListAt(int row, int column) const {
    return qobject_cast<CTableViewComboBox*>(m_ui->m_pTableView->GetItemWidget(row, column));
}

void CExternalModuleNumber::OnModuleAddrComboIndexChanged(const QString& text, int row, int column) {
    (void)text;
    (void)column;
    CTableViewComboBox* address = ListAt(row, kModuleColumnAddress);
    CTableViewComboBox* channel = ListAt(row, kModuleColumnChannel);
    if (address == nullptr || channel == nullptr || m_pHub == nullptr) {
        return;
    }
    CTableView* table = m_ui->m_pTableView;
    CRecordSlot<ModuleConfig> module(m_pHub, address->currentData().toInt());
    if (!module.Read(false).ok()) {
        table->SetText(row, kModuleColumnType, QString());
        table->SetUserDefineData(row, kModuleColumnType, ModuleNumberRules::kUnknownType, Qt::UserRole);
        InitCombox(channel, 1, 0, ModuleNumberRules::kNoChannel);
        return;
    }
    const int type = ModuleNumberRules::ModuleTypeOf(m_eKind, module.Get());
    table->SetText(row, kModuleColumnType,
                   ModuleNumberRules::ModuleTypeName(m_eKind, type, m_context.Services().AlarmNames()));
    table->SetUserDefineData(row, kModuleColumnType, type, Qt::UserRole);
    const int channels = ModuleNumberRules::GetMaxChanNo(m_eKind, type);
    if (channels > 0) {
        InitCombox(channel, 1, channels, ModuleNumberRules::kNoChannel);
    } else {
        // No module of this kind at the address: only "no channel" is true.
        InitCombox(channel, 1, 0, ModuleNumberRules::kNoChannel);
    }
}

void CExternalModuleNumber::ClickOkBtn() { SaveModuleNo(); }

void CExternalModuleNumber::Refresh() { Init(); }

void CExternalModuleNumber::SaveModuleNo() {
    CTableView* table = m_ui->m_pTableView;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        CTableViewComboBox* addressList = ListAt(row, kModuleColumnAddress);
        CTableViewComboBox* channelList = ListAt(row, kModuleColumnChannel);
        if (addressList == nullptr || channelList == nullptr) {
            continue;
        }
        bool ok = false;
        const int index = table->GetUserDefineData(row, kModuleColumnPoint, kModuleReadIndexRole).toInt(&ok);
        if (!ok) {
            continue;
        }
        const int address = addressList->currentData().toInt();
        const int channel = channelList->currentData().toInt();
        const int type = table->GetUserDefineData(row, kModuleColumnType, Qt::UserRole).toInt();
        SSlotSendResult sent;
        if (m_eKind == MODULE_NO_TRIGGER) {
            const auto found = m_mapTriggers.find(index);
            if (found == m_mapTriggers.end()) {
                continue;
            }
            NET_DVR_ALARMOUT_PARAM record = found->second->Get();
            ModuleNumberRules::StoreModule(record, address, channel, type);
            found->second->Put(record);
            sent = found->second->Send();
        } else {
            const auto found = m_mapZones.find(index);
            if (found == m_mapZones.end()) {
                continue;
            }
            NET_DVR_ALARMIN_PARAM record = found->second->Get();
            ModuleNumberRules::StoreModule(record, address, channel, type);
            found->second->Put(record);
            sent = found->second->Send();
        }
        if (sent.state == ESlotSend::Sent) {
            if (m_eKind == MODULE_NO_TRIGGER) {
                emit TriggerSaved(index);
            } else {
                emit DefenceSaved(index);
            }
        } else if (sent.state == ESlotSend::Failed) {
            m_context.SetLastError(sent.errorKind, sent.errorCode);
            m_context.ShowLastError(this, m_eKind == MODULE_NO_TRIGGER
                                              ? QObject::tr("Failed to save trigger No. parameters.")
                                              : QObject::tr("Failed to save defence area No. parameters."));
        }
    }
}

}  // namespace YKConfig
