/*
 * Runs the server configuration dialog: it builds the form, creates one object per configuration
 * area and connects the form's signals to slots that mostly just forward to those objects. The
 * pages share the form and m_session, which holds the working records, the visited marks and the
 * save results. A save goes through fixed stages: check the user's right, validate the fields,
 * collect them into the working records, write the pages in the session's order, report. Rows
 * found by the file and log searches come back as posted events, which customEvent hands to the
 * page. The pages must exist before the controls are set up, and signals are connected last.
 */
#include "ServerManage/CNVRConfig.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTime>

#include "BusinessRelated/CErrorInfoMgr.h"
#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "DeviceConfig/CDeviceCfgBusiness.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/DateTimeEdit/CDateTimeEdit.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Schedule/CScheduleComBoBox.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/RemoteFileEvent.h"
#include "Public/Table/RemoteLogEvent.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CDeviceRegExpValidator.h"
#include "Public/Validator/CIntValidator.h"
#include "ResourceModel/CModelManager.h"
#include "ServerManage/CNVRChannelsPage.h"
#include "ServerManage/CNVRConfigNotices.h"
#include "ServerManage/CNVRConfigRules.h"
#include "ServerManage/CNVRExceptionPage.h"
#include "ServerManage/CNVRFilesPage.h"
#include "ServerManage/CNVRGeneralPage.h"
#include "ServerManage/CNVRLogPage.h"
#include "ServerManage/CNVRNetworkPage.h"
#include "ServerManage/CNVRSchedulePage.h"
#include "ServerManage/CNVRUsersPage.h"
#include "ServerManage/RemoteFileSearchThread.h"
#include "ServerManage/RemoteLogSearchThread.h"
#include "XRNetSDK.h"
#include "Zul.h"
#include "ui_NVRWndConfig.h"

using Kelo7310::CDeviceCfgBusiness;
using Kelo7310::CSingleton;

namespace {

constexpr int kWindowWidth = 868;
constexpr int kWindowHeight = 660;
constexpr int kNameBytes = 32;
// Limit for the IP address, mask and gateway fields. A dotted IPv4 address is at most 15
// characters long, as in 255.255.255.255.
constexpr int kAddressBytes = 15;
// For the free functions and tables here, which have no tr() of their own. The context has to
// equal the one in the QT_TRANSLATE_NOOP entries, or the lookup fails and the source text is
// shown.
QString Tr(const char* text) { return QCoreApplication::translate("CNVRConfig", text); }

// One paragraph of a page description; the second of two stands apart by
// its top and bottom margins.
QString DescriptionParagraph(const QString& text, bool spaced) {
    const int margin = spaced ? 6 : 0;
    // The margin is filled in first and replaces both %1 markers; the text goes in last, so a
    // percent sign in it is not taken for a marker. The text becomes part of the HTML, so
    // characters such as < or & in a description would need escaping.
    return QStringLiteral(
               "<p style=\" margin-top:%1px; margin-bottom:%1px; margin-left:0px; margin-right:0px; "
               "-qt-block-indent:0; text-indent:0px;\"><span style=\" font-family:'Arial'; "
               "font-size:13pt; font-weight:400; color:#467735;\">%2</span></p>\n")
        .arg(margin)
        .arg(text);
}

QString DescriptionDocument(const QString& first, const QString& second) {
    // An empty `second` gives a document with a single paragraph. The body is joined with +
    // instead of arg(), so its content is never scanned for markers.
    QString body = DescriptionParagraph(first, false);
    if (!second.isEmpty()) {
        body += DescriptionParagraph(second, true);
    }
    return QStringLiteral(
               "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
               "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
               "p, li { white-space: pre-wrap; }\n"
               "</style></head><body style=\" font-family:'Arial'; font-size:9pt; font-weight:400; "
               "font-style:normal;\">\n") +
           body + QStringLiteral("</body></html>");
}

// The texts of one page's description, kept untranslated and passed through Tr when the labels are
// filled. `second` is null where one paragraph is enough.
struct SDescription {
    const char* first;
    const char* second;
};

// Indexed by page number, so the order has to follow the page constants and the label array in
// InitialControls. An entry left out would still compile: the rest would move up and the last one
// would hold null pointers.
const SDescription kDescriptions[CNVRConfig::PageCount] = {
    {QT_TRANSLATE_NOOP("CNVRConfig", "Display device information, "),
     QT_TRANSLATE_NOOP("CNVRConfig", "including device type, channel number, etc.")},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Configure general parameters of device "),
     QT_TRANSLATE_NOOP("CNVRConfig", "(e.g., device name, device number, etc.).")},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Configure channel parameters of a device "),
     QT_TRANSLATE_NOOP("CNVRConfig", "(e.g., add/delete IP camera, etc.).")},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Configure record schedule."), nullptr},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Configure network parameters "),
     QT_TRANSLATE_NOOP("CNVRConfig", "(e.g., IP address, port, etc.).")},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Add, modify and delete the user."),
     QT_TRANSLATE_NOOP("CNVRConfig", "Assign operating permission to each user.")},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Configure HDD parameters."), nullptr},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Configure the device exception triggered actions for each exception type."),
     nullptr},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Search the record files of a device."), nullptr},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Search and view logs."), nullptr},
};

// A combo box entry. `data` is stored as item data and is independent of the entry's position in
// the box.
struct SComboItem {
    const char* text;
    int data;
};

const SComboItem kRecordReplaceItems[] = {{QT_TRANSLATE_NOOP("CNVRConfig", "No"), 0},
                                          {QT_TRANSLATE_NOOP("CNVRConfig", "Yes"), 1}};
