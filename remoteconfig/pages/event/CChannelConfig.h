#ifndef YK_CONFIG_PAGES_EVENT_CCHANNELCONFIG_H
#define YK_CONFIG_PAGES_EVENT_CCHANNELCONFIG_H

#include "CBaseDlgWithBusiness.h"
#include "Zul.h"

namespace YKConfig {

// The per-channel page host of the event and image groups: a camera
// selector over a stack of per-channel pages made by kind on first use.
class CChannelConfig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CChannelConfig(QWidget* parent);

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

    // Starts again for the current device.
    void ReInit();
    // Shows the page of the kind; a kind without a page is reported as
    // memory that ran out and gives 0.
    int ChangeToPage(CHANNEL_PAGE_ENUM kind);
    int ReInitCount() const { return m_iReInits; }
    // The kind shown last, -1 before.
    int CurrentKind() const { return m_iKind; }
    ZUL_INT32 CurrentChannel() const { return m_iCurrentChannel; }

signals:
    void CurrentChanNoChangeSig(ZUL_INT32 channel);

public slots:
    void OnSetCurrentChannelNO(ZUL_INT32 channel);

private:
    int m_iReInits = 0;
    int m_iKind = -1;
    ZUL_INT32 m_iCurrentChannel = 0;
};

}  // namespace YKConfig

#endif
