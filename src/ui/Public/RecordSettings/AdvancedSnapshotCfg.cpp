#include "Public/RecordSettings/AdvancedSnapshotCfg.h"

#include "Public/Button/CRankButton.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "xrnetsdk/NetSdkCapture.h"

// What the form's generated header includes, before the form opens in its
// namespace.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

#include "Public/ComboBox/CComboBox.h"
#include "Public/Overlay/CLabel.h"

#include <cstring>
#include <memory>

// clang-format off
namespace KELO_VARIANT_NAME(KeloUiForMac, YKConfig) {
#include "ui_AdvancedSnapshotCfgClass.h"
}

KELO_WIDGET_NS_BEGIN

namespace {

void SnapshotSelect(QComboBox* box, int code) { box->setCurrentIndex(box->findData(code)); }

int SnapshotCurrentCode(const QComboBox* box) { return box->currentIndex() < 0 ? -1 : box->currentData().toInt(); }

void SnapshotFillSizes(CComboBox* box, const std::vector<CAdvancedSnapshotRules::SizeItem>& sizes) {
    box->clear();
    for (const auto& size : sizes) {
        box->addItem(size.text, size.code);
    }
}

}  // namespace
// clang-format on

AdvancedSnapshotCfg::AdvancedSnapshotCfg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<Form>()), m_cfg() {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    if constexpr (kKeloLibraryBuild) {
        SetFixedSizeWithMargin(280, 285);
        SetConfirmBtnText(QObject::tr("Save"));
        SetBottomFixLocation(true);
    } else {
        setFixedSize(350, 380);
        // The program shows quality as three steps rather than a slider.
        const struct {
            QHBoxLayout* row;
            QSlider* slider;
            QToolButton* decrease;
            QToolButton* enlarge;
            CRankButton** rank;
        } rows[] = {
            {m_ui->horizontalLayout, m_ui->m_pTimeQualityRank, m_ui->toolButton, m_ui->toolButton_5, &m_timeRank},
            {m_ui->horizontalLayout_2, m_ui->m_pEventQualityRank, m_ui->toolButton_2, m_ui->toolButton_6, &m_eventRank},
        };
        for (const auto& row : rows) {
            row.slider->hide();
            row.decrease->hide();
            row.enlarge->hide();
            *row.rank = new CRankButton(GetSetUpUiWidget());
            row.row->insertWidget(1, *row.rank);
        }
    }
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &AdvancedSnapshotCfg::SlotSettings);
    connect(m_ui->m_pCheckBoxContinuous, &QCheckBox::stateChanged, this,
            &AdvancedSnapshotCfg::OnContinuousStateChanged);
    connect(m_ui->m_pCheckBoxEvent, &QCheckBox::stateChanged, this, &AdvancedSnapshotCfg::OnEventStateChanged);
    for (CComboBox* box : {m_ui->m_pTimeIntervalCmb, m_ui->m_pEventIntervalCmb}) {
        for (int code = 1; code <= 5; ++code) {
            box->addItem(tr(CAdvancedSnapshotRules::IntervalText(code)), code);
        }
    }
}

AdvancedSnapshotCfg::~AdvancedSnapshotCfg() = default;

void AdvancedSnapshotCfg::SetSnapshotParam(int userId, int channel, const NET_DVR_JPEG_CAPTURE_CFG* cfg,
                                           const KELO_CORE_NS::JpegCaptureAbility* ability, int continuousSupported,
                                           int resolutionTemplate) {
    m_userId = userId;
    m_channel = channel;
    if (cfg != nullptr) {
        std::memcpy(&m_cfg, cfg, sizeof(m_cfg));
    }
    m_ability = ability;
    m_continuousSupported = continuousSupported != 0;
    m_resolutionTemplate = resolutionTemplate != 0;
    InitUiParam();
}

void AdvancedSnapshotCfg::GetSnapshotParam(NET_DVR_JPEG_CAPTURE_CFG& cfg) const {
    std::memcpy(&cfg, &m_cfg, sizeof(cfg));
}

int AdvancedSnapshotCfg::QualityRank(bool continuous) const {
    if constexpr (kKeloLibraryBuild) {
        return (continuous ? m_ui->m_pTimeQualityRank : m_ui->m_pEventQualityRank)->value();
    } else {
        return static_cast<int>((continuous ? m_timeRank : m_eventRank)->GetRank());
    }
}

void AdvancedSnapshotCfg::SetQualityRank(bool continuous, int rank) {
    if constexpr (kKeloLibraryBuild) {
        (continuous ? m_ui->m_pTimeQualityRank : m_ui->m_pEventQualityRank)->setValue(rank);
    } else {
        (continuous ? m_timeRank : m_eventRank)->SetRank(static_cast<unsigned int>(rank));
    }
}

void AdvancedSnapshotCfg::EnableContinuous(bool enabled) {
    m_ui->m_pTimeResolutionCmb->setEnabled(enabled);
    m_ui->m_pTimeQualityRank->setEnabled(enabled);
    if (m_timeRank != nullptr) {
        m_timeRank->setEnabled(enabled);
    }
    m_ui->m_pTimeIntervalCmb->setEnabled(enabled);
    m_ui->m_plineEditInterval_Continuous->setEnabled(enabled);
}