// Data runs from 1 to 6 while the positions run from 0 to 5, so the two must not be mixed up:
// "100M Full-Dup" is at position 3 and has data 4.
const SComboItem kNicItems[] = {
    {QT_TRANSLATE_NOOP("CNVRConfig", "10M Half-Dup"), 1},        {QT_TRANSLATE_NOOP("CNVRConfig", "10M Full-Dup"), 2},
    {QT_TRANSLATE_NOOP("CNVRConfig", "100M Half-Dup"), 3},       {QT_TRANSLATE_NOOP("CNVRConfig", "100M Full-Dup"), 4},
    {QT_TRANSLATE_NOOP("CNVRConfig", "10M/100M/1000M Auto"), 5}, {QT_TRANSLATE_NOOP("CNVRConfig", "1000M Full-Dup"), 6},
};
// The data values are not consecutive: position 0 holds 2 and position 1 holds 4.
const SComboItem kExceptionItems[] = {{QT_TRANSLATE_NOOP("CNVRConfig", "Network Broken"), 2},
                                      {QT_TRANSLATE_NOOP("CNVRConfig", "Illegal Access"), 4}};
const SComboItem kQueryModeItems[] = {
    {QT_TRANSLATE_NOOP("CNVRConfig", "All"), 0},
    {QT_TRANSLATE_NOOP("CNVRConfig", "By Type"), 1},
    {QT_TRANSLATE_NOOP("CNVRConfig", "By Time"), 2},
    {QT_TRANSLATE_NOOP("CNVRConfig", "By Type and Time"), 3},
};
const SComboItem kAttributeItems[] = {{QT_TRANSLATE_NOOP("CNVRConfig", "All"), 0},
                                      {QT_TRANSLATE_NOOP("CNVRConfig", "Unlocked"), 1},
                                      {QT_TRANSLATE_NOOP("CNVRConfig", "Locked"), 2}};
template <size_t N>
void AddItems(QComboBox* combo, const SComboItem (&items)[N]) {
    // The array is taken by reference, so its length comes from the type and the whole table is
    // added. Entries are appended without clearing the box; a second call would double them.
    for (const SComboItem& item : items) {
        combo->addItem(QIcon(), Tr(item.text), item.data);
    }
}

// Header text and pixel width of one table column; a column's place in its array is its index in
// the view.
struct SColumn {
    const char* text;
    int width;  // -1: the default width
};

template <size_t N>
void SetColumns(CTableView* view, const SColumn (&columns)[N]) {
    QStringList labels;
    for (const SColumn& column : columns) {
        labels << Tr(column.text);
    }
    // The labels go in before the widths, since a width set on a column that the view doesn't have
    // yet has no effect.
    view->SetHeaderLabels(labels);
    for (size_t i = 0; i < N; ++i) {
        // A negative width leaves the column as the view made it; of the user columns only the
        // first gets a width of its own.
        if (columns[i].width >= 0) {
            view->setColumnWidth(static_cast<int>(i), columns[i].width);
        }
    }
}

const SColumn kHddColumns[] = {
    {QT_TRANSLATE_NOOP("CNVRConfig", "HDD No."), 65},      {QT_TRANSLATE_NOOP("CNVRConfig", "Disk Driver"), 75},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Capacity(MB)"), 80}, {QT_TRANSLATE_NOOP("CNVRConfig", "Free Space(MB)"), 95},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Status"), 80},       {QT_TRANSLATE_NOOP("CNVRConfig", "Type"), 75}};
const SColumn kUserColumns[] = {{QT_TRANSLATE_NOOP("CNVRConfig", "User Name"), 100},
                                {QT_TRANSLATE_NOOP("CNVRConfig", "Priority"), -1},
                                {QT_TRANSLATE_NOOP("CNVRConfig", " IP Address"), -1},
                                {QT_TRANSLATE_NOOP("CNVRConfig", " Physical Address"), -1}};
const SColumn kFileColumns[] = {
    {QT_TRANSLATE_NOOP("CNVRConfig", "ID"), 50},         {QT_TRANSLATE_NOOP("CNVRConfig", "File Name"), 180},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Size"), 50},       {QT_TRANSLATE_NOOP("CNVRConfig", "Start Time"), 130},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Stop Time"), 130}, {QT_TRANSLATE_NOOP("CNVRConfig", "Status"), 50},
    {QT_TRANSLATE_NOOP("CNVRConfig", "View"), 50}};
