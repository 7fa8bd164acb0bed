#ifndef YK_CONFIG_PAGES_IMAGE_CIMAGEDISPLAYCONFIG_H
#define YK_CONFIG_PAGES_IMAGE_CIMAGEDISPLAYCONFIG_H

#include <memory>
#include <vector>

#include <QModelIndex>

class QComboBox;

#include "CBaseDlgWithChannel.h"
#include "CPageContext.h"
#include "RecordSlot.h"
#include "VideoPicAbility.h"
#include "XRNetSDK.h"
#include "image/ImageDisplayRules.h"

class Ui_ImageDisplayCfg;

namespace YKConfig {

class CPreviewWndMgr;

// The OSD and privacy display page of one channel: the camera name, the
// date and time, the text overlays and the logo, dragged into place on the
// live preview, and the privacy zones drawn on it. Stores go into the
// hub's working copies; Apply sends them to the channel when they changed
// and to the channels chosen with "Copy to". A setting whose read failed at
// the last show is neither stored nor sent.
class CImageDisplayConfig : public CBaseDlgWithChannel {
    Q_OBJECT

public:
    CImageDisplayConfig(int channel, QWidget* parent);
    ~CImageDisplayConfig() override;

    bool ShowWnd() override;
    void SetDevConfigUnify(CDevConfigUnify* hub) override;
    // The context the window made the page with: how it speaks and reaches
    // the library's services.
    void SetPageContext(const CPageContext& context) override;
    void SetChannelNo(int channel) override;
    void SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                            int firstIpChannel) override;
    void ReInit() override;

    // The channel shown, -1 before the first.
    int GetChannelNo() const { return m_iChannelNo; }
    const std::vector<int>& AnalogChannels() const { return m_vecAnalogChannels; }
    const std::vector<int>& IPChannels() const { return m_vecIPChannels; }
    int StartIPChannel() const { return m_iStartIPChannel; }
    const std::vector<int>& CopyToSelection() const { return m_vecCopyTo; }
    const VideoPicAbility& Ability() const { return m_videoPicAbility; }
    bool OverlaysRead() const { return m_strings != nullptr && m_strings->WasRead(); }
    bool PictureRead() const { return m_picture != nullptr && m_picture->WasRead(); }
    Ui_ImageDisplayCfg* Form() const { return m_ui.get(); }

public slots:
    void OnBtnSaveDisplay();
    void OnTamperingCheckStateChanged();
    void OnSetDateState();
    void OSDEditingFinished(QModelIndex index);
    void DrawModeCombChanged(int iCurrentIndex);
    void ClickedCopytoBtn();
    void OnUploadLogo();
    bool SavePageDisplay();

private:
    void InitUIControl();
    void InitData();
    void GetChannelRelatedAbility();
    void GetStreamConfig_Display();
    void ShowStreamInfo_Display(const NET_DVR_SHOWSTRING_V30& strings);
    void InitDrawFunctionAndControl();

    int HubHandle() const;
    int DrawMode() const;
    unsigned OverlayCount() const;
    void FillCombo(QComboBox* combo, const ImageDisplayRules::Entries& entries, bool tooltips = false);
    ImageDisplayRules::Entries EntriesOf(const QComboBox* combo) const;
    bool LogoRead() const { return m_logo != nullptr && m_logo->WasRead(); }
    // Sends one setting to the listed channels; the failure text, if any.
    template <class Accessor>
    QString CopySetting(CRecordSlot<Accessor>& slot, const QString& name);

    std::unique_ptr<Ui_ImageDisplayCfg> m_ui;
    int m_iChannelNo = -1;
    int m_iUserID = -1;
    CPageContext m_context;
    CPreviewWndMgr* m_pPreviewWndMgr = nullptr;
    bool m_bDeleteConnected = false;
    VideoPicAbility m_videoPicAbility;
    // The channel's settings as the last show read them, made anew at each
    // show: one whose read failed there is never stored or copied, so
    // zeros never replace the device's.
    std::unique_ptr<CRecordSlot<ShowStringConfig>> m_strings;
    std::unique_ptr<CRecordSlot<PictureV40Config>> m_picture;
    std::unique_ptr<CRecordSlot<CLogoOverLayConfig>> m_logo;
    std::vector<int> m_vecCopyTo;
    std::vector<int> m_vecAnalogChannels;
    std::vector<int> m_vecIPChannels;
    int m_iStartIPChannel = 0;
    bool m_bLoading = true;
};

}  // namespace YKConfig

#endif
