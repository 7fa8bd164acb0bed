#include "zhv/CZHVVideoQuality.h"

#include <QLineEdit>

#include "Public/Validator/CIntValidator.h"
#include "RecordSlot.h"
#include "ui_ZHVVideoQuality.h"

namespace YKConfig {

namespace {

// The window reads and writes the picture of the server's first channel.
const int kZHVQualityChannel = 1;

}  // namespace

CZHVVideoQuality::CZHVVideoQuality(QWidget* parent)
    : CZHVPage(parent),
      m_ui(std::make_unique<Ui_ZHVVideoQualityPage>()),
      m_compression(AddSlot<CompressionConfig>(kZHVQualityChannel)) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetApplyButton(m_ui->m_pBtnApplyVedioQuality);
    m_ui->m_plineEditCustomiseMaxBitRate->setValidator(new CIntValidator(
        ZHVServerRules::kCustomBitrateMin, ZHVServerRules::kCustomBitrateMax, m_ui->m_plineEditCustomiseMaxBitRate));
    m_ui->m_plineEditCustomiseMaxBitRate->setToolTip(tr("Max bitrate ranges from 32 to 8192."));
    m_ui->m_pComboMoreResolution->hide();
    m_ui->m_plineEditCustomiseMaxBitRate->hide();
    m_ui->label_4->hide();
    connect(m_ui->m_pComboMaxBitrate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CZHVVideoQuality::MaxBitRateComboChanged);
    connect(m_ui->m_pComboResolution, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CZHVVideoQuality::ResolutionComboChanged);
}

CZHVVideoQuality::~CZHVVideoQuality() = default;

void CZHVVideoQuality::ShowLists(const ZHVServerRules::SQualityLists& lists) {
    const std::pair<CComboBox*, const std::vector<ZHVServerRules::SItem>*> fills[] = {
        {m_ui->m_pComboResolution, &lists.resolutions},
        {m_ui->m_pComboMoreResolution, &lists.moreResolutions},
        {m_ui->m_pComboFrameRate, &lists.frameRates},
        {m_ui->m_pComboMaxBitrate, &lists.bitrates},
    };
    for (const auto& fill : fills) {
        fill.first->clear();
    }
    for (const auto& fill : fills) {
        for (const ZHVServerRules::SItem& item : *fill.second) {
            fill.first->addItem(item.text, item.code);
        }
    }
}

void CZHVVideoQuality::ShowForm() {
    const ZHVServerRules::SQualityShown shown = ZHVServerRules::ShowQuality(m_compression.Get());
    const int resolution = m_ui->m_pComboResolution->findData(shown.resolution);
    if (resolution >= 0) {
        m_ui->m_pComboResolution->setCurrentIndex(resolution);
    } else {
        m_ui->m_pComboResolution->setCurrentIndex(m_ui->m_pComboResolution->findData(ZHVServerRules::kMoreCode));
        m_ui->m_pComboMoreResolution->setCurrentIndex(m_ui->m_pComboMoreResolution->findData(shown.resolution));
    }
    m_ui->m_pComboFrameRate->setCurrentIndex(m_ui->m_pComboFrameRate->findData(shown.frameRate));
    if (!shown.custom) {
        m_ui->m_pComboMaxBitrate->setCurrentIndex(m_ui->m_pComboMaxBitrate->findData(static_cast<int>(shown.bitrate)));
    } else {
        m_ui->m_plineEditCustomiseMaxBitRate->setText(shown.customText);
        m_ui->m_pComboMaxBitrate->setCurrentIndex(
            m_ui->m_pComboMaxBitrate->findText(ZHVServerRules::CustomBitrateText()));
    }
}

SPageRefusal CZHVVideoQuality::FormFromWidgets() {
    SPageRefusal refusal;
    if (m_ui->m_pComboMaxBitrate->currentData().toInt() < 0 &&
        !ZHVServerRules::CustomBitrateValid(m_ui->m_plineEditCustomiseMaxBitRate->text())) {
        refusal.field = m_ui->m_plineEditCustomiseMaxBitRate;
        refusal.message = tr("Max bit rate ranges from 32 to 8192.");
        return refusal;
    }
    ZHVServerRules::SQualityChoice choice;
    choice.resolution = m_ui->m_pComboResolution->currentData().toInt();
    choice.hasMoreResolution = m_ui->m_pComboMoreResolution->currentIndex() >= 0;
    choice.moreResolution = m_ui->m_pComboMoreResolution->currentData().toInt();
    choice.hasFrameRate = m_ui->m_pComboFrameRate->currentIndex() >= 0;
    choice.frameRate = m_ui->m_pComboFrameRate->currentData().toInt();
    choice.bitrate = m_ui->m_pComboMaxBitrate->currentData().toInt();
    choice.customText = m_ui->m_plineEditCustomiseMaxBitRate->text();
    NET_DVR_COMPRESSIONCFG_V30 record = m_compression.Get();
    ZHVServerRules::WriteQuality(record, choice);
    m_compression.Put(record);
    return refusal;
}

CRecordPage::SPageSent CZHVVideoQuality::SendSlots() { return Kept(m_compression.Send()); }

QString CZHVVideoQuality::ReadFailureName() const { return tr("video quality parameters"); }

void CZHVVideoQuality::MaxBitRateComboChanged(int iIndex) {
    const bool custom = m_ui->m_pComboMaxBitrate->itemData(iIndex).toInt() < 0;
    m_ui->m_plineEditCustomiseMaxBitRate->setVisible(custom);
    m_ui->label_4->setVisible(custom);
}

void CZHVVideoQuality::ResolutionComboChanged(int iIndex) {
    m_ui->m_pComboMoreResolution->setVisible(m_ui->m_pComboResolution->itemData(iIndex).toInt() < 0);
}

}  // namespace YKConfig