const SColumn kLogColumns[] = {{QT_TRANSLATE_NOOP("CNVRConfig", "ID"), 80},
                               {QT_TRANSLATE_NOOP("CNVRConfig", "Operation time"), 120},
                               {QT_TRANSLATE_NOOP("CNVRConfig", "Major Type"), 80},
                               {QT_TRANSLATE_NOOP("CNVRConfig", "Minor Type"), 120},
                               {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Operator"), 80},
                               {QT_TRANSLATE_NOOP("CNVRConfig", "Local Operator"), 80},
                               {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Host Address"), 80},
                               {QT_TRANSLATE_NOOP("CNVRConfig", "Channel Name"), 80},
                               {QT_TRANSLATE_NOOP("CNVRConfig", "Description"), 480}};

// Position of "Status" in kFileColumns, counted from 0: ID, File Name, Size, Start Time, Stop
// Time, Status. It has to change along with that table, or another column gets hidden.
constexpr int kFileStatusColumn = 5;

}  // namespace

CNVRConfig::CNVRConfig(QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true),
      m_ui(std::make_unique<KeloUiForMac::Ui_NVRWndConfig>()),
      m_notices(std::make_unique<CNVRConfigNotices>(this, m_session, *CSingleton<Kelo7310::CNVRMgr>::Instance(),
                                                    *CSingleton<CErrorInfoMgr>::Instance())) {
    // Each page receives a reference to this form object and to the session, so all of them see
    // the same widgets and the same working records.
    KeloUiForMac::Ui_NVRWndConfig& ui = *m_ui;
    Kelo7310::CNVRMgr& servers = *CSingleton<Kelo7310::CNVRMgr>::Instance();
    Kelo7310::CDeviceAbilityMgr& abilities = *CSingleton<Kelo7310::CDeviceAbilityMgr>::Instance();
    // The pages are built before setupUi has created any widget, so their constructors can do no
    // more than keep the reference. They can't be built much later either, because InitialControls
    // already calls the log page.
    m_general = std::make_unique<CNVRGeneralPage>(ui, m_session);
    m_channels = std::make_unique<CNVRChannelsPage>(ui, m_session, *m_notices, this,
                                                    *CSingleton<CModelManager>::Instance(), servers);
    m_schedule =
        std::make_unique<CNVRSchedulePage>(ui, m_session, this, *CSingleton<Kelo7310::CUserMgr>::Instance(), abilities);
    m_network = std::make_unique<CNVRNetworkPage>(ui, m_session, *m_notices, this);
    m_users = std::make_unique<CNVRUsersPage>(ui, m_session, *m_notices, this, servers);
    m_disks = std::make_unique<CNVRDisksPage>(ui, m_session, *m_notices, this);
    m_exception = std::make_unique<CNVRExceptionPage>(ui, m_session, *m_notices);
    m_files = std::make_unique<CNVRFilesPage>(ui, m_session, *m_notices, this);
    m_log = std::make_unique<CNVRLogPage>(ui, m_session, *m_notices, this, abilities);

    // From here on the widget pointers in the form are valid; everything below that touches a
    // control depends on it.
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(kWindowWidth, kWindowHeight);
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    // The session is reset before the controls are filled, so the dialog starts from an empty
    // state.
    InitialMembers();
    InitialControls();
    // Connected only now: filling the form's lists above must not load pages.
    ConnectForm();
}

void CNVRConfig::ConnectForm() {
    // The close button goes through OnClose, which offers to save changes and stops the searches
    // before the window closes.
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CNVRConfig::OnClose);
    connect(m_ui->m_pSaveBtn, &QPushButton::clicked, this, &CNVRConfig::ClickSaveBtn);
    connect(m_ui->m_pRebootBtn, &QPushButton::clicked, this, &CNVRConfig::RebootDevice);
    connect(m_ui->m_pDefaultBtn, &QPushButton::clicked, this, &CNVRConfig::ResetDevice);
    // Selecting an entry in the list at the side, by mouse, by key or from code such as
    // RefuseField, is what loads a page.
    connect(m_ui->m_pListWidget, &QListWidget::currentRowChanged, this, &CNVRConfig::ClickDeviceConfigSlot);
    connect(m_ui->m_pDigitalAddBtn, &QPushButton::clicked, this, &CNVRConfig::AddIPC);
    connect(m_ui->m_pDigitalRemBtn, &QPushButton::clicked, this, &CNVRConfig::DeleteIPC);
    // selectionChanged comes from the selection model and not from the widget. That model already
    // exists here because setupUi has run.
    connect(m_ui->m_pDigitalView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CNVRConfig::SlotDigitalSelectionChanged);
    connect(m_ui->m_pComboBoxSchedule, &CScheduleComBoBox::ShowDialog, this, &CNVRConfig::OnShowRecordTempNVR);
    connect(m_ui->m_pbtnScheduleCopy, &QPushButton::clicked, this, &CNVRConfig::ClickedCopytoBtn);
    connect(m_ui->pNTPBtn, &QPushButton::clicked, this, &CNVRConfig::ShowNTPSettingsDlg);
    connect(m_ui->pDDNSBtn, &QPushButton::clicked, this, &CNVRConfig::ShowDDNSSettingsDlg);
    connect(m_ui->pAdvanceBtn, &QPushButton::clicked, this, &CNVRConfig::ShowAdvanceSettingsDlg);
    connect(m_ui->m_pUserAddBtn, &QPushButton::clicked, this, &CNVRConfig::AddRemoteUser);
    connect(m_ui->m_pUserModifyBtn, &QPushButton::clicked, this, &CNVRConfig::ModifyRemoteUser);
    connect(m_ui->m_pUserRemoveBtn, &QPushButton::clicked, this, &CNVRConfig::DeleteRemoteUser);
    connect(m_ui->m_pUserTreeView, &QAbstractItemView::doubleClicked, this, &CNVRConfig::OnDoubleClicked);
    connect(m_ui->m_pHDDFromatBtn, &QPushButton::clicked, this, &CNVRConfig::FormatHDD);
    // QOverload picks the int version, as Qt 5 also has a currentIndexChanged that passes the
    // text.
    connect(m_ui->m_pcomboBox_ExceptionType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNVRConfig::GetExceptionType);
    connect(m_ui->m_pQueryModecomboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNVRConfig::QueryModeChange);
    connect(m_ui->m_pMainTypecomboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNVRConfig::MainTypeChange);
    connect(m_ui->m_pComboBoxChannel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNVRConfig::GetChannelSchedule);
    connect(m_ui->m_pFileSearchBtn, &QPushButton::clicked, this, &CNVRConfig::QueryRemoteFile);
    connect(m_ui->m_pFileTableView, &CTableView::ClickedBtn, this, &CNVRConfig::OnRecordFileListClick);
    connect(m_ui->m_pLogSearchBtn, &QPushButton::clicked, this, &CNVRConfig::QueryRemoteLog);
    // This binds to the selection model the view has now. If the view were given another model
    // later, it would get a new selection model and this slot would no longer be called.
    connect(m_ui->m_pUserTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CNVRConfig::OnSelectionChanged);

    // What the pages report: the window takes no input during a format run,
    // and the searches' rows and progress pass through the window.
    connect(m_disks.get(), &CNVRDisksPage::BusyChanged, this, [this](bool busy) { setEnabled(!busy); });
    // Found rows take a detour: the slot posts them to the window as an event, customEvent gives
    // them to the page's TakeRows, and the progress it returns goes out through
    // SetProgressChanged.
    connect(m_files.get(), &CNVRFilesPage::RowsFound, this, &CNVRConfig::OnSetFileInfoToView);
    connect(m_files.get(), &CNVRFilesPage::NothingFound, this, &CNVRConfig::OnSetFileInfoNullToView);
    connect(this, &CNVRConfig::SetProgressChanged, m_files.get(), &CNVRFilesPage::Progress);
    connect(m_log.get(), &CNVRLogPage::RowsFound, this, &CNVRConfig::OnSetLogInfoToView);
    connect(m_log.get(), &CNVRLogPage::NothingFound, this, &CNVRConfig::OnSetLogInfoNullToView);
    connect(this, &CNVRConfig::SetProgressChanged, m_log.get(), &CNVRLogPage::Progress);
}

