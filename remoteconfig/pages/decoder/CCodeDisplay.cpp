#include "decoder/CCodeDisplay.h"

#include <cstring>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "RecordSlot.h"
#include "Public/CModalSeam.h"
#include "decoder/CDisplayControl.h"
#include "decoder/CEncVout.h"
#include "decoder/CodeCardRules.h"
#include "request/CCapabilityApp.h"
#include "ui_CCodeDisplay.h"

namespace YKConfig {

CCodeDisplay::CCodeDisplay(QWidget* parent)
    : CContextPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_CCodeDisplay>()),
      m_pAbility(std::make_unique<NET_DVR_CODESVR_ABILITY>()) {
    std::memset(m_pAbility.get(), 0, sizeof(*m_pAbility));
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->m_btnDisplayParam, &QPushButton::clicked, this, &CCodeDisplay::OnEncDisplayParam);
    connect(m_ui->m_btnDisplayStart, &QPushButton::clicked, this, &CCodeDisplay::OnEncDisplayStart);
    connect(m_ui->m_comboxCardNum, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCodeDisplay::CardChange);
}

CCodeDisplay::~CCodeDisplay() = default;

bool CCodeDisplay::ShowWnd() {
    InitControl();
    return true;
}

void CCodeDisplay::InitControl() {
    unsigned int error = 0;
    // A failed read keeps what the record held: the page shows the last
    // cards it knew rather than nothing.
    if (m_pDevConfigUnify != nullptr &&
        CCapabilityApp::GetCodeCardAbility(*m_pAbility, error, m_pDevConfigUnify->GetUserID())) {
        CodeCardRules::RewriteTypes(*m_pAbility);
    }
    m_ui->m_lineEdit_CardNums->setText(QString::number(m_pAbility->byCardNum));
    if (m_ui->m_combox_CardType->count() == 0) {
        for (int kind = 1; kind <= CodeCardRules::kKindCount; ++kind) {
            m_ui->m_combox_CardType->addItem(CodeCardRules::KindText(kind), kind);
        }
    }
    m_ui->m_comboxCardNum->clear();
    const int cards = CodeCardRules::ListedCards(*m_pAbility);
    for (int i = 0; i < cards; ++i) {
        m_ui->m_comboxCardNum->addItem(QString::number(i + 1), i);
    }
    if (cards > 0) {
        m_ui->m_comboxCardNum->setCurrentIndex(0);
    }
    ShowCard(0);
}

void CCodeDisplay::CardChange(int cardIndex) {
    if (cardIndex < 0 || cardIndex >= m_ui->m_comboxCardNum->count()) {
        return;
    }
    ShowCard(cardIndex);
}

void CCodeDisplay::ShowCard(int cardIndex) {
    const NET_DVR_CODESVR_CARD* card = CodeCardRules::Card(*m_pAbility, cardIndex);
    if (card == nullptr) {
        return;
    }
    m_ui->m_combox_CardType->setCurrentIndex(CodeCardRules::KindIndex(card->byCardType));
    m_ui->m_lineEdit_CodeChanNum->setText(QString::number(card->byCodeChanNum));
    m_ui->m_combox_DisIndex->clear();
    for (int i = 0; i < card->byDispChanNum; ++i) {
        m_ui->m_combox_DisIndex->addItem(QString::number(i + 1), i);
    }
    if (card->byDispChanNum > 0) {
        m_ui->m_combox_DisIndex->setCurrentIndex(0);
    }
}

bool CCodeDisplay::CurrentDisplay(int& cardIndex, int& displayIndex, int& channel) const {
    cardIndex = m_ui->m_comboxCardNum->currentIndex();
    displayIndex = m_ui->m_combox_DisIndex->currentIndex();
    if (cardIndex < 0 || displayIndex < 0 || m_pDevConfigUnify == nullptr) {
        return false;
    }
    channel = CodeCardRules::DisplayChannelNumber(*m_pAbility, cardIndex, displayIndex);
    return channel >= 0;
}

void CCodeDisplay::OnEncDisplayParam() {
    CEncVout dialog(this);
    dialog.SetTitle(tr("Display Set"));
    int cardIndex = -1;
    int displayIndex = -1;
    int channel = -1;
    if (!CurrentDisplay(cardIndex, displayIndex, channel)) {
        return;
    }
    // Editing a zeroed record would send zeros over every output byte the
    // device keeps; a failed read is reported and nothing is opened.
    CRecordSlot<ENCDisplayInfoConfig> output = m_pDevConfigUnify->Record<ENCDisplayInfoConfig>(channel);
    if (!output.Read().ok()) {
        Context().ShowLastErrorOf(this, tr("video output parameters"), true);
        return;
    }
    dialog.SetOutputConfig(output.Get());
    dialog.SetCardIndex(cardIndex);
    dialog.SetDisplayIndex(displayIndex);
    dialog.SetCodeCardAbility(*m_pAbility);
    dialog.ShowDisplayInfo();
    if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted) {
        return;
    }
    output.Put(dialog.OutputConfig());
    if (output.Send().state == ESlotSend::Failed) {
        Context().ShowLastErrorOf(this, tr("video output parameters"), false);
    }
}

void CCodeDisplay::OnEncDisplayStart() {
    CDisplayControl dialog(this);
    dialog.SetPageContext(Context());
    dialog.SetTitle(tr("Display Control"));
    int cardIndex = -1;
    int displayIndex = -1;
    int channel = -1;
    if (!CurrentDisplay(cardIndex, displayIndex, channel)) {
        return;
    }
    // An unread record holds no window mode, which asks for one first.
    CRecordSlot<ENCDisplayInfoConfig> output = m_pDevConfigUnify->Record<ENCDisplayInfoConfig>(channel);
    output.Read();
    const NET_DVR_CODER_SERVER_OUTPUT_CFG& record = output.Get();
    if (!CodeCardRules::WindowModeUsable(record.dwWindowMode)) {
        Context().Inform(this, tr("Please set Display window mode first."));
        return;
    }
    dialog.SetCardIndex(cardIndex);
    dialog.SetDisplayIndex(displayIndex);
    dialog.SetWindowCount(static_cast<int>(record.dwWindowMode));
    dialog.SetUserID(m_pDevConfigUnify->GetUserID());
    dialog.SetCodeCardAbility(*m_pAbility);
    dialog.ShowDisplayInfo();
    CModalSeam::ExecDialog(dialog);
}

}  // namespace YKConfig
