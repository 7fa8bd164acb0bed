#include "StreamConfig/AdvancedResolutionCfg.h"

#include "StreamConfig/StreamPageCombo.h"

#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "ui_AdvancedResolutionCfgClass.h"
#include "xrnetsdk/NetSdkAbility.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>

#include <cstring>
#include <memory>

namespace {

constexpr int kDialogWidth = 382;
constexpr int kDrawnFrameHeight = 362;
constexpr int kPlainHeight = 342;

int CurrentValue(const QComboBox* box) {
    return box->currentIndex() < 0 ? 0 : box->itemData(box->currentIndex(), Qt::UserRole).toInt();
}

void AppendItems(QComboBox* box, const AdvancedResolutionRules::Items& items) {
    for (const auto& item : items) {
        box->insertItem(box->count(), QIcon(), item.text, item.value);
    }
}

void SelectValue(QComboBox* box, int value) { box->setCurrentIndex(box->findData(value, Qt::UserRole)); }

}  // namespace

AdvancedResolutionCfg::AdvancedResolutionCfg(QWidget* parent, bool /*unused*/)
    : CBaseDialog(parent, true, true, true, false, true), m_struCompressionCfg(), m_ui(std::make_unique<Form>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(355, 500);
    SetShowCloseBtn(true);
    // Confirm closes only through the checks.
    if (auto* confirm = findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))) {
        disconnect(confirm, &QPushButton::clicked, nullptr, nullptr);
        connect(confirm, &QPushButton::clicked, this, &AdvancedResolutionCfg::SlotSettings);
    }
    m_ui->m_pcomboBox_StreamType->addItem(tr("Video"), 0);
    m_ui->m_pcomboBox_StreamType->addItem(tr("Video & Audio"), 1);
    m_ui->m_pcomboBox_BitrateType->addItem(tr("Variable"), 0);
    m_ui->m_pcomboBox_BitrateType->addItem(tr("Constant"), 1);
    m_ui->m_pBitrateLabel_2->hide();
    m_ui->m_plineEdit_IFrame->setValidator(new CIntValidator(1, 400, this));
    m_ui->m_plineEdit_IFrame->setToolTip(tr("I frame interval ranges from 1 to 400."));
    m_ui->m_plineEdit_customise->setValidator(new CIntValidator(0, AdvancedResolutionRules::kMaxCustomKbps, this));
    m_ui->m_plineEdit_customise->setToolTip(tr("Max bitrate ranges from 32 to 16384."));
    // After the fixed items, so that they trigger nothing.
    connect(m_ui->m_pcomboBox_VideoEncType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvancedResolutionCfg::OnVideoEncTypeChange);
    connect(m_ui->m_pcomboBox_MaxBitrate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvancedResolutionCfg::MaxBitrateChange);
    connect(m_ui->m_pcomboBox_BitrateType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvancedResolutionCfg::OnBitrateTypeChange);
    m_ui->m_pTransDrawnFrameChk->hide();
}

AdvancedResolutionCfg::~AdvancedResolutionCfg() = default;

void AdvancedResolutionCfg::SetSupportDrawnFrame(bool support) {
    m_bSupportDrawnFrame = support;
    m_ui->m_pTransDrawnFrameChk->setVisible(support);
    // The design's size, or the form's where its texts at the program's font
    // need more: set after the form was laid out, nothing else grows it.
    const QSize design(kDialogWidth, support ? kDrawnFrameHeight : kPlainHeight);
    setFixedSize(GrownToForm(design));
}

void AdvancedResolutionCfg::SetEnableDrawnFrame(bool enable) { m_ui->m_pTransDrawnFrameChk->setChecked(enable); }

bool AdvancedResolutionCfg::GetEnableDrawnFrame() const { return m_ui->m_pTransDrawnFrameChk->isChecked(); }

void AdvancedResolutionCfg::ReplaceItems(QComboBox* box, const AdvancedResolutionRules::Items& items) {
    box->clear();
    AppendItems(box, items);
}

void AdvancedResolutionCfg::SetStreamVideoBitrate(int stream) {
    const NET_DVR_COMPRESSION_INFO_V30* block = AdvancedResolutionRules::Block(m_struCompressionCfg, stream);
    const AdvancedResolutionRules::SBitrateList list = AdvancedResolutionRules::StreamBitrateList(
        AdvancedResolutionRules::StreamPart(m_pCompressInfo, stream), block->byResolution);
    if (!list.rebuilt) {
        return;
    }
    ReplaceItems(m_ui->m_pcomboBox_MaxBitrate, list.items);
    if (list.limitsReplaced) {
        m_ui->m_plineEdit_customise->setValidator(new CIntValidator(0, list.validatorTop, this));
        m_ui->m_plineEdit_customise->setToolTip(list.toolTip);
    }
    if (list.boundsReplaced) {
        m_iMinBitrate = list.minBitrate;
        m_iMaxBitrate = list.maxBitrate;
    }
}

void AdvancedResolutionCfg::SetMainStreamVideoBitrate() { SetStreamVideoBitrate(AdvancedResolutionRules::kMainStream); }