// The pages go before the form they work on.
CNVRConfig::~CNVRConfig() = default;

int CNVRConfig::RunModal() { return CModalSeam::ExecDialog(*this); }

bool CNVRConfig::IsVisited(int page) const { return m_session.IsVisited(page); }
bool CNVRConfig::IsFormatting() const { return m_disks->IsFormatting(); }
RemoteFileSearchThread& CNVRConfig::FileSearchThread() { return m_files->Thread(); }
RemoteLogSearchThread& CNVRConfig::LogSearchThread() { return m_log->Thread(); }

// ---------------------------------------------------------------- frame --

void CNVRConfig::InitialMembers() { m_session.Reset(); }

// Runs once, from the constructor, before any signal is connected. Filling a box here therefore
// triggers no slot, and states that a slot would otherwise set have to be set by hand.
void CNVRConfig::InitialControls() {
    KeloUiForMac::Ui_NVRWndConfig& ui = *m_ui;
    ui.m_plineEdit_DeviceType->setEnabled(false);
    ui.m_plineEdit_ChannelNumber->setEnabled(false);
    ui.m_plineEdit_HDDNumber->setEnabled(false);

    // The validators get the window as parent, which deletes them with it.
    ui.m_plineEdit_DeviceNumber->setValidator(new CIntValidator(1, 255, this));
    ui.m_plineEdit_DeviceNumber->setToolTip(tr("Device No. ranges from 1 to 255."));
    ui.m_plineEdit_MAC->setEnabled(false);
    ui.m_plineEdit_DevicePort->setValidator(new CIntValidator(0, 65535, this));
    ui.m_plineEdit_DevicePort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    ui.m_pcomboBox_NICType->setEnabled(false);
    ui.m_plineEdit_DeviceNumber->setEnabled(false);

    ui.m_plineEdit_DeviceName->setValidator(new CDeviceRegExpValidator(kNameBytes, this));
    ui.m_plineEdit_IPAddress->setValidator(new CDeviceRegExpValidator(kAddressBytes, this));
    ui.m_plineEdit_Mask->setValidator(new CDeviceRegExpValidator(kAddressBytes, this));
    ui.m_plineEdit_Gateway->setValidator(new CDeviceRegExpValidator(kAddressBytes, this));

    AddItems(ui.m_pcomboBox_RecordReplace, kRecordReplaceItems);
    // The box holds the single entry "Custom" and serves as a button: its ShowDialog signal leads
    // to the schedule page's EditChannel.
    ui.m_pComboBoxSchedule->clear();
    ui.m_pComboBoxSchedule->addItem(tr("Custom"));
    ui.m_pComboBoxSchedule->setToolTip(ui.m_pComboBoxSchedule->currentText());
    AddItems(ui.m_pcomboBox_NICType, kNicItems);
    AddItems(ui.m_pcomboBox_ExceptionType, kExceptionItems);
    AddItems(ui.m_pQueryModecomboBox, kQueryModeItems);
    m_log->InitMainTypes();
    // Until a main type is chosen, "All" with data 0 is the only minor type.
    ui.m_pMinorTypecomboBox->addItem(QIcon(), tr("All"), 0);
    // The opened list gets a width of 260 pixels of its own, whatever the width of the closed box.
    ui.m_pMinorTypecomboBox->view()->setFixedWidth(260);
    ui.m_pMinorTypecomboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    // The query mode box starts on its first entry, "All", and QueryModeChange has not run for it.
    // Type boxes and times are disabled here to fit that mode.
    ui.m_pMainTypecomboBox->setEnabled(false);
    ui.m_pMinorTypecomboBox->setEnabled(false);
    ui.m_pLogStartDateTimeEdit->setEnabled(false);
    ui.m_pLogStopDateTimeEdit->setEnabled(false);

    AddItems(ui.m_pcomboBoxAttribute, kAttributeItems);
    ui.m_pHDDProgressBar->setRange(0, 100);

    SetColumns(ui.m_pHDDTreeView, kHddColumns);
    SetColumns(ui.m_pUserTreeView, kUserColumns);
    SetColumns(ui.m_pFileTableView, kFileColumns);
    ui.m_pFileTableView->SetOpenMouseState(true);
    // The column is hidden but not removed, so the rows keep their seven values and "View" stays
    // at index 6.
    ui.m_pFileTableView->setColumnHidden(kFileStatusColumn, true);
    SetColumns(ui.m_pLogTreeView, kLogColumns);
    ui.m_pLogTreeView->SetOpenMouseState(true);

    // Today on the project's clock, taken once so both pairs agree.
    const QDate today = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime())).date();
    // The range covers the whole local day, from 00:00:00 to 23:59:59. Date and times are both
    // local, so no shift occurs between them.
    const QDateTime dayStart(today, QTime(0, 0, 0, 0), Qt::LocalTime);
    const QDateTime dayEnd(today, QTime(23, 59, 59, 0), Qt::LocalTime);
    ui.m_pFileStartDateTimeEdit->setDateTime(dayStart);
    ui.m_pLogStartDateTimeEdit->setDateTime(dayStart);
    ui.m_pFileStopDateTimeEdit->setDateTime(dayEnd);
    ui.m_pLogStopDateTimeEdit->setDateTime(dayEnd);

    // Nothing is selected yet; SelectionChanged on the channels page enables the button once a
    // channel is.
    ui.m_pDigitalRemBtn->setEnabled(false);
    // These two boxes are filled above and only hidden, each together with its label. They still
    // hold a current entry, at first "No" and "All", for code that reads them.
    ui.label_3->hide();
    ui.m_pcomboBox_RecordReplace->hide();
    ui.label_20->hide();
    ui.m_pcomboBoxAttribute->hide();

    // Listed in page order, so that index `page` picks the label and the text of the same page
    // from the two arrays. A new page needs an entry at the same place in both.
    QLabel* const descriptionLabels[PageCount] = {
        ui.m_pStatusInfoLabel,  ui.m_pGeneralInfoLabel, ui.m_pChannelInfoLabel, ui.m_pScheduleInfoLabel,
        ui.m_pNetworkInfoLabel, ui.m_pUserInfoLabel,    ui.m_pHddInfoLabel,     ui.m_pExceptionInfoLabel,
        ui.m_pFileInfoLabel,    ui.m_pLogInfoLabel,
    };
    for (int page = 0; page < PageCount; ++page) {
        const SDescription& description = kDescriptions[page];
        descriptionLabels[page]->setText(DescriptionDocument(
            Tr(description.first), description.second != nullptr ? Tr(description.second) : QString()));
    }
}

