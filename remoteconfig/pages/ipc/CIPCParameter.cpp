#include "ipc/CIPCParameter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include <cstring>
#include <initializer_list>
#include <optional>

#include "CDevConfigUnify.h"
#include "Public/IpChannelRecordRules.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "RecordSlot.h"
#include "YKConfigPageHelper.h"
#include "ui_IPCParameter.h"
#include "xrnetsdk/NetSdkDeviceChannels.h"

namespace YKConfig {

namespace {

using IpcDialogRules = IpcParameterRules;

QString IpcDialogQObjectText(const char* text) { return QCoreApplication::translate("QObject", text); }

void IpcDialogFill(CComboBox* box, const std::vector<IpcDialogRules::SItem>& items) {
    box->clear();
    for (const IpcDialogRules::SItem& item : items) {
        box->addItem(item.text, item.data);
    }
}

int IpcDialogData(const CComboBox* box, int none = 0) {
    const QVariant data = box->currentData();
    return data.isValid() ? data.toInt() : none;
}

// Each row's list knows its row by the key it was built for.
const char kIpcGuideKey[] = "ipcGuideKey";

QStringList IpcGuideItems(const CComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items << box->itemText(i);
    }
    return items;
}

}  // namespace

CIPCParameter::CIPCParameter(QWidget* parent)
    : CIpcDialog(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_IPCParameter>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    if (QWidget* bottom = findChild<QWidget*>(QStringLiteral("m_pBottomFrame"))) {
        if (bottom->layout() != nullptr) {
            bottom->layout()->setContentsMargins(4, 6, 0, 0);
        }
    }
    // The designed 300 x 275, wider where the captions and the 150 px fields
    // beside them need more at the font at hand.
    SetFixedSizeForForm(300, 275);
    SetConfirmBtnText(IpcDialogQObjectText("Save"));
    SetBottomFixLocation(true);
    if (auto* left = findChild<QPushButton*>(QStringLiteral("m_pLeftBtn"))) {
        left->setFixedSize(80, 23);
    }
    RouteConfirmToSave(this, &CIPCParameter::OnNextGuide);
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CIPCParameter::OnPreGuide);

    m_ui->m_plineEditAddr->setValidator(new CRegExpValidator(64, this));
    m_ui->m_plineEditName->setValidator(new CRegExpValidator(32, this));
    m_ui->m_plineEditPass->setMaxLength(IpcDialogRules::kPasswordBytes);
    m_ui->m_plineEditPort->setValidator(new CIntValidator(1, 65535, this));
    m_ui->m_plineEditPort->setToolTip(tr("Port number range from 1 to 65535."));
    m_ui->m_plineEditChannelNO->setValidator(new CIntValidator(1, IpcDialogRules::kMaxDeviceChannel, this));
    m_ui->m_plineEditChannelNO->setToolTip(tr("Channel No. ranges from 1 to 64."));
    ExplainRefusedKeys(m_ui->m_plineEditPort);
    ExplainRefusedKeys(m_ui->m_plineEditChannelNO);
    LetNumbersStand(this);

    CTableView* table = m_ui->m_pChannelTView;
    table->SetHeaderLabels({tr("IPC"), tr("IPChannel No.")});
    table->SetHeaderCheckState(0, true);
    table->setColumnWidth(0, 95);
    table->setColumnWidth(1, 120);

    m_ui->stackedWidget->setCurrentIndex(0);
    m_ui->m_pcomboBoxNICType->setVisible(false);
    m_ui->m_plabelNICType->setVisible(false);

    connect(m_ui->m_pcomboBoxMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CIPCParameter::ModeChange);
    connect(m_ui->m_pcomboBoxChannel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CIPCParameter::OnChannelChanged);
    connect(m_ui->m_pcomboBoxNICType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CIPCParameter::OnNICTypeChanged);
    if (auto* header = qobject_cast<CHeaderView*>(table->header())) {
        connect(header, &CHeaderView::SignalHeadClicked, this, &CIPCParameter::OnHeaderCheckStateChanged);
    }
}

