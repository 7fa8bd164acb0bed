#include "network/CBonjourCfg.h"

#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "ui_CBonjourCfg.h"

namespace YKConfig {

namespace {

const int kPageHeight = 107;

}  // namespace

CBonjourCfg::CBonjourCfg(QWidget* parent)
    : CRecordPage(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_CBonjourCfg>()),
      m_bonjour(AddSlot<BonjourConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedHeight(kPageHeight);
    SetShowCloseBtn(true);
    SetConfirmBtnText(tr("Apply"));
    SetShowCancelBtn(false);
    RemoveMargin();
    SetBottomFixLocation(false);
    SetOKBtnPos(m_ui->m_plineEdit_FriendlyName);
    RouteConfirmToSave<CRecordPage>(this, &CRecordPage::Save);
    m_ui->m_pcheckBox_Bonjour->setChecked(true);
    connect(m_ui->m_pcheckBox_Bonjour, &QCheckBox::stateChanged, this, &CBonjourCfg::OnBonjourStateChanged);
    m_ui->m_plineEdit_FriendlyName->setToolTip(CBonjourCfgRules::RefusalText());
    m_ui->m_plineEdit_FriendlyName->setValidator(new CRegExpValidator(CBonjourCfgRules::kNameBytes, this));
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        setTabOrder(m_ui->m_pcheckBox_Bonjour, m_ui->m_plineEdit_FriendlyName);
        setTabOrder(m_ui->m_plineEdit_FriendlyName, confirm);
        confirm->setEnabled(false);
    }
}

CBonjourCfg::~CBonjourCfg() = default;

void CBonjourCfg::ShowForm() {
    m_struBonjourCfg = m_bonjour.Get();
    const int state = CBonjourCfgRules::EnabledState(m_struBonjourCfg);
    if (state >= 0) {
        m_ui->m_pcheckBox_Bonjour->setChecked(state == 1);
    }
    // The byte limit is for typing: a name that fills the device's field is
    // shown whole, not cut by the edit's rule.
    QLineEdit* name = m_ui->m_plineEdit_FriendlyName;
    const QValidator* rule = name->validator();
    name->setValidator(nullptr);
    name->setText(CBonjourCfgRules::FriendlyName(m_struBonjourCfg));
    name->setValidator(rule);
    m_shownEnabled = m_ui->m_pcheckBox_Bonjour->isChecked();
    m_shownName = name->text();
}

void CBonjourCfg::OnBonjourStateChanged(int state) {
    if (state == Qt::Unchecked) {
        m_ui->m_plineEdit_FriendlyName->setEnabled(false);
    } else if (state == Qt::Checked) {
        m_ui->m_plineEdit_FriendlyName->setEnabled(true);
    }
}

SPageRefusal CBonjourCfg::FormFromWidgets() {
    tagNET_DVR_BONJOUR_CFG record = m_bonjour.Get();
    const bool enabled = m_ui->m_pcheckBox_Bonjour->isChecked();
    const QString name = m_ui->m_plineEdit_FriendlyName->text();
    if (!CBonjourCfgRules::Store(enabled, name, m_shownEnabled, m_shownName, record)) {
        return {m_ui->m_plineEdit_FriendlyName, CBonjourCfgRules::Refusal(m_ui->m_plineEdit_FriendlyName->text()),
                true};
    }
    m_bonjour.Put(record);
    m_struBonjourCfg = record;
    // The slot now holds these values: the next Apply measures against them.
    m_shownEnabled = enabled;
    m_shownName = name;
    return {};
}

QString CBonjourCfg::ReadFailureName() const { return tr("Bonjour Settings"); }

}  // namespace YKConfig