bool CNVRConfig::GetFirstDeviceConfig() { return m_general->ReadFirst(); }

// Fills the status page once the first read has succeeded. On failure it returns false before
// anything is shown, and the caller has to decide what becomes of the window.
bool CNVRConfig::ShowDeviceInfo() {
    if (!GetFirstDeviceConfig()) {
        return false;
    }
    ShowDeviceInfo_Status();
    m_ui->m_pcheckBox_ObtainAuto->hide();
    // The second fill of the main types: InitialControls did the first in the constructor, before
    // any device record was read. The box is connected by now, so refilling it can also reach
    // MainTypeChange.
    InitMainLogType();
    return true;
}

// The list row, the index in the stack and the page constant are the same number. The status page
// has no case because ShowDeviceInfo has already filled it. Row -1, sent when no entry is current,
// changes nothing: the stack ignores an index without a page and the switch falls through to
// default.
void CNVRConfig::ClickDeviceConfigSlot(int row) {
    if (m_ui->m_pStackedWidget->currentIndex() != row) {
        m_ui->m_pStackedWidget->setCurrentIndex(row);
    }
    switch (row) {
        case PageGeneral:
            ChangePagetoGeneral();
            break;
        case PageChannels:
            ChangePagetoChannel();
            break;
        case PageSchedule:
            ChangePagetoSchedule();
            break;
        case PageNetwork:
            ChangePagetoNetwork();
            break;
        case PageUser:
            ChangePagetoUser();
            break;
        case PageHDD:
            ChangePagetoHDD();
            break;
        case PageException:
            ChangePagetoException();
            break;
        case PageFiles:
            ChangePagetoFiles();
            break;
        case PageLog:
            ChangePagetoLog();
            break;
        default:
            break;
    }
}

void CNVRConfig::ClickSaveBtn() {
    // A negative id means there is no login, so there is nothing to save to; the click is dropped
    // without a message.
    if (m_session.loginId < 0) {
        return;
    }
    Kelo7310::CHandle<Kelo7310::CNVR> nvr =
        CSingleton<Kelo7310::CNVRMgr>::Instance()->FindNVRByUserID(m_session.loginId);
    if (nvr.Empty()) {
        m_notices->Failure(tr("Save failed, Reason:User ID is error."));
        return;
    }
    // The right can be checked here only if the user table has been read in this session.
    // Otherwise the save goes ahead, and a refusal shows up in the results of the writes.
    if (m_session.userCfg.read) {
        std::string loginName;
        try {
            // Copied into a string of its own, because the handle may lose its server at any time.
            // If it already has, the exception ends the save without a message.
            loginName = nvr->GetNVRData().UserName;
        } catch (const Kelo7310::CHandleException&) {
            return;
        }
        if (!CNVRConfigRules::HasRemoteParameterRight(m_session.userCfg.working, loginName.c_str())) {
            m_notices->ServerFailure(tr("Save failed! Reason:No privilege."));
            return;
        }
    }
    // Checked before collecting, so that on this path a refused value doesn't get into the working
    // records. Collecting has to come before saving, since the pages write those records and not
    // the fields.
    if (!CheckValueValid()) {
        return;
    }
    SetDeviceInfo();
    SaveDeviceInfo();
    CheckSaveState();
}

void CNVRConfig::RefuseField(QWidget* field, const QString& message, int page) {
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), message);
    // Changing the row runs ClickDeviceConfigSlot, which switches the stack and visits the page.
    // If the row is already current no signal is sent, so the stack is set directly as well.
    m_ui->m_pListWidget->setCurrentRow(page);
    m_ui->m_pStackedWidget->setCurrentIndex(page);
}