CIPCParameter::~CIPCParameter() = default;

bool CIPCParameter::Paged() const {
    return m_pDevConfigUnify != nullptr && m_pDevConfigUnify->GetDeviceType() == IpcDialogRules::kPagedDeviceType;
}

int CIPCParameter::CurrentFullIndex() const {
    const QVariant data = m_ui->m_pcomboBoxChannel->currentData();
    return data.isValid() ? data.toInt() : -1;
}

void CIPCParameter::ShowIPCParameterInfo() {
    IpcDialogFill(m_ui->m_pcomboBoxMode, IpcDialogRules::LoginModes());

    CComboBox* transports = m_ui->m_pcomboBoxStreamType;
    IpcDialogFill(transports, IpcDialogRules::DefaultTransports());
    const std::vector<int> offered = m_pDevConfigUnify != nullptr
                                         ? m_pDevConfigUnify->GetBasicAbility().m_software.StreamFromIPDevTransPro
                                         : std::vector<int>();
    const bool transportShown = !offered.empty();
    transports->setVisible(transportShown);
    m_ui->m_plabelStreamType->setVisible(transportShown);
    if (transportShown) {
        IpcDialogFill(transports, IpcDialogRules::OfferedTransports(offered));
    }

    IpcDialogFill(m_ui->m_pcomboBoxManufacturer, IpcDialogRules::Protocols(m_struProtoList));

    const bool paged = Paged();
    if (paged && !m_bModify) {
        SetConfirmBtnText(IpcDialogQObjectText("Save"));
        disconnect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CIPCParameter::OnPreGuide);
        RouteConfirmToSave(this, &CIPCParameter::SlotSettings);
        m_confirm = &CIPCParameter::SlotSettings;
        FillPagedChannels();
        m_ui->m_pcomboBoxChannel->setEnabled(true);
        m_ui->m_pcomboBoxManufacturer->setCurrentIndex(0);
        return;
    }
    if (!paged) {
        GetDeviceInfo();
    }
    if (m_bModify) {
        const int full = IpChannelRecordRules::FullIndex(m_iGroupNo, m_iChannelIndex);
        const IpcDialogRules::SForm form =
            paged ? IpcDialogRules::PagedForm(m_struIPParaCfgV40, m_iGroupNo, m_iChannelIndex)
                  : IpcDialogRules::GroupForm(m_mapIPParaCfgV40, m_iGroupNo, m_iChannelIndex);
        m_iDeviceGroupNo = form.deviceGroup;
        m_iDeviceIndex = form.deviceSlot;
        m_ui->m_pcomboBoxChannel->setEnabled(false);
        m_ui->m_pcomboBoxChannel->addItem(IpcDialogRules::ChannelName(full), full);
        ShowForm(form);
        return;
    }
    SetConfirmBtnText(tr("Next"));
    m_ui->label->setVisible(false);
    m_ui->m_pcomboBoxChannel->setVisible(false);
    m_ui->label_6->setVisible(false);
    m_ui->m_plineEditChannelNO->setVisible(false);
    m_ui->m_pcomboBoxManufacturer->setCurrentIndex(0);
    const int autoItem = transports->findData(IpcDialogRules::kTransportAuto);
    if (autoItem >= 0) {
        transports->setCurrentIndex(autoItem);
    }
}

