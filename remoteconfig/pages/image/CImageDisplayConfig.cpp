#include "image/CImageDisplayConfig.h"

#include <cstring>
#include <new>

#include <QHeaderView>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "Public/CModalSeam.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "YKRemOutputDebug.h"
#include "image/CUploadLogo.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "preview/StreamCfgCopy.h"
#include "request/CCapabilityApp.h"
#include "ui_ImageDisplayCfg.h"

namespace YKConfig {

namespace {

// A list without a current entry stores 0.
int OsdComboCode(const QComboBox* combo) { return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt(); }

}  // namespace

CImageDisplayConfig::CImageDisplayConfig(int channel, QWidget* parent)
    : CBaseDlgWithChannel(parent), m_ui(std::make_unique<Ui_ImageDisplayCfg>()), m_iChannelNo(channel) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_pPreviewWndMgr = m_context.Services().Previews();
    InitUIControl();

    connect(m_ui->m_pcheckBox_Tampering, &QCheckBox::stateChanged, this,
            &CImageDisplayConfig::OnTamperingCheckStateChanged);
    connect(m_ui->m_pcheckBox_DisplayDate, &QCheckBox::stateChanged, this, &CImageDisplayConfig::OnSetDateState);
    connect(m_ui->m_ptableWidgetString, &CTableView::SignalClickRelease, this,
            &CImageDisplayConfig::OSDEditingFinished);
    connect(m_ui->m_pbtnDisplaySave, &QPushButton::clicked, this, &CImageDisplayConfig::OnBtnSaveDisplay);
    connect(m_ui->m_pbtnDisplayCopy, &QPushButton::clicked, this, &CImageDisplayConfig::ClickedCopytoBtn);
    connect(m_ui->m_pBtnUploadLogo, &QPushButton::clicked, this, &CImageDisplayConfig::OnUploadLogo);
    for (QCheckBox* box : {m_ui->m_pcheckBox_DisplayName, m_ui->m_pcheckBox_DisplayDate, m_ui->m_pCBDisplayLogo,
                           m_ui->m_pcheckBox_DisplayWeek}) {
        connect(box, &QCheckBox::clicked, this, [this]() { SavePageDisplay(); });
    }
}

CImageDisplayConfig::~CImageDisplayConfig() = default;

int CImageDisplayConfig::HubHandle() const {
    return m_pDevConfigUnify == nullptr ? -1 : m_pDevConfigUnify->GetHandle();
}

int CImageDisplayConfig::DrawMode() const { return OsdComboCode(m_ui->m_pcomboBox_DrawMode); }

unsigned CImageDisplayConfig::OverlayCount() const {
    return m_pDevConfigUnify == nullptr ? 0 : m_pDevConfigUnify->GetBasicAbility().m_software.ShowStringNumber;
}

void CImageDisplayConfig::FillCombo(QComboBox* combo, const ImageDisplayRules::Entries& entries, bool tooltips) {
    combo->clear();
    for (const ImageDisplayRules::SEntry& entry : entries) {
        combo->addItem(entry.text, QVariant(entry.code));
        if (tooltips) {
            combo->setItemData(combo->count() - 1, entry.text, Qt::ToolTipRole);
        }
    }
}

ImageDisplayRules::Entries CImageDisplayConfig::EntriesOf(const QComboBox* combo) const {
    ImageDisplayRules::Entries entries;
    for (int i = 0; i < combo->count(); ++i) {
        entries.push_back({combo->itemText(i), combo->itemData(i).toInt()});
    }
    return entries;
}