void AdvancedResolutionCfg::SetSubtreamVideoBitrate() { SetStreamVideoBitrate(AdvancedResolutionRules::kSubStream); }

void AdvancedResolutionCfg::SetEventStreamVideoBitrate() {
    SetStreamVideoBitrate(AdvancedResolutionRules::kEventStream);
}

void AdvancedResolutionCfg::ShowCompressionInfo() {
    using Rules = AdvancedResolutionRules;
    const NET_DVR_COMPRESSION_INFO_V30* block = Rules::Block(m_struCompressionCfg, m_iStreamIndex);
    if (block == nullptr) {
        return;
    }
    const bool event = m_iStreamIndex == Rules::kEventStream;
    const uint8_t resolution = block->byResolution;

    if (!event) {
        const Rules::SRow complexity = Rules::ComplexityRow(m_pCompressInfo, m_iStreamIndex, block->byVideoEncType);
        m_ui->m_plabel_VideoEncComplexity->setVisible(complexity.shown);
        m_ui->m_pcomboBox_VideoEncComplexity->setVisible(complexity.shown);
        AppendItems(m_ui->m_pcomboBox_VideoEncComplexity, complexity.items);
    }

    AppendItems(m_ui->m_pcomboBox_MaxBitrate, Rules::DefaultVideoBiterate());
    if (m_pCompressionAbility != nullptr) {
        if (const auto fromAbility = Rules::BitratesFromAbility(*m_pCompressionAbility)) {
            ReplaceItems(m_ui->m_pcomboBox_MaxBitrate, *fromAbility);
        }
    }
    if (m_pCompressInfo != nullptr && m_pCompressInfo->m_bCapable && m_pCompressInfo->VideoCompressInfo.m_bCapable) {
        switch (m_iStreamIndex) {
            case Rules::kMainStream:
                SetMainStreamVideoBitrate();
                break;
            case Rules::kSubStream:
                SetSubtreamVideoBitrate();
                break;
            default:
                SetEventStreamVideoBitrate();
                break;
        }
    }

    // 156 KiB: too much for the stack.
    auto answer = std::make_unique<NET_DVR_COMPRESSIONCFG_ABILITY>();
    std::memset(answer.get(), 0, sizeof(*answer));
    auto request = Rules::AbilityRequest(m_lChannel, m_iStreamIndex, m_struCompressionCfg);
    if (!NET_DVR_GetDeviceAbility(m_lUserID, Rules::kAbilityRequestType, reinterpret_cast<char*>(request.data()),
                                  static_cast<DWORD>(request.size()), reinterpret_cast<char*>(answer.get()),
                                  sizeof(*answer)) &&
        m_pCompressionAbility != nullptr) {
        // Devices that do not answer: the lists the view already holds.
        std::memcpy(answer.get(), m_pCompressionAbility, sizeof(*answer));
    }
    ReplaceItems(m_ui->m_pcomboBox_FrameRate,
                 Rules::FrameRateList(m_pCompressInfo, m_iStreamIndex, resolution, *answer));

    const bool qr4712 = m_pAbility != nullptr && m_pAbility->IsDeviceTypeQR4712(m_wDevType);
    const Rules::SShown shown = Rules::Shown(m_struCompressionCfg, m_iStreamIndex, qr4712);
    Rules::Items encodeTypes;
    if (event) {
        m_ui->m_plabel_VideoEncComplexity->hide();
        m_ui->m_pcomboBox_VideoEncComplexity->hide();
    }
    SelectValue(m_ui->m_pcomboBox_StreamType, shown.streamType);
    m_ui->m_pcomboBox_StreamType->setDisabled(!shown.streamTypeEnabled);
    SelectValue(m_ui->m_pcomboBox_BitrateType, shown.bitrateType);
    if (shown.customText) {
        m_ui->m_plineEdit_customise->setText(*shown.customText);
    }
    QComboBox* bitrate = m_ui->m_pcomboBox_MaxBitrate;
    const int bitrateAt = bitrate->findData(shown.bitrate, Qt::UserRole);
    bitrate->setCurrentIndex(bitrateAt < 0 && shown.bitrateFirstWhenMissing ? 0 : bitrateAt);
    SelectValue(m_ui->m_pcomboBox_FrameRate, shown.frameRate);
    if (event) {
        AppendItems(m_ui->m_pcomboBox_FrameType, Rules::FrameTypeRow(m_pCompressInfo, m_iStreamIndex).items);
        SelectValue(m_ui->m_pcomboBox_FrameType, shown.frameType);
        m_ui->m_pcomboBox_FrameType->setDisabled(true);
        m_ui->m_plineEdit_IFrame->setText(shown.iFrameText);
        m_ui->m_plineEdit_IFrame->setDisabled(true);
    } else {
        const Rules::SRow frameTypes = Rules::FrameTypeRow(m_pCompressInfo, m_iStreamIndex);
        m_ui->label_5->setVisible(frameTypes.shown);
        m_ui->m_pcomboBox_FrameType->setVisible(frameTypes.shown);
        AppendItems(m_ui->m_pcomboBox_FrameType, frameTypes.items);
        SelectValue(m_ui->m_pcomboBox_FrameType, shown.frameType);
        m_ui->m_plineEdit_IFrame->setText(shown.iFrameText);
        m_ui->m_pcomboBox_VideoEncType->clear();
        encodeTypes = Rules::EncodeTypes(m_pCompressInfo, m_iStreamIndex);
        AppendItems(m_ui->m_pcomboBox_VideoEncType, encodeTypes);
        SelectValue(m_ui->m_pcomboBox_VideoEncComplexity, shown.complexity);
    }

    m_bVideoEncTypeShown = !encodeTypes.empty();
    if (m_bVideoEncTypeShown) {
        SelectValue(m_ui->m_pcomboBox_VideoEncType, shown.videoEncType);
    } else {
        m_ui->label_7->hide();
        m_ui->m_pcomboBox_VideoEncType->hide();
    }
}