void CIPCParameter::ShowForm(const IpcDialogRules::SForm& form) {
    const int mode = m_ui->m_pcomboBoxMode->findData(form.loginMode);
    m_ui->m_pcomboBoxMode->setCurrentIndex(mode < 0 ? 0 : mode);
    QLineEdit* address = m_ui->m_plineEditAddr;
    if (form.address.size() > address->maxLength()) {
        address->setMaxLength(form.address.size());
    }
    ShowDeviceText(address, form.address);
    ShowDeviceText(m_ui->m_plineEditPort, form.port);
    ShowDeviceText(m_ui->m_plineEditName, form.userName);
    ShowDeviceText(m_ui->m_plineEditPass, form.password);
    ShowDeviceText(m_ui->m_plineEditChannelNO, form.channelNo);
    m_ui->m_pcomboBoxManufacturer->setCurrentIndex(m_ui->m_pcomboBoxManufacturer->findData(form.protocol));
    if (form.transport >= 0 || !form.hasDevice) {
        m_ui->m_pcomboBoxStreamType->setCurrentIndex(m_ui->m_pcomboBoxStreamType->findData(form.transport));
    }
}

void CIPCParameter::FillPagedChannels() {
    CComboBox* channels = m_ui->m_pcomboBoxChannel;
    const int groups = IpChannelRecordRules::GroupCount(m_struIPParaCfgV40);
    for (int group = 0; group < groups && m_pDevConfigUnify != nullptr; ++group) {
        // A group that cannot be read offers nothing: its bytes would be
        // the previous group's under another number.
        const auto record = std::make_unique<CRecordSlot<IPPramWithGroupConfig>>(m_pDevConfigUnify, group);
        if (!record->Read().ok()) {
            continue;
        }
        for (const int position : IpcDialogRules::PagedFreePositions(record->Get())) {
            const int full = IpChannelRecordRules::FullIndex(group, position);
            channels->addItem(IpcDialogRules::ChannelName(full), full);
        }
    }
}

const NET_DVR_IPDEVINFO* CIPCParameter::EditedEntry() const {
    if (m_iDeviceIndex < 0) {
        return nullptr;
    }
    if (Paged()) {
        return &m_struIPParaCfgV40.struIPDevInfo[m_iDeviceIndex];
    }
    const auto group = m_mapIPParaCfgV40.find(m_iDeviceGroupNo);
    return group == m_mapIPParaCfgV40.end() ? nullptr : &group->second.struIPDevInfo[m_iDeviceIndex];
}

void CIPCParameter::ModeChange() {
    const int mode = IpcDialogData(m_ui->m_pcomboBoxMode);
    QLineEdit* address = m_ui->m_plineEditAddr;
    address->setMaxLength(mode == IpcDialogRules::kLoginAddress ? IpcDialogRules::kAddressChars
                                                                : IpcDialogRules::kDomainChars);
    if (!m_bModify) {
        address->clear();
        return;
    }
    const NET_DVR_IPDEVINFO* entry = EditedEntry();
    const QString stored = entry != nullptr ? IpcDialogRules::StoredAddress(*entry, mode) : QString();
    if (stored.size() > address->maxLength()) {
        address->setMaxLength(stored.size());
    }
    ShowDeviceText(address, stored);
}

void CIPCParameter::OnChannelChanged(int) {
    CComboBox* nic = m_ui->m_pcomboBoxNICType;
    auto hideNic = [this, nic]() {
        nic->setVisible(false);
        m_ui->m_plabelNICType->setVisible(false);
    };
    if (!m_bNICSelect || m_pIPChanAbility == nullptr) {
        hideNic();
        return;
    }
    const std::optional<int> numbered = IpChannelRecordRules::OffsetChannel(m_iStartDigitalChan, CurrentFullIndex());
    const auto ability = numbered ? m_pIPChanAbility->find(*numbered) : m_pIPChanAbility->end();
    if (CurrentFullIndex() < 0 || ability == m_pIPChanAbility->end() || !ability->second.chanNICConfig.NICSelect) {
        hideNic();
        return;
    }
    const int channel = *numbered;
    {
        const QSignalBlocker quiet(nic);
        IpcDialogFill(nic, IpcDialogRules::NicTypes(ability->second.chanNICConfig.NICType.m_options));
        nic->setCurrentIndex(-1);
    }
    nic->setVisible(true);
    m_ui->m_plabelNICType->setVisible(true);
    auto known = m_mapPoeAddMode.find(channel);
    if (known == m_mapPoeAddMode.end()) {
        // An unread mode is zeros, as the slot holds it.
        CRecordSlot<POEAdapterTypeConfig> mode(m_pDevConfigUnify, channel);
        if (m_pDevConfigUnify != nullptr) {
            mode.Read();
        }
        known = m_mapPoeAddMode.emplace(channel, mode.Get()).first;
    }
    m_struPoeAddMode = known->second;
    nic->setCurrentIndex(nic->findData(m_struPoeAddMode.byAddMode));
    OnNICTypeChanged(nic->currentIndex());
}