void CImageDisplayConfig::InitUIControl() {
    // The overlays live in the hidden table: they go back to the device as
    // they came, while their frames are dragged on the preview.
    m_ui->m_pLabelTextDisaplay->hide();
    m_ui->m_ptableWidgetString->hide();
    if (m_ui->m_lineEdit_CameraName->validator() == nullptr) {
        m_ui->m_lineEdit_CameraName->setValidator(new CRegExpValidator(32, m_ui->m_lineEdit_CameraName));
    }
    m_ui->m_pcheckBox_DisplayWeek->setEnabled(false);
    m_ui->m_pcomboBox_DateFormat->setEnabled(false);
    m_ui->m_pcomboBox_TimeFormat->setEnabled(false);

    const QLocale locale = m_context.Services().ConfigLocale();
    FillCombo(m_ui->m_pcomboBox_DateFormat, ImageDisplayRules::DefaultDateFormats(locale.language()));
    FillCombo(m_ui->m_pcomboBox_TimeFormat, ImageDisplayRules::DefaultHourFormats());
    FillCombo(m_ui->m_pComboOSDFontSize, ImageDisplayRules::DefaultFontSizes());
    FillCombo(m_ui->m_pcomboBox_OSDAttrib, ImageDisplayRules::DefaultAttributes(), true);

    CTableView* table = m_ui->m_ptableWidgetString;
    table->SetColumnCount(1);
    table->header()->hide();
    table->SetOpenMouseState(true);

    QSignalBlocker quiet(m_ui->m_pcomboBox_DrawMode);
    FillCombo(m_ui->m_pcomboBox_DrawMode, {{tr("Draw Privacy Zone"), ImageDisplayRules::kDrawPrivacy},
                                           {tr("Draw OSD/Name/Text"), ImageDisplayRules::kDrawOsd}});
}

void CImageDisplayConfig::ReInit() {
    disconnect(m_ui->m_pcomboBox_DrawMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
               &CImageDisplayConfig::DrawModeCombChanged);
    InitUIControl();
}

void CImageDisplayConfig::SetDevConfigUnify(CDevConfigUnify* hub) {
    CBaseDlgWithChannel::SetDevConfigUnify(hub);
    m_context.SetHub(hub);
}

void CImageDisplayConfig::SetPageContext(const CPageContext& context) {
    m_context = context;
    SetDevConfigUnify(context.Hub());
}

void CImageDisplayConfig::SetChannelNo(int channel) {
    m_iChannelNo = channel;
    ShowWnd();
    m_ui->m_pbtnDisplayCopy->setEnabled(m_vecAnalogChannels.size() + m_vecIPChannels.size() >= 2);
}

void CImageDisplayConfig::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                             int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
    m_vecCopyTo.clear();
}

bool CImageDisplayConfig::ShowWnd() {
    disconnect(m_ui->m_pcomboBox_DrawMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
               &CImageDisplayConfig::DrawModeCombChanged);
    InitData();
    GetChannelRelatedAbility();
    ResizePlayWndByVideoFormat(m_pDevConfigUnify, m_iChannelNo, m_ui->m_pFramePlayWnd_Display);
    GetStreamConfig_Display();
    m_bLoading = false;
    InitDrawFunctionAndControl();
    if (m_pDevConfigUnify != nullptr && m_pPreviewWndMgr != nullptr) {
        m_pPreviewWndMgr->PlayStart(HubHandle(), m_ui->m_pFramePlayWnd_Display);
    }
    connect(m_ui->m_pcomboBox_DrawMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CImageDisplayConfig::DrawModeCombChanged, Qt::UniqueConnection);
    if (m_pDevConfigUnify != nullptr && m_pPreviewWndMgr != nullptr) {
        unsigned format = 2;
        GetVideoFormat(m_pDevConfigUnify, m_iChannelNo, format);
        if (CStreamPreviewWnd* preview = m_pPreviewWndMgr->GetPreWndByHandle(HubHandle())) {
            preview->SetPreviewSize(format == 2 ? 0 : 1);
        }
    }
    return true;
}

