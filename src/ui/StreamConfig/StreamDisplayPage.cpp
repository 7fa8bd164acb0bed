#include "StreamConfig/StreamDisplayPage.h"

#include "StreamConfig/StreamPageCombo.h"

#include <cstring>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/Table/CTableView.h"
#include "StreamConfig/CStreamConfigSession.h"
#include "StreamConfig/StreamConfigFrameRules.h"
#include "StreamConfig/CStreamPreviewWnd.h"
#include "device/VideoPicAbility.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Button/CPushButton.h"
#include "Public/Table/CTableView.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using DRules = StreamDisplayRules;

namespace {

constexpr int kCopyDisplay = 2;
// The draw-mode combo's item for privacy zones.
constexpr int kDisplayPrivacyItem = 0;
constexpr int kDisplayOsdItem = 1;

void DisplayFill(QComboBox* combo, const DRules::Items& items) {
    const QSignalBlocker quiet(combo);
    StreamPageCombo::Fill(combo, items);
}

void DisplaySelect(QComboBox* combo, std::optional<int> value) {
    combo->setCurrentIndex(value ? combo->findData(*value) : -1);
}

void DisplayEmptySlot(CStreamPreviewWnd* wnd, int slot) {
    static const char kEmpty[CStreamPreviewWnd::kOsdTextBytes] = {};
    wnd->m_rcOSD[slot].setCoords(0, 0, 0, 0);
    wnd->SetOSDText(slot, kEmpty);
}

}  // namespace

StreamDisplayPage::StreamDisplayPage(CStreamConfigSession& session, const Widgets& widgets, QObject* parent)
    : QObject(parent), m_w(widgets), m_session(session) {
    m_records.Add(m_osd);
    m_records.Add(m_privacy);
    // The overlays' change is the overlay rule's, not their bytes'.
    m_records.Add(m_session.overlays, false);
    DisplayFill(m_w.m_pcomboBox_DateFormat, DRules::DateFormatItems(m_session.language));
    DisplayFill(m_w.m_pcomboBox_TimeFormat, DRules::TimeFormatItems());
    DisplayFill(m_w.m_pComboOSDFontSize, DRules::FontSizeItems());
    DisplayFill(m_w.m_pcomboBox_OSDAttrib, DRules::AttributeItems());
    CTableView* table = m_w.m_ptableWidgetString;
    table->SetColumnCount(1);
    table->header()->hide();
    connect(m_w.m_pcheckBox_DisplayDate, &QCheckBox::stateChanged, this, &StreamDisplayPage::SetDateState);
    connect(m_w.m_pcheckBox_Tampering, &QCheckBox::stateChanged, this,
            &StreamDisplayPage::OnTamperingCheckStateChanged);
    connect(m_w.m_pcomboBox_DrawMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &StreamDisplayPage::DrawModeCombChanged);
    SetDateState();

    m_steps.read = [this] { GetStreamConfig_Display(); };
    m_steps.show = [this] { ShowStreamInfo_Display(); };
    m_steps.take = [this] { SavePageDisplay(); };
    m_steps.save = [this] { OnBtnSaveDisplay(); };
    m_steps.records = &m_records;
    m_steps.saveButton = m_w.m_pbtnDisplaySave;
    m_steps.changed = [this] {
        return m_session.overlays.read &&
               StreamConfigFrameRules::IsShowStringChanged(m_session.overlays.working, m_session.overlays.device);
    };
}

bool StreamDisplayPage::FontSizeSettable() const {
    return m_session.Ability().IsSupportSetOSDSize(m_session.devices.DeviceType());
}

bool StreamDisplayPage::OsdMode() const {
    return m_w.m_pcomboBox_DrawMode->currentData().toInt() != kDisplayPrivacyItem;
}

void StreamDisplayPage::GetStreamConfig_Display() {
    const LONG login = m_session.GetUserID(m_session.stream);
    if (login < 0) {
        return;
    }
    const LONG channel = m_session.channel;
    Kelo7310::CStreamCfgBusiness business;
    // A record not read whole stays zeroed and unread: Save never writes
    // it over the camera's name, switches or zones.
    QStringList failed;
    const auto take = [&failed](auto& record, bool ok, const QString& name) {
        if (!record.TakeRead(ok)) {
            failed << name;
        }
    };
    StreamRecordCopy<NET_DVR_SHOWSTRING_V30>& overlays = m_session.overlays;
    m_osd.Reset();
    take(m_osd, business.GetOSDParameters(login, channel, &m_osd.working) == 0, tr("OSD"));
    overlays.Reset();
    take(overlays, business.GetShowString(login, channel, &overlays.working) == 0, tr("Text overlays"));
    m_privacy.Reset();
    take(m_privacy, business.GetPrivacyParameters(login, channel, &m_privacy.working) == 0, tr("Privacy zones"));
    if (!failed.isEmpty()) {
        if (CBusinessInterfaceMgr* service = CStreamConfigSession::Messages()) {
            service->ShowInformationAtScreenRightBottom(
                StreamConfigFrameRules::NamedList(DRules::ReadFailedText(), failed), m_w.window, false);
        }
    }
}