void CIPCParameter::OnNICTypeChanged(int) {
    if (!m_bNICSelect) {
        return;
    }
    const QVariant data = m_ui->m_pcomboBoxNICType->currentData();
    const bool enabled = !data.isValid() || IpcDialogRules::LoginFieldsEnabled(data.toInt());
    for (QWidget* field :
         std::initializer_list<QWidget*>{m_ui->m_pcomboBoxMode, m_ui->m_plineEditAddr, m_ui->m_plineEditPort,
                                         m_ui->m_plineEditName, m_ui->m_plineEditPass, m_ui->m_plineEditChannelNO,
                                         m_ui->m_pcomboBoxManufacturer, m_ui->m_pcomboBoxStreamType}) {
        field->setEnabled(enabled);
    }
}

bool CIPCParameter::CheckIsValue() {
    if (m_bNICSelect && m_pIPChanAbility != nullptr && CurrentFullIndex() >= 0) {
        const std::optional<int> channel = IpChannelRecordRules::OffsetChannel(m_iStartDigitalChan, CurrentFullIndex());
        const auto ability = channel ? m_pIPChanAbility->find(*channel) : m_pIPChanAbility->end();
        const QVariant chosen = m_ui->m_pcomboBoxNICType->currentData();
        if (ability != m_pIPChanAbility->end() && ability->second.chanNICConfig.NICSelect && chosen.isValid() &&
            IpcDialogRules::StorePoeMode(chosen.toInt(), m_struPoeAddMode)) {
            m_bPoeModeChanged = true;
        }
    }
    IpcDialogRules::SCheckInput input;
    input.addressShown = !m_ui->m_plineEditAddr->isHidden();
    input.loginMode = IpcDialogData(m_ui->m_pcomboBoxMode);
    input.address = m_ui->m_plineEditAddr->text().trimmed();
    input.port = m_ui->m_plineEditPort->text().trimmed();
    input.userName = m_ui->m_plineEditName->text().trimmed();
    input.password = m_ui->m_plineEditPass->text().trimmed();
    input.channelShown = !m_ui->m_plineEditChannelNO->isHidden();
    input.channelNo = m_ui->m_plineEditChannelNO->text().trimmed();
    input.deviceCodePage = Paged();
    const IpcDialogRules::SCheck check = IpcDialogRules::Check(input);
    QWidget* field = nullptr;
    switch (check.field) {
        case IpcDialogRules::EField::None:
            return true;
        case IpcDialogRules::EField::Address:
            field = m_ui->m_plineEditAddr;
            break;
        case IpcDialogRules::EField::Port:
            field = m_ui->m_plineEditPort;
            break;
        case IpcDialogRules::EField::UserName:
            field = m_ui->m_plineEditName;
            break;
        case IpcDialogRules::EField::Password:
            field = m_ui->m_plineEditPass;
            break;
        case IpcDialogRules::EField::ChannelNo:
            field = m_ui->m_plineEditChannelNO;
            break;
    }
    RefuseField(this, field, check.message);
    return false;
}

int CIPCParameter::GetDeviceInfo() {
    m_deviceMaps = IpcDialogRules::DeviceMaps(m_mapIPParaCfgV40);
    m_bDeviceMapsBuilt = true;
    return IpChannelRecordRules::kDeviceSlots * IpcDialogRules::GroupCountOf(m_mapIPParaCfgV40);
}

