#include "alarm/CEventException.h"

#include <QCheckBox>
#include <QGridLayout>

#include <cstring>

#include "CDevConfigUnify.h"
#include "DeviceTypePredicates.h"
#include "RecordSlot.h"
#include "YKConfigPageHelper.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Table/CTableView.h"
#include "ui_DlgException.h"

namespace YKConfig {

namespace {

constexpr int kExceptionRowRole = 32;

}  // namespace

CEventException::CEventException(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_Exception>()),
      m_exception(AddSlot<ExceptionV40Config>(0)) {
    std::memset(&m_struException, 0, sizeof(m_struException));
    m_ui->setupUi(GetSetUpUiWidget());
    m_ui->m_pAnalogTreeView->SetColumnCount(1);
    m_ui->m_pAnalogTreeView->SetHeaderLabel(0, tr("All"));
    m_ui->m_pAnalogTreeView->SetHeaderCheckState(0, false);
    connect(m_ui->m_pBtnApplyException, &QPushButton::clicked, this, &CEventException::OnSlotApply);
    connect(m_ui->m_pExceptioncheckBox_Alarmout, &QCheckBox::stateChanged, this,
            &CEventException::SetExceptionAlarmOutState);
}

CEventException::~CEventException() = default;

QPushButton* CEventException::ApplyButton() { return m_ui->m_pBtnApplyException; }

QCheckBox* CEventException::Box(EBox box) const {
    switch (box) {
        case EBox::Audio:
            return m_ui->m_pExceptioncheckBox_Audio;
        case EBox::Center:
            return m_ui->m_pExceptioncheckBox_Upcenter;
        case EBox::AlarmOut:
            return m_ui->m_pExceptioncheckBox_Alarmout;
        case EBox::Email:
            return m_ui->m_pExceptioncheckBox_Email;
        case EBox::Wireless:
            return m_ui->m_pExceptioncheckBox_Wirelesslight;
        default:
            return nullptr;
    }
}

bool CEventException::ShowWnd() {
    if (m_pDevConfigUnify == nullptr) {
        return false;
    }
    BuildTypeList();
    BuildBoxesAndTable();
    // Nothing of a record never read is shown or stored: the kit sends no
    // such record, and the boxes show no earlier device's handling.
    std::memset(&m_struException, 0, sizeof(m_struException));
    CRecordPage::ShowWnd();
    CComboBox* combo = m_ui->m_pcomboBox_ExceptionType;
    m_dwCurrentType = combo->count() > 0 ? combo->currentData().toUInt() : 0;
    ShowType(m_dwCurrentType);
    m_ui->m_pBtnApplyException->setEnabled(AnySlotRead() && combo->count() > 0);
    // Once the showing's own record is read, what it could not name is the
    // showing's one box; unread, that record's box says enough.
    if (m_exception.WasRead()) {
        Context().InformAll(ReportParent(), m_unreadLists, tr("Error"));
    }
    m_unreadLists.clear();
    return true;
}

void CEventException::ShowForm() { m_struException = m_exception.Get(); }

SPageRefusal CEventException::FormFromWidgets() {
    StoreType();
    return {};
}

void CEventException::BuildTypeList() {
    CComboBox* combo = m_ui->m_pcomboBox_ExceptionType;
    // Rebuilding the list must store nothing into the entry shown before.
    disconnect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CEventException::GetExceptionType);
    combo->clear();
    const std::vector<CEventExceptionRules::SKind> kinds = CEventExceptionRules::Offered(
        m_pDevConfigUnify->GetDeviceType(), m_pDevConfigUnify->GetEventAbility().exceptionAlarm);
    for (const CEventExceptionRules::SKind& kind : kinds) {
        const QString label = CEventExceptionRules::Label(kind);
        // Only the long resolution label needs a tooltip; the others are
        // read whole in the box.
        combo->QComboBox::addItem(label, static_cast<unsigned int>(kind.value));
        if (kind.value == CEventExceptionRules::kResolutionMismatch) {
            combo->setItemData(combo->count() - 1, label, Qt::ToolTipRole);
        }
    }
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CEventException::GetExceptionType);
}

