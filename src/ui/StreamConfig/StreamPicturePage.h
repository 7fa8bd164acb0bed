#ifndef KELO_UI_STREAMCONFIG_STREAMPICTUREPAGE_H
#define KELO_UI_STREAMCONFIG_STREAMPICTUREPAGE_H

#include <array>

#include <QObject>

#include "StreamConfig/StreamConfigPageSteps.h"
#include "StreamConfig/StreamPictureRules.h"

class CComboBox;
class CStreamConfigSession;
class CSlider;
class CStreamPreviewWnd;
class QAbstractButton;
class QLabel;
class QWidget;

// The Picture page of the camera settings view: each slider change goes to
// the device at once while the camera plays, a release is logged, and the
// camera's effect modes bring their own defaults. The page has no Save and
// no record the change check compares.
class StreamPicturePage : public QObject {
    Q_OBJECT

public:
    // One picture value's row: its label, slider and step buttons.
    struct Row {
        QLabel* label = nullptr;
        CSlider* slider = nullptr;
        QAbstractButton* decrease = nullptr;
        QAbstractButton* enlarge = nullptr;
    };

    // The form's widgets this page works on, the preview whose run lets a
    // slider reach the device, and the window its messages and the camera
    // image dialog stand on (the dialog reports to that window's slots).
    struct Widgets {
        QWidget* window = nullptr;
        CStreamPreviewWnd* preview = nullptr;
        // By StreamPictureRules item: brightness, contrast, saturation,
        // hue, sharpness, noise reduction.
        std::array<Row, StreamPictureRules::kItemCount> rows{};
        QLabel* m_pVideoEffectModeLabel = nullptr;
        CComboBox* m_pVideoEffectModeCmb = nullptr;
        QAbstractButton* m_pbtnPictureDefault = nullptr;
        QAbstractButton* m_pBtnCCDParam = nullptr;
    };

    StreamPicturePage(CStreamConfigSession& session, const Widgets& widgets, QObject* parent);

    const StreamConfigPageSteps& Steps() const { return m_steps; }

    // Null for no item.
    CSlider* PictureSlider(int item) const;

    void GetStreamConfig_Picture();
    void ShowStreamInfo_Picture();
    // Shows the camera's picture values on the sliders.
    void ShowVideoEffect();
    void SetVideoEffectControlVisiable(int mode);
    void SetVideoEffectModeVisiable(bool visible);
    void InitVideoEffectModeCmb();
    // Showing values must send nothing: the sliders' changes are unbound
    // while the page puts values on them.
    void SetEffectChangeConnect(bool bind);
    bool SetCameraEffect(int loginHandle, int channel);
    bool SetSingleCameraEffect(int loginHandle, int channel, int type);

public slots:
    void OnSliderBrightnessValueChanged(int value);
    void OnSliderContrastValueChanged(int value);
    void OnSliderSaturationValueChanged(int value);
    void OnSliderHueValueChanged(int value);
    void OnSliderSharonessValueChanged(int value);
    void OnSliderNoiseValueChanged(int value);
    // The releasing slider names the item.
    void OnSliderChangedReleased(int value);
    void OnVideoEffectModeChange(int index);
    void OnBtnPictureDefault();
    void OnBtnCCDParamClick();

private:
    void ApplySliderChange(int item, int value);
    // Whether the four colours stand for the camera's own: only then do
    // their sliders and step buttons work.
    void SetColoursRead(bool read);
    // Whether sharpness and noise reduction stand for the camera's own,
    // with the same effect on their rows.
    void SetSharpNoiseKnown(bool known);
    // Marks the values from `first` to before `end` as known or not, and
    // their rows with them.
    void SetKnown(int first, int end, bool known);
    void SetRowsEnabled(int first, int end, bool enabled);
    // The two writes alone, telling and undoing nothing: a refusal is the
    // caller's to tell and to put right.
    bool WriteSingle(int loginHandle, int channel, int type);
    bool WriteColours(int loginHandle, int channel);
    // The six values as the sliders stand.
    StreamPictureRules::Values SliderPositions() const;
    // Default on a six-value device: the mode's defaults go out value by
    // value, and only what the camera took stands: `device` as the camera
    // gave them, `shown` as the sliders show them.
    void RestoreSixValueDefaults(const std::array<unsigned int, StreamPictureRules::kItemCount>& device,
                                 const StreamPictureRules::Values& shown);
    // Puts the first `count` values on the sliders.
    void PutOnSliders(const std::array<int, 6>& values, int count);
    void Notice(const QString& text) const;

    Widgets m_w;
    CStreamConfigSession& m_session;
    StreamConfigPageSteps m_steps;
};

#endif