bool CIPCParameter::ChannelExist(int iDevice, int iChannelNo) {
    if (!m_bDeviceMapsBuilt) {
        GetDeviceInfo();
    }
    return IpcDialogRules::ChannelExist(m_deviceMaps, iDevice, iChannelNo);
}

IpcDialogRules::SSave CIPCParameter::SaveValues() const {
    IpcDialogRules::SSave values;
    values.loginMode = IpcDialogData(m_ui->m_pcomboBoxMode);
    values.address = m_ui->m_plineEditAddr->text().trimmed();
    values.port = IpcDialogRules::NumberValue(m_ui->m_plineEditPort->text().trimmed());
    values.userName = m_ui->m_plineEditName->text().trimmed();
    values.password = m_ui->m_plineEditPass->text().trimmed();
    values.channelNo = IpcDialogRules::NumberValue(m_ui->m_plineEditChannelNO->text().trimmed());
    values.protocol = IpcDialogData(m_ui->m_pcomboBoxManufacturer);
    values.transport = IpcDialogData(m_ui->m_pcomboBoxStreamType);
    return values;
}

void CIPCParameter::SlotSettings() {
    if (Paged()) {
        SavePaged();
    } else if (m_bModify) {
        SaveModify();
    } else {
        SaveGuided();
    }
}

void CIPCParameter::SaveGuided() {
    if (!m_bDeviceMapsBuilt) {
        GetDeviceInfo();
    }
    const IpcAddGuideRules::SBatch batch =
        IpcAddGuideRules::SaveBatch(m_mapIPParaCfgV40, m_mapDeviceChannel, m_iFreeChannels, SaveValues(), m_deviceMaps);
    if (batch.result != IpcAddGuideRules::EBatch::Saved) {
        Context().Inform(this, IpcAddGuideRules::BatchText(batch));
        return;
    }
    m_vecAddedChannels.insert(m_vecAddedChannels.end(), batch.added.begin(), batch.added.end());
    accept();
}

int CIPCParameter::GetDeviceChannel() {
    IpcAddGuideRules::SQueryForm form;
    form.protocol = IpcDialogData(m_ui->m_pcomboBoxManufacturer);
    form.loginMode = IpcDialogData(m_ui->m_pcomboBoxMode);
    form.address = m_ui->m_plineEditAddr->text().trimmed();
    form.userName = m_ui->m_plineEditName->text().trimmed();
    form.password = m_ui->m_plineEditPass->text().trimmed();
    form.port = IpcDialogRules::NumberValue(m_ui->m_plineEditPort->text().trimmed());
    if (m_pDevConfigUnify == nullptr) {
        m_mapDeviceChannel.clear();
        return NET_DVR_NOINIT;
    }
    const int user = m_pDevConfigUnify->GetUserID();
    IPageServices& sdk = Context().Services();
    return static_cast<int>(IpcAddGuideRules::Query(
        form,
        [user, &sdk](NET_DVR_DEVICE_CHANNEL_COND& request, NET_DVR_DEVICE_CHANNEL_LIST& answer) -> uint32_t {
            if (sdk.GetDeviceConfig(user, NET_DVR_GET_DEVICE_CHANNELS, 0, &request, sizeof(request), nullptr, &answer,
                                    sizeof(answer))) {
                return 0;
            }
            // A refusal without a number is still a refusal.
            const unsigned error = sdk.SdkLastError();
            return error != 0 ? error : NET_DVR_PARAMETER_ERROR;
        },
        m_mapDeviceChannel));
}

template <class Operation>
void CIPCParameter::OnGuide(Operation operation) {
    IpcAddGuideRules::STable table;
    table.channels = std::move(m_mapDeviceChannel);
    table.spare = std::move(m_vecSpareChannels);
    table.rows = std::move(m_guideRows);
    operation(table);
    m_mapDeviceChannel = std::move(table.channels);
    m_vecSpareChannels = std::move(table.spare);
    m_guideRows = std::move(table.rows);
    ShowGuideRows();
}

