#include "system/CRS232Config.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "BasicCapability.h"
#include "CDevConfigUnify.h"
#include "Public/Button/CPushButton.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Overlay/CLabel.h"
#include "device/SerialAbility.h"

namespace YKConfig {

namespace {

constexpr RS232Rules::List kRs232Lists[RS232Rules::kListCount] = {
    RS232Rules::List::BitRate, RS232Rules::List::DataBits,    RS232Rules::List::StopBits,
    RS232Rules::List::Parity,  RS232Rules::List::FlowControl, RS232Rules::List::WorkMode};

}  // namespace

// The form of the RS-232 page.
class Ui_DlgRS232Config {
public:
    void setupUi(QWidget* form) {
        form->setObjectName(QStringLiteral("DlgRS232Config"));
        form->resize(366, 232);
        auto* outer = new QHBoxLayout(form);
        outer->setSpacing(6);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* column = new QVBoxLayout();
        column->setSpacing(6);
        auto* grid = new QGridLayout();
        grid->setSpacing(6);
        m_plabel_COM = Label(form, "m_plabel_COM", grid, 0);
        m_plabel_COM->setFixedWidth(150);
        m_pcomboBox_COM = List(form, "m_pcomboBox_COM", grid, 0);
        m_pcomboBox_COM->setMinimumSize(160, 20);
        label_248 = Label(form, "label_248", grid, 1);
        m_pcomboBox_bps = List(form, "m_pcomboBox_bps", grid, 1);
        m_pcomboBox_bps->setMinimumSize(160, 20);
        label_249 = Label(form, "label_249", grid, 2);
        m_pcomboBox_Databits = List(form, "m_pcomboBox_Databits", grid, 2);
        m_pcomboBox_Databits->setMaximumWidth(200);
        label_214 = Label(form, "label_214", grid, 3);
        m_pcomboBox_Stopbits = List(form, "m_pcomboBox_Stopbits", grid, 3);
        m_pcomboBox_Stopbits->setMaximumWidth(200);
        label_250 = Label(form, "label_250", grid, 4);
        m_pcomboBox_Parity = List(form, "m_pcomboBox_Parity", grid, 4);
        m_pcomboBox_Parity->setMaximumWidth(200);
        grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 2);
        label_251 = Label(form, "label_251", grid, 5);
        m_pcomboBox_FlowControl = List(form, "m_pcomboBox_FlowControl", grid, 5);
        m_pcomboBox_FlowControl->setMaximumWidth(160);
        label_252 = Label(form, "label_252", grid, 6);
        label_252->setFixedWidth(150);
        m_pcomboBox_Model = List(form, "m_pcomboBox_Model", grid, 6);
        m_pcomboBox_Model->setMaximumWidth(160);
        grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 7, 1);
        m_pBtnApplyRS232 = new CPushButton(form);
        m_pBtnApplyRS232->setObjectName(QStringLiteral("m_pBtnApplyRS232"));
        m_pBtnApplyRS232->setMaximumWidth(90);
        m_pBtnApplyRS232->setAutoDefault(false);
        grid->addWidget(m_pBtnApplyRS232, 8, 1);
        column->addLayout(grid);
        column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        outer->addLayout(column);
        retranslateUi(form);
    }

    void retranslateUi(QWidget* form) {
        form->setWindowTitle(QStringLiteral("CRS232Config"));
        m_plabel_COM->setText(CRS232Config::tr("Serial Port:"));
        label_248->setText(CRS232Config::tr("Bits Per Second:"));
        label_249->setText(CRS232Config::tr("Date Bits:"));
        label_214->setText(CRS232Config::tr("Stop Bits:"));
        label_250->setText(CRS232Config::tr("Parity:"));
        label_251->setText(CRS232Config::tr("Flow Control:"));
        label_252->setText(CRS232Config::tr("Working Model:"));
        m_pBtnApplyRS232->setText(CRS232Config::tr("Apply"));
    }

    CLabel* m_plabel_COM = nullptr;
    CComboBox* m_pcomboBox_COM = nullptr;
    CLabel* label_248 = nullptr;
    CComboBox* m_pcomboBox_bps = nullptr;
    CLabel* label_249 = nullptr;
    CComboBox* m_pcomboBox_Databits = nullptr;
    CLabel* label_214 = nullptr;
    CComboBox* m_pcomboBox_Stopbits = nullptr;
    CLabel* label_250 = nullptr;
    CComboBox* m_pcomboBox_Parity = nullptr;
    CLabel* label_251 = nullptr;
    CComboBox* m_pcomboBox_FlowControl = nullptr;
    CLabel* label_252 = nullptr;
    CComboBox* m_pcomboBox_Model = nullptr;
    CPushButton* m_pBtnApplyRS232 = nullptr;

