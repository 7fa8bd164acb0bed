#ifndef YK_CONFIG_PAGES_EVENT_CEVENTPICTUREPAGE_H
#define YK_CONFIG_PAGES_EVENT_CEVENTPICTUREPAGE_H

#include <QAbstractButton>
#include <QString>

#include <functional>
#include <set>
#include <vector>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "VideoPicAbility.h"
#include "event/CEventChannelPage.h"
#include "YKConfigPageHelper.h"
#include "event/CEventLinkageTables.h"
#include "event/CEventMotionRules.h"
#include "event/CEventPictureRecords.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"

namespace YKConfig {

// A per-channel event page whose detector lives in the channel's picture
// record (config 8205), with a holiday record of its own
// (`HolidayAccessor`) that takes part only where the device keeps
// holidays: the motion, tampering and video loss pages. The channel's live
// video plays in the page; the host sets the channel's video-picture
// capability, whose `Element` names the detector, before it shows a
// channel.
template <class HolidayAccessor, class Element>
class CEventPicturePage : public CEventChannelPage {
public:
    using Records = CEventPictureRecords<HolidayAccessor>;

    CEventPicturePage(int channel, QWidget* parent, Element VideoPicAbility::*element)
        : CEventChannelPage(channel, parent), m_element(element) {
        // The picture record goes first: a holiday follows a picture the
        // device took.
        auto& picture = AddSlot<PictureV40Config>(channel);
        auto& holiday = AddSlot<HolidayAccessor>(channel, [this] { return HolidayInUse(); });
        m_records.Attach(picture, holiday);
    }

    // The video-picture capability of the channel the host shows.
    void SetVideoPicAbility(const VideoPicAbility& ability) { m_struVideoPicAbility = ability; }
    const VideoPicAbility& GetVideoPicAbility() const { return m_struVideoPicAbility; }
    // What the last showing of a channel could read.
    bool PictureRead() const { return m_records.PictureRead(); }
    bool HolidayRead() const { return m_records.HolidayRead(); }

protected:
    typedef CEventLinkageRules::EBox EBox;
    // The preview's sizes of the two standards.
    static constexpr int kPalPreview = 0;
    static constexpr int kNtscPreview = 1;

    // The detector's name in "Get <name> failed." and "Save <name> failed.",
    // and the holiday record's, in the page's words.
    void SetRecordNames(const QString& record, const QString& holiday) {
        m_recordName = record;
        m_holidayName = holiday;
    }
    const QString& RecordName() const { return m_recordName; }
    QString ReadFailureNameOf(int configId) const override {
        return configId == Records::PictureSlot::ConfigId() ? m_recordName : m_holidayName;
    }
    QString SaveFailureNameOf(int configId) const override { return ReadFailureNameOf(configId); }

    // The detector's capability element.
    const Element& Detection() const { return m_struVideoPicAbility.*m_element; }
    // A capability that was read and lacks the detector.
    bool DetectionLacking() const { return m_struVideoPicAbility.m_bCapable && !Detection().m_bCapable; }
    int MaxSegments() const { return CEventLinkageRules::MaxSegments(Detection().m_bCapable, Detection().alarmTime); }
    // The linkage boxes as shown, hidden ones as loaded.
    CEventLinkageRules::BoxStates BoxStates() const { return m_panel.BoxStates(CEventLinkageRules::PictureBits()); }

    bool HolidayEnabled() { return m_pDevConfigUnify != nullptr && m_pDevConfigUnify->ParaseAllHolidayEnable() != 0; }
    bool HolidayInUse() { return CEventLinkageRules::HolidayInUse(HolidayEnabled(), m_iDeviceType); }
    // How the arm schedule is shown now.
    typename Records::SSchedule Schedule() { return {HolidayEnabled(), HolidayInUse(), MaxSegments()}; }
    bool ReadPicture(NET_DVR_PICCFG_V40& picture) { return m_records.ReadPicture(picture); }
    bool ReadHoliday(NET_DVR_HOLIDAY_HANDLE& holiday) { return m_records.ReadHoliday(holiday); }