void CEventException::BuildBoxesAndTable() {
    m_iLocalRowCount = 0;
    m_iIpRowCount = 0;
    m_unreadLists.clear();
    // The outputs' settings and the IP tables only name the rows: one that
    // cannot be read leaves its names out, and none of them is written.
    // Rows left out are told, with the error each read met, unless the
    // device has no such list.
    const auto unread = [this](const QString& name) {
        if (Context().LastErrorIsNotSupported()) {
            return;
        }
        const QString text = Context().LastErrorTextOf(this, name, true);
        m_unreadLists << (text.isEmpty() ? ReadFailureText(name) : text);
    };
    auto locals = std::make_unique<CRecordSlot<AlarmOutConfig>>(m_pDevConfigUnify, -1);
    if (!locals->Read().ok()) {
        unread(tr("alarm output parameters"));
    }
    auto ipOutputs = std::make_unique<CRecordSlot<IPAlarmOutV40Config>>(m_pDevConfigUnify, -1);
    if (!ipOutputs->Read().ok()) {
        unread(tr("IP alarm output parameters"));
    }

    const EventAbility& ability = m_pDevConfigUnify->GetEventAbility();
    QGridLayout* grid = m_ui->m_pLayoutActions;
    for (const CEventLinkageRules::SPlace& place : CEventExceptionRules::PlaceBoxes(ability)) {
        QCheckBox* box = Box(place.box);
        if (box == nullptr) {
            continue;
        }
        if (place.move) {
            grid->removeWidget(box);
            grid->addWidget(box, place.cell.row, place.cell.column);
        }
        if (place.show != CEventLinkageRules::EShow::Keep) {
            box->setVisible(place.show == CEventLinkageRules::EShow::Show);
        }
    }
    const bool alarmOut = CEventExceptionRules::AlarmOutShown(ability);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_ui->m_pExceptioncheckBox_Alarmout, m_ui->m_pLabelAlarmOut,
                                                           m_ui->m_pLineAlarmOut, m_ui->m_pAnalogTreeView}) {
        widget->setVisible(alarmOut);
    }

    CTableView* table = m_ui->m_pAnalogTreeView;
    table->Clear();
    table->SetColumnCount(1);
    table->SetHeaderLabel(0, tr("All"));
    table->SetHeaderCheckState(0, false);

    std::vector<std::unique_ptr<CRecordSlot<IPPramWithGroupConfig>>> owned;
    std::vector<const NET_DVR_IPPARACFG_V40*> groups;
    const int deviceType = m_pDevConfigUnify->GetDeviceType();
    if (!IsAlarmIOGroupDevice(deviceType)) {
        auto group0 = std::make_unique<CRecordSlot<IPPramWithGroupConfig>>(m_pDevConfigUnify, 0);
        if (group0->Read().ok()) {
            const int count = CEventLinkageRules::IpGroupCount(group0->Get());
            groups.push_back(&group0->Get());
            owned.push_back(std::move(group0));
            bool unread = false;
            for (int group = 1; group < count; ++group) {
                auto block = std::make_unique<CRecordSlot<IPPramWithGroupConfig>>(m_pDevConfigUnify, group);
                // An unread group only leaves its names out, and is named
                // once however many failed, with the first one's error, in
                // the showing's one box.
                if (block->Read().ok()) {
                    groups.push_back(&block->Get());
                    owned.push_back(std::move(block));
                } else {
                    groups.push_back(nullptr);
                    if (!unread) {
                        const QString name = tr("IP channel parameters");
                        const QString text = Context().LastErrorTextOf(this, name, true);
                        m_unreadLists << (text.isEmpty() ? ReadFailureText(name) : text);
                    }
                    unread = true;
                }
            }
        }
    }
    const SAlarmOutList& localList = locals->Get();
    const std::vector<CEventExceptionRules::SRow> rows = CEventExceptionRules::OutputRows(
        deviceType, m_pDevConfigUnify->GetAlarmDeviceAlarmOutCount(), localList.entries, SAlarmOutList::kEntries,
        ipOutputs->Get(), groups, &m_iLocalRowCount);
    for (const CEventExceptionRules::SRow& entry : rows) {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, entry.text);
        table->SetUserDefineData(row, 0, QVariant(entry.number), kExceptionRowRole);
        table->SetCheckState(row, 0, false);
    }
    m_iIpRowCount = static_cast<int>(rows.size()) - m_iLocalRowCount;
}

void CEventException::ShowType(DWORD type) {
    m_ui->m_pExceptioncheckBox_Upcenter->setEnabled(CEventExceptionRules::CenterEnabled(type));
    const CEventExceptionRules::SShown shown = CEventExceptionRules::Show(m_struException, type);
    for (const auto& entry : shown.boxes) {
        if (QCheckBox* box = Box(entry.first)) {
            box->setChecked(entry.second);
        }
    }
    CTableView* table = m_ui->m_pAnalogTreeView;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        const int index = table->GetUserDefineData(row, 0, kExceptionRowRole).toInt();
        table->SetCheckState(row, 0, shown.outputs.count(index) != 0);
    }
    SetExceptionAlarmOutState();
    m_shownBoxes = CurrentBoxes();
    m_shownOutputs = CurrentOutputs();
}

CEventExceptionRules::BoxStates CEventException::CurrentBoxes() const {
    CEventExceptionRules::BoxStates boxes;
    for (const CEventLinkageRules::SBit& bit : CEventExceptionRules::Bits()) {
        boxes[bit.box] = Box(bit.box)->isChecked();
    }
    return boxes;
}

// Rows count whether the table is shown or greyed.
std::vector<int> CEventException::CurrentOutputs() const {
    std::vector<int> outputs;
    const CTableView* table = m_ui->m_pAnalogTreeView;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        if (table->GetCheckState(row, 0) != Qt::Unchecked) {
            outputs.push_back(table->GetUserDefineData(row, 0, kExceptionRowRole).toInt());
        }
    }
    return outputs;
}

void CEventException::StoreType() {
    if (!m_exception.WasRead() || m_ui->m_pcomboBox_ExceptionType->count() == 0) {
        return;
    }
    const CEventExceptionRules::BoxStates boxes = CurrentBoxes();
    const std::vector<int> outputs = CurrentOutputs();
    CEventExceptionRules::Store(m_struException, m_dwCurrentType, boxes, outputs, m_shownBoxes, m_shownOutputs);
    m_exception.Put(m_struException);
    // The record now holds these values: a later store measures against them.
    m_shownBoxes = boxes;
    m_shownOutputs = outputs;
}

void CEventException::GetExceptionType(int index) {
    if (m_pDevConfigUnify == nullptr || index < 0) {
        return;
    }
    StoreType();
    m_dwCurrentType = m_ui->m_pcomboBox_ExceptionType->itemData(index).toUInt();
    ShowType(m_dwCurrentType);
}

void CEventException::SetExceptionAlarmOutState() {
    CTableView* table = m_ui->m_pAnalogTreeView;
    if (m_ui->m_pExceptioncheckBox_Alarmout->isChecked()) {
        table->setEnabled(true);
        return;
    }
    table->setCurrentIndex(QModelIndex());
    table->setEnabled(false);
}

}  // namespace YKConfig