// RefusedField returns the offending widget and fills in the message, or returns null if the page
// accepts its fields. The first refusal ends the check: with a bad device name and a bad gateway,
// only the page asked first, General, is reported.
bool CNVRConfig::CheckValueValid() {
    QString message;
    if (QWidget* field = m_general->RefusedField(&message)) {
        RefuseField(field, message, PageGeneral);
        return false;
    }
    if (QWidget* field = m_network->RefusedField(&message)) {
        RefuseField(field, message, PageNetwork);
        ChangePagetoNetwork();
        return false;
    }
    return true;
}

// Copies form fields into the working records. Only these three pages need it: channels, schedule
// and users are edited in their working records directly, disks have nothing to write, and the
// file and log pages only search.
void CNVRConfig::SetDeviceInfo() {
    for (Page page : m_session.CollectOrder()) {
        switch (page) {
            case PageGeneral:
                SetDeviceInfo_General();
                break;
            case PageNetwork:
                SetDeviceInfo_Network();
                break;
            case PageException:
                SetDeviceInfo_Exception();
                break;
            default:
                break;
        }
    }
}

// Writes the pages one after another in the order the session gives. The try encloses the whole
// loop, so an exception in one page also skips the pages after it; the channels page, for example,
// can throw while binding cameras, after its record was written.
void CNVRConfig::SaveDeviceInfo() {
    try {
        for (Page page : m_session.SaveOrder()) {
            switch (page) {
                case PageGeneral:
                    SaveDeviceInfo_General();
                    break;
                case PageChannels:
                    SaveDeviceInfo_Channel();
                    break;
                case PageSchedule:
                    SaveDeviceInfo_Schedule();
                    break;
                case PageNetwork:
                    SaveDeviceInfo_Network();
                    break;
                case PageUser:
                    SaveDeviceInfo_User();
                    break;
                case PageException:
                    SaveDeviceInfo_Exception();
                    break;
                default:
                    break;
            }
        }
    } catch (const Kelo7310::CHandleException&) {
        // A server removed meanwhile: the report names what failed so far.
    }
}

void CNVRConfig::CheckSaveState() {
    // Indexed by SaveItem, so the order must follow that enumeration. The trailing spaces separate
    // the names in the message and are part of the translation keys; changing them would lose the
    // translations.
    static const char* const kItems[SaveItemCount] = {
        QT_TRANSLATE_NOOP("CNVRConfig", "General "),   QT_TRANSLATE_NOOP("CNVRConfig", "Channels "),
        QT_TRANSLATE_NOOP("CNVRConfig", "Network "),   QT_TRANSLATE_NOOP("CNVRConfig", "NTP "),
        QT_TRANSLATE_NOOP("CNVRConfig", "DDNS "),      QT_TRANSLATE_NOOP("CNVRConfig", "User "),
        QT_TRANSLATE_NOOP("CNVRConfig", "Exception "), QT_TRANSLATE_NOOP("CNVRConfig", "Schedule"),
    };
    QString failed;
    for (SaveItem item : m_session.FailedItems()) {
        failed += Tr(kItems[item]);
        // "Schedule" is the one name without a trailing space, so it is added here. Failures of
        // General and Schedule, in that order, give "General Schedule " in the untranslated text.
        if (item == SaveSchedule) {
            failed += QLatin1Char(' ');
        }
    }
    // With a reboot pending this notice is left out, because the question below already says that
    // the save was successful.
    if (failed.isEmpty() && !m_session.needReboot) {
        m_notices->Success(QObject::tr("Save successful."));
    }
    if (!failed.isEmpty()) {
        m_notices->ServerFailure(tr("Save failed! Error item:") + failed);
    }
    if (m_session.needReboot &&
        CWarningDlg::CheckMessageInfo(
            tr("Information"),
            tr("Save successful. The parameters will take effect after rebooting device, reboot now?"), this) == 1) {
        CDeviceCfgBusiness business;
        // Results from 1 up mean success for this call, whereas SetIPParametersV40 on the channels
        // page reports success with 0.
        if (business.RebootDevice(m_session.loginId) < 1) {
            m_notices->ServerFailure(tr("Reboot failed!"));
        } else {
            m_notices->Success(QObject::tr("Reboot successful."));
        }
    }
    // Cleared whatever the answer was, so that a declined reboot is not offered again after the
    // next save unless that save calls for one.
    m_session.needReboot = false;
}

void CNVRConfig::OnClose() {
    // Collected first, so that AnyChanged also notices values that were typed but not yet saved.
    // Without changes the question is skipped.
    SetDeviceInfo();
    if (m_session.AnyChanged() &&
        CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to save the modified settings?"), this) == 1) {
        if (CheckValueValid()) {
            SetDeviceInfo();
            SaveDeviceInfo();
            CheckSaveState();
        }
    }
    // Both searches are stopped while the window is still there, since their rows are posted to
    // it.
    StopSearchThreads();
    close();
}

void CNVRConfig::StopSearchThreads() {
    m_log->Stop();
    m_files->Stop();
}

QString CNVRConfig::GetNVRName() const { return m_notices->ServerName(); }

void CNVRConfig::customEvent(QEvent* event) {
    // A page of found files or logs, posted here by the page's relay: the
    // page takes it, the window tells its progress.
    if (event->type() == RemoteFileEvent::kType) {
        // The cast relies on the type test just made. The event belongs to Qt and is deleted after
        // delivery, so the page has to take what it needs from it during this call.
        emit SetProgressChanged(m_files->TakeRows(*static_cast<RemoteFileEvent*>(event)));
    } else if (event->type() == RemoteLogEvent::kType) {
        emit SetProgressChanged(m_log->TakeRows(*static_cast<RemoteLogEvent*>(event)));
    }
}

