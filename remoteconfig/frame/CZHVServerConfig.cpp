/*
 * Runs a configuration window whose tree picks one of four stacked pages. A click or a
 * ChangePageTo call is turned into a page id, and ShowPage brings that page to the front, sets the
 * header and lets the page show itself. SetUserID has to come before ShowDeviceInfo, which reads
 * the server with that login and then hands it to the hub. ReInit drops the login, the device
 * record and the pages. The step methods at the end forward to the page concerned and do nothing,
 * or report false, when it is absent.
 */
#include "CZHVServerConfig.h"

#include <cstring>

#include <QStackedWidget>

#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "CRecordPage.h"
#include "DeviceConfig/DeviceHostedPages.h"
#include "YKConfigUtility.h"
#include "zhv/ZHVServerRules.h"
#include "Public/Layout/CPageStackFitter.h"
#include "ui_ZHVServerWndConfig.h"
#include "zhv/CZHVInformation.h"
#include "zhv/CZHVVideoQuality.h"

namespace YKConfig {

namespace {

const int kZHVServerTreeType = 8;
// The window reads the encoding options of the server's first channel.
const int kZHVQualityChannel = 1;

// The stack's order, which the pages' indexes have always followed.
const EHostedPage kZHVStackOrder[] = {EHostedPage::ZHVInformation, EHostedPage::ZHVVideoQuality, EHostedPage::ZHVUser,
                                      EHostedPage::ZHVNetwork};

// The pages' names, as the window's form gave them.
const char* ZHVPageName(EHostedPage id) {
    switch (id) {
        case EHostedPage::ZHVInformation:
            return "m_pPageStatus";
        case EHostedPage::ZHVVideoQuality:
            return "m_pPageVedioQuality";
        case EHostedPage::ZHVUser:
            return "m_pPageUser";
        default:
            return "m_pPageNetwork";
    }
}

}  // namespace

CZHVServerConfig::CZHVServerConfig(QWidget* parent)
    : CMainWindow(parent), m_ui(std::make_unique<Ui_ZHVServerWndConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    new CPageStackFitter(m_ui->m_pStackedWidget);
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    // The header is a form label, which is narrow unless told otherwise.
    m_ui->m_pLabelHeaderInfo->setMaximumWidth(QWIDGETSIZE_MAX);
    MakePages();
    InitialControls();
    InitialMembers();
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CZHVServerConfig::OnClose);
    connect(m_ui->m_pMainTreeView, &CConfigTreeView::TreeItemClicked, this, &CZHVServerConfig::ClickDeviceConfigSlot);
    m_ui->m_pMainTreeView->SetConfigTreeType(kZHVServerTreeType);
    // Comes last because it needs the pages that MakePages builds; the window then opens on group
    // 0, item 0.
    ClickDeviceConfigSlot(0, 0);
}

// Defined here, where Ui_ZHVServerWndConfig is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
CZHVServerConfig::~CZHVServerConfig() = default;

void CZHVServerConfig::MakePages() {
    for (auto& entry : m_pages) {
        // removeWidget only takes the page out of the stack and leaves it alive, so the delete is
        // a separate step.
        m_ui->m_pStackedWidget->removeWidget(entry.second);
        delete entry.second;
    }
    m_pages.clear();
    CPageContext context(GetDevConfigUnify());
    // A reboot the network page asked for ends the run.
    context.SetCloseWindow([this](int) { accept(); });
    for (EHostedPage id : kZHVStackOrder) {
        CBaseDlgWithBusiness* page = MakeHostedPage(id, context, this);
        // A page that cannot be made is left out of both stack and map. Later pages then move up
        // one index, which does not disturb ShowPage, since it selects by widget.
        if (page == nullptr) {
            continue;
        }
        page->setObjectName(QString::fromLatin1(ZHVPageName(id)));
        m_ui->m_pStackedWidget->addWidget(page);
        m_pages[id] = page;
    }
}

CBaseDlgWithBusiness* CZHVServerConfig::HostedPage(EHostedPage id) const {
    const auto found = m_pages.find(id);
    return found != m_pages.end() ? found->second : nullptr;
}