void CImageDisplayConfig::InitData() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    // Without a preview the page still loads and stores; the positions and
    // zones then stay as stored. The buttons are connected at the first
    // show that has one.
    if (m_pPreviewWndMgr == nullptr) {
        m_context.SetLastError(0, CYKRemErrorCode::NoMemory);
    } else if (!m_bDeleteConnected) {
        if (CStreamPreviewWnd* preview = m_pPreviewWndMgr->GetPreWndByHandle(HubHandle())) {
            connect(m_ui->m_pbtnDelForDisplay, &QToolButton::clicked, preview, &CStreamPreviewWnd::OnBtnDelet);
            connect(m_ui->m_pbtnDelAllForDisplay, &QToolButton::clicked, preview, &CStreamPreviewWnd::OnBtnDeletAll);
            m_bDeleteConnected = true;
        }
    }
    m_iUserID = m_pDevConfigUnify->GetUserID();
    m_vecCopyTo.clear();
}

void CImageDisplayConfig::GetChannelRelatedAbility() {
    m_videoPicAbility = VideoPicAbility();
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    unsigned int error = 0;
    CCapabilityApp::GetVideoPicAbility(m_videoPicAbility, error, m_iUserID, m_iChannelNo, std::string());
}

void CImageDisplayConfig::GetStreamConfig_Display() {
    if (m_iUserID < 0 || m_pDevConfigUnify == nullptr) {
        return;
    }
    const bool logo = m_videoPicAbility.logoOverlay.m_bCapable;
    m_ui->m_pBtnUploadLogo->setVisible(logo);
    m_ui->m_pCBDisplayLogo->setVisible(logo);
    m_strings = std::make_unique<CRecordSlot<ShowStringConfig>>(m_pDevConfigUnify, m_iChannelNo);
    m_picture = std::make_unique<CRecordSlot<PictureV40Config>>(m_pDevConfigUnify, m_iChannelNo);
    m_logo = std::make_unique<CRecordSlot<CLogoOverLayConfig>>(m_pDevConfigUnify, m_iChannelNo);
    if (OverlayCount() != 0) {
        m_strings->Read();
    }
    ShowStreamInfo_Display(m_strings->Get());
}