void StreamDisplayPage::ShowStreamInfo_Display() {
    if (m_session.Ability().IsSupportMASK(m_session.devices.DeviceType())) {
        m_w.m_pcheckBox_Tampering->show();
        m_w.m_pcomboBox_DrawMode->setEnabled(true);
    } else {
        m_w.m_pcheckBox_Tampering->hide();
        // The controls are not filled yet: nothing is taken from them here.
        const QSignalBlocker quiet(m_w.m_pcomboBox_DrawMode);
        m_w.m_pcomboBox_DrawMode->setCurrentIndex(m_w.m_pcomboBox_DrawMode->findData(kDisplayOsdItem));
        m_w.m_pcomboBox_DrawMode->setEnabled(false);
    }

    const DRules::SForm form = DRules::FormOf(m_osd.working);
    m_w.m_pcheckBox_DisplayName->setChecked(form.showName);
    m_w.m_lineEdit_CameraName->setEnabled(true);
    m_w.m_lineEdit_CameraName->setText(form.name);
    m_w.m_pcheckBox_DisplayDate->setChecked(form.showDate);
    m_w.m_pcheckBox_DisplayWeek->setChecked(form.showWeek);

    // Every camera starts from the language's list: a list the previous
    // camera's capability gave is no list of this one.
    const DRules::Items dateFormats =
        DRules::DateFormatItemsOf(m_session.videoPicAbility->osd.osdType, DRules::DateFormatItems(m_session.language));
    DisplayFill(m_w.m_pcomboBox_DateFormat, dateFormats);
    m_w.m_pcomboBox_DateFormat->setCurrentIndex(DRules::ShownDateFormat(dateFormats, m_osd.working, m_osd.device));
    DisplaySelect(m_w.m_pcomboBox_TimeFormat, form.hourFormat);
    const bool fontSize = FontSizeSettable();
    m_w.m_plabelOSDFontSize->setVisible(fontSize);
    m_w.m_pComboOSDFontSize->setVisible(fontSize);
    if (fontSize) {
        DisplaySelect(m_w.m_pComboOSDFontSize, form.fontSize);
    }
    DisplaySelect(m_w.m_pcomboBox_OSDAttrib, form.attribute);

    const StreamRecordCopy<NET_DVR_SHOWSTRING_V30>& overlays = m_session.overlays;
    CTableView* table = m_w.m_ptableWidgetString;
    table->setEnabled(overlays.read);
    table->Clear();
    for (const qKelo7310::SShowStringRow& row : DRules::Rows(overlays.working)) {
        const int r = table->AddBottomLevelItem();
        table->SetText(r, 0, row.text);
        table->SetMaxLength(r, 0, DRules::kTextBytes);
        table->SetCheckState(r, 0, row.shown);
        table->SetFlags(r, 0, Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    }

    CStreamPreviewWnd* wnd = m_w.preview;
    if (wnd != nullptr && wnd->IsPreviewing() && OsdMode()) {
        DrawAreaOSD();
    }
    m_w.m_pcheckBox_Tampering->setChecked(DRules::PrivacyOn(m_privacy.working));
    SetDateState();
}

void StreamDisplayPage::SetDateState() {
    const bool on = m_w.m_pcheckBox_DisplayDate->isChecked();
    for (QWidget* control :
         {static_cast<QWidget*>(m_w.label_18), static_cast<QWidget*>(m_w.label_32),
          static_cast<QWidget*>(m_w.m_pcheckBox_DisplayWeek), static_cast<QWidget*>(m_w.m_pcomboBox_DateFormat),
          static_cast<QWidget*>(m_w.m_pcomboBox_TimeFormat)}) {
        control->setEnabled(on);
    }
}

void StreamDisplayPage::DrawAreaOSD() {
    CStreamPreviewWnd* wnd = m_w.preview;
    if (wnd == nullptr) {
        return;
    }
    const DRules::SSlots frames = DRules::SlotsOf(m_session.overlays.working, m_osd.working);
    for (int slot = 0; slot < DRules::kSlots; ++slot) {
        char bytes[CStreamPreviewWnd::kOsdTextBytes] = {};
        std::memcpy(bytes, frames.text[slot].data(), sizeof(bytes));
        wnd->SetOSDText(slot, bytes);
        const QPoint& corner = frames.topLeft[slot];
        wnd->m_rcOSD[slot].setCoords(corner.x(), corner.y(), corner.x(), corner.y());
        wnd->SetRectDisplay(slot, frames.shown[slot]);
    }
    m_placed = frames.shown;
    // The frames already standing follow at once.
    if (wnd->GetDrawMode() == CStreamPreviewWnd::DRAW_OSD && m_w.window->isVisible()) {
        wnd->EndDrawOSD();
        wnd->BeginDrawOSD();
        wnd->ShowOSDDlg();
    }
    wnd->PublishShapes();
}

void StreamDisplayPage::SetDrawPrivaceAreaAndOSDParam(bool keepAreas) {
    CStreamPreviewWnd* wnd = m_w.preview;
    if (wnd == nullptr) {
        return;
    }
    for (QRect& area : wnd->m_rcArea) {
        area.setCoords(0, 0, 0, 0);
    }
    wnd->m_iSelRect = -1;
    if (keepAreas) {
        for (int zone = 0; zone < DRules::kZones; ++zone) {
            wnd->m_rcArea[zone] = DRules::PreviewZone(DRules::ZoneOf(m_privacy.working, zone));
        }
    }
    m_zonesDrawn = keepAreas;
    DrawAreaOSD();
}

bool StreamDisplayPage::SavePageDisplay() {
    CStreamPreviewWnd* wnd = m_w.preview;
    if (m_osd.read) {
        DRules::SForm form;
        form.showName = m_w.m_pcheckBox_DisplayName->isChecked();
        form.name = m_w.m_lineEdit_CameraName->text();
        form.showDate = m_w.m_pcheckBox_DisplayDate->isChecked();
        form.showWeek = m_w.m_pcheckBox_DisplayWeek->isChecked();
        form.attribute = StreamPageCombo::CurrentValue(m_w.m_pcomboBox_OSDAttrib);
        form.dateFormat = StreamPageCombo::CurrentValue(m_w.m_pcomboBox_DateFormat);
        form.hourFormat = StreamPageCombo::CurrentValue(m_w.m_pcomboBox_TimeFormat);
        form.fontSize = StreamPageCombo::CurrentValue(m_w.m_pComboOSDFontSize);
        DRules::Take(form, FontSizeSettable(), m_osd.working);
    }
    const bool privacy = m_w.m_pcheckBox_Tampering->isChecked();
    if (m_privacy.read) {
        DRules::SetPrivacyOn(m_privacy.working, privacy);
    }
    if (wnd == nullptr) {
        return true;
    }
    wnd->SetRectDisplay(DRules::kNameSlot, m_w.m_pcheckBox_DisplayName->isChecked());
    wnd->SetRectDisplay(DRules::kDateSlot, m_w.m_pcheckBox_DisplayDate->isChecked());

    std::array<QPoint, DRules::kSlots> corners{};
    for (int slot = 0; slot < DRules::kSlots; ++slot) {
        corners[slot] = wnd->m_rcOSD[slot].topLeft();
    }
    StreamRecordCopy<NET_DVR_SHOWSTRING_V30>& overlays = m_session.overlays;
    if (overlays.read) {
        CTableView* table = m_w.m_ptableWidgetString;
        std::vector<qKelo7310::SShowStringRow> rows;
        for (int r = 0; r < table->GetRowCount() && r < DRules::kOverlays; ++r) {
            qKelo7310::SShowStringRow row;
            row.text = table->GetText(r, 0);
            row.shown = table->model()->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
            rows.push_back(row);
        }
        std::array<bool, DRules::kOverlays> cleared{};
        DRules::TakeRows(rows, corners, m_placed, overlays.device, overlays.working, cleared);
        for (int i = 0; i < DRules::kOverlays; ++i) {
            if (cleared[i]) {
                DisplayEmptySlot(wnd, i);
                m_placed[i] = false;
            }
            wnd->SetRectDisplay(i, overlays.working.struStringInfo[i].wShowString == 1);
        }
    }
    if (m_osd.read) {
        DRules::TakePositions(corners, m_placed, m_osd.working);
    }
    if (OsdMode()) {
        DrawAreaOSD();
    }
    // The preview holds this page's zones only while it drew them: with
    // privacy off, or another page's areas, the working zones stay.
    if (m_privacy.read && privacy && m_zonesDrawn && m_session.currentPage == StreamConfigFrameRules::PageDisplay) {
        for (int zone = 0; zone < DRules::kZones; ++zone) {
            DRules::SetZone(m_privacy.working, zone, DRules::DeviceZone(wnd->m_rcArea[zone]));
        }
    }
    return true;
}

void StreamDisplayPage::OnBtnSaveDisplay() {
    const CHandle<CStream> stream = m_session.StreamToSave();
    if (stream.Empty()) {
        return;
    }
    const LONG login = m_session.GetUserID(stream);
    if (login < 0) {
        return;
    }
    StreamRecordCopy<NET_DVR_SHOWSTRING_V30>& overlays = m_session.overlays;
    if (!m_osd.read && !overlays.read && !m_privacy.read) {
        // Nothing was read: the failure was shown then.
        return;
    }
    SavePageDisplay();
    const LONG channel = m_session.channel;
    const bool keepName = m_session.GetCopyTargets(kCopyDisplay).pending;
    Kelo7310::CStreamCfgBusiness business;
    bool ok = true;
    // What reached the camera before a later write failed: the failure
    // names it, so the operator knows what the camera holds now.
    QStringList saved;
    if (m_osd.read) {
        Kelo7310::_tagOSDParameters written =
            m_osd.Changed() || keepName ? DRules::Written(m_osd.working, m_osd.device, keepName) : m_osd.camera;
        if (business.SetOSDParameters(login, channel, &written, keepName) == 0) {
            if (m_osd.Changed()) {
                m_osd.camera = written;
            }
            m_osd.device = written;
            saved << tr("OSD");
            m_session.SaveStreamConfigOperLog(stream, Kelo7310::tagOperationLog::StreamOSD, DRules::OsdLogText());
        } else {
            ok = false;
        }
    }
    if (overlays.read) {
        NET_DVR_SHOWSTRING_V30 written = overlays.Outgoing();
        if (business.SetShowString(login, channel, &written) == 0) {
            overlays.Commit();
            saved << tr("Text overlays");
            m_session.SaveStreamConfigOperLog(stream, Kelo7310::tagOperationLog::StreamShowString,
                                              DRules::OverlaysLogText());
        } else {
            ok = false;
        }
    }
    if (m_privacy.read) {
        Kelo7310::_tagPrivacyParameters written = m_privacy.Outgoing();
        if (business.SetPrivacyParameters(login, channel, &written) == 0) {
            m_privacy.Commit();
            saved << tr("Privacy zones");
            m_session.SaveStreamConfigOperLog(stream, Kelo7310::tagOperationLog::StreamPrivacy,
                                              DRules::PrivacyLogText());
        } else {
            ok = false;
        }
    }
    if (ok) {
        saved.clear();
    }
    QString failed;
    if (!ok) {
        m_session.SetFailedStreamInfo(failed, stream);
    }

    if (keepName) {
        const int before = failed.size();
        for (const CHandle<CStream>& target : m_session.WritableCopyTargets(kCopyDisplay, failed, m_w.window)) {
            try {
                CHandle<CChannel> targetChannel = target->GetChannelHandle();
                if (targetChannel.Empty()) {
                    continue;
                }
                CHandle<CDevice> device = m_session.Devices().FindDevice(targetChannel);
                if (device.Empty()) {
                    continue;
                }
                if (!device->IsLogin()) {
                    device->Login();
                }
                // Zeros were never read from this camera: they are no
                // settings to hand on.
                Kelo7310::_tagOSDParameters written = m_osd.working;
                if (m_osd.read && business.SetOSDParameters(device->GetUserID(), targetChannel->GetChannelNo(),
                                                            &written, true) == 0) {
                    m_session.SaveStreamConfigOperLog(target, Kelo7310::tagOperationLog::StreamOSD,
                                                      DRules::OsdLogText());
                } else {
                    m_session.SetFailedStreamInfo(failed, target);
                }
            } catch (const Kelo7310::CHandleException&) {
            }
        }
        ok = ok && failed.size() == before;
        m_session.DropCopyTargets(kCopyDisplay);
    }
    CBusinessInterfaceMgr* service = CStreamConfigSession::Messages();
    if (service == nullptr) {
        return;
    }
    if (ok && failed.isEmpty()) {
        service->ShowInformationAtScreenRightBottom(DRules::SavedText(), m_w.window, false);
    } else {
        service->ShowInfoAtRightBottomANDAddEvent(StreamConfigFrameRules::PartSaved(DRules::FailedText(failed), saved),
                                                  m_w.window);
    }
}

void StreamDisplayPage::DrawModeCombChanged(int) {
    SavePageDisplay();
    emit DrawToolsChanged();
}

void StreamDisplayPage::OnTamperingCheckStateChanged() { emit DrawToolsChanged(); }
