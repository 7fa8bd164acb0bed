#include "preview/CStreamEffectPanel.h"

#include <initializer_list>
#include <utility>

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "DeviceTypePredicates.h"
#include "RecordSlot.h"
#include "ui_StreamConfig.h"

namespace YKConfig {

namespace {

struct StreamEffectRow {
    CSlider* Ui_CStreamConfigClass::*slider;
    QLabel* Ui_CStreamConfigClass::*label;
    const char* title;
};

const StreamEffectRow kStreamEffectRows[CStreamEffectRules::kTypeCount] = {
    {&Ui_CStreamConfigClass::m_pSlider_Brightness, &Ui_CStreamConfigClass::m_pBrightnessLabel, "Brightness:"},
    {&Ui_CStreamConfigClass::m_pSlider_Contrast, &Ui_CStreamConfigClass::m_pContrastLabel, "Contrast:"},
    {&Ui_CStreamConfigClass::m_pSlider_Saturation, &Ui_CStreamConfigClass::m_pSaturationLabel, "Saturation:"},
    {&Ui_CStreamConfigClass::m_pSlider_Hue, &Ui_CStreamConfigClass::m_pHueLabel, "Hue:"},
    {&Ui_CStreamConfigClass::m_pSlider_Sharpness, &Ui_CStreamConfigClass::m_pSharpnessLabel, "Sharpness:"},
    {&Ui_CStreamConfigClass::m_pSlider_Noisa, &Ui_CStreamConfigClass::m_pNoiseLabel, "Noise Reduction:"},
};

}  // namespace

CStreamEffectPanel::CStreamEffectPanel(SPage page) : m_page(std::move(page)) {
    m_struPictureColor = CStreamEffectRules::DefaultEntry();
}

void CStreamEffectPanel::Reset() {
    m_mapPictureColor.clear();
    m_iVideoEffectMode = 0;
    m_bVideoInputFailureShown = false;
    m_read.fill(false);
    for (int& value : m_iEffectValue) {
        value = CStreamEffectRules::kDefaultLevel;
    }
}

void CStreamEffectPanel::InitVideoEffectModeCmb() {
    CComboBox* combo = m_page.form->m_pVideoEffectModeCmb;
    combo->clear();
    combo->addItem(tr("Standard"), QVariant(0));
    combo->addItem(tr("Indoor"), QVariant(1));
    combo->addItem(tr("Dim"), QVariant(2));
    combo->addItem(tr("Outdoor"), QVariant(3));
    combo->addItem(tr("Custom"), QVariant(CStreamEffectRules::kModeCustom));
}

void CStreamEffectPanel::ApplyVisibility(int type, int show) {
    if (show < 0) {
        return;
    }
    (m_page.form->*kStreamEffectRows[type].slider)->setVisible(show != 0);
    (m_page.form->*kStreamEffectRows[type].label)->setVisible(show != 0);
}

namespace {

int StreamShowValue(CStreamEffectRules::EShow show) {
    return show == CStreamEffectRules::EShow::Keep ? -1 : show == CStreamEffectRules::EShow::Show ? 1 : 0;
}

}  // namespace

void CStreamEffectPanel::SetVideoEffectControlVisiable(int mode) {
    const CStreamEffectRules::Visibility visibility =
        CStreamEffectRules::ForMode(*m_page.ability, *m_page.camera, Channel(), mode);
    for (int type = 0; type < CStreamEffectRules::kTypeCount; ++type) {
        ApplyVisibility(type, StreamShowValue(visibility.slider[type]));
    }
    if (visibility.defaultButton != CStreamEffectRules::EShow::Keep) {
        m_page.form->m_pbtnPictureDefault->setVisible(visibility.defaultButton == CStreamEffectRules::EShow::Show);
    }
}

void CStreamEffectPanel::SetVideoEffectModeVisiable(int show) {
    m_page.form->m_pVideoEffectModeLabel->setVisible(show != 0);
    m_page.form->m_pVideoEffectModeCmb->setVisible(show != 0);
}

void CStreamEffectPanel::RefreshEffectLabel(int type) {
    const StreamEffectRow& row = kStreamEffectRows[type];
    const QString title = QCoreApplication::translate("YKConfig::CStreamConfigClass", row.title);
    // An unread value has no number to show: its slider's place is none of
    // the device's.
    (m_page.form->*row.label)
        ->setText(m_read[static_cast<size_t>(type)]
                      ? title + QStringLiteral("(%1)").arg((m_page.form->*row.slider)->value())
                      : title);
}

void CStreamEffectPanel::SetRead(int type, bool read) {
    m_read[static_cast<size_t>(type)] = read;
    (m_page.form->*kStreamEffectRows[type].slider)->setEnabled(read);
    RefreshEffectLabel(type);
}

void CStreamEffectPanel::SetEffectChangeConnect(int on) {
    for (int type = 0; type < CStreamEffectRules::kTypeCount; ++type) {
        QSlider* slider = m_page.form->*kStreamEffectRows[type].slider;
        if (on != 0) {
            if (!m_sliders[type]) {
                m_sliders[type] = QObject::connect(slider, &QSlider::valueChanged, m_page.widget,
                                                   [this, type](int value) { SliderMoved(type, value); });
            }
            RefreshEffectLabel(type);
        } else {
            QObject::disconnect(m_sliders[type]);
            m_sliders[type] = QMetaObject::Connection();
        }
    }
}

void CStreamEffectPanel::ConnectMode(bool on) {
    if (on && !m_mode) {
        m_mode = QObject::connect(m_page.form->m_pVideoEffectModeCmb, qOverload<int>(&QComboBox::currentIndexChanged),
                                  m_page.widget, [this](int) { OnVideoEffectModeChange(); });
    } else if (!on) {
        QObject::disconnect(m_mode);
        m_mode = QMetaObject::Connection();
    }
}

void CStreamEffectPanel::ShowStreamInfo_Picture() {
    m_page.form->stackedWidget->setEnabled(true);
    const CStreamEffectRules::Visibility channel = CStreamEffectRules::ForChannel(*m_page.ability);
    for (int type = 0; type < CStreamEffectRules::kTypeCount; ++type) {
        ApplyVisibility(type, StreamShowValue(channel.slider[type]));
    }
    const VideoInputEffect& effect = m_page.ability->videoInputEffect;
    const CStreamEffectRules::Conditions conditions = CStreamEffectRules::ConditionsOf(*m_page.ability);
    if (conditions.inputEffect) {
        const QSignalBlocker sharpness(m_page.form->m_pSlider_Sharpness);
        const QSignalBlocker noise(m_page.form->m_pSlider_Noisa);
        if (effect.sharpness.m_bCapable) {
            m_page.form->m_pSlider_Sharpness->setRange(static_cast<int>(effect.sharpness.m_nMin),
                                                       static_cast<int>(effect.sharpness.m_nMax));
        }
        if (effect.denoising.m_bCapable) {
            m_page.form->m_pSlider_Noisa->setRange(static_cast<int>(effect.denoising.m_nMin),
                                                   static_cast<int>(effect.denoising.m_nMax));
        }
    }

    const bool offset = CStreamEffectRules::HasPicAdjust(*m_page.ability);
    if (offset) {
        const CStreamEffectRules::Range h = CStreamEffectRules::HorizontalRange(m_page.ability->picAdjust);
        const CStreamEffectRules::Range v = CStreamEffectRules::VerticalRange(m_page.ability->picAdjust);
        m_page.form->m_pSpinBox_Horizontal->setRange(h.minimum, h.maximum);
        m_page.form->m_pSpinBox_Horizontal->setToolTip(tr("Adjust ranges %1 to %2.").arg(h.minimum).arg(h.maximum));
        m_page.form->m_pSpinBox_Vertical->setRange(v.minimum, v.maximum);
        m_page.form->m_pSpinBox_Vertical->setToolTip(tr("Adjust ranges %1 to %2.").arg(v.minimum).arg(v.maximum));
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_page.form->m_pHorizonalAdjust, m_page.form->m_pVerticalAdjust, m_page.form->m_pBtnLeftAdjust,
             m_page.form->m_pBtnRightAdjust, m_page.form->m_pBtnUpAdjust, m_page.form->m_pBtnDownAdjust,
             m_page.form->m_pSpinBox_Horizontal, m_page.form->m_pSpinBox_Vertical}) {
        widget->setVisible(offset);
    }