void CImageDisplayConfig::ShowStreamInfo_Display(const NET_DVR_SHOWSTRING_V30& strings) {
    const bool privacyMask = m_videoPicAbility.privacyMask.m_bCapable;
    m_ui->m_pcheckBox_Tampering->setVisible(privacyMask);
    m_ui->m_pcomboBox_DrawMode->setEnabled(privacyMask);
    m_ui->m_pcomboBox_DrawMode->setCurrentIndex(
        m_ui->m_pcomboBox_DrawMode->findData(QVariant(ImageDisplayRules::kDrawOsd)));

    if (!m_picture->Read(true).ok()) {
        m_context.ShowLastErrorOf(this, tr("picture"), true);
    }
    const NET_DVR_PICCFG_V40* picture = &m_picture->Get();
    const ImageDisplayRules::SDisplay display = ImageDisplayRules::DisplayOf(*picture);
    m_ui->m_pcheckBox_DisplayName->setChecked(display.showName);
    m_ui->m_lineEdit_CameraName->setEnabled(true);
    ShowDeviceText(m_ui->m_lineEdit_CameraName, ImageDisplayRules::NameOf(*picture));
    m_ui->m_pcheckBox_DisplayDate->setChecked(display.showDate);
    m_ui->m_pcheckBox_DisplayWeek->setChecked(display.showWeek);

    const OSD& osd = m_videoPicAbility.osd;
    ImageDisplayRules::SLists current;
    current.dateFormats = EntriesOf(m_ui->m_pcomboBox_DateFormat);
    current.attributes = EntriesOf(m_ui->m_pcomboBox_OSDAttrib);
    current.hourFormats = EntriesOf(m_ui->m_pcomboBox_TimeFormat);
    if (osd.osdType.m_bCapable) {
        const ImageDisplayRules::SLists lists = ImageDisplayRules::ListsFor(osd, current);
        FillCombo(m_ui->m_pcomboBox_DateFormat, lists.dateFormats);
        m_ui->m_plabel_OSDAttrib->setVisible(lists.attributesShown);
        m_ui->m_pcomboBox_OSDAttrib->setVisible(lists.attributesShown);
        if (osd.osdAttrib.m_bCapable) {
            FillCombo(m_ui->m_pcomboBox_OSDAttrib, lists.attributes);
        }
        if (osd.osdHourType.m_bCapable) {
            FillCombo(m_ui->m_pcomboBox_TimeFormat, lists.hourFormats);
        }
    }
    m_ui->m_pcomboBox_DateFormat->setCurrentIndex(
        ImageDisplayRules::IndexOf(EntriesOf(m_ui->m_pcomboBox_DateFormat), display.dateFormat, true));
    m_ui->m_pcomboBox_TimeFormat->setCurrentIndex(
        ImageDisplayRules::IndexOf(EntriesOf(m_ui->m_pcomboBox_TimeFormat), display.hourFormat));

    const bool fonts = osd.fontSize.m_bCapable;
    m_ui->m_plabelOSDFontSize->setVisible(fonts);
    m_ui->m_pComboOSDFontSize->setVisible(fonts);
    if (fonts) {
        FillCombo(m_ui->m_pComboOSDFontSize, ImageDisplayRules::FontSizesFrom(osd.fontSize));
        m_ui->m_pComboOSDFontSize->setCurrentIndex(
            ImageDisplayRules::IndexOf(EntriesOf(m_ui->m_pComboOSDFontSize), display.fontSize));
    }
    m_ui->m_pcomboBox_OSDAttrib->setCurrentIndex(
        ImageDisplayRules::IndexOf(EntriesOf(m_ui->m_pcomboBox_OSDAttrib), display.attribute));

    CTableView* table = m_ui->m_ptableWidgetString;
    const unsigned offered = OverlayCount();
    if (offered == 0) {
        m_ui->m_pLabelTextDisaplay->hide();
        table->hide();
        table->Clear();
    } else {
        table->setEnabled(OverlaysRead());
        table->Clear();
        for (const SShowStringRow& row : ShowStringRows(strings, offered)) {
            const int r = table->AddBottomLevelItem();
            table->SetText(r, 0, row.text);
            table->SetMaxLength(r, 0, static_cast<int>(sizeof(strings.struStringInfo[0].sString)));
            table->SetCheckState(r, 0, row.shown);
            table->SetFlags(r, 0,
                            Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        }
    }

    if (DrawMode() != ImageDisplayRules::kDrawPrivacy && m_pPreviewWndMgr != nullptr) {
        m_pPreviewWndMgr->DrawAreaOSD(HubHandle());
    }

    if (m_videoPicAbility.logoOverlay.m_bCapable) {
        if (m_logo->Read().ok()) {
            m_ui->m_pCBDisplayLogo->setChecked(m_logo->Get().byEnable != 0);
        } else {
            m_context.ShowLastError(this, tr("Get logo overlay parameter failed."));
        }
    }

    m_ui->m_pcheckBox_Tampering->setChecked(display.privacy);
    OnSetDateState();
}

void CImageDisplayConfig::OnSetDateState() {
    const bool on = m_ui->m_pcheckBox_DisplayDate->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{m_ui->m_pcheckBox_DisplayWeek, m_ui->m_pcomboBox_DateFormat,
                                                            m_ui->m_pcomboBox_TimeFormat, m_ui->m_pcomboBox_OSDAttrib,
                                                            m_ui->m_pComboOSDFontSize}) {
        control->setEnabled(on);
    }
}

void CImageDisplayConfig::OnTamperingCheckStateChanged() { InitDrawFunctionAndControl(); }