private:
    static CLabel* Label(QWidget* form, const char* name, QGridLayout* grid, int row) {
        auto* label = new CLabel(form);
        label->setObjectName(QString::fromLatin1(name));
        grid->addWidget(label, row, 0);
        return label;
    }
    static CComboBox* List(QWidget* form, const char* name, QGridLayout* grid, int row) {
        auto* list = new CComboBox(form);
        list->setObjectName(QString::fromLatin1(name));
        grid->addWidget(list, row, 1);
        return list;
    }
};

CRS232Config::CRS232Config(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_DlgRS232Config>()),
      m_rs232(AddSlot<RS232Config>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    // Return in a list must never accept and hide the page in its stack.
    SetOKBtnBehavior(false);
    connect(m_ui->m_pBtnApplyRS232, &QPushButton::clicked, this, &CRS232Config::OnClickApplyRS232);
    connect(m_ui->m_pcomboBox_COM, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CRS232Config::COMChange);
    connect(m_ui->m_pcomboBox_Model, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRS232Config::COMWorkModeChange);
}

CRS232Config::~CRS232Config() = default;

QPushButton* CRS232Config::ApplyButton() { return m_ui->m_pBtnApplyRS232; }

bool CRS232Config::ShowWnd() {
    m_bNeedReboot = false;
    FillLists();
    const bool read = CRecordPage::ShowWnd();
    if (!m_rs232.WasRead()) {
        // The zero record of a page never read, in lists it still offers.
        ShowRS232Info(m_rs232.Get().struRs232[0]);
    }
    return read;
}

void CRS232Config::FillLists() {
    m_bFilling = true;
    const KELO_CORE_NS::SerialAbility* ability =
        m_pDevConfigUnify != nullptr ? &m_pDevConfigUnify->GetSerialAbility() : nullptr;
    const int ports = ability != nullptr ? RS232Rules::PortCount(*ability) : 0;
    m_ui->m_pcomboBox_COM->clear();
    for (int port = 0; port < ports; ++port) {
        m_ui->m_pcomboBox_COM->addItem(RS232Rules::PortText(port), port);
    }
    const bool listed = RS232Rules::PortListShown(ports);
    m_ui->m_plabel_COM->setVisible(listed);
    m_ui->m_pcomboBox_COM->setVisible(listed);
    m_ui->m_pcomboBox_COM->setCurrentIndex(0);
    for (RS232Rules::List list : kRs232Lists) {
        ListOf(list)->clear();
    }
    if (ports > 0) {
        for (RS232Rules::List list : kRs232Lists) {
            for (const RS232Rules::Option& option : RS232Rules::Options(list, RS232Rules::Offered(list, *ability))) {
                ListOf(list)->addItem(option.text, option.code);
            }
        }
    }
    m_nCurCom = 0;
    m_bFilling = false;
}

void CRS232Config::ShowForm() {
    m_nCurCom = 0;
    ShowRS232Info(m_rs232.Get().struRs232[0]);
}