    const bool modes =
        Hub() != nullptr && (IsSupportVideoEffectModeSettings(Hub()->GetDeviceType()) || conditions.inputEffect);
    SetVideoEffectModeVisiable(modes ? 1 : 0);
    if (!modes) {
        SetVideoEffectControlVisiable(CStreamEffectRules::kModeCustom);
        return;
    }
    NET_DVR_VIDEO_INPUT_EFFECT record{};
    ReadVideoInput(record);
    const int mode = record.wEffectMode;

    CComboBox* combo = m_page.form->m_pVideoEffectModeCmb;
    ConnectMode(false);
    if (conditions.inputEffect) {
        combo->clear();
        for (int item : CStreamEffectRules::ModeItems(*m_page.ability)) {
            const QString text = item == CStreamEffectRules::kModeCustom ? tr("Custom")
                                 : item == 0                             ? tr("Standard")
                                 : item == 1                             ? tr("Indoor")
                                 : item == 2                             ? tr("Dim")
                                                                         : tr("Outdoor");
            combo->addItem(text, QVariant(item));
        }
    } else if (combo->count() != 5) {
        InitVideoEffectModeCmb();
    }
    combo->setCurrentIndex(combo->findData(QVariant(mode), Qt::UserRole, Qt::MatchExactly));
    m_iVideoEffectMode = mode;
    ConnectMode(true);
    SetVideoEffectControlVisiable(mode);
}