CZHVInformation* CZHVServerConfig::Information() const {
    // The cast gives null for a missing page as well as for one of another type, so callers need a
    // single test.
    return dynamic_cast<CZHVInformation*>(HostedPage(EHostedPage::ZHVInformation));
}

CZHVVideoQuality* CZHVServerConfig::VideoQuality() const {
    return dynamic_cast<CZHVVideoQuality*>(HostedPage(EHostedPage::ZHVVideoQuality));
}

void CZHVServerConfig::InitialControls() {}

void CZHVServerConfig::InitialMembers() {
    std::memset(&m_struDeviceCfg, 0, sizeof(m_struDeviceCfg));
    // After this, SetUserID must supply a login again before the next ShowDeviceInfo.
    m_iUserID = -1;
}

void CZHVServerConfig::ReInit() {
    m_ui->m_pMainTreeView->SetConfigTreeType(kZHVServerTreeType);
    // Cleared before the pages are rebuilt and shown, because showing the information page hands
    // it the device record.
    InitialMembers();
    MakePages();
    m_ui->m_pStackedWidget->setCurrentIndex(0);
    ClickDeviceConfigSlot(0, 0);
}

bool CZHVServerConfig::ShowDeviceInfo() {
    // The order decides what a failure leaves behind: if this read fails no page changes, and if
    // the second one fails the information page is already filled but the quality lists and the
    // hub are untouched.
    if (m_deviceBusiness.GetDeviceV40Parameters(m_iUserID, &m_struDeviceCfg) != 0) {
        return false;
    }
    ShowDeviceInfo_Status();
    _tagIPCEncodeParameters options;
    options.SetInitial();
    if (m_streamBusiness.GetIPCEncodeParameters(m_iUserID, kZHVQualityChannel, &options) != 0) {
        return false;
    }
    if (CZHVVideoQuality* quality = VideoQuality()) {
        quality->ShowLists(ZHVServerRules::QualityLists(options));
    }
    // The server answered: the pages may read it now.
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->SetUserID(m_iUserID);
    }
    return true;
}

void CZHVServerConfig::ClickDeviceConfigSlot(int iID, int iParentID) {
    // A group's own row means its first page.
    const int group = iParentID < 0 ? iID : iParentID;
    // For example (2, -1) gives group 2, item 0, and (1, 0) gives group 0, item 1.
    const int item = iParentID < 0 ? 0 : iID;
    ShowPageAt(group, item);
}

bool CZHVServerConfig::ShowPageAt(int group, int item) {
    EHostedPage id = EHostedPage::ZHVInformation;
    // The group is tested first, so a negative one never reaches the table lookup; ShowPage runs
    // only when the lookup succeeds.
    return group >= 0 && FindHostedPage(EHostFamily::ZHVServer, item, group, &id) && ShowPage(id);
}

bool CZHVServerConfig::ShowPage(EHostedPage id) {
    // Both lookups precede any change, so a refused id leaves the current page and header as they
    // were.
    const SPagePlace* place = HostedPlace(id, EHostFamily::ZHVServer);
    CBaseDlgWithBusiness* page = HostedPage(id);
    if (place == nullptr || page == nullptr) {
        return false;
    }
    m_ui->m_pStackedWidget->setCurrentWidget(page);
    SetHeader(tr(place->header));
    if (id == EHostedPage::ZHVInformation) {
        // Hands over the record already held; ShowDeviceInfo is what reads it anew.
        ShowDeviceInfo_Status();
    }
    page->ShowWnd();
    return true;
}