void AdvancedSnapshotCfg::EnableEvent(bool enabled) {
    m_ui->m_pEventResolutionCmb->setEnabled(enabled);
    m_ui->m_pEventQualityRank->setEnabled(enabled);
    if (m_eventRank != nullptr) {
        m_eventRank->setEnabled(enabled);
    }
    m_ui->m_pEventIntervalCmb->setEnabled(enabled);
    m_ui->m_plineEditInterval_Event->setEnabled(enabled);
    m_ui->m_plineEditCount->setEnabled(enabled);
}

bool AdvancedSnapshotCfg::ContinuousMayEnable(bool wanted) const {
    if constexpr (!kKeloLibraryBuild) {
        // The program keeps unsupported continuous controls off whatever the
        // stored interval or the switch says.
        return wanted && m_shape.continuousEnabled;
    }
    return wanted;
}

void AdvancedSnapshotCfg::InitUiParam() {
    m_shape = CAdvancedSnapshotRules::ShapeFor(m_ability, m_continuousSupported, m_resolutionTemplate);
    if (m_shape.askDevice) {
        // Zeroed as every request record; 156 KiB is too much for the stack.
        auto answer = std::make_unique<NET_DVR_COMPRESSIONCFG_ABILITY>();
        std::memset(answer.get(), 0, sizeof(*answer));
        LONG channel = m_channel;
        const bool answered =
            NET_DVR_GetDeviceAbility(m_userId, PIC_CAPTURE_ABILITY, reinterpret_cast<char*>(&channel), sizeof(channel),
                                     reinterpret_cast<char*>(answer.get()), sizeof(*answer)) != FALSE;
        CAdvancedSnapshotRules::SetSizes(m_shape,
                                         CAdvancedSnapshotRules::SizesFromAnswer(answered ? answer.get() : nullptr));
    }

    const struct {
        bool continuous;
        const CAdvancedSnapshotRules::Section& section;
        QCheckBox* check;
        QLabel* title;
        QLabel* listLabel;
        CComboBox* list;
        QLabel* fieldLabel;
        QLineEdit* field;
        QLabel* unit;
        QLabel* sizeLabel;
        CComboBox* sizes;
    } sections[] = {
        {true, m_shape.continuous, m_ui->m_pCheckBoxContinuous, m_ui->m_plabelContinuous, m_ui->m_plabel_Interval_Combo,
         m_ui->m_pTimeIntervalCmb, m_ui->m_plabel_Interval_Editline, m_ui->m_plineEditInterval_Continuous,
         m_ui->m_label_Continuous_ms, m_ui->label, m_ui->m_pTimeResolutionCmb},
        {false, m_shape.event, m_ui->m_pCheckBoxEvent, m_ui->m_plabelEvent, m_ui->m_plabel_EventInterval_Combo,
         m_ui->m_pEventIntervalCmb, m_ui->m_plabel_EventInterval_Lineedit, m_ui->m_plineEditInterval_Event,
         m_ui->m_plabel_Event_ms, m_ui->label_4, m_ui->m_pEventResolutionCmb},
    };
    EnableContinuous(m_shape.continuousEnabled);
    for (const auto& s : sections) {
        s.check->setVisible(s.section.switchShown);
        s.title->setVisible(!s.section.switchShown);
        const bool free = s.section.entry == CAdvancedSnapshotRules::Entry::Free;
        s.listLabel->setVisible(!free);
        s.list->setVisible(!free);
        s.fieldLabel->setVisible(free);
        s.field->setVisible(free);
        s.unit->setVisible(free);
        if (!free) {
            s.list->clear();
            for (int code : s.section.codes) {
                s.list->addItem(tr(CAdvancedSnapshotRules::IntervalText(code)), code);
            }
        } else {
            s.field->setValidator(new CIntValidator(s.section.typed.min, s.section.typed.max, s.field));
            s.field->setToolTip(
                tr("Interval ranges from %1 to %2.").arg(s.section.interval.min).arg(s.section.interval.max));
            s.unit->setText(s.section.unit);
        }
        SnapshotFillSizes(s.sizes, s.section.sizes);
        s.sizeLabel->setVisible(s.section.sizeRowShown);
        s.sizes->setVisible(s.section.sizeRowShown);
    }
    m_ui->m_plabelCount->setVisible(m_shape.countShown);
    m_ui->m_plineEditCount->setVisible(m_shape.countShown);
    if (m_shape.countShown) {
        m_ui->m_plineEditCount->setValidator(
            new CIntValidator(m_shape.count.min, m_shape.count.max, m_ui->m_plineEditCount));
        m_ui->m_plineEditCount->setToolTip(
            tr("Count ranges from %1 to %2.").arg(m_shape.count.min).arg(m_shape.count.max));
    }

    if (m_shape.continuous.sizeRowShown) {
        SnapshotSelect(m_ui->m_pTimeResolutionCmb, m_cfg.wTimingPicSize);
    }
    SetQualityRank(true, CAdvancedSnapshotRules::ContinuousRank(m_cfg.wTimingPicQuality));
    ShowInterval(true, m_cfg.dwTimingInterval);
    if (m_shape.event.sizeRowShown) {
        SnapshotSelect(m_ui->m_pEventResolutionCmb, m_cfg.wEventPicSize);
    }
    SetQualityRank(false, CAdvancedSnapshotRules::EventRank(m_cfg.wEventPicQuality));
    ShowInterval(false, m_cfg.dwEventInterval);
    m_ui->m_plineEditCount->setText(QString::number(m_cfg.byEventCapTimes));
}