bool CStreamEffectPanel::ReadVideoInput(NET_DVR_VIDEO_INPUT_EFFECT& record) {
    CRecordSlot<VideoInputConfig> input(Hub(), Channel());
    if (input.Read().ok()) {
        record = input.Get();
        return true;
    }
    // Shown once per channel load; the writes below leave the record alone.
    if (!m_bVideoInputFailureShown) {
        m_bVideoInputFailureShown = true;
        m_page.context->ShowLastErrorOf(m_page.widget, tr("video input effect"), true);
    }
    return false;
}

void CStreamEffectPanel::SetSlidersFromEntry(const _tagPictureColor& entry, bool colourOnly) {
    const int count = colourOnly ? 4 : CStreamEffectRules::kTypeCount;
    for (int type = 0; type < count; ++type) {
        QSlider* slider = m_page.form->*kStreamEffectRows[type].slider;
        slider->setValue(m_read[static_cast<size_t>(type)] ? CStreamEffectRules::Position(entry, type)
                                                           : slider->minimum());
    }
}

void CStreamEffectPanel::ShowVideoEffect() {
    m_struPictureColor.dwBrightness = m_struPictureColor.dwContrast = 0;
    m_struPictureColor.dwSaturation = m_struPictureColor.dwHue = 0;
    SetEffectChangeConnect(0);
    if (Hub() != nullptr) {
        int count = 4;
        bool read = false;
        if (CStreamEffectRules::ConditionsOf(*m_page.ability).sharpOrNoise) {
            NET_DVR_VIDEO_INPUT_EFFECT record{};
            read = ReadVideoInput(record);
            count = CStreamEffectRules::kTypeCount;
            if (read) {
                // The colour-level write sends these four: they must be the
                // device's, not the zeros above.
                m_struPictureColor = CStreamEffectRules::EntryFromInputEffect(record);
            }
        } else {
            CRecordSlot<PictureColorConfig> levels(Hub(), Channel());
            read = levels.Read(true).ok();
            if (read) {
                m_struPictureColor = levels.Get();
            }
        }
        for (int type = 0; type < count; ++type) {
            m_read[static_cast<size_t>(type)] = read;
            (m_page.form->*kStreamEffectRows[type].slider)->setEnabled(read);
        }
        SetSlidersFromEntry(m_struPictureColor, count == 4);
        for (int type = 0; type < count; ++type) {
            m_iEffectValue[type] = read ? CStreamEffectRules::Position(m_struPictureColor, type)
                                        : (m_page.form->*kStreamEffectRows[type].slider)->minimum();
        }
    }
    SetEffectChangeConnect(1);
}