    // The window's previews, found at the first show; a window without
    // them leaves the shortage as the last error.
    bool FindPreviews() {
        if (m_pPreviewMgr == nullptr) {
            m_pPreviewMgr = Context().Services().Previews();
            if (m_pPreviewMgr == nullptr) {
                Context().SetLastError(0, CYKRemErrorCode::NoMemory);
            }
        }
        return m_pPreviewMgr != nullptr;
    }
    CStreamPreviewWnd* Preview() const {
        if (m_pPreviewMgr == nullptr || m_pDevConfigUnify == nullptr) {
            return nullptr;
        }
        return m_pPreviewMgr->GetPreWndByHandle(HubHandle());
    }
    // The previews found and the page's drawing buttons wired to the
    // channel's preview once it is there, then the device type read; false,
    // and the type left, without a hub or a preview.
    bool FindDrawingPreview(QAbstractButton* whole, QAbstractButton* remove, QAbstractButton* removeAll) {
        if (!FindPreviews() || m_pDevConfigUnify == nullptr) {
            return false;
        }
        CStreamPreviewWnd* preview = Preview();
        if (preview == nullptr) {
            return false;
        }
        if (!m_bPreviewWired) {
            m_bPreviewWired = true;
            QObject::connect(whole, &QAbstractButton::clicked, preview, &CStreamPreviewWnd::OnBtnWholeArea);
            QObject::connect(remove, &QAbstractButton::clicked, preview, &CStreamPreviewWnd::OnBtnDelet);
            QObject::connect(removeAll, &QAbstractButton::clicked, preview, &CStreamPreviewWnd::OnBtnDeletAll);
        }
        m_iDeviceType = CEventLinkageTables::DeviceType(*m_pDevConfigUnify);
        return true;
    }
    // A capability without the detector disables the page and stops the
    // preview: true then, and nothing is read. Otherwise the page is enabled.
    bool DisabledWithoutDetection() {
        if (!DetectionLacking()) {
            setEnabled(true);
            return false;
        }
        setEnabled(false);
        if (m_pPreviewMgr == nullptr) {
            m_pPreviewMgr = Context().Services().Previews();
        }
        if (m_pPreviewMgr != nullptr && m_pDevConfigUnify != nullptr) {
            m_pPreviewMgr->PlayStop(HubHandle());
        }
        return true;
    }
    // The preview takes the channel's video standard, when the picture
    // record was read and names one, and the play frame its size; the grid
    // rows of that standard (`rows` when it is not known).
    int FitPreviewToStandard(int rows, QWidget* playFrame) {
        unsigned format = 0;
        const bool formatRead = m_records.PictureRead() && GetVideoFormat(m_pDevConfigUnify, m_iChannelNo, format);
        rows = CEventMotionRules::GridRows(formatRead, format, rows);
        if (CStreamPreviewWnd* preview = Preview(); preview != nullptr && formatRead) {
            preview->SetPreviewSize(rows == CEventMotionRules::kPalRows ? kPalPreview : kNtscPreview);
        }
        ResizePlayWndByVideoFormat(m_pDevConfigUnify, m_iChannelNo, playFrame);
        return rows;
    }
    void StartPreview(QWidget* playFrame) {
        if (m_pPreviewMgr != nullptr) {
            m_pPreviewMgr->PlayStart(HubHandle(), playFrame);
        }
    }
    // The save's form: `stage` puts it into the working copy of a picture
    // record that was read. One that can no longer be read is named and
    // nothing is sent.
    SPageRefusal StagePictureForm(const std::function<bool()>& stage) {
        SPageRefusal refusal;
        if (m_records.PictureRead() && !stage()) {
            ShowLastError(m_recordName, false);
            refusal.field = ApplyButton();
            refusal.shown = true;
        }
        return refusal;
    }
    // The outputs offered, local ones first, with the marked ones checked;
    // groups that could not be read for their names are told once.
    void FillAlarmOutTable(const std::set<int>& marks) {
        m_panel.FillOutputs(m_pDevConfigUnify == nullptr
                                ? std::vector<CEventLinkageRules::SRow>()
                                : CEventLinkageTables::GroupedOutputRows(
                                      *m_pDevConfigUnify, m_iDeviceType, [this] { TellGroupsUnread(); },
                                      [this] { TellOutputsUnread(); }),
                            marks);
    }
    // The schedule editor over the channel's records; a picture record that
    // can no longer be read is named.
    void EditSchedule(typename Records::WeekOf week) {
        if (m_pDevConfigUnify != nullptr) {
            m_records.EditSchedule(m_panel, this, Schedule(), week, [this] { ShowLastError(RecordName(), true); });
        }
    }

    VideoPicAbility m_struVideoPicAbility;
    Element VideoPicAbility::*m_element;
    QString m_recordName;
    QString m_holidayName;
    CPreviewWndMgr* m_pPreviewMgr = nullptr;
    bool m_bPreviewWired = false;
    Records m_records;
};

}  // namespace YKConfig

#endif