void CNVRConfig::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // Enter saves from wherever the key reaches the dialog. The base class is not called
            // for it, because a QDialog would press its default button instead; other keys keep
            // their usual handling.
            ClickSaveBtn();
            return;
        default:
            CBaseDialog::keyPressEvent(event);
    }
}

// ------------------------------------------------ reboot and restore --

void CNVRConfig::RebootDevice() {
    // The answer 1 is the confirmation; anything else leaves the server running.
    if (CWarningDlg::CheckMessageInfo(tr("Reboot"), tr("Are you sure you want to reboot NVR?"), this) != 1) {
        return;
    }
    DoReboot();
}

// Does the reboot without asking. RebootDevice and ResetDevice each put their own question first.
void CNVRConfig::DoReboot() {
    CDeviceCfgBusiness business;
    if (business.RebootDevice(m_session.loginId) > 0) {
        m_notices->Success(QObject::tr("Reboot successful."));
        return;
    }
    // The error is read straight after the failed call, as a further SDK call would replace it. It
    // decides only the wording: a missing right is named, other errors get the general text.
    const QString reason = CNVRConfigNotices::IsNoRightError(NET_DVR_GetLastError()) ? tr("No privilege to reboot NVR.")
                                                                                     : tr("Reboot failed!");
    m_notices->ServerFailure(reason);
}

// Asks twice: before restoring the settings, and after success whether to reboot. Declining the
// second question doesn't undo the reset; the changes then wait for the next reboot.
void CNVRConfig::ResetDevice() {
    if (CWarningDlg::CheckMessageInfo(tr("Reset NVR"), tr("Are you sure you want to resume factory settings?"), this) !=
        1) {
        return;
    }
    CDeviceCfgBusiness business;
    // As with the reboot, only a result above 0 is a success.
    if (business.ResetDevice(m_session.loginId) <= 0) {
        const QString reason = CNVRConfigNotices::IsNoRightError(NET_DVR_GetLastError())
                                   ? tr("No privilege to resume factory settings!")
                                   : tr("Resume factory default failed!");
        m_notices->ServerFailure(reason);
        return;
    }
    if (CWarningDlg::CheckMessageInfo(
            tr("Information"),
            tr("Resume factory default successful, reboot to make all changes take effect, reboot now?"), this) == 1) {
        DoReboot();
    }
}

// -------------------------------------------------------------- the pages --
// Each slot forwards to the page that does the work.

int CNVRConfig::GetDeviceConfigV40(NET_DVR_DEVICECFG_V40& record) { return m_general->ReadDeviceRecord(record); }
int CNVRConfig::SetDeviceConfigV40(NET_DVR_DEVICECFG_V40& record) { return m_general->WriteDeviceRecord(record); }
void CNVRConfig::ShowDeviceInfo_Status() { m_general->ShowStatus(); }
void CNVRConfig::ShowDeviceInfo_General() { m_general->ShowGeneral(); }
// This and the other ChangePageto functions return true regardless of what Visit did, so the
// result says nothing about whether the page could read its data.
bool CNVRConfig::ChangePagetoGeneral() {
    m_general->Visit();
    return true;
}
bool CNVRConfig::GetDeviceConfig_General() { return true; }
void CNVRConfig::SetDeviceInfo_General() { m_general->Collect(); }
void CNVRConfig::SaveDeviceInfo_General() { m_general->Save(); }

void CNVRConfig::ShowDeviceInfo_Channel() { m_channels->Show(); }
bool CNVRConfig::ChangePagetoChannel() {
    m_channels->Visit();
    return true;
}
bool CNVRConfig::GetDeviceConfig_Channel() { return true; }
// The page edits the working channel record directly: nothing to collect.
void CNVRConfig::SetDeviceInfo_Channel() {}
void CNVRConfig::AddIPC() { m_channels->Add(); }
void CNVRConfig::DeleteIPC() { m_channels->Delete(); }
// Only the newly selected items are passed on; the page doesn't need the deselected ones.
void CNVRConfig::SlotDigitalSelectionChanged(const QItemSelection& selected, const QItemSelection&) {
    m_channels->SelectionChanged(selected);
}
QString CNVRConfig::GetIPCListSelectItemInfo() { return m_channels->SelectedInfo(); }
void CNVRConfig::SaveDeviceInfo_Channel() { m_channels->Save(); }
void CNVRConfig::ShowIPCInfo() { m_channels->ShowSelectedInfoWindow(); }

bool CNVRConfig::ChangePagetoSchedule() {
    m_schedule->Visit();
    return true;
}
bool CNVRConfig::GetDeviceConfig_Schedule() {
    m_schedule->Read();
    return true;
}
void CNVRConfig::ShowDeviceInfo_Schedule() { m_schedule->Show(); }
// Not only the operator triggers this. Adding or deleting a channel on the channels page changes
// the entries of m_pComboBoxChannel and can move its current index, to -1 when the last entry
// goes.
void CNVRConfig::GetChannelSchedule() { m_schedule->ShowChannel(); }
void CNVRConfig::OnShowRecordTempNVR() { m_schedule->EditChannel(); }
void CNVRConfig::ClickedCopytoBtn() { m_schedule->CopyChannel(); }
// The editor and the copy write into the working records directly.
void CNVRConfig::SetDeviceInfo_Schedule() {}
void CNVRConfig::SaveDeviceInfo_Schedule() { m_schedule->Save(); }

