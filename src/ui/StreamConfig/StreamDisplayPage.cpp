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
#include "StreamConfig/CStreamConfig.h"
#include "StreamConfig/CStreamPreviewWnd.h"
#include "device/VideoPicAbility.h"
#include "ui_CStreamConfigClass.h"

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

Kelo7310::CDeviceAbilityMgr* DisplayAbility() { return Kelo7310::CSingleton<Kelo7310::CDeviceAbilityMgr>::Instance(); }

void DisplayEmptySlot(CStreamPreviewWnd* wnd, int slot) {
    static const char kEmpty[CStreamPreviewWnd::kOsdTextBytes] = {};
    wnd->m_rcOSD[slot].setCoords(0, 0, 0, 0);
    wnd->SetOSDText(slot, kEmpty);
}

}  // namespace

StreamDisplayPage::StreamDisplayPage(CStreamConfig* view) : QObject(view), m_view(view) {
    m_records.Add(m_osd);
    m_records.Add(m_privacy);
    // The overlays' change is the overlay rule's, not their bytes'.
    m_records.Add(view->m_showString, false);
    KeloUiForMac::Ui_CStreamConfigClass* ui = view->Form();
    DisplayFill(ui->m_pcomboBox_DateFormat, DRules::DateFormatItems(view->m_iLanguage));
    DisplayFill(ui->m_pcomboBox_TimeFormat, DRules::TimeFormatItems());
    DisplayFill(ui->m_pComboOSDFontSize, DRules::FontSizeItems());
    DisplayFill(ui->m_pcomboBox_OSDAttrib, DRules::AttributeItems());
    CTableView* table = ui->m_ptableWidgetString;
    table->SetColumnCount(1);
    table->header()->hide();
    connect(ui->m_pbtnDisplaySave, &QAbstractButton::clicked, this, &StreamDisplayPage::OnBtnSaveDisplay);
    connect(ui->m_pcheckBox_DisplayDate, &QCheckBox::stateChanged, this, &StreamDisplayPage::SetDateState);
    connect(ui->m_pcheckBox_Tampering, &QCheckBox::stateChanged, this,
            &StreamDisplayPage::OnTamperingCheckStateChanged);
    connect(ui->m_pcomboBox_DrawMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &StreamDisplayPage::DrawModeCombChanged);
    SetDateState();

    CStreamConfig::PageSteps steps;
    steps.read = [this] { GetStreamConfig_Display(); };
    steps.show = [this] { ShowStreamInfo_Display(); };
    steps.take = [this] { SavePageDisplay(); };
    steps.save = [this] { OnBtnSaveDisplay(); };
    steps.records = &m_records;
    steps.saveButton = ui->m_pbtnDisplaySave;
    steps.changed = [view] { return view->CheckIsShowStringInfoChange(); };
    view->SetPageSteps(StreamConfigFrameRules::PageDisplay, steps);
}

bool StreamDisplayPage::FontSizeSettable() const {
    return DisplayAbility()->IsSupportSetOSDSize(m_view->DeviceRecords().DeviceType());
}

bool StreamDisplayPage::OsdMode() const {
    return m_view->Form()->m_pcomboBox_DrawMode->currentData().toInt() != kDisplayPrivacyItem;
}

void StreamDisplayPage::GetStreamConfig_Display() {
    const LONG login = m_view->GetUserID(m_view->GetCurrentStream());
    if (login < 0) {
        return;
    }
    const LONG channel = m_view->m_iChannelNo;
    Kelo7310::CStreamCfgBusiness business;
    // A record not read whole stays zeroed and unread: Save never writes
    // it over the camera's name, switches or zones.
    QStringList failed;
    const auto take = [&failed](auto& record, bool ok, const QString& name) {
        if (!record.TakeRead(ok)) {
            failed << name;
        }
    };
    StreamRecordCopy<NET_DVR_SHOWSTRING_V30>& overlays = m_view->m_showString;
    m_osd.Reset();
    take(m_osd, business.GetOSDParameters(login, channel, &m_osd.working) == 0, tr("OSD"));
    overlays.Reset();
    take(overlays, business.GetShowString(login, channel, &overlays.working) == 0, tr("Text overlays"));
    m_privacy.Reset();
    take(m_privacy, business.GetPrivacyParameters(login, channel, &m_privacy.working) == 0, tr("Privacy zones"));
    if (!failed.isEmpty()) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowInformationAtScreenRightBottom(
                StreamConfigFrameRules::NamedList(DRules::ReadFailedText(), failed), m_view, false);
        }
    }
}