// The numbers are the tree's groups: 0 system, 1 network, 2 image. iIndex is the item within the
// group, so ChangePageToNetwork(0) shows the same page as ClickDeviceConfigSlot(0, 1).
bool CZHVServerConfig::ChangePageToSystem(int iIndex) { return ShowPageAt(0, iIndex); }
bool CZHVServerConfig::ChangePageToNetwork(int iIndex) { return ShowPageAt(1, iIndex); }
bool CZHVServerConfig::ChangePageToImage(int iIndex) { return ShowPageAt(2, iIndex); }
bool CZHVServerConfig::ChangePageToSystem_Information() { return ShowPage(EHostedPage::ZHVInformation); }
bool CZHVServerConfig::ChangePageToImage_VedioQuality() { return ShowPage(EHostedPage::ZHVVideoQuality); }
bool CZHVServerConfig::ChangePageToSystem_User() { return ShowPage(EHostedPage::ZHVUser); }
bool CZHVServerConfig::ChangePagetoNetwork_General() { return ShowPage(EHostedPage::ZHVNetwork); }

void CZHVServerConfig::ShowDeviceInfo_Status() {
    if (CZHVInformation* information = Information()) {
        information->ShowDevice(m_struDeviceCfg);
    }
}

void CZHVServerConfig::ShowSaveInformation(int iState) {
    if (iState == 0) {
        return;
    }
    CPageContext(GetDevConfigUnify()).Inform(this, tr("Saving failed."));
}

void CZHVServerConfig::OnClose() { accept(); }

void CZHVServerConfig::SetHeader(const QString& title) {
    m_ui->m_pLabelHeaderInfo->setText(CombineInfoToFormatString(title, QString()));
}

void CZHVServerConfig::SavePage(EHostedPage id) {
    // Saving needs a CRecordPage; an absent page or one of another type is passed over without a
    // message.
    if (auto* page = dynamic_cast<CRecordPage*>(HostedPage(id))) {
        page->Save();
    }
}

CZHVPage* CZHVServerConfig::Page(EHostedPage id) const { return dynamic_cast<CZHVPage*>(HostedPage(id)); }

bool CZHVServerConfig::GetDeviceConfig_VedioQuality() {
    CZHVPage* page = Page(EHostedPage::ZHVVideoQuality);
    // ShowWnd serves as the read, so true means more than that the page exists.
    return page != nullptr && page->ShowWnd();
}

void CZHVServerConfig::ShowDeviceInfo_VedioQuality() {
    if (CZHVPage* page = Page(EHostedPage::ZHVVideoQuality)) {
        page->ShowCopy();
    }
}

bool CZHVServerConfig::CheckVedioQualityValid() {
    CZHVPage* page = Page(EHostedPage::ZHVVideoQuality);
    // An absent page counts as not valid, so a caller that checks first will not go on to save.
    return page != nullptr && page->CheckForm();
}

bool CZHVServerConfig::CheckUserValid() {
    CZHVPage* page = Page(EHostedPage::ZHVUser);
    return page != nullptr && page->CheckForm();
}

bool CZHVServerConfig::CheckNetworkValid() {
    CZHVPage* page = Page(EHostedPage::ZHVNetwork);
    return page != nullptr && page->CheckForm();
}

void CZHVServerConfig::SetDeviceInfo_VedioQuality() {
    if (CZHVPage* page = Page(EHostedPage::ZHVVideoQuality)) {
        page->TakeForm();
    }
}

void CZHVServerConfig::SaveDeviceInfo_VedioQuality() { SavePage(EHostedPage::ZHVVideoQuality); }

void CZHVServerConfig::on_m_pPushButtonApplyVedioQuality_clicked() { SavePage(EHostedPage::ZHVVideoQuality); }
void CZHVServerConfig::on_m_pPushButtonApplyUser_clicked() { SavePage(EHostedPage::ZHVUser); }
void CZHVServerConfig::on_m_pPushButtonApplyNetWork_clicked() { SavePage(EHostedPage::ZHVNetwork); }

void CZHVServerConfig::MaxBitRateComboChanged(int iIndex) {
    if (CZHVVideoQuality* quality = VideoQuality()) {
        quality->MaxBitRateComboChanged(iIndex);
    }
}

void CZHVServerConfig::ResolutionComboChanged(int iIndex) {
    if (CZHVVideoQuality* quality = VideoQuality()) {
        quality->ResolutionComboChanged(iIndex);
    }
}

}  // namespace YKConfig
