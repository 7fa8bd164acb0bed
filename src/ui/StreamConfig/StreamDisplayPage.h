#ifndef KELO_UI_STREAMCONFIG_STREAMDISPLAYPAGE_H
#define KELO_UI_STREAMCONFIG_STREAMDISPLAYPAGE_H

#include <array>

#include <QObject>

#include "DeviceConfig/CStreamCfgBusiness.h"
#include "StreamConfig/StreamRecordCopy.h"
#include "StreamConfig/StreamConfigPageRecords.h"
#include "StreamConfig/StreamDisplayRules.h"
#include "StreamConfig/StreamConfigPageSteps.h"

class CComboBox;
class CPushButton;
class CStreamPreviewWnd;
class CTableView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class CStreamConfigSession;

// The Display page of the camera settings view: the camera name, the date
// and the text overlays the camera burns into its picture, placed by
// dragging their frames on the preview, and the privacy zones drawn there;
// the on-screen settings can be copied to other cameras. The text overlays
// are the view's own record, which its change check compares by their own
// rule.
class StreamDisplayPage : public QObject {
    Q_OBJECT

public:
    // The form's widgets this page works on, and the window its messages
    // and dialogs stand on.
    struct Widgets {
        QWidget* window = nullptr;
        // The live picture the overlays and zones are drawn on.
        CStreamPreviewWnd* preview = nullptr;
        QLabel* label_18 = nullptr;
        QLabel* label_32 = nullptr;
        QLineEdit* m_lineEdit_CameraName = nullptr;
        CComboBox* m_pComboOSDFontSize = nullptr;
        CPushButton* m_pbtnDisplaySave = nullptr;
        QCheckBox* m_pcheckBox_DisplayDate = nullptr;
        QCheckBox* m_pcheckBox_DisplayName = nullptr;
        QCheckBox* m_pcheckBox_DisplayWeek = nullptr;
        QCheckBox* m_pcheckBox_Tampering = nullptr;
        CComboBox* m_pcomboBox_DateFormat = nullptr;
        CComboBox* m_pcomboBox_DrawMode = nullptr;
        QComboBox* m_pcomboBox_OSDAttrib = nullptr;
        CComboBox* m_pcomboBox_TimeFormat = nullptr;
        QLabel* m_plabelOSDFontSize = nullptr;
        CTableView* m_ptableWidgetString = nullptr;
    };

    StreamDisplayPage(CStreamConfigSession& session, const Widgets& widgets, QObject* parent);

    const StreamConfigPageSteps& Steps() const { return m_steps; }

    const StreamRecordCopy<Kelo7310::_tagOSDParameters>& Osd() const { return m_osd; }
    const StreamRecordCopy<Kelo7310::_tagPrivacyParameters>& Privacy() const { return m_privacy; }

    void GetStreamConfig_Display();
    void ShowStreamInfo_Display();
    bool SavePageDisplay();
    void DrawAreaOSD();
    // While privacy is off the zones stay in the working copy, undrawn, and
    // are saved as they are with the switch off.
    void SetDrawPrivaceAreaAndOSDParam(bool keepAreas);

signals:
    // The drawing tools under the preview follow the privacy switch.
    void DrawToolsChanged();

public slots:
    void OnBtnSaveDisplay();
    void SetDateState();
    void DrawModeCombChanged(int index);
    void OnTamperingCheckStateChanged();

private:
    bool FontSizeSettable() const;
    bool OsdMode() const;

    Widgets m_w;
    CStreamConfigSession& m_session;
    StreamConfigPageSteps m_steps;
    StreamRecordCopy<Kelo7310::_tagOSDParameters> m_osd;
    StreamRecordCopy<Kelo7310::_tagPrivacyParameters> m_privacy;
    StreamConfigPageRecords m_records;
    // The preview slots this page placed when it last drew: only their
    // corners are positions to take back.
    std::array<bool, StreamDisplayRules::kSlots> m_placed{};
    // The preview's first areas are this page's zones.
    bool m_zonesDrawn = false;
};

#endif