void StreamDisplayPage::ShowStreamInfo_Display() {
    KeloUiForMac::Ui_CStreamConfigClass* ui = m_view->Form();
    if (DisplayAbility()->IsSupportMASK(m_view->DeviceRecords().DeviceType())) {
        ui->m_pcheckBox_Tampering->show();
        ui->m_pcomboBox_DrawMode->setEnabled(true);
    } else {
        ui->m_pcheckBox_Tampering->hide();
        // The controls are not filled yet: nothing is taken from them here.
        const QSignalBlocker quiet(ui->m_pcomboBox_DrawMode);
        ui->m_pcomboBox_DrawMode->setCurrentIndex(ui->m_pcomboBox_DrawMode->findData(kDisplayOsdItem));
        ui->m_pcomboBox_DrawMode->setEnabled(false);
    }

    const DRules::SForm form = DRules::FormOf(m_osd.working);
    ui->m_pcheckBox_DisplayName->setChecked(form.showName);
    ui->m_lineEdit_CameraName->setEnabled(true);
    ui->m_lineEdit_CameraName->setText(form.name);
    ui->m_pcheckBox_DisplayDate->setChecked(form.showDate);
    ui->m_pcheckBox_DisplayWeek->setChecked(form.showWeek);

    // Every camera starts from the language's list: a list the previous
    // camera's capability gave is no list of this one.
    const DRules::Items dateFormats =
        DRules::DateFormatItemsOf(m_view->m_videoPicAbility->osd.osdType, DRules::DateFormatItems(m_view->m_iLanguage));
    DisplayFill(ui->m_pcomboBox_DateFormat, dateFormats);
    ui->m_pcomboBox_DateFormat->setCurrentIndex(DRules::ShownDateFormat(dateFormats, m_osd.working, m_osd.device));
    DisplaySelect(ui->m_pcomboBox_TimeFormat, form.hourFormat);
    const bool fontSize = FontSizeSettable();
    ui->m_plabelOSDFontSize->setVisible(fontSize);
    ui->m_pComboOSDFontSize->setVisible(fontSize);
    if (fontSize) {
        DisplaySelect(ui->m_pComboOSDFontSize, form.fontSize);
    }
    DisplaySelect(ui->m_pcomboBox_OSDAttrib, form.attribute);

    const StreamRecordCopy<NET_DVR_SHOWSTRING_V30>& overlays = m_view->m_showString;
    CTableView* table = ui->m_ptableWidgetString;
    table->setEnabled(overlays.read);
    table->Clear();
    for (const qKelo7310::SShowStringRow& row : DRules::Rows(overlays.working)) {
        const int r = table->AddBottomLevelItem();
        table->SetText(r, 0, row.text);
        table->SetMaxLength(r, 0, DRules::kTextBytes);
        table->SetCheckState(r, 0, row.shown);
        table->SetFlags(r, 0, Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    }

    CStreamPreviewWnd* wnd = m_view->PreviewWnd();
    if (wnd != nullptr && wnd->IsPreviewing() && OsdMode()) {
        DrawAreaOSD();
    }
    ui->m_pcheckBox_Tampering->setChecked(DRules::PrivacyOn(m_privacy.working));
    SetDateState();
}

void StreamDisplayPage::SetDateState() {
    KeloUiForMac::Ui_CStreamConfigClass* ui = m_view->Form();
    const bool on = ui->m_pcheckBox_DisplayDate->isChecked();
    for (QWidget* control :
         {static_cast<QWidget*>(ui->label_18), static_cast<QWidget*>(ui->label_32),
          static_cast<QWidget*>(ui->m_pcheckBox_DisplayWeek), static_cast<QWidget*>(ui->m_pcomboBox_DateFormat),
          static_cast<QWidget*>(ui->m_pcomboBox_TimeFormat)}) {
        control->setEnabled(on);
    }
}

void StreamDisplayPage::DrawAreaOSD() {
    CStreamPreviewWnd* wnd = m_view->PreviewWnd();
    if (wnd == nullptr) {
        return;
    }
    const DRules::SSlots frames = DRules::SlotsOf(m_view->m_showString.working, m_osd.working);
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
    if (wnd->GetDrawMode() == CStreamPreviewWnd::DRAW_OSD && m_view->isVisible()) {
        wnd->EndDrawOSD();
        wnd->BeginDrawOSD();
        wnd->ShowOSDDlg();
    }
    wnd->PublishShapes();
}

void StreamDisplayPage::SetDrawPrivaceAreaAndOSDParam(bool keepAreas) {
    CStreamPreviewWnd* wnd = m_view->PreviewWnd();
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
    KeloUiForMac::Ui_CStreamConfigClass* ui = m_view->Form();
    CStreamPreviewWnd* wnd = m_view->PreviewWnd();
    if (m_osd.read) {
        DRules::SForm form;
        form.showName = ui->m_pcheckBox_DisplayName->isChecked();
        form.name = ui->m_lineEdit_CameraName->text();
        form.showDate = ui->m_pcheckBox_DisplayDate->isChecked();
        form.showWeek = ui->m_pcheckBox_DisplayWeek->isChecked();
        form.attribute = StreamPageCombo::CurrentValue(ui->m_pcomboBox_OSDAttrib);
        form.dateFormat = StreamPageCombo::CurrentValue(ui->m_pcomboBox_DateFormat);
        form.hourFormat = StreamPageCombo::CurrentValue(ui->m_pcomboBox_TimeFormat);
        form.fontSize = StreamPageCombo::CurrentValue(ui->m_pComboOSDFontSize);
        DRules::Take(form, FontSizeSettable(), m_osd.working);
    }
    const bool privacy = ui->m_pcheckBox_Tampering->isChecked();
    if (m_privacy.read) {
        DRules::SetPrivacyOn(m_privacy.working, privacy);
    }
    if (wnd == nullptr) {
        return true;
    }
    wnd->SetRectDisplay(DRules::kNameSlot, ui->m_pcheckBox_DisplayName->isChecked());
    wnd->SetRectDisplay(DRules::kDateSlot, ui->m_pcheckBox_DisplayDate->isChecked());

    std::array<QPoint, DRules::kSlots> corners{};
    for (int slot = 0; slot < DRules::kSlots; ++slot) {
        corners[slot] = wnd->m_rcOSD[slot].topLeft();
    }
    StreamRecordCopy<NET_DVR_SHOWSTRING_V30>& overlays = m_view->m_showString;
    if (overlays.read) {
        CTableView* table = ui->m_ptableWidgetString;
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
    if (m_privacy.read && privacy && m_zonesDrawn && m_view->GetCurrentPage() == StreamConfigFrameRules::PageDisplay) {
        for (int zone = 0; zone < DRules::kZones; ++zone) {
            DRules::SetZone(m_privacy.working, zone, DRules::DeviceZone(wnd->m_rcArea[zone]));
        }
    }
    return true;
}

void StreamDisplayPage::OnBtnSaveDisplay() {
    const CHandle<CStream> stream = m_view->StreamToSave();
    if (stream.Empty()) {
        return;
    }
    const LONG login = m_view->GetUserID(stream);
    if (login < 0) {
        return;
    }
    StreamRecordCopy<NET_DVR_SHOWSTRING_V30>& overlays = m_view->m_showString;
    if (!m_osd.read && !overlays.read && !m_privacy.read) {
        // Nothing was read: the failure was shown then.
        return;
    }
    SavePageDisplay();
    const LONG channel = m_view->m_iChannelNo;
    const bool keepName = m_view->GetCopyTargets(kCopyDisplay).pending;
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
            m_view->SaveStreamConfigOperLog(stream, Kelo7310::tagOperationLog::StreamOSD, DRules::OsdLogText());
        } else {
            ok = false;
        }
    }
    if (overlays.read) {
        NET_DVR_SHOWSTRING_V30 written = overlays.Outgoing();
        if (business.SetShowString(login, channel, &written) == 0) {
            overlays.Commit();
            saved << tr("Text overlays");
            m_view->SaveStreamConfigOperLog(stream, Kelo7310::tagOperationLog::StreamShowString,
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
            m_view->SaveStreamConfigOperLog(stream, Kelo7310::tagOperationLog::StreamPrivacy, DRules::PrivacyLogText());
        } else {
            ok = false;
        }
    }
    if (ok) {
        saved.clear();
    }
    QString failed;
    if (!ok) {
        m_view->SetFailedStreamInfo(failed, stream);
    }

    if (keepName) {
        const int before = failed.size();
        for (const CHandle<CStream>& target : m_view->WritableCopyTargets(kCopyDisplay, failed)) {
            try {
                CHandle<CChannel> targetChannel = target->GetChannelHandle();
                if (targetChannel.Empty()) {
                    continue;
                }
                CHandle<CDevice> device =
                    Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(targetChannel);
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
                    m_view->SaveStreamConfigOperLog(target, Kelo7310::tagOperationLog::StreamOSD, DRules::OsdLogText());
                } else {
                    m_view->SetFailedStreamInfo(failed, target);
                }
            } catch (const Kelo7310::CHandleException&) {
            }
        }
        ok = ok && failed.size() == before;
        m_view->m_copyTargets[kCopyDisplay] = CStreamConfig::CopyTargets();
    }
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    if (service == nullptr) {
        return;
    }
    if (ok && failed.isEmpty()) {
        service->ShowInformationAtScreenRightBottom(DRules::SavedText(), m_view, false);
    } else {
        service->ShowInfoAtRightBottomANDAddEvent(StreamConfigFrameRules::PartSaved(DRules::FailedText(failed), saved),
                                                  m_view);
    }
}

void StreamDisplayPage::DrawModeCombChanged(int) {
    SavePageDisplay();
    m_view->InitDrawFunctionAndControl(m_view->GetCurrentPage());
}

void StreamDisplayPage::OnTamperingCheckStateChanged() { m_view->InitDrawFunctionAndControl(m_view->GetCurrentPage()); }