void CStreamEffectPanel::SliderMoved(int type, int value) {
    RefreshEffectLabel(type);
    const CStreamEffectRules::Conditions conditions = CStreamEffectRules::ConditionsOf(*m_page.ability);
    // A value the device never gave is not written, nor are the four
    // levels while one of them is unread: they would go out as zeros.
    if (!CStreamEffectRules::MoveWritable(conditions, type, m_read)) {
        return;
    }
    CStreamEffectRules::SetPosition(m_struPictureColor, type, value);
    if (CStreamEffectRules::WriterFor(conditions, type) == CStreamEffectRules::EWriter::Single) {
        SetSingleCameraEffect(Channel(), type);
    } else {
        SetCameraEffect();
    }
    m_bEffectChanged = true;
}

int CStreamEffectPanel::SetSingleCameraEffect(int channel, int type) {
    if (type < 0 || type >= CStreamEffectRules::kTypeCount || !m_read[static_cast<size_t>(type)]) {
        return 0;
    }
    return WriteSingle(channel, type);
}

int CStreamEffectPanel::WriteSingle(int channel, int type) {
    if (Hub() == nullptr) {
        return 0;
    }
    // An unread record is never written back; the single value still goes.
    CRecordSlot<VideoInputConfig> input(Hub(), Channel());
    input.Read();
    NET_DVR_VIDEO_INPUT_EFFECT record = input.Get();
    NET_DVR_VIDEOPARA_V40 param = CStreamEffectRules::SingleValue(m_struPictureColor, channel, type, record);
    if (Hub()->SetSingleVideoEffect(channel, &param) == 0) {
        ShowVideoEffect();
        m_page.context->ShowLastError(m_page.widget, QString());
        return 0;
    }
    input.Put(record);
    input.Send(true);
    if (type >= 0 && type < CStreamEffectRules::kTypeCount) {
        SetRead(type, true);
    }
    return 1;
}

int CStreamEffectPanel::SetCameraEffect() { return CStreamEffectRules::LevelsWritable(m_read) ? WriteLevels() : 0; }

int CStreamEffectPanel::WriteLevels() {
    if (Hub() == nullptr) {
        return 0;
    }
    // Every slider move sends the four levels as the page holds them.
    CRecordSlot<PictureColorConfig> levels(Hub(), Channel());
    levels.Put(m_struPictureColor);
    if (levels.SendCommand().ok()) {
        // What the device holds now: a later refusal goes back to it, not
        // to the values first read.
        for (int type = 0; type < 4; ++type) {
            m_iEffectValue[type] = CStreamEffectRules::Position(m_struPictureColor, type);
            SetRead(type, true);
        }
        return 1;
    }
    for (int type = 0; type < 4; ++type) {
        CStreamEffectRules::SetPosition(m_struPictureColor, type, m_iEffectValue[type]);
    }
    SetEffectChangeConnect(0);
    SetSlidersFromEntry(m_struPictureColor, true);
    SetEffectChangeConnect(1);
    m_page.context->ShowLastError(m_page.widget, tr("Set camera parameters failed. "));
    return 0;
}

bool CStreamEffectPanel::ReadModeDefaults(int mode) {
    if (m_mapPictureColor.contains(mode)) {
        return true;
    }
    if (Hub() == nullptr) {
        return false;
    }
    NET_DVR_DEFAULT_VIDEO_COND condition{};
    condition.dwSize = sizeof(condition);
    condition.dwChannel = static_cast<DWORD>(Channel());
    condition.dwVideoMode = static_cast<DWORD>(mode);
    NET_DVR_VIDEO_EFFECT answer{};
    unsigned int status = 1;
    if (Hub()->GetDefaultVideoEffect(1, &condition, &answer, status) != 0 && status == 0) {
        m_mapPictureColor.insert(mode, CStreamEffectRules::EntryFromDefault(answer));
        return true;
    }
    // Nothing is kept in the answer's place: made-up defaults would reach
    // the camera as its own, and the next use asks the device again.
    m_page.context->ShowLastErrorOf(m_page.widget, tr("effect mode defaults"), true);
    return false;
}