void AdvancedResolutionCfg::MaxBitrateChange(int /*index*/) {
    const bool selfDefine = CurrentValue(m_ui->m_pcomboBox_MaxBitrate) < 0;
    m_ui->m_plineEdit_customise->setVisible(selfDefine);
    m_ui->label_kbps->setVisible(selfDefine);
}

void AdvancedResolutionCfg::OnBitrateTypeChange(int /*index*/) {
    m_ui->m_pBitrateLabel->setText(CurrentValue(m_ui->m_pcomboBox_BitrateType) != 0 ? tr("Bitrate:")
                                                                                    : tr("Max Bitrate:"));
}

void AdvancedResolutionCfg::OnVideoEncTypeChange(int /*index*/) {
    const int type = CurrentValue(m_ui->m_pcomboBox_VideoEncType);
    m_ui->m_plabel_VideoEncComplexity->setEnabled(type == 1);
    m_ui->m_pcomboBox_VideoEncComplexity->setEnabled(type == 1);
    // A motion JPEG stream has no bitrate to choose; what was loaded is
    // still saved.
    const bool bitrate = type != 7;
    m_ui->m_pcomboBox_MaxBitrate->setEnabled(bitrate);
    m_ui->m_plineEdit_customise->setEnabled(bitrate);
    m_ui->m_pBitrateLabel->setEnabled(bitrate);
    m_ui->m_pBitrateLabel_2->setEnabled(bitrate);
}

void AdvancedResolutionCfg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // Confirm only by its button: a key in a field must not save.
            return;
        default:
            CBaseDialog::keyPressEvent(event);
    }
}

void AdvancedResolutionCfg::Refuse(QLineEdit* field, const QString& message) {
    field->setFocus(Qt::OtherFocusReason);
    CToolTip::showText(mapToGlobal(field->pos()), message, nullptr);
}

std::optional<NET_DVR_COMPRESSIONCFG_V30> AdvancedResolutionCfg::SettingsAsShown() const {
    const AdvancedResolutionRules::SSaved saved = Collect();
    if (!saved.accepted) {
        return std::nullopt;
    }
    return saved.cfg;
}

AdvancedResolutionRules::SSaved AdvancedResolutionCfg::Collect() const {
    using Rules = AdvancedResolutionRules;
    Rules::SControls controls;
    controls.streamType = StreamPageCombo::CurrentValue(m_ui->m_pcomboBox_StreamType);
    controls.bitrateType = StreamPageCombo::CurrentValue(m_ui->m_pcomboBox_BitrateType);
    controls.bitrate = StreamPageCombo::CurrentValue(m_ui->m_pcomboBox_MaxBitrate);
    controls.customText = m_ui->m_plineEdit_customise->text();
    controls.frameRate = StreamPageCombo::CurrentValue(m_ui->m_pcomboBox_FrameRate);
    controls.frameType = StreamPageCombo::CurrentValue(m_ui->m_pcomboBox_FrameType);
    controls.frameTypeVisible = m_ui->m_pcomboBox_FrameType->isVisibleTo(this);
    controls.iFrameText = m_ui->m_plineEdit_IFrame->text();
    controls.videoEncType = StreamPageCombo::CurrentValue(m_ui->m_pcomboBox_VideoEncType);
    controls.videoEncTypeShown = m_bVideoEncTypeShown;
    controls.complexity = StreamPageCombo::CurrentValue(m_ui->m_pcomboBox_VideoEncComplexity);
    controls.minBitrate = m_iMinBitrate;
    controls.maxBitrate = m_iMaxBitrate;
    return Rules::Save(m_struCompressionCfg, m_iStreamIndex, controls);
}

void AdvancedResolutionCfg::SlotSettings() {
    using Rules = AdvancedResolutionRules;
    const Rules::SSaved saved = Collect();
    if (!saved.accepted) {
        Refuse(saved.field == Rules::Field::IFrame ? m_ui->m_plineEdit_IFrame : m_ui->m_plineEdit_customise,
               saved.message);
        return;
    }
    m_struCompressionCfg = saved.cfg;
    accept();
}
