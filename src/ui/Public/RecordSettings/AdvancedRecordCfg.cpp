#include "Public/RecordSettings/AdvancedRecordCfg.h"

#include "Public/Base/CWidgetProvider.h"
#include "Public/RecordSettings/AdvancedRecordRules.h"
#include "Public/Validator/CIntValidator.h"

// What the form's generated header includes, before the form opens in its
// namespace.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

#include "Public/Overlay/CLabel.h"

// clang-format off
namespace KELO_VARIANT_NAME(KeloUiForMac, YKConfig) {
#include "ui_AdvancedRecordCfgClass.h"
}

KELO_WIDGET_NS_BEGIN

namespace {

void RecordFillList(QComboBox* box, const std::vector<CAdvancedRecordRules::Item>& items) {
    box->clear();
    for (const auto& item : items) {
        box->addItem(AdvancedRecordCfg::tr(item.text), item.code);
    }
}

void RecordSelect(QComboBox* box, int code) { box->setCurrentIndex(code < 0 ? -1 : box->findData(code)); }

int RecordCurrentCode(const QComboBox* box) {
    return box->currentIndex() < 0 ? -1 : box->currentData().toInt();
}

}  // namespace
// clang-format on

AdvancedRecordCfg::AdvancedRecordCfg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_struRecord(),
      m_struCabac(),
      m_ui(std::make_unique<Form>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    // The program has no left-aligned label class; the day unit takes its
    // alignment here.
    m_ui->label_3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetShowCloseBtn(true);
    if constexpr (kKeloLibraryBuild) {
        SetFixedSizeWithMargin(341, 159);
        SetConfirmBtnText(QObject::tr("Save"));
        SetBottomFixLocation(true);
    } else {
        setFixedSize(390, 272);
    }
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &AdvancedRecordCfg::SlotSettings);

    RecordFillList(m_ui->m_pcomboBox_PreRecord, CAdvancedRecordRules::PreRecordItems(true));
    RecordFillList(m_ui->m_pcomboBox_PostRecord, CAdvancedRecordRules::PostRecordItems());
    RecordFillList(m_ui->m_pcomboBox_Redundant, CAdvancedRecordRules::NoYesItems());
    RecordFillList(m_ui->m_pcomboBox_AudioRecord, CAdvancedRecordRules::NoYesItems());
    RecordFillList(m_ui->m_pcomboBox_EnableCabac, CAdvancedRecordRules::NoYesItems());
    m_ui->m_plineEdit_Duration->setValidator(
        new CIntValidator(0, static_cast<int>(CAdvancedRecordRules::kMaxDuration), this));
    m_ui->m_plineEdit_Duration->setToolTip(tr("Duration ranges from 0 to 60."));
}

AdvancedRecordCfg::~AdvancedRecordCfg() = default;

void AdvancedRecordCfg::RemoveNoLimit() {
    m_withNoLimit = false;
    RecordFillList(m_ui->m_pcomboBox_PreRecord, CAdvancedRecordRules::PreRecordItems(false));
}

void AdvancedRecordCfg::ShowAdvancedInfo(RedundantFlag showRedundant) {
    bool qr4712 = false;
    if constexpr (!kKeloLibraryBuild) {
        qr4712 = CWidgetProvider::Get().IsDeviceTypeQR4712(m_iDeviceType);
    }
    const auto controls = CAdvancedRecordRules::ControlsFor(m_iDeviceType, showRedundant != 0, qr4712);
    m_ui->m_pEnableCabaclabel->setVisible(controls.cabacRowShown);
    m_ui->m_pcomboBox_EnableCabac->setVisible(controls.cabacRowShown);
    m_ui->m_pcomboBox_PreRecord->setEnabled(controls.preRecordEnabled);
    m_ui->m_pcomboBox_PostRecord->setEnabled(controls.postRecordEnabled);
    m_ui->m_plineEdit_Duration->setEnabled(controls.durationEnabled);
    m_ui->m_pcomboBox_Redundant->setEnabled(controls.redundantEnabled);
    m_ui->m_pcomboBox_AudioRecord->setEnabled(controls.audioEnabled);
    m_ui->label_5->setVisible(controls.audioRowShown);
    m_ui->m_pcomboBox_AudioRecord->setVisible(controls.audioRowShown);
    m_ui->label_4->setVisible(controls.redundantRowShown);
    m_ui->m_pcomboBox_Redundant->setVisible(controls.redundantRowShown);

    const auto shown = CAdvancedRecordRules::Show(m_struRecord, m_struCabac, m_withNoLimit);
    RecordSelect(m_ui->m_pcomboBox_PreRecord, shown.preRecord);
    RecordSelect(m_ui->m_pcomboBox_PostRecord, shown.postRecord);
    m_ui->m_plineEdit_Duration->setText(QString::number(shown.duration));
    RecordSelect(m_ui->m_pcomboBox_Redundant, shown.redundant);
    RecordSelect(m_ui->m_pcomboBox_AudioRecord, shown.audio);
    RecordSelect(m_ui->m_pcomboBox_EnableCabac, shown.cabac);
}

void AdvancedRecordCfg::SettingsAsShown(NET_DVR_RECORD_V30& record, NET_DVR_STREAM_CABAC& cabac) const {
    record = m_struRecord;
    cabac = m_struCabac;
    CAdvancedRecordRules::Save(Collect(), record, cabac);
}

void AdvancedRecordCfg::SlotSettings() {
    CAdvancedRecordRules::Save(Collect(), m_struRecord, m_struCabac);
    accept();
}

CAdvancedRecordRules::Saved AdvancedRecordCfg::Collect() const {
    CAdvancedRecordRules::Saved saved;
    saved.preRecord = RecordCurrentCode(m_ui->m_pcomboBox_PreRecord);
    saved.postRecord = RecordCurrentCode(m_ui->m_pcomboBox_PostRecord);
    saved.duration = CAdvancedRecordRules::DurationFromText(m_ui->m_plineEdit_Duration->text());
    saved.redundant = RecordCurrentCode(m_ui->m_pcomboBox_Redundant);
    saved.audio = RecordCurrentCode(m_ui->m_pcomboBox_AudioRecord);
    saved.cabac = RecordCurrentCode(m_ui->m_pcomboBox_EnableCabac);
    return saved;
}

KELO_WIDGET_NS_END