CComboBox* CRS232Config::ListOf(RS232Rules::List list) const {
    switch (list) {
        case RS232Rules::List::BitRate:
            return m_ui->m_pcomboBox_bps;
        case RS232Rules::List::DataBits:
            return m_ui->m_pcomboBox_Databits;
        case RS232Rules::List::StopBits:
            return m_ui->m_pcomboBox_Stopbits;
        case RS232Rules::List::Parity:
            return m_ui->m_pcomboBox_Parity;
        case RS232Rules::List::FlowControl:
            return m_ui->m_pcomboBox_FlowControl;
        case RS232Rules::List::WorkMode:
            break;
    }
    return m_ui->m_pcomboBox_Model;
}

void CRS232Config::ShowRS232Info(const NET_DVR_SINGLE_RS232& entry) {
    for (RS232Rules::List list : kRs232Lists) {
        CComboBox* box = ListOf(list);
        box->setCurrentIndex(box->findData(RS232Rules::Code(list, entry)));
    }
    EnableLineSettings(entry.dwWorkMode);
}

void CRS232Config::EnableLineSettings(unsigned workMode) {
    const bool enabled = RS232Rules::LineSettingsEnabled(workMode);
    for (RS232Rules::List list : kRs232Lists) {
        if (list != RS232Rules::List::WorkMode) {
            ListOf(list)->setEnabled(enabled);
        }
    }
}

void CRS232Config::StoreShown(NET_DVR_SINGLE_RS232& entry) const {
    for (RS232Rules::List list : kRs232Lists) {
        CComboBox* box = ListOf(list);
        if (box->currentIndex() >= 0) {
            RS232Rules::StoreCode(list, box->currentData().toUInt(), entry);
        }
    }
}

void CRS232Config::PutShownPort() {
    if (m_nCurCom < 0 || m_nCurCom >= RS232Rules::kMaxPorts) {
        return;
    }
    NET_DVR_RS232CFG_V30 record = m_rs232.Get();
    StoreShown(record.struRs232[m_nCurCom]);
    m_rs232.Put(record);
}

void CRS232Config::COMChange() {
    if (m_bFilling) {
        return;
    }
    // An unread record keeps its zeros: it is never sent.
    if (m_rs232.WasRead()) {
        PutShownPort();
    }
    const int index = m_ui->m_pcomboBox_COM->currentIndex();
    const int port = index < 0 ? 0 : m_ui->m_pcomboBox_COM->itemData(index).toInt();
    if (port < 0 || port >= RS232Rules::kMaxPorts) {
        return;
    }
    m_nCurCom = port;
    ShowRS232Info(m_rs232.Get().struRs232[m_nCurCom]);
}

void CRS232Config::COMWorkModeChange() {
    if (m_bFilling) {
        return;
    }
    const int index = m_ui->m_pcomboBox_Model->currentIndex();
    if (index >= 0) {
        EnableLineSettings(m_ui->m_pcomboBox_Model->itemData(index).toUInt());
    } else {
        EnableLineSettings(0);
    }
}

SPageRefusal CRS232Config::FormFromWidgets() {
    PutShownPort();
    return {};
}

// The hub tells a changed working mode only while it holds both the staged
// and the device's record, so it is asked between the stage and the send.
CRecordPage::SPageSent CRS232Config::SendSlots() {
    SPageSent outcome;
    if (!m_rs232.Stage() || !m_rs232.Changed()) {
        return outcome;
    }
    CDevConfigUnify* hub = Context().Hub();
    const bool capability = hub != nullptr && hub->GetBasicAbility().m_software.NeedReboot.RS232workModeChange;
    const RS232Rules::SendOutcome sent = RS232Rules::Send(
        capability, [this] { return m_rs232.NeedsReboot(); }, [this] { return m_rs232.SendHubCopy().ok(); });
    if (!sent.sent) {
        Context().ShowLastErrorOf(this, SaveFailureName(), false);
        outcome.failed = true;
        return outcome;
    }
    outcome.changed = true;
    m_bNeedReboot = m_bNeedReboot || sent.reboot;
    return outcome;
}

bool CRS232Config::AfterSend(bool) {
    if (m_bNeedReboot) {
        Context().AskReboot(this,
                            tr("Save successful. The parameters will take effect after rebooting device, reboot now?"));
    }
    return true;
}

}  // namespace YKConfig
