#ifndef KELO_UI_CSTREAMSTATEWND_H
#define KELO_UI_CSTREAMSTATEWND_H

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

#include <QStringList>
#include <QTime>

#include <memory>

namespace KeloUiForMac {
class Ui_CStreamStateClass;
}
class CTableView;
class CWidgetTimer;

// The "Camera State" window of the live view: the group and camera names of
// a play window's camera and the last ten samples of its channel's work
// state as the device reports it, one every ten seconds, newest on top.
class CStreamStateWnd : public CBaseDialog {
    Q_OBJECT

public:
    static constexpr int kMaxRows = 10;
    static constexpr int kRefreshMs = 10000;

    explicit CStreamStateWnd(QWidget* parent);
    ~CStreamStateWnd() override;

    // Another camera empties the table and stops polling.
    void SetHStream(const Kelo7310::CHandle<Kelo7310::CStream>& stream);
    // The first sample unless the table already has some, then polling;
    // false when no sample could be read (polling goes on all the same)
    // or when the camera is gone (polling stops).
    bool StartUpdate();
    // The last error of the camera's device; both 0 when it is gone.
    void GetLastError(unsigned& kind, unsigned& code);

    // The seven cells of a sample taken at `at`.
    static QStringList SampleTexts(const NET_DVR_CHANNELSTATE_V30& state, const QTime& at);
    // Kbit/s as shown: any trickle below 1 Kbit/s still shows as 1.
    static unsigned BitrateKbps(unsigned bitsPerSecond);

    CTableView* GetTable() const;
    bool IsUpdating() const;

public slots:
    void UpdateStreamState();
    void ClickedCloseBtn();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Throws when the camera, its channel or its device is gone.
    bool ReadState(NET_DVR_CHANNELSTATE_V30& state);
    void AddSample(const NET_DVR_CHANNELSTATE_V30& state);
    void StopAndClear();
    void ClearLabels();

    std::unique_ptr<KeloUiForMac::Ui_CStreamStateClass> m_ui;
    Kelo7310::CHandle<Kelo7310::CStream> m_hStream;
    CWidgetTimer* m_pTimer = nullptr;
};

#endif