void CIPCParameter::ShowDeviceChannel() {
    CTableView* view = m_ui->m_pChannelTView;
    view->Clear();
    IpcAddGuideRules::STable table =
        IpcAddGuideRules::Build(m_mapDeviceChannel, IpcAddGuideRules::FreeChannels(m_mapIPParaCfgV40, m_byIPChanNum));
    m_mapDeviceChannel = std::move(table.channels);
    m_vecSpareChannels = std::move(table.spare);
    m_guideRows = std::move(table.rows);
    for (const IpcAddGuideRules::SRow& row : m_guideRows) {
        const int at = view->AddBottomLevelItem();
        if (at < 0) {
            continue;
        }
        view->SetText(at, 0, IpcAddGuideRules::RowText(row.key));
        view->SetUserDefineData(at, 0, row.key, Qt::UserRole);
        view->SetCheckState(at, 0, row.ticked);
        auto* box = new CComboBox(view);
        box->setProperty(kIpcGuideKey, row.key);
        view->SetItemWidget(at, 1, box);
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &CIPCParameter::ChannelIndexChange);
    }
    ShowGuideRows();
    // Once, however often the table is built: Previous takes it off again.
    connect(view, &CTableView::SignalRowHeaderCheckStateChanged, this, &CIPCParameter::OnRowHeaderCheckStateChanged,
            Qt::UniqueConnection);
}

void CIPCParameter::ShowGuideRows() {
    CTableView* view = m_ui->m_pChannelTView;
    const bool outer = !m_bShowingGuide;
    m_bShowingGuide = true;
    for (size_t i = 0; i < m_guideRows.size(); ++i) {
        const IpcAddGuideRules::SRow row = m_guideRows[i];
        const int at = static_cast<int>(i);
        auto* box = qobject_cast<CComboBox*>(view->GetItemWidget(at, 1));
        if (box == nullptr) {
            continue;
        }
        {
            const QSignalBlocker quiet(box);
            if (IpcGuideItems(box) != row.items) {
                box->clear();
                for (int item = 0; item < row.items.size(); ++item) {
                    // Only a row's own choice carries data.
                    box->addItem(row.items[item], item == 0 ? QVariant(0) : QVariant());
                }
            }
            if (box->currentIndex() != row.current) {
                box->setCurrentIndex(row.current);
            }
        }
        box->setEnabled(row.enabled);
        if ((view->GetCheckState(at, 0) == Qt::Checked) != row.ticked) {
            view->SetCheckState(at, 0, row.ticked);
        }
    }
    if (outer) {
        m_bShowingGuide = false;
    }
}

void CIPCParameter::ChannelIndexChange(int miIndex) {
    auto* box = qobject_cast<CComboBox*>(sender());
    if (box == nullptr) {
        return;
    }
    bool known = false;
    const int key = box->property(kIpcGuideKey).toInt(&known);
    int at = -1;
    for (size_t i = 0; known && at < 0 && i < m_guideRows.size(); ++i) {
        at = m_guideRows[i].key == key ? static_cast<int>(i) : -1;
    }
    // Only the list the row was built with speaks for it.
    if (at < 0 || m_ui->m_pChannelTView->GetItemWidget(at, 1) != box) {
        return;
    }
    OnGuide([&](IpcAddGuideRules::STable& table) { IpcAddGuideRules::Choose(table, key, miIndex); });
}

void CIPCParameter::OnRowHeaderCheckStateChanged(QModelIndex index) {
    if (m_bShowingGuide || !index.isValid() || index.parent().isValid() || index.column() != 0) {
        return;
    }
    const int row = index.row();
    const bool ticked = m_ui->m_pChannelTView->GetCheckState(row, 0) == Qt::Checked;
    OnGuide([&](IpcAddGuideRules::STable& table) { IpcAddGuideRules::Tick(table, row, ticked); });
}

