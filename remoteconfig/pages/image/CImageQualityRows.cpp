#include "image/CImageQualityRows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include "ui_ImageQualityCfg.h"

namespace YKConfig {

namespace {

using Rules = ImageQualityRules;

}  // namespace

QWidget* CImageQualityRows::Label(ImageQualityRules::ERow row) const {
    switch (row) {
        case Rules::kRowStreamType:
            return m_ui.m_pLaStreamType;
        case Rules::kRowVideoType:
            return m_ui.m_pLaVideoType;
        case Rules::kRowEventParam:
            return m_ui.m_pLaEventParam;
        case Rules::kRowBitrateType:
            return m_ui.m_pLaBitrateType;
        case Rules::kRowBitrate:
            return m_ui.m_pLaVideoBitrate;
        case Rules::kRowImageQuality:
            return m_ui.m_pLaImageQuality;
        case Rules::kRowResolution:
            return m_ui.m_pLaResolution;
        case Rules::kRowFrameType:
            return m_ui.m_pLaFrameType;
        case Rules::kRowFrameRate:
            return m_ui.m_pLaFrameRate;
        case Rules::kRowIFrameInterval:
            return m_ui.m_pLaIFrameInterval;
        case Rules::kRowAudioEncoding:
            return m_ui.m_pLaAudioEncType;
        case Rules::kRowAudioRate:
            return m_ui.m_plabelAudioRate;
        case Rules::kRowVideoEncoding:
            return m_ui.m_pLaVideoEncType;
        case Rules::kRowComplexity:
            return m_ui.m_pLaVideoEncComplexity;
        case Rules::kRowSvc:
            return m_ui.m_pLaSVC;
        case Rules::kRowSmartCodec:
            return m_ui.m_pLabelVelo264;
        case Rules::kRowFileSize:
            return m_ui.m_pLaFileSizeTile;
        case Rules::kRowAudioInputType:
            return m_ui.m_pLaAudioInputType;
        case Rules::kRowAudioInputVolume:
            return m_ui.m_pLaAudioInputVolume;
        case Rules::kRowAudioOutputVolume:
            return m_ui.labelVolumnOut;
        case Rules::kRowNoiseFilter:
            return m_ui.m_pLaNoiseFilter;
        default:
            return nullptr;
    }
}

QWidget* CImageQualityRows::Field(ImageQualityRules::ERow row) const {
    switch (row) {
        case Rules::kRowStreamType:
            return m_ui.m_pComboStreamType;
        case Rules::kRowVideoType:
            return m_ui.m_pComboVideoType;
        case Rules::kRowEventParam:
            return m_ui.m_pChkEnableEventParam;
        case Rules::kRowBitrateType:
            return m_ui.m_pComboBitrateType;
        case Rules::kRowBitrate:
            return m_ui.m_pWidgetBitrate;
        case Rules::kRowImageQuality:
            return m_ui.m_pComboImageQuality;
        case Rules::kRowResolution:
            return m_ui.m_pComboResolution;
        case Rules::kRowFrameType:
            return m_ui.m_pComboFrameType;
        case Rules::kRowFrameRate:
            return m_ui.m_pComboFrameRate;
        case Rules::kRowIFrameInterval:
            return m_ui.m_pEditIFrameInterval;
        case Rules::kRowAudioEncoding:
            return m_ui.m_pComboAudioEncType;
        case Rules::kRowAudioRate:
            return m_ui.m_pcomboBox_AudioEncRate;
        case Rules::kRowVideoEncoding:
            return m_ui.m_pComboVideoEncType;
        case Rules::kRowComplexity:
            return m_ui.m_pComboVideoEncComplexity;
        case Rules::kRowSvc:
            return m_ui.m_pChkEnableSVC;
        case Rules::kRowSmartCodec:
            return m_ui.m_pCheckBoxVelo264;
        case Rules::kRowFileSize:
            return m_ui.m_pLaFileSizePerDay;
        case Rules::kRowAudioInputType:
            return m_ui.m_pComboAudioInputType;
        case Rules::kRowAudioInputVolume:
            return m_ui.m_pSliderAudioInputVolume;
        case Rules::kRowAudioOutputVolume:
            return m_ui.sliderVolumnOut;
        case Rules::kRowNoiseFilter:
            return m_ui.m_pComboNoiseFilter;
        case Rules::kRowAudioSection:
            return m_ui.m_pWidgetAudio;
        default:
            return nullptr;
    }
}

void CImageQualityRows::Apply(const ImageQualityRules::SRowChanges& changes) const {
    for (const auto& entry : changes.shown) {
        if (QWidget* label = Label(entry.first)) {
            label->setVisible(entry.second);
        }
        if (QWidget* field = Field(entry.first)) {
            field->setVisible(entry.second);
        }
    }
    for (const auto& entry : changes.enabled) {
        if (QWidget* field = Field(entry.first)) {
            field->setEnabled(entry.second);
        }
    }
}

void CImageQualityRows::Arrange(QGridLayout* grid, const std::vector<ImageQualityRules::ERow>& order,
                                std::vector<std::pair<QWidget*, QWidget*>>& pairs) const {
    // Out of the grid only: the widgets stay as they are.
    while (grid->count() > 0) {
        delete grid->takeAt(0);
    }
    pairs.clear();
    std::vector<Rules::ERow> shown;
    for (const Rules::ERow row : order) {
        // The output volume's slider decides for its pair; every other pair
        // goes by its label. Visible as the form would show it.
        QWidget* decides = row == Rules::kRowAudioOutputVolume ? Field(row) : Label(row);
        if (decides != nullptr && decides->isVisibleTo(m_form)) {
            shown.push_back(row);
            pairs.emplace_back(Label(row), Field(row));
        }
    }
    for (const Rules::SCell& cell : Rules::GridPlaces(shown)) {
        grid->addWidget(Label(cell.row), cell.gridRow, cell.gridColumn);
        grid->addWidget(Field(cell.row), cell.gridRow, cell.gridColumn + 1);
    }
    pairs.clear();
}

}  // namespace YKConfig
