#ifndef YK_CONFIG_PAGES_EVENT_CEVENTSCENECFG_H
#define YK_CONFIG_PAGES_EVENT_CEVENTSCENECFG_H

#include <memory>

#include "event/CEventGroupDetectPage.h"

namespace YKConfig {

class Ui_EventSceneCfg;

// The scene change detection page of one channel: whether the device
// watches the channel for a change of scene, how sensitive it is, when it
// is armed, how it alarms, which outputs it drives and which channels it
// records. The setting is a batch record per channel and group of 64 linked
// outputs and channels, so recorders with many of them link all. The channel page host makes it once and hands it the
// hub, the capability and the channel to show.
//
// A group whose read failed is never written: the page reports the failure
// once when it loads, and "Apply" sends only the groups it read.
class CEventSceneCfg : public CEventGroupDetectPage {
    Q_OBJECT

public:
    explicit CEventSceneCfg(QWidget* parent);
    ~CEventSceneCfg() override;

    void GetSceneDetectCfg(bool report);
    void SetSceneDetectCfg();

    // The channel's settings as the page holds them (the last group read,
    // with the schedule edited since).
    const NET_DVR_SCENECHANGE_DETECTION& Record() const {
        return *reinterpret_cast<const NET_DVR_SCENECHANGE_DETECTION*>(RecordBytes());
    }
    Ui_EventSceneCfg* Form() const { return m_ui.get(); }

public slots:
    void OnSlotSceneDetectEnabled();
    void OnSlotDetectSensitivityChanged(int value) override;

private:
    SElement Element() const override;
    QString ReadFailureName() const override;
    QString SaveFailureName() const override;
    void SetSceneDetectCfgToWnd() { ShowFields(); }
    void GetSceneDetectCfgFromWnd(NET_DVR_SCENECHANGE_DETECTION& record) const {
        FieldsFromWidgets(reinterpret_cast<BYTE*>(&record));
    }

    std::unique_ptr<Ui_EventSceneCfg> m_ui;
};

}  // namespace YKConfig

#endif