void CStreamEffectPanel::OnBtnPictureDefault() {
    if (CStreamEffectRules::ConditionsOf(*m_page.ability).sharpOrNoise) {
        if (!ReadModeDefaults(m_iVideoEffectMode)) {
            return;
        }
        WriteModeDefaults(m_mapPictureColor.value(m_iVideoEffectMode));
        return;
    }
    for (int type = 0; type < 4; ++type) {
        CStreamEffectRules::SetPosition(m_struPictureColor, type, CStreamEffectRules::kDefaultLevel);
    }
    // All four go out, so an unread one is the device's once taken.
    if (WriteLevels() == 0) {
        return;
    }
    SetSlidersFromEntry(CStreamEffectRules::DefaultEntry(), true);
}

void CStreamEffectPanel::WriteModeDefaults(const _tagPictureColor& entry) {
    const CStreamEffectRules::Conditions conditions = CStreamEffectRules::ConditionsOf(*m_page.ability);
    bool levelsDue = false;
    for (int type = 0; type < CStreamEffectRules::kTypeCount; ++type) {
        // A refused single value re-reads the device, which binds the
        // sliders again: each default is put on with them off.
        SetEffectChangeConnect(0);
        QSlider* slider = m_page.form->*kStreamEffectRows[type].slider;
        const int value = CStreamEffectRules::Position(entry, type);
        const bool due = !m_read[static_cast<size_t>(type)] || slider->value() != value;
        if (CStreamEffectRules::WriterFor(conditions, type) == CStreamEffectRules::EWriter::Single) {
            if (due) {
                slider->setValue(value);
                CStreamEffectRules::SetPosition(m_struPictureColor, type, value);
                WriteSingle(Channel(), type);
                m_bEffectChanged = true;
            }
        } else {
            levelsDue = levelsDue || due;
        }
        if (type == CStreamEffectRules::kHue && levelsDue) {
            for (int colour = 0; colour < 4; ++colour) {
                CStreamEffectRules::SetPosition(m_struPictureColor, colour,
                                                CStreamEffectRules::Position(entry, colour));
            }
            if (WriteLevels() != 0) {
                SetSlidersFromEntry(m_struPictureColor, true);
            }
            m_bEffectChanged = true;
        }
    }
    SetEffectChangeConnect(1);
}

void CStreamEffectPanel::OnVideoEffectModeChange() {
    const int mode = m_page.form->m_pVideoEffectModeCmb->currentData().toInt();
    SetVideoEffectControlVisiable(mode);
    m_page.widget->update();
    if (Hub() == nullptr) {
        return;
    }
    CRecordSlot<VideoInputConfig> input(Hub(), Channel());
    const bool read = input.Read().ok();
    m_iVideoEffectMode = mode;
    _tagPictureColor entry{};
    bool defaults = false;
    if (CStreamEffectRules::ConditionsOf(*m_page.ability).sharpOrNoise && ReadModeDefaults(mode)) {
        // Unread defaults leave the sliders alone: they still show the
        // camera's values, which the record below keeps.
        defaults = true;
        entry = m_mapPictureColor.value(mode);
        SetEffectChangeConnect(0);
        SetSlidersFromEntry(entry, false);
        SetEffectChangeConnect(1);
    }
    const NET_DVR_VIDEO_INPUT_EFFECT record =
        CStreamEffectRules::ModeRecord(input.Get(), mode, defaults ? &entry : nullptr);
    m_bEffectChanged = true;
    if (!read) {
        // An unread record would send zeros for everything but the mode.
        return;
    }
    input.Put(record);
    if (input.Send().state == ESlotSend::Failed) {
        m_page.context->ShowLastError(m_page.widget, QString());
    }
}

void CStreamEffectPanel::AdjustPicture(int direction, int step) {
    if (Hub() == nullptr) {
        return;
    }
    if (Hub()->MatrixPicAdjust(Channel(), direction, step) == 0) {
        m_page.context->ShowLastErrorOf(m_page.widget, QString(), false);
    }
}

bool CStreamEffectPanel::TakeEffectChanged() { return std::exchange(m_bEffectChanged, false); }

}  // namespace YKConfig