void CImageDisplayConfig::InitDrawFunctionAndControl() {
    const bool privacy = m_ui->m_pcheckBox_Tampering->isChecked();
    if (privacy) {
        m_ui->m_pFrameDisplayBtns->show();
        const bool drawing = DrawMode() == ImageDisplayRules::kDrawPrivacy;
        m_ui->m_pbtnDelForDisplay->setVisible(drawing);
        m_ui->m_pbtnDelAllForDisplay->setVisible(drawing);
    } else {
        m_ui->m_pcomboBox_DrawMode->setCurrentIndex(
            m_ui->m_pcomboBox_DrawMode->findData(QVariant(ImageDisplayRules::kDrawOsd)));
        m_ui->m_pFrameDisplayBtns->hide();
    }
    if (m_pDevConfigUnify == nullptr || m_pPreviewWndMgr == nullptr) {
        return;
    }
    const CStreamPreviewWnd::DrawModeType mode = DrawMode() == ImageDisplayRules::kDrawPrivacy
                                                     ? CStreamPreviewWnd::DRAW_MODE_PRIVACY
                                                     : CStreamPreviewWnd::DRAW_MODE_OSD;
    m_pPreviewWndMgr->InitDrawFunctionAndControl(HubHandle(), privacy, mode);
}

void CImageDisplayConfig::DrawModeCombChanged(int iCurrentIndex) {
    if (iCurrentIndex == -1) {
        return;
    }
    if (!m_bLoading) {
        SavePageDisplay();
    }
    InitDrawFunctionAndControl();
}

void CImageDisplayConfig::OSDEditingFinished(QModelIndex) {
    if (!m_bLoading) {
        SavePageDisplay();
    }
    InitDrawFunctionAndControl();
}

bool CImageDisplayConfig::SavePageDisplay() {
    if (m_pDevConfigUnify == nullptr || m_iUserID < 0) {
        return true;
    }
    CStreamPreviewWnd* preview =
        m_pPreviewWndMgr == nullptr ? nullptr : m_pPreviewWndMgr->GetPreWndByHandle(HubHandle());

    // A setting read from zeros at the show would replace the device's.
    // The hub's copy again: earlier stores of this visit are in it.
    const bool picture_ok = PictureRead() && m_picture->Read().ok();
    std::unique_ptr<NET_DVR_PICCFG_V40> picture;
    if (picture_ok) {
        picture = std::make_unique<NET_DVR_PICCFG_V40>(m_picture->Get());
        ImageDisplayRules::SDisplay display;
        display.showName = m_ui->m_pcheckBox_DisplayName->isChecked();
        display.showDate = m_ui->m_pcheckBox_DisplayDate->isChecked();
        display.showWeek = m_ui->m_pcheckBox_DisplayWeek->isChecked();
        display.privacy = m_ui->m_pcheckBox_Tampering->isChecked();
        display.attribute = OsdComboCode(m_ui->m_pcomboBox_OSDAttrib);
        display.dateFormat = OsdComboCode(m_ui->m_pcomboBox_DateFormat);
        display.hourFormat = OsdComboCode(m_ui->m_pcomboBox_TimeFormat);
        display.fontSize = OsdComboCode(m_ui->m_pComboOSDFontSize);
        display.fontListed = m_videoPicAbility.osd.fontSize.m_bCapable;
        ImageDisplayRules::StoreName(*picture, m_ui->m_lineEdit_CameraName->text());
        ImageDisplayRules::StoreDisplay(*picture, display);
        if (preview != nullptr) {
            NET_DVR_SHELTER stored[ImageDisplayRules::kZones];
            std::memcpy(stored, picture->struShelter, sizeof(stored));
            preview->GetShowNamePlace(*picture);
            preview->GetOSDCfg(*picture);
            preview->GetHideAreaPlace(*picture);
            ImageDisplayRules::StoreZones(*picture, stored, display.privacy);
        }
    }

    const bool strings_ok = OverlaysRead() && m_strings->Read().ok();
    NET_DVR_SHOWSTRING_V30 strings = m_strings != nullptr ? m_strings->Get() : NET_DVR_SHOWSTRING_V30{};
    if (strings_ok) {
        CTableView* table = m_ui->m_ptableWidgetString;
        std::vector<SShowStringRow> rows;
        for (int r = 0; r < table->GetRowCount(); ++r) {
            SShowStringRow row;
            row.text = table->GetText(r, 0);
            row.shown = table->GetCheckState(r, 0) == Qt::Checked;
            rows.push_back(row);
        }
        StoreShowStringRows(strings, rows);
        if (preview != nullptr) {
            for (unsigned i = 0; i < kShowStringEntries; ++i) {
                preview->GetShowStringPlace(strings, static_cast<int>(i));
            }
        }
    }

    if (m_videoPicAbility.logoOverlay.m_bCapable && LogoRead()) {
        if (m_logo->Read().ok()) {
            NET_DVR_LOGO_OVERLAYCFG logo = m_logo->Get();
            if (logo.byEnable == 1 && preview != nullptr) {
                preview->GetOverLayCfg(logo);
            }
            logo.byEnable = m_ui->m_pCBDisplayLogo->isChecked() ? 1 : 0;
            m_logo->Put(logo);
            m_logo->Stage();
        } else {
            YK_REM_OutputDebug(YK_REM_LOG_INFO, "NET_DVR_GET_LOGO_OVERLAYCFG failed on SavePageDisplay.");
        }
    }

    if (picture_ok) {
        m_picture->Put(*picture);
        m_picture->Stage();
    }
    if (strings_ok) {
        m_strings->Put(strings);
        m_strings->Stage();
    }
    if (DrawMode() != ImageDisplayRules::kDrawPrivacy && m_pPreviewWndMgr != nullptr) {
        m_pPreviewWndMgr->DrawAreaOSD(HubHandle());
    }
    return true;
}