void AdvancedSnapshotCfg::ShowInterval(bool continuous, unsigned int stored) {
    const CAdvancedSnapshotRules::Section& section = continuous ? m_shape.continuous : m_shape.event;
    QCheckBox* check = continuous ? m_ui->m_pCheckBoxContinuous : m_ui->m_pCheckBoxEvent;
    const auto enable = [&](bool enabled) {
        if (continuous) {
            EnableContinuous(ContinuousMayEnable(enabled));
        } else {
            EnableEvent(enabled);
        }
    };
    const bool ticked = CAdvancedSnapshotRules::Ticked(stored);
    if (section.entry == CAdvancedSnapshotRules::Entry::List) {
        SnapshotSelect(continuous ? m_ui->m_pTimeIntervalCmb : m_ui->m_pEventIntervalCmb,
                       CAdvancedSnapshotRules::ListSelection(stored));
        if (section.switchShown) {
            check->setChecked(ticked);
            enable(ticked);
        }
        return;
    }
    check->setChecked(ticked);
    enable(ticked);
    if (ticked) {
        (continuous ? m_ui->m_plineEditInterval_Continuous : m_ui->m_plineEditInterval_Event)
            ->setText(QString::number(stored));
    }
}

void AdvancedSnapshotCfg::Refuse(QLineEdit* field, const char* text, const CAdvancedSnapshotRules::Range& range) {
    field->setFocus();
    CToolTip::showText(mapToGlobal(field->mapTo(this, QPoint(0, 0))), tr(text).arg(range.min).arg(range.max), field);
}

bool AdvancedSnapshotCfg::SettingsAsShown(NET_DVR_JPEG_CAPTURE_CFG& cfg) const {
    cfg = m_cfg;
    return SaveInto(cfg).refusal == CAdvancedSnapshotRules::Refusal::None;
}

CAdvancedSnapshotRules::SaveResult AdvancedSnapshotCfg::SaveInto(NET_DVR_JPEG_CAPTURE_CFG& cfg) const {
    CAdvancedSnapshotRules::SectionInput continuous;
    continuous.ticked = m_ui->m_pCheckBoxContinuous->isChecked();
    continuous.listCode = SnapshotCurrentCode(m_ui->m_pTimeIntervalCmb);
    continuous.fieldText = m_ui->m_plineEditInterval_Continuous->text();
    continuous.sizeCode = SnapshotCurrentCode(m_ui->m_pTimeResolutionCmb);
    continuous.rank = QualityRank(true);
    CAdvancedSnapshotRules::SectionInput event;
    event.ticked = m_ui->m_pCheckBoxEvent->isChecked();
    event.listCode = SnapshotCurrentCode(m_ui->m_pEventIntervalCmb);
    event.fieldText = m_ui->m_plineEditInterval_Event->text();
    event.sizeCode = SnapshotCurrentCode(m_ui->m_pEventResolutionCmb);
    event.rank = QualityRank(false);
    return CAdvancedSnapshotRules::Save(m_shape, continuous, event, m_ui->m_plineEditCount->text(), cfg);
}

void AdvancedSnapshotCfg::SlotSettings() {
    const CAdvancedSnapshotRules::SaveResult result = SaveInto(m_cfg);
    switch (result.refusal) {
        case CAdvancedSnapshotRules::Refusal::ContinuousInterval:
            Refuse(m_ui->m_plineEditInterval_Continuous, QT_TR_NOOP("Interval ranges from %1 to %2."), result.range);
            return;
        case CAdvancedSnapshotRules::Refusal::EventInterval:
            Refuse(m_ui->m_plineEditInterval_Event, QT_TR_NOOP("Interval ranges from %1 to %2."), result.range);
            return;
        case CAdvancedSnapshotRules::Refusal::Count:
            Refuse(m_ui->m_plineEditCount, QT_TR_NOOP("Count ranges from %1 to %2."), result.range);
            return;
        case CAdvancedSnapshotRules::Refusal::None:
            break;
    }
    accept();
}

void AdvancedSnapshotCfg::OnContinuousStateChanged(int state) {
    if (state == Qt::Unchecked || state == Qt::Checked) {
        EnableContinuous(ContinuousMayEnable(state == Qt::Checked));
    }
}

void AdvancedSnapshotCfg::OnEventStateChanged(int state) {
    if (state == Qt::Unchecked || state == Qt::Checked) {
        EnableEvent(state == Qt::Checked);
    }
}

KELO_WIDGET_NS_END
