#ifndef YK_CONFIG_PAGES_EVENT_CFACEDETECTCFG_H
#define YK_CONFIG_PAGES_EVENT_CFACEDETECTCFG_H

#include <memory>

#include "event/CEventGroupDetectPage.h"

namespace YKConfig {

class Ui_FaceDetectCfg;

// The face detection page of one channel: whether the device looks for
// faces and shows what it finds, how sensitive it is, when it is armed, how
// it alarms, which outputs it drives and which channels it records. It
// works as the scene change page, on the face record. The
// channel page host makes it once and hands it the hub, the capability and
// the channel to show.
//
// A group whose read failed is never written: the page reports the failure
// once when it loads, and "Apply" sends only the groups it read.
class CFaceDetectCfg : public CEventGroupDetectPage {
    Q_OBJECT

public:
    explicit CFaceDetectCfg(QWidget* parent);
    ~CFaceDetectCfg() override;

    void GetFaceDetectCfg(bool report);
    void SetFaceDetectCfg();

    // The channel's settings as the page holds them (the last group read,
    // with the schedule edited since).
    const NET_DVR_DETECT_FACE& Record() const { return *reinterpret_cast<const NET_DVR_DETECT_FACE*>(RecordBytes()); }
    Ui_FaceDetectCfg* Form() const { return m_ui.get(); }

public slots:
    void OnSlotFaceDetectEnabled();
    void OnSlotDetectSensitivityChanged(int value) override;

private:
    SElement Element() const override;
    QString ReadFailureName() const override;
    QString SaveFailureName() const override;
    void SetFaceDetectCfgToWnd() { ShowFields(); }
    void GetFaceDetectCfgFromWnd(NET_DVR_DETECT_FACE& record) const {
        FieldsFromWidgets(reinterpret_cast<BYTE*>(&record));
    }

    std::unique_ptr<Ui_FaceDetectCfg> m_ui;
};

}  // namespace YKConfig

#endif