template <class Accessor>
QString CImageDisplayConfig::CopySetting(CRecordSlot<Accessor>& slot, const QString& name) {
    std::vector<int> channels = m_vecCopyTo;
    if (slot.Changed()) {
        channels.push_back(m_iChannelNo);
    }
    if (channels.empty()) {
        return QString();
    }
    const std::map<int, int> failures = slot.CopyToWithError(channels);
    if (failures.empty()) {
        return QString();
    }
    return m_context.ChannelFailuresText(this, failures, channels, name, m_iStartIPChannel);
}

void CImageDisplayConfig::OnBtnSaveDisplay() {
    if (m_pDevConfigUnify == nullptr || m_iUserID < 0) {
        return;
    }
    SavePageDisplay();
    QList<QString> failures;
    const auto note = [&failures](const QString& text) {
        if (!text.isEmpty()) {
            failures.push_back(text);
        }
    };
    if (OverlaysRead()) {
        note(CopySetting(*m_strings, tr("string overlay")));
    }
    if (PictureRead()) {
        note(CopySetting(*m_picture, tr("picture")));
    }
    if (m_videoPicAbility.logoOverlay.m_bCapable && LogoRead()) {
        note(CopySetting(*m_logo, tr("logo overlay")));
    }
    m_vecCopyTo.clear();
    if (!failures.isEmpty()) {
        m_context.InformAll(parentWidget(), failures, QObject::tr("Error"));
    }
}

void CImageDisplayConfig::ClickedCopytoBtn() {
    StreamCfgCopy dialog(this);
    dialog.SetTitle(tr("Copy to"));
    m_vecCopyTo.clear();
    dialog.AddChannelsToTable(m_vecAnalogChannels, m_vecIPChannels, m_iChannelNo, m_iStartIPChannel);
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        m_vecCopyTo = dialog.GetSelectedCameraRows();
    }
}

void CImageDisplayConfig::OnUploadLogo() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    CUploadLogo dialog(this);
    dialog.SetTitle(tr("Upload Logo"));
    CRecordSlot<CLogoOverLayConfig> current(m_pDevConfigUnify, m_iChannelNo);
    if (!current.Read().ok()) {
        m_context.ShowLastErrorOf(this, tr("logo overlay"), true);
        return;
    }
    NET_DVR_LOGO_OVERLAYCFG logo = current.Get();
    dialog.SetPageContext(m_context);
    dialog.SetChannelInfo(m_pDevConfigUnify, m_iChannelNo);
    dialog.InitLogoInfo(logo);
    CModalSeam::ExecDialog(dialog);
}

}  // namespace YKConfig