bool CNVRConfig::ChangePagetoNetwork() {
    m_network->Visit();
    return true;
}
void CNVRConfig::ShowDeviceInfo_Network() { m_network->Show(); }
void CNVRConfig::SetDeviceInfo_Network() { m_network->Collect(); }
void CNVRConfig::SaveDeviceInfo_Network() { m_network->Save(); }
void CNVRConfig::ShowNTPSettingsDlg() { m_network->EditNtp(); }
void CNVRConfig::ShowDDNSSettingsDlg() { m_network->EditDdns(); }
void CNVRConfig::ShowAdvanceSettingsDlg() { m_network->EditAdvanced(); }

bool CNVRConfig::ChangePagetoUser() {
    m_users->Visit();
    return true;
}
void CNVRConfig::ShowDeviceInfo_User() { m_users->Show(); }
void CNVRConfig::AddRemoteUser() { m_users->Add(); }
void CNVRConfig::ModifyRemoteUser() { m_users->Modify(); }
void CNVRConfig::DeleteRemoteUser() { m_users->Delete(); }
// A double click does the same as the modify button. The clicked index is not passed on, so the
// page works out the user itself.
void CNVRConfig::OnDoubleClicked(const QModelIndex&) { m_users->Modify(); }
void CNVRConfig::OnSelectionChanged(const QItemSelection&, const QItemSelection&) { m_users->SelectionChanged(); }
// Every edit of the page goes straight into the working table.
void CNVRConfig::SetDeviceInfo_User() {}
void CNVRConfig::SaveDeviceInfo_User() { m_users->Save(); }

bool CNVRConfig::ChangePagetoHDD() {
    m_disks->Visit();
    return true;
}
bool CNVRConfig::GetDeviceConfig_HDD() {
    m_disks->Read();
    // Says only that the read was attempted; the outcome of Read is not passed on.
    return true;
}
void CNVRConfig::ShowDeviceInfo_HDD() { m_disks->Show(); }
// The disk page runs the format. While it is busy its BusyChanged signal disables the whole
// window, so neither save nor close can be clicked meanwhile.
void CNVRConfig::FormatHDD() { m_disks->Format(); }
void CNVRConfig::FormatSignalHDD() { m_disks->FormatNext(); }
void CNVRConfig::FormatOnTimer() { m_disks->Poll(); }
void CNVRConfig::UpdateHDDInfoAfterFormat(std::vector<int>& disks) { m_disks->RereadAfterFormat(disks); }
// Disks are formatted, never written.
void CNVRConfig::SetDeviceInfo_HDD() {}
void CNVRConfig::SaveDeviceInfo_HDD() {}

bool CNVRConfig::ChangePagetoException() {
    m_exception->Visit();
    return true;
}
void CNVRConfig::ShowDeviceInfo_Exception() { m_exception->Show(); }
// `index` is the position in the box, not the data: 1 stands for "Illegal Access", whose data is
// 4.
void CNVRConfig::GetExceptionType(int index) { m_exception->TypeChanged(index); }
void CNVRConfig::SetDeviceInfo_Exception() { m_exception->Collect(); }
void CNVRConfig::SaveDeviceInfo_Exception() { m_exception->Save(); }

bool CNVRConfig::ChangePagetoFiles() {
    m_files->Visit();
    return true;
}
bool CNVRConfig::GetDeviceConfig_Files() { return true; }
void CNVRConfig::ShowDeviceInfo_File() { m_files->Show(); }
void CNVRConfig::QueryRemoteFile() { m_files->Query(); }
void CNVRConfig::OnSetFileInfoToView(QList<CTreeViewItem*> rows, int delivered, int total) {
    // Posting puts off the work until the event loop runs, and pages of rows arrive in the order
    // they were posted. The event must come from the heap, as Qt takes it over and deletes it. The
    // list holds pointers, so copying it doesn't copy the rows.
    QCoreApplication::postEvent(this, new RemoteFileEvent(rows, delivered, total));
}
void CNVRConfig::OnSetFileInfoNullToView() {
    // Waits for the search to end before reporting. No rows will arrive to move the progress on in
    // this case, so it is sent here as 1 of 1, before the message appears.
    m_files->WaitForSearch();
    emit SetProgressChanged(ProgressInfo{1, 1});
    m_notices->Success(tr("No file found!"));
}
void CNVRConfig::OnCancelFindFile() { m_files->Cancel(); }
void CNVRConfig::OnRecordFileListClick(const QModelIndex& index) { m_files->Play(index); }

void CNVRConfig::InitMainLogType() { m_log->InitMainTypes(); }
void CNVRConfig::AddMainLogTypeItem(QString text, int mainType) { m_log->AddMainType(text, mainType); }
void CNVRConfig::MainTypeChange() { m_log->MainTypeChanged(); }
void CNVRConfig::QueryModeChange() { m_log->QueryModeChanged(); }
bool CNVRConfig::ChangePagetoLog() {
    m_log->Visit();
    return true;
}
bool CNVRConfig::GetDeviceConfig_Log() { return true; }
void CNVRConfig::ShowDeviceInfo_Log() { m_log->Show(); }
void CNVRConfig::QueryRemoteLog() { m_log->Query(); }
void CNVRConfig::OnSetLogInfoToView(QList<CTreeViewItem*> rows, int delivered, int total) {
    // Takes the same way as found files, under an event type of its own, which is how customEvent
    // knows to give the rows to the log page.
    QCoreApplication::postEvent(this, new RemoteLogEvent(rows, delivered, total));
}
void CNVRConfig::OnSetLogInfoNullToView() {
    // Same order as for files: let the search end, complete the progress, then tell the operator.
    m_log->WaitForSearch();
    emit SetProgressChanged(ProgressInfo{1, 1});
    m_notices->Success(tr("No log found!"));
}
void CNVRConfig::OnCancelFindLog() { m_log->Cancel(); }