void CIPCParameter::OnHeaderCheckStateChanged(int iState) {
    OnGuide([&](IpcAddGuideRules::STable& table) { IpcAddGuideRules::Header(table, iState); });
}

void CIPCParameter::SavePaged() {
    if (!CheckIsValue()) {
        return;
    }
    if (RefuseNumberOutOfRange(this)) {
        return;
    }
    const int full = CurrentFullIndex();
    if (full < 0) {
        Context().Inform(this, IpcDialogRules::SaveResultText(IpcDialogRules::ESaveResult::NoFreeEntry));
        return;
    }
    const int group = IpChannelRecordRules::GroupOf(full);
    // The group as the recorder holds it now; a failed read saves nothing.
    const auto slot = std::make_unique<CRecordSlot<IPPramWithGroupConfig>>(m_pDevConfigUnify, group);
    if (m_pDevConfigUnify == nullptr || !slot->Read().ok()) {
        Context().ShowLastErrorOf(this, tr("IP channel parameters"), true);
        return;
    }
    auto record = std::make_unique<NET_DVR_IPPARACFG_V40>(slot->Get());
    const IpcDialogRules::ESaveResult result =
        IpcDialogRules::SavePaged(*record, group, IpChannelRecordRules::PositionOf(full), !m_bModify, SaveValues());
    if (result != IpcDialogRules::ESaveResult::Saved) {
        Context().Inform(this, IpcDialogRules::SaveResultText(result));
        return;
    }
    m_struIPParaCfgV40 = *record;
    m_iChannelIndex = full;
    m_vecAddedChannels.push_back(full);
    accept();
}

void CIPCParameter::SaveModify() {
    IpcDialogRules::Groups groups = m_mapIPParaCfgV40;
    const IpcDialogRules::ESaveResult result =
        IpcDialogRules::SaveModify(groups, m_iGroupNo, m_iChannelIndex, m_iDeviceGroupNo, m_iDeviceIndex, SaveValues());
    if (result != IpcDialogRules::ESaveResult::Saved) {
        Context().Inform(this, IpcDialogRules::SaveResultText(result));
        return;
    }
    m_mapIPParaCfgV40 = std::move(groups);
    accept();
}

void CIPCParameter::OnNextGuide() {
    if (m_ui->stackedWidget->currentIndex() != 0) {
        SlotSettings();
        return;
    }
    if (!CheckIsValue()) {
        return;
    }
    if (RefuseNumberOutOfRange(this)) {
        return;
    }
    if (m_bModify) {
        SlotSettings();
        return;
    }
    m_iQueryError = GetDeviceChannel();
    if (m_iQueryError != 0) {
        // The device's first channel can still be added.
        m_mapDeviceChannel.insert(0, IpcAddGuideRules::kNoChannel);
    }
    m_ui->stackedWidget->setCurrentIndex(1);
    ShowDeviceChannel();
    OnUpdateSate();
}

void CIPCParameter::OnPreGuide() {
    const int page = m_ui->stackedWidget->currentIndex();
    if (page > 0) {
        m_ui->stackedWidget->setCurrentIndex(page - 1);
    }
    disconnect(m_ui->m_pChannelTView, &CTableView::SignalRowHeaderCheckStateChanged, this,
               &CIPCParameter::OnRowHeaderCheckStateChanged);
    OnUpdateSate();
}

void CIPCParameter::OnUpdateSate() {
    if (m_ui->stackedWidget->currentIndex() != 0) {
        SetShowLeftBtn(true);
        SetLeftBtnText(tr("Previous"));
        SetConfirmBtnText(IpcDialogQObjectText("Save"));
    } else {
        SetShowLeftBtn(false);
        SetConfirmBtnText(tr("Next"));
    }
}

void CIPCParameter::keyPressEvent(QKeyEvent* event) {
    // The keys confirm as the button does, checks included.
    if (IsSaveKey(event)) {
        (this->*m_confirm)();
        return;
    }
    CIpcDialog::keyPressEvent(event);
}

}  // namespace YKConfig
