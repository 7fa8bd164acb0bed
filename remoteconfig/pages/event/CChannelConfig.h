#ifndef YK_CONFIG_PAGES_EVENT_CCHANNELCONFIG_H
#define YK_CONFIG_PAGES_EVENT_CCHANNELCONFIG_H

#include <map>
#include <memory>
#include <vector>

#include "CContextPage.h"
#include "EventAbility.h"
#include "VideoPicAbility.h"
#include "Zul.h"
#include "ChannelListRules.h"

namespace YKConfig {

class CBaseDlgWithChannel;
class ConfigWithDevThread;
class CPreviewWndMgr;
class Ui_ChannelWndConfig;

// The per-channel page host of the event and image groups: a camera
// selector over a stack of per-channel pages made by kind on first use.
// Every page, and the window's preview, stays on the camera chosen here.
// The host keeps no record of its own (its pages keep theirs), so it stands
// on the context page: the window's previews and messages come from there.
class CChannelConfig : public CContextPage {
    Q_OBJECT

public:
    explicit CChannelConfig(QWidget* parent);
    // Waits for the CVR reader: it works through the window's hub.
    ~CChannelConfig() override;

    // The kinds of per-channel page; 8 and 9 have no page in this product.
    enum CHANNEL_PAGE_ENUM {
        MOTION_PAGE = 0,
        TAMPER_PAGE = 1,
        VIDEOLOSS_PAGE = 2,
        RECORD_SCHEDULE_PAGE = 3,
        OSD_PAGE = 4,
        ENCODE_QUALITY_PAGE = 5,
        ROI_PAGE = 6,
        FACE_DETECTION_PAGE = 7,
        TRAVERSE_PLANE_PAGE = 8,
        FIELD_DETECTION_PAGE = 9,
        AUDIO_EXCEPTION_PAGE = 10,
        DEFOCUS_PAGE = 11,
        SCENE_CHANGE_PAGE = 12,
    };

    // Starts again for the current device; the pages made stay.
    void ReInit();
    // Shows the page of the kind on the current camera; a kind without a
    // page is reported as memory that ran out and gives false.
    bool ChangeToPage(CHANNEL_PAGE_ENUM kind);
    int GetCurrentChannelNO() const { return m_iCurrentChannelNo; }
    ZUL_INT32 CurrentChannel() const { return m_iCurrentChannelNo; }
    // The kind asked for last, -1 before.
    int CurrentKind() const { return m_eCurrentPage; }
    int ReInitCount() const { return m_iReInits; }
    // The page made for the kind, null when none was.
    CBaseDlgWithChannel* PageOfKind(CHANNEL_PAGE_ENUM kind) const;
    Ui_ChannelWndConfig* Form() const { return m_ui.get(); }
    // The reader of a CVR device's channel groups, null before the first.
    ConfigWithDevThread* ChannelReader() const { return m_pCVRThread.get(); }
    // The window is going: the CVR reader is stopped and waited for, and the
    // host no longer reaches the hub, which goes before the host does.
    void DetachDevConfigUnify();

    bool ShowWnd() override;

signals:
    void CurrentChanNoChangeSig(ZUL_INT32 channel);

public slots:
    void OnSetCurrentChannelNO(ZUL_INT32 channel);
    void OnChangeChannel(int index);
    void OnCVRPageChanged(int page);
    void OnGetIPParaChannel(int iState, int iGroup);
    void OnFillCVRChannel();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BusinessControlDisplay();
    void FillUpChannelComBox();
    void InitAbility();
    void SetVideoAbility();
    // Makes the page of a kind; null for a kind without one or when memory
    // runs out.
    CBaseDlgWithChannel* CreatePage(CHANNEL_PAGE_ENUM kind);
    void FillCombo(const std::vector<ChannelListRules::Item>& items);
    void SelectCurrentChannel();
    void ConnectCombo();
    void DisconnectCombo();
    void EnableControls(bool enable, CBaseDlgWithChannel* page);
    int HubHandle() const;
    // The window's previews, through the context; null without them.
    CPreviewWndMgr* Previews() const;

    std::unique_ptr<Ui_ChannelWndConfig> m_ui;
    int m_iCurrentChannelNo = -1;
    std::vector<int> m_vecAnalogChannels;
    std::vector<int> m_vecIPChannels;
    int m_iStartIPChannel = 0;
    std::map<CHANNEL_PAGE_ENUM, CBaseDlgWithChannel*> m_mapPages;
    std::unique_ptr<ConfigWithDevThread> m_pCVRThread;
    VideoPicAbility m_struVideoPicAbility;
    EventAbility m_struEventAbility;
    int m_eCurrentPage = -1;
    // The CVR channels of the fill in progress.
    ChannelListRules::CvrFill m_cvrFill;
    int m_iReInits = 0;
    // The last camera list lacks IP channel groups that could not be read.
    bool m_bListGroupsUnread = false;
};

}  // namespace YKConfig

#endif
