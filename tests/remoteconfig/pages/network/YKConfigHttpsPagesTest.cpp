// The HTTPS page of the device configuration window and its certificate
// dialog, used as an operator uses them on the simulated demo recorder. The
// device's certificates are checked with libcrypto; the transfers' polls
// run on the held clock, stepped 500 ms at a time.
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "CutTexts.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/ProgramFont.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKConfigPageHelper.h"
#include "network/CCreateCertificateDlg.h"
#include "network/CHTTPSCfg.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "sim/TestCertificates.h"
#include "simctl/SimBatchControl.h"
#include "simctl/SimTransferControl.h"
#include "ui_CHTTPSCfg.h"

namespace ykremwindow {
namespace httpspages {

using YKConfig::CCreateCertificateDlg;
using YKConfig::CHTTPSCfg;
using YKConfig::CPathComboBox;
using YKConfig::CTimerFactory;
using YKConfig::CToolTip;
using YKConfig::EHostedPage;

const int kNetworkGroup = 1;
const int kHttpsItem = 11;
const uint32_t kHttpsGet = 6134;
const uint32_t kHttpsSet = 6135;
const uint32_t kNetAppAbility = 13;
const int64_t kHeldAt = 1767225600000;  // 2026-01-01 00:00:00 UTC

NET_DVR_HTTPS_CFG DeviceHttps() {
    const std::vector<uint8_t> block = DeviceBlock(kHttpsGet);
    NET_DVR_HTTPS_CFG record{};
    EXPECT_EQ(sizeof(record), block.size());
    std::memcpy(&record, block.data(), std::min(sizeof(record), block.size()));
    return record;
}

void WriteDeviceHttps(BYTE enable, WORD port) {
    NET_DVR_HTTPS_CFG record = DeviceHttps();
    record.byEnable = enable;
    record.wHttpsPort = port;
    std::vector<uint8_t> block(sizeof(record));
    std::memcpy(block.data(), &record, sizeof(record));
    ASSERT_TRUE(simctl::WriteDeviceConfig("recorder", kHttpsGet, -1, block));
}

// The line the page shows of an X.509 name, built from what libcrypto reads.
std::string ExpectedLine(const char* lead, X509_NAME* name) {
    std::string line = std::string(lead) + " C: " + testcert::Field(name, NID_countryName);
    const std::pair<const char*, int> optional[] = {{", ST: ", NID_stateOrProvinceName},
                                                    {", L: ", NID_localityName},
                                                    {", O: ", NID_organizationName},
                                                    {", OU: ", NID_organizationalUnitName}};
    for (const auto& [label, nid] : optional) {
        const std::string text = testcert::Field(name, nid);
        if (!text.empty()) {
            line += label + text;
        }
    }
    line += ", H/IP: " + testcert::Field(name, NID_commonName);
    const std::string email = testcert::Field(name, NID_pkcs9_emailAddress);
    if (!email.empty()) {
        line += ", EM: " + email;
    }
    return line;
}

std::string ExpectedInstalledText(const std::string& pem) {
    const testcert::Cert cert = testcert::ReadCert(pem);
    EXPECT_TRUE(cert);
    if (!cert) {
        return std::string();
    }
    return ExpectedLine("Subject:", X509_get_subject_name(cert.get())) + "\n" +
           ExpectedLine("Issuer:", X509_get_issuer_name(cert.get())) +
           "\nValidity: " + testcert::Time(X509_get0_notBefore(cert.get())) + " ~ " +
           testcert::Time(X509_get0_notAfter(cert.get()));
}

// The certificate commands the page sent, in order: 6138, 6139, 6147.
std::vector<std::string> CertCommands() {
    std::vector<std::string> commands;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        for (const char* command : {"command=6138", "command=6139", "command=6147"}) {
            if ((call.function == "NET_DVR_RemoteControl" || call.function == "NET_DVR_GetDeviceConfig") &&
                call.detail.rfind(command, 0) == 0) {
                commands.push_back(std::string(command).substr(8));
            }
        }
    }
    return commands;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The subject the dialog is given, field by field as the operator types it.
struct SSubject {
    const char* country = "NL";
    const char* host = "nvr.example.net";
    const char* organization = "Harbour";
    const char* email = "";
    const char* validity = "30";
};

class HttpsPageTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_dialogAnswer = [this](QDialog& dialog) { return Answer(dialog); };
    }
    void TearDown() override {
        CToolTip::HideTipImmediately();
        DeviceConfigWindowFixture::TearDown();
        EXPECT_EQ(0, simctl::OpenTransfers()) << "a transfer was left open";
    }

    CHTTPSCfg* Page() {
        EXPECT_TRUE(Click(kHttpsItem, kNetworkGroup));
        auto* page = m_window->HostedPage<CHTTPSCfg>(EHostedPage::HTTPS);
        EXPECT_NE(nullptr, page);
        return page;
    }
    CHTTPSCfg* OpenPage() { return Open() == nullptr ? nullptr : Page(); }
    // Away and back: the window reads and hands in the record again.
    void Revisit() {
        ASSERT_TRUE(Click(12, kNetworkGroup));
        ASSERT_TRUE(Click(kHttpsItem, kNetworkGroup));
    }

    // The certificate dialog gets m_subject and Apply, or its Cancel
    // without one.
    int Answer(QDialog& dialog) {
        auto* create = dynamic_cast<CCreateCertificateDlg*>(&dialog);
        if (create == nullptr) {
            m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
            return 0;
        }
        m_events.push_back("certificate dialog " + create->GetTitle().toStdString());
        if (!m_giveSubject) {
            create->reject();
            return create->result();
        }
        Field(create, "m_plineEdit_Country")->setText(QString::fromLatin1(m_subject.country));
        Field(create, "m_plineEdit_CommonName")->setText(QString::fromLatin1(m_subject.host));
        Field(create, "m_plineEdit_Password")->setText(QStringLiteral("Key#2026"));
        Field(create, "m_plineEdit_Organization")->setText(QString::fromLatin1(m_subject.organization));
        Field(create, "m_lineEdit_Email")->setText(QString::fromLatin1(m_subject.email));
        Field(create, "m_plineEdit_Validity")->setText(QString::fromLatin1(m_subject.validity));
        create->OnSlotSettings();
        return create->result();
    }

    static YKConfig::Ui_CHTTPSCfg& Ui(CHTTPSCfg* page) { return *page->Form(); }
    static QPushButton* Apply(CHTTPSCfg* page) { return YKConfig::ConfirmButtonOf(page); }
    static void SetPath(CPathComboBox* picker, const QString& path) {
        picker->ClearAll();
        picker->addItem(path);
    }
    std::string Path(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)).toStdString(); }
    // The page's request made through its dialog.
    void CreateRequest(CHTTPSCfg* page) {
        m_subject.host = "cctv.example.net";
        Ui(page).m_pbtnCreateRequest->click();
        ASSERT_TRUE(page->CertList().at(1).Present());
    }
    // Holds the clock, so the polls and the device's script follow it.
    static void HoldClock() { simctl::SetTime(kHeldAt); }
    static void Tick() {
        simctl::WaitIdle();
        CTimerFactory::AdvanceClock(500);
        QCoreApplication::processEvents();
    }

    // The certificate buttons as enabled, each picker with its transfer's.
    struct SButtons {
        bool createSelfSigned;
        bool removeSelfSigned;
        bool createRequest;
        bool removeRequest;
        bool download;
        bool upload;
    };
    static void ExpectButtons(CHTTPSCfg* page, const SButtons& want) {
        YKConfig::Ui_CHTTPSCfg& ui = Ui(page);
        EXPECT_EQ(want.createSelfSigned, ui.m_pbtnCreateSelfSigned->isEnabled()) << "Create";
        EXPECT_EQ(want.removeSelfSigned, ui.m_pbtnRemoveSelfSigned->isEnabled()) << "Remove";
        EXPECT_EQ(want.createRequest, ui.m_pbtnCreateRequest->isEnabled()) << "Create Request";
        EXPECT_EQ(want.removeRequest, ui.m_pbtnRemoveRequest->isEnabled()) << "Remove Request";
        EXPECT_EQ(want.download, ui.m_pBtnCertificateDownload->isEnabled()) << "Download";
        EXPECT_EQ(want.upload, ui.m_pBtnCertificateUpload->isEnabled()) << "Upload";
        EXPECT_EQ(want.upload, ui.m_pCertificatePath_Upload->isEnabled()) << "the upload picker";
        EXPECT_EQ(want.download, ui.m_pCertificatePath_Download->isEnabled()) << "the download picker";
    }
    QTemporaryDir m_folder;
    SSubject m_subject;
    bool m_giveSubject = true;
};

// The dialog on its own, as the page runs it.
class HttpsCertificateDialogTest : public ::testing::Test {
protected:
    void TearDown() override { CToolTip::HideTipImmediately(); }
};

TEST_F(HttpsCertificateDialogTest, RefusesAtTheFieldAndFillsTheRecordOnlyWhenAccepted) {
    CCreateCertificateDlg dialog(true, nullptr);
    dialog.show();
    EXPECT_FALSE(Field(&dialog, "m_plineEdit_Validity")->isHidden());
    EXPECT_EQ(QLineEdit::Password, Field(&dialog, "m_plineEdit_Password")->echoMode());
    // Lower-case letters cannot be typed into the country.
    QTest::keyClicks(Field(&dialog, "m_plineEdit_Country"), QStringLiteral("nLx"));
    EXPECT_EQ(QStringLiteral("L"), Field(&dialog, "m_plineEdit_Country")->text());
    YKConfig::ConfirmButtonOf(&dialog)->click();
    EXPECT_EQ(QStringLiteral("Country is not correct."), CToolTip::text());
    EXPECT_EQ(static_cast<QWidget*>(Field(&dialog, "m_plineEdit_Country")), dialog.focusWidget());
    EXPECT_TRUE(dialog.isVisible());
    Field(&dialog, "m_plineEdit_Country")->setText(QStringLiteral("NL"));
    Field(&dialog, "m_plineEdit_CommonName")->setText(QStringLiteral("nvr.example.net"));
    YKConfig::ConfirmButtonOf(&dialog)->click();
    EXPECT_EQ(QStringLiteral("Validity ranges from 1 to 5000."), CToolTip::text());
    EXPECT_EQ(static_cast<QWidget*>(Field(&dialog, "m_plineEdit_Validity")), dialog.focusWidget());
    Press(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << "Escape does not close the dialog";
    Field(&dialog, "m_plineEdit_Validity")->setText(QStringLiteral("5000"));
    YKConfig::ConfirmButtonOf(&dialog)->click();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    NET_DVR_CERT_INFO info{};
    dialog.GetCreateCertInfo(&info);
    EXPECT_EQ(5000u, info.dwValidDays);
    EXPECT_EQ(1, info.struCertParam.wCertType);
}

TEST_F(HttpsCertificateDialogTest, ARequestHasNoValidity) {
    CCreateCertificateDlg dialog(false, nullptr);
    dialog.show();
    for (const char* hidden : {"m_label_Validity", "m_plineEdit_Validity", "m_plabel_Day"}) {
        EXPECT_TRUE(Field<QWidget>(&dialog, hidden)->isHidden()) << hidden;
    }
    Field(&dialog, "m_plineEdit_Country")->setText(QStringLiteral("NL"));
    Field(&dialog, "m_plineEdit_CommonName")->setText(QStringLiteral("192.0.2.10"));
    Field(&dialog, "m_plineEdit_Validity")->setText(QStringLiteral("0"));
    dialog.OnSlotSettings();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    NET_DVR_CERT_INFO info{};
    dialog.GetCreateCertInfo(&info);
    EXPECT_EQ(2, info.struCertParam.wCertType);
    EXPECT_EQ(0u, info.dwValidDays);
}

// At the program's font the captions, the 160 px fields and "Days*" need
// more than the designed width: the dialog widens to them in either mode
// and no text of it is cut.
TEST_F(HttpsCertificateDialogTest, EveryCaptionReadsWholeAtTheProgramsFont) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    for (const bool selfSigned : {true, false}) {
        CCreateCertificateDlg dialog(selfSigned, nullptr);
        dialog.show();
        QCoreApplication::processEvents();
        const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(&dialog));
        EXPECT_TRUE(cut.empty()) << selfSigned << ": " << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
        EXPECT_GE(Field<QWidget>(&dialog, "m_plineEdit_Country")->width(), 160) << selfSigned;
    }
    QApplication::setFont(before);
}

// ---- showing and saving ----

TEST_F(HttpsPageTest, ShowsTheRecordersServiceAndSavesTheSwitchAndPort) {
    CHTTPSCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(page, CurrentPage());
    EXPECT_EQ("HTTPS Settings", Header());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_FALSE(Ui(page).m_pcheckBox_HTTPS->isChecked());
    EXPECT_TRUE(Ui(page).m_pcheckBox_HTTPS->isEnabled()) << "a certificate is installed";
    EXPECT_EQ(QStringLiteral("443"), Ui(page).m_plineEdit_HTTPSPort->text());
    EXPECT_FALSE(Ui(page).m_plineEdit_HTTPSPort->isEnabled());
    EXPECT_TRUE(Ui(page).m_pwidget_Certificate->isEnabled());
    EXPECT_EQ(QStringLiteral("Apply"), Apply(page)->text());
    // The demo document lists pem, crt and cer.
    EXPECT_EQ(QStringLiteral("Certificate(*.pem *.crt *.cer)"), Ui(page).m_pCertificatePath_Upload->Filter());
    EXPECT_EQ(QStringLiteral("Certificate(*.pem);;Certificate(*.crt);;Certificate(*.cer)"),
              Ui(page).m_pCertificatePath_Download->Filter());

    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(0u, SetCalls(kHttpsSet)) << "unchanged: nothing is sent";

    Ui(page).m_pcheckBox_HTTPS->setChecked(true);
    EXPECT_TRUE(Ui(page).m_plineEdit_HTTPSPort->isEnabled());
    Ui(page).m_plineEdit_HTTPSPort->setText(QStringLiteral("8443"));
    Apply(page)->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, SetCalls(kHttpsSet));
    EXPECT_EQ(1, DeviceHttps().byEnable);
    EXPECT_EQ(8443, DeviceHttps().wHttpsPort);

    // Return saves as Apply does; an empty port is refused at the edit, as
    // port 0 would leave the service unreachable.
    Ui(page).m_plineEdit_HTTPSPort->setText(QStringLiteral("9443"));
    Press(page, Qt::Key_Return);
    EXPECT_EQ(9443, DeviceHttps().wHttpsPort);
    Ui(page).m_plineEdit_HTTPSPort->clear();
    Apply(page)->click();
    EXPECT_EQ(QStringLiteral("Port ranges from 1 to 65535."), CToolTip::text());
    EXPECT_EQ(static_cast<QWidget*>(Ui(page).m_plineEdit_HTTPSPort), m_window->focusWidget());
    EXPECT_EQ(2u, SetCalls(kHttpsSet));
    EXPECT_EQ(9443, DeviceHttps().wHttpsPort);

    // A failing write shows the error box and the device keeps its record.
    Ui(page).m_plineEdit_HTTPSPort->setText(QStringLiteral("10443"));
    simctl::FailCommand(kDemoRecorderId, kHttpsSet, simctl::kAnyChannel, 10);
    Apply(page)->click();
    const std::vector<std::string> failed = TakeEvents();
    ASSERT_EQ(1u, failed.size());
    EXPECT_EQ(0u, failed[0].find("Error: ")) << failed[0];
    EXPECT_EQ(9443, DeviceHttps().wHttpsPort);
}

TEST_F(HttpsPageTest, ARecordNeverReadIsNeverWritten) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    simctl::ClearCallLog();
    simctl::FailCommand(kDemoRecorderId, kHttpsGet, simctl::kAnyChannel, 10);
    CHTTPSCfg* page = Page();
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "the failed read is told once, by the window";
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_FALSE(Apply(page)->isEnabled());
    Ui(page).m_plineEdit_HTTPSPort->setText(QStringLiteral("8443"));
    page->OnSlotSettings();
    Press(page, Qt::Key_Return);
    EXPECT_EQ(0u, SetCalls(kHttpsSet));
    EXPECT_TRUE(CertCommands().empty()) << "nothing of the page ran";
    EXPECT_TRUE(TakeEvents().empty());

    // Refused as unsupported: the window's message and a disabled page.
    simctl::FailCommand(kDemoRecorderId, kHttpsGet, simctl::kAnyChannel, NET_DVR_NOSUPPORT);
    Revisit();
    EXPECT_EQ(std::vector<std::string>{"Information: Device not support HTTPS."}, TakeEvents());
    EXPECT_FALSE(page->isEnabled());
}

// ---- states ----

TEST_F(HttpsPageTest, TheSwitchAndTheDevicesCertificatesSetTheButtons) {
    // HTTPS on at the device: the self-signed certificate can be neither
    // made nor removed, until the box is unchecked.
    WriteDeviceHttps(1, 443);
    CHTTPSCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(Ui(page).m_pcheckBox_HTTPS->isChecked());
    EXPECT_FALSE(Ui(page).m_pbtnCreateSelfSigned->isEnabled());
    EXPECT_FALSE(Ui(page).m_pbtnRemoveSelfSigned->isEnabled());
    EXPECT_TRUE(Ui(page).m_pbtnCreateRequest->isEnabled());
    EXPECT_FALSE(Ui(page).m_pbtnRemoveRequest->isEnabled());
    EXPECT_FALSE(Ui(page).m_pBtnCertificateDownload->isEnabled());
    EXPECT_FALSE(Ui(page).m_pBtnCertificateUpload->isEnabled());
    EXPECT_FALSE(Ui(page).m_pCertificatePath_Upload->isEnabled());
    Ui(page).m_pcheckBox_HTTPS->setChecked(false);
    EXPECT_TRUE(Ui(page).m_pbtnRemoveSelfSigned->isEnabled()) << "at once, before any save";
    EXPECT_FALSE(Ui(page).m_plineEdit_HTTPSPort->isEnabled());

    // A switch byte of 2 leaves the box and the flag as they were.
    WriteDeviceHttps(2, 443);
    m_window->GetDevConfigUnify()->GetConfig(57, nullptr, 1);
    Revisit();
    EXPECT_FALSE(Ui(page).m_pcheckBox_HTTPS->isChecked());
    EXPECT_FALSE(Ui(page).m_pbtnRemoveSelfSigned->isEnabled()) << "the flag still says on";

    // A request and no installed certificate: the box is off limits and
    // Upload with its picker is offered; once installed, only Download.
    CreateRequest(page);
    EXPECT_TRUE(Ui(page).m_pBtnCertificateDownload->isEnabled());
    EXPECT_TRUE(Ui(page).m_pCertificatePath_Download->isEnabled());
    EXPECT_FALSE(Ui(page).m_pBtnCertificateUpload->isEnabled());
    NET_DVR_CERT_PARAM installed{};
    installed.dwSize = sizeof(installed);
    installed.wCertFunc = 1;
    installed.wCertType = 1;
    ASSERT_TRUE(NET_DVR_RemoteControl(m_login, 6139, &installed, sizeof(installed)));
    Revisit();
    EXPECT_FALSE(Ui(page).m_pcheckBox_HTTPS->isEnabled()) << "HTTPS cannot be switched without a certificate";
    EXPECT_TRUE(Ui(page).m_ptextEdit_SelfSigned->toPlainText().isEmpty());
    EXPECT_TRUE(Ui(page).m_pBtnCertificateUpload->isEnabled());
    EXPECT_TRUE(Ui(page).m_pCertificatePath_Upload->isEnabled());
    EXPECT_TRUE(Ui(page).m_pBtnCertificateDownload->isEnabled());
}

TEST_F(HttpsPageTest, WithoutTheCertificateOptionNothingIsRead) {
    simctl::SetAbilityAnswer(kDemoRecorderId, kNetAppAbility,
                             "<NetAppAbility version=\"2.0\"><HTTPS><HTTPSPort min=\"1\" max=\"65535\"/></HTTPS>"
                             "</NetAppAbility>");
    ASSERT_NE(nullptr, Open());
    simctl::ClearCallLog();
    CHTTPSCfg* page = Page();
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(page->CertificatesOffered());
    EXPECT_FALSE(Ui(page).m_pwidget_Certificate->isEnabled());
    EXPECT_TRUE(CertCommands().empty());
    EXPECT_TRUE(Ui(page).m_pcheckBox_HTTPS->isEnabled());
    EXPECT_EQ(QStringLiteral("Certificate(*.pem)"), Ui(page).m_pCertificatePath_Upload->Filter());
    Ui(page).m_pcheckBox_HTTPS->setChecked(true);
    Apply(page)->click();
    EXPECT_EQ(1, DeviceHttps().byEnable);
}

// ---- certificates ----

TEST_F(HttpsPageTest, TheInstalledCertificateIsShownAsItsBytesSayAndMadeAnew) {
    CHTTPSCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(QString::fromStdString(ExpectedInstalledText(simctl::CertificatePem(kDemoRecorderId, 1))),
              Ui(page).m_ptextEdit_SelfSigned->toPlainText());
    EXPECT_EQ(QStringLiteral("Subject: C: US, O: Kelo-7310 Demo, H/IP: 192.0.2.10"),
              Ui(page).m_ptextEdit_SelfSigned->toPlainText().section(QLatin1Char('\n'), 0, 0));
    EXPECT_TRUE(Ui(page).m_ptextEdit_Request->toPlainText().isEmpty());

    // Removed with the parameter the device returned: the device has none.
    TakeEvents();
    simctl::ClearCallLog();
    ASSERT_TRUE(Ui(page).m_pbtnRemoveSelfSigned->isEnabled());
    Ui(page).m_pbtnRemoveSelfSigned->click();
    EXPECT_EQ(std::vector<std::string>{"6139"}, CertCommands());
    EXPECT_TRUE(simctl::CertificatePem(kDemoRecorderId, 1).empty());
    EXPECT_FALSE(page->CertList().at(0).Present());
    EXPECT_TRUE(Ui(page).m_ptextEdit_SelfSigned->toPlainText().isEmpty());
    EXPECT_TRUE(Ui(page).m_pbtnCreateSelfSigned->isEnabled());

    // A cancelled dialog sends nothing.
    m_giveSubject = false;
    simctl::ClearCallLog();
    Ui(page).m_pbtnCreateSelfSigned->click();
    EXPECT_EQ(std::vector<std::string>{"certificate dialog Create Certificate"}, TakeEvents());
    EXPECT_TRUE(CertCommands().empty());

    // Made anew: sent, then both entries read again.
    m_giveSubject = true;
    m_subject.email = "cctv@example.net";
    Ui(page).m_pbtnCreateSelfSigned->click();
    EXPECT_EQ(std::vector<std::string>{"certificate dialog Create Certificate"}, TakeEvents());
    EXPECT_EQ((std::vector<std::string>{"6138", "6147", "6147"}), CertCommands());
    const std::string made = simctl::CertificatePem(kDemoRecorderId, 1);
    EXPECT_EQ(QString::fromStdString(ExpectedInstalledText(made)), Ui(page).m_ptextEdit_SelfSigned->toPlainText());
    EXPECT_EQ(QStringLiteral("Subject: C: NL, O: Harbour, H/IP: nvr.example.net, EM: cctv@example.net"),
              Ui(page).m_ptextEdit_SelfSigned->toPlainText().section(QLatin1Char('\n'), 0, 0));
    EXPECT_EQ(0, page->CertList().at(0).info.byPassword[0]) << "the page keeps no password";

    // A failing creation still reads both again.
    ASSERT_TRUE(Ui(page).m_pbtnRemoveSelfSigned->isEnabled());
    Ui(page).m_pbtnRemoveSelfSigned->click();
    simctl::ClearCallLog();
    simctl::FailNextCall("NET_DVR_RemoteControl", NET_DVR_DVROPRATEFAILED);
    Ui(page).m_pbtnCreateSelfSigned->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(0u, events[1].find("Error: ")) << events[1];
    EXPECT_EQ((std::vector<std::string>{"6138", "6147", "6147"}), CertCommands());
    EXPECT_FALSE(page->CertList().at(0).Present());
}

// The device answers the certificate read but refuses its item: a failed
// read, told, and the certificate shown as not there rather than as zeros.
TEST_F(HttpsPageTest, ACertificateWhoseItemWasRefusedIsToldAndNotShown) {
    simctl::LeaveMarkerOnFailedRead(true);
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    simctl::ClearCallLog();
    simctl::FailBatchItem(0, NET_DVR_DVROPRATEFAILED);
    CHTTPSCfg* page = Page();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ((std::vector<std::string>{"6147", "6147"}), CertCommands());
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "told once for the pair";
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_EQ(YKConfig::ECertState::Unread, page->CertList().at(0).state) << "not taken as gone";
    EXPECT_TRUE(Ui(page).m_ptextEdit_SelfSigned->toPlainText().isEmpty()) << "no certificate of zeros";
    EXPECT_FALSE(Ui(page).m_pcheckBox_HTTPS->isEnabled());

    // Read again on the next visit, the device's certificate is there.
    Revisit();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(page->CertList().at(0).Present());
    EXPECT_EQ(QString::fromStdString(ExpectedInstalledText(simctl::CertificatePem(kDemoRecorderId, 1))),
              Ui(page).m_ptextEdit_SelfSigned->toPlainText());
}

// A certificate whose read was refused is not known to be absent: nothing
// that would make, install or remove one is offered for it, until a read
// of it succeeds. A certificate the device has not got keeps its buttons.
TEST_F(HttpsPageTest, AnUnreadCertificateIsOfferedForNothing) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();

    // HTTPS off, the installed certificate's item refused, no request.
    simctl::FailBatchItem(0, NET_DVR_DVROPRATEFAILED);
    CHTTPSCfg* page = Page();
    ASSERT_NE(nullptr, page);
    {
        SCOPED_TRACE("installed unread, no request");
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size());
        EXPECT_EQ(0u, events[0].rfind("Error: Get Installed Certificate failed.", 0)) << events[0];
        EXPECT_TRUE(Ui(page).m_ptextEdit_SelfSigned->toPlainText().isEmpty());
        ExpectButtons(page, {false, false, true, false, false, false});
        // Pressed anyway, as a caller might: nothing reaches the device.
        simctl::ClearCallLog();
        page->OnRemoveSelfSignedClicked();
        EXPECT_TRUE(CertCommands().empty());
        EXPECT_TRUE(TakeEvents().empty());
    }

    // The same with the request read: still nothing to install over it.
    Revisit();
    CreateRequest(page);
    TakeEvents();
    simctl::FailBatchItem(0, NET_DVR_DVROPRATEFAILED);
    Revisit();
    {
        SCOPED_TRACE("installed unread, request read");
        EXPECT_EQ(1u, TakeEvents().size());
        EXPECT_FALSE(Ui(page).m_ptextEdit_Request->toPlainText().isEmpty());
        ExpectButtons(page, {false, false, false, true, true, false});
    }

    // A read that succeeds gives the buttons back.
    Revisit();
    {
        SCOPED_TRACE("both read");
        EXPECT_TRUE(TakeEvents().empty());
        ExpectButtons(page, {false, true, false, true, true, false});
    }

    // No installed certificate (the device refuses the call: it has none)
    // and the request's item refused: Create stays, nothing of the request.
    NET_DVR_CERT_PARAM installed{};
    installed.dwSize = sizeof(installed);
    installed.wCertFunc = 1;
    installed.wCertType = 1;
    ASSERT_TRUE(NET_DVR_RemoteControl(m_login, 6139, &installed, sizeof(installed)));
    simctl::FailBatchItem(0, NET_DVR_DVROPRATEFAILED);
    Revisit();
    {
        SCOPED_TRACE("installed absent, request unread");
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size());
        EXPECT_EQ(0u, events[0].rfind("Error: Get Certificate Request failed.", 0)) << events[0];
        EXPECT_TRUE(Ui(page).m_ptextEdit_Request->toPlainText().isEmpty());
        ExpectButtons(page, {true, false, false, false, false, false});
        simctl::ClearCallLog();
        page->OnRemoveCertRequestClicked();
        page->OnDownloadCertificateClicked();
        page->OnUploadCertificateClicked();
        EXPECT_TRUE(CertCommands().empty());
        EXPECT_EQ(0, simctl::OpenTransfers());
    }

    // A creation that fails and then reads a refused item again: one box
    // for the one press.
    Revisit();
    TakeEvents();
    simctl::ClearCallLog();
    simctl::FailNextCall("NET_DVR_RemoteControl", NET_DVR_DVROPRATEFAILED);
    simctl::FailBatchItem(0, NET_DVR_DVROPRATEFAILED);
    Ui(page).m_pbtnCreateSelfSigned->click();
    {
        SCOPED_TRACE("a failed creation re-reading a refused item");
        EXPECT_EQ((std::vector<std::string>{"6138", "6147", "6147"}), CertCommands());
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(2u, events.size()) << "the dialog and one box";
        EXPECT_EQ("certificate dialog Create Certificate", events[0]);
        EXPECT_EQ(0u, events[1].find("Error: ")) << events[1];
        ExpectButtons(page, {true, false, false, false, false, false});
    }
}

// Only the device's refusal of the read as a failed operation, its answer
// for a certificate it has not got, leaves a certificate to be made; any
// other failed read (no answer in time, a broken link, a device short of
// resources or busy) leaves it unknown: nothing is offered that would make,
// install over or remove it, and the pair's failures are told once.
TEST_F(HttpsPageTest, ACertificateIsTakenAsGoneOnlyWhenTheDeviceSaysSo) {
    CHTTPSCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    {
        SCOPED_TRACE("the demo has no request: its read is refused");
        EXPECT_TRUE(TakeEvents().empty());
        EXPECT_EQ(YKConfig::ECertState::Absent, page->CertList().at(1).state);
        ExpectButtons(page, {false, true, true, false, false, false});
    }
    // HTTPS off and a request, so Upload would be offered for a certificate
    // taken as gone.
    CreateRequest(page);
    TakeEvents();
    const SButtons installedUnread{false, false, false, true, true, false};
    const SButtons requestUnread{false, true, false, false, false, false};
    const struct {
        const char* name;
        int nth;  // the read that fails: 1 the installed certificate, 2 the request
        uint32_t error;
        const char* told;
        SButtons buttons;
    } rows[] = {
        {"installed, no answer in time", 1, NET_DVR_NETWORK_RECV_TIMEOUT, "Error: Get Installed Certificate failed.",
         installedUnread},
        {"installed, no resource", 1, NET_DVR_DVRNORESOURCE, "Error: Get Installed Certificate failed.",
         installedUnread},
        {"installed, link broken", 1, NET_DVR_NETWORK_RECV_ERROR, "Error: Get Installed Certificate failed.",
         installedUnread},
        {"request, no answer in time", 2, NET_DVR_NETWORK_RECV_TIMEOUT, "Error: Get Certificate Request failed.",
         requestUnread},
        {"request, device busy", 2, NET_DVR_BUSY, "Error: Get Certificate Request failed.", requestUnread},
        {"request, no resource", 2, NET_DVR_DVRNORESOURCE, "Error: Get Certificate Request failed.", requestUnread},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        simctl::ClearCallLog();
        simctl::FailNthCall("NET_DVR_GetDeviceConfig", row.error, row.nth, 6147);
        Revisit();
        EXPECT_EQ((std::vector<std::string>{"6147", "6147"}), CertCommands());
        ExpectToldOnce(TakeEvents(), row.told, row.error);
        const size_t unread = static_cast<size_t>(row.nth - 1);
        EXPECT_EQ(YKConfig::ECertState::Unread, page->CertList().at(unread).state);
        EXPECT_TRUE(page->CertList().at(1 - unread).Present());
        QTextEdit* shown = unread == 0 ? Ui(page).m_ptextEdit_SelfSigned : Ui(page).m_ptextEdit_Request;
        EXPECT_TRUE(shown->toPlainText().isEmpty());
        ExpectButtons(page, row.buttons);
        // Pressed anyway: nothing reaches the device, no dialog opens.
        simctl::ClearCallLog();
        page->OnCreateSelfSignedClicked();
        page->OnCreateCertRequestClicked();
        page->OnUploadCertificateClicked();
        EXPECT_TRUE(CertCommands().empty());
        EXPECT_TRUE(TakeEvents().empty());
        EXPECT_EQ(0, simctl::OpenTransfers());
    }
    // Both of the device's certificates are still there, and read again.
    EXPECT_FALSE(simctl::CertificatePem(kDemoRecorderId, 1).empty());
    EXPECT_FALSE(simctl::CertificatePem(kDemoRecorderId, 2).empty());
    Revisit();
    EXPECT_TRUE(TakeEvents().empty());
    ExpectButtons(page, {false, true, false, true, true, false});
}

// While the HTTPS settings could not be read (refused, or sent in part),
// the certificates are not read either and every button over them stays
// off; a press opens no dialog and shows no box, so the window's message
// about the settings is never repeated as if a press had failed.
TEST_F(HttpsPageTest, EveryCertificateButtonIsOffUntilTheSettingsAreRead) {
    const struct {
        const char* name;
        std::function<void()> fault;
    } rows[] = {
        {"the call refused", [] { simctl::FailCommand(kDemoRecorderId, kHttpsGet, simctl::kAnyChannel, 10); }},
        {"part of the record", [] { simctl::AnswerReadsShort(kDemoRecorderId, kHttpsGet, -1, 66); }},
        // The certificates an earlier visit read under the old login offer
        // nothing once the settings' read under the new one failed.
        {"refused under a new login",
         [this] {
             ASSERT_NE(nullptr, Page());
             ExpectButtons(Page(), {false, true, true, false, false, false});
             const int again = LoginTo(kDemoRecorder);
             ASSERT_GE(again, 0);
             m_window->SetUserID(again, "admin");
             TakeEvents();
             simctl::FailCommand(kDemoRecorderId, kHttpsGet, simctl::kAnyChannel, 10);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(nullptr, Open());
        TakeEvents();
        row.fault();
        CHTTPSCfg* page = Page();
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(1u, TakeEvents().size()) << "the failed read, told by the window";
        EXPECT_FALSE(page->LastVisitRead());
        ExpectButtons(page, {false, false, false, false, false, false});
        SetPath(Ui(page).m_pCertificatePath_Download, QString::fromStdString(Path("request.pem")));
        SetPath(Ui(page).m_pCertificatePath_Upload, QString::fromStdString(Path("signed.pem")));
        simctl::ClearCallLog();
        for (QPushButton* button : std::initializer_list<QPushButton*>{
                 Ui(page).m_pbtnCreateSelfSigned, Ui(page).m_pbtnRemoveSelfSigned, Ui(page).m_pbtnCreateRequest,
                 Ui(page).m_pbtnRemoveRequest, Ui(page).m_pBtnCertificateDownload, Ui(page).m_pBtnCertificateUpload}) {
            button->click();
        }
        page->OnCreateSelfSignedClicked();
        page->OnCreateCertRequestClicked();
        page->OnRemoveSelfSignedClicked();
        page->OnRemoveCertRequestClicked();
        page->OnDownloadCertificateClicked();
        page->OnUploadCertificateClicked();
        EXPECT_TRUE(TakeEvents().empty()) << "no dialog, no box";
        EXPECT_TRUE(CertCommands().empty());
        EXPECT_EQ(0u, CallsOf("NET_DVR_StartDownload"));
        EXPECT_EQ(0u, CallsOf("NET_DVR_UploadFile"));
        simctl::AnswerReadsShort(kDemoRecorderId, kHttpsGet, -1, -1);
    }
}

// Each certificate operation the device refuses is told in one box by the
// operation's name, with the device's reason.
TEST_F(HttpsPageTest, ARefusedCertificateOperationIsToldByItsName) {
    CHTTPSCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    HoldClock();
    SetPath(Ui(page).m_pCertificatePath_Download, QString::fromStdString(Path("request.pem")));
    std::ofstream(Path("signed.pem")) << "not yet signed";
    const std::function<void()> nothing = [] {};
    const struct {
        const char* name;
        std::function<void()> before;  // what the device must hold for the press
        const char* function;          // the call the device refuses
        uint32_t error;
        QPushButton* button;
        const char* dialog;  // the dialog the press opens first, if any
        const char* told;
    } rows[] = {
        {"create the request", nothing, "NET_DVR_RemoteControl", NET_DVR_DVROPRATEFAILED, Ui(page).m_pbtnCreateRequest,
         "certificate dialog Certificate Request", "Error: Create Certificate Request failed."},
        {"remove the request", [&] { CreateRequest(page); }, "NET_DVR_RemoteControl", NET_DVR_DVROPRATEFAILED,
         Ui(page).m_pbtnRemoveRequest, nullptr, "Error: Remove Certificate Request failed."},
        {"download the request", nothing, "NET_DVR_StartDownload", NET_DVR_NETWORK_FAIL_CONNECT,
         Ui(page).m_pBtnCertificateDownload, nullptr, "Error: Download Certificate Request failed."},
        {"remove the installed certificate", nothing, "NET_DVR_RemoteControl", NET_DVR_NETWORK_RECV_TIMEOUT,
         Ui(page).m_pbtnRemoveSelfSigned, nullptr, "Error: Remove Installed Certificate failed."},
        {"upload the signed certificate",
         [&] {
             Ui(page).m_pbtnRemoveSelfSigned->click();
             SetPath(Ui(page).m_pCertificatePath_Upload, QString::fromStdString(Path("signed.pem")));
         },
         "NET_DVR_UploadFile", NET_DVR_NETWORK_FAIL_CONNECT, Ui(page).m_pBtnCertificateUpload, nullptr,
         "Error: Upload Signed Certificate failed."},
        {"create the installed certificate", nothing, "NET_DVR_RemoteControl", NET_DVR_DVROPRATEFAILED,
         Ui(page).m_pbtnCreateSelfSigned, "certificate dialog Create Certificate", "Error: Create Certificate failed."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.before();
        TakeEvents();
        ASSERT_TRUE(row.button->isEnabled());
        simctl::FailNextCall(row.function, row.error);
        row.button->click();
        std::vector<std::string> events = TakeEvents();
        if (row.dialog != nullptr) {
            ASSERT_FALSE(events.empty());
            EXPECT_EQ(row.dialog, events[0]);
            events.erase(events.begin());
        }
        ExpectToldOnce(events, row.told, row.error);
        simctl::ClearFaults();
    }
    EXPECT_EQ(0, simctl::OpenTransfers());
}

TEST_F(HttpsPageTest, ARequestShowsWhatWasEnteredWithoutAReadAndIsRemovedAgain) {
    CHTTPSCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    m_subject.host = "cctv.example.net";
    m_subject.validity = "0";
    Ui(page).m_pbtnCreateRequest->click();
    EXPECT_EQ(std::vector<std::string>{"certificate dialog Certificate Request"}, TakeEvents());
    EXPECT_EQ(std::vector<std::string>{"6138"}, CertCommands());
    EXPECT_EQ(QStringLiteral("Subject: C: NL, O: Harbour, H/IP: cctv.example.net"),
              Ui(page).m_ptextEdit_Request->toPlainText());
    const testcert::Request request = testcert::ReadRequest(simctl::CertificatePem(kDemoRecorderId, 2));
    ASSERT_TRUE(request);
    EXPECT_EQ("cctv.example.net", testcert::Field(X509_REQ_get_subject_name(request.get()), NID_commonName));
    EXPECT_FALSE(Ui(page).m_pbtnCreateRequest->isEnabled());
    EXPECT_TRUE(Ui(page).m_pbtnRemoveRequest->isEnabled());

    simctl::ClearCallLog();
    simctl::FailNextCall("NET_DVR_RemoteControl", NET_DVR_DVROPRATEFAILED);
    Ui(page).m_pbtnRemoveRequest->click();
    ASSERT_EQ(1u, TakeEvents().size());
    EXPECT_TRUE(page->CertList().at(1).Present()) << "a failed removal keeps the entry";
    Ui(page).m_pbtnRemoveRequest->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ((std::vector<std::string>{"6139", "6139"}), CertCommands());
    EXPECT_TRUE(simctl::CertificatePem(kDemoRecorderId, 2).empty());
    EXPECT_TRUE(Ui(page).m_ptextEdit_Request->toPlainText().isEmpty());
    EXPECT_TRUE(Ui(page).m_pbtnCreateRequest->isEnabled());
}

// ---- transfers ----

TEST_F(HttpsPageTest, TheRequestIsDownloadedAsPemWithTheDialogsSubject) {
    CHTTPSCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    CreateRequest(page);
    TakeEvents();
    HoldClock();
    simctl::ClearCallLog();
    QPushButton* download = Ui(page).m_pBtnCertificateDownload;
    for (const char* blank : {"", "   "}) {
        SetPath(Ui(page).m_pCertificatePath_Download, QString::fromLatin1(blank));
        download->click();
        EXPECT_EQ(QStringLiteral("Certificate file path cannot be empty."), CToolTip::text()) << '"' << blank << '"';
        EXPECT_EQ(static_cast<QWidget*>(Ui(page).m_pCertificatePath_Download), m_window->focusWidget());
    }
    EXPECT_EQ(0u, CallsOf("NET_DVR_StartDownload"));

    ASSERT_TRUE(simctl::SetTransferScript(kDemoRecorderId, false, {{2, 30}, {2, 60}, {1, 100}}, 500));
    const std::string path = Path("request.pem");
    SetPath(Ui(page).m_pCertificatePath_Download, QString::fromStdString(path));
    download->click();
    EXPECT_FALSE(download->isEnabled());
    EXPECT_EQ(QStringLiteral("Downloading..."), Ui(page).m_plabel_Info->text());
    // A second start while the first runs is refused, whatever the
    // certificate buttons say meanwhile.
    page->SetHTTPSState();
    EXPECT_FALSE(download->isEnabled());
    page->OnDownloadCertificateClicked();
    EXPECT_EQ(1u, CallsOf("NET_DVR_StartDownload"));
    Tick();
    EXPECT_EQ(QStringLiteral("Downloading..."), Ui(page).m_plabel_Info->text());
    EXPECT_TRUE(TakeEvents().empty());
    Tick();
    EXPECT_EQ(std::vector<std::string>{"Information: The certificate is downloaded."}, TakeEvents());
    EXPECT_TRUE(download->isEnabled());
    EXPECT_TRUE(Ui(page).m_plabel_Info->text().isEmpty());
    EXPECT_EQ(-1, page->DownloadHandle());
    const testcert::Request request = testcert::ReadRequest(FileText(path));
    ASSERT_TRUE(request) << "a PEM request";
    EXPECT_EQ("cctv.example.net", testcert::Field(X509_REQ_get_subject_name(request.get()), NID_commonName));
    EXPECT_EQ("Harbour", testcert::Field(X509_REQ_get_subject_name(request.get()), NID_organizationName));

    // A path the code page cannot carry whole names another file: refused.
    SetPath(Ui(page).m_pCertificatePath_Download,
            QString::fromStdString(path) + QChar(0) + QStringLiteral("/other.pem"));
    download->click();
    EXPECT_EQ(QStringLiteral("Certificate file path is not valid."), CToolTip::text());
    EXPECT_EQ(1u, CallsOf("NET_DVR_StartDownload"));
}

// Only the device's done is a success; every other end is told once by the
// transfer's name, with the SDK's reason where it gave one: a state it does
// not name and a transfer standing still for the bound come without one.
// Such an end leaves no file that the download wrote; a start the SDK
// refused wrote nothing, and a file already at the path stays as it was.
TEST_F(HttpsPageTest, ATransfersEndIsToldByItsState) {
    CHTTPSCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    CreateRequest(page);
    TakeEvents();
    HoldClock();
    const std::string path = Path("request.pem");
    SetPath(Ui(page).m_pCertificatePath_Download, QString::fromStdString(path));
    const char* const done = "Information: The certificate is downloaded.";
    const char* const failed = "Error: Download Certificate Request failed.";
    const int stall = static_cast<int>(YKConfig::CHTTPSCfgRules::kTransferStallMs);
    // The polls every 500 ms read the script's second step first.
    const struct {
        const char* name;
        std::vector<simctl::TransferStep> script;
        bool stateCallFails;
        int endsAtMs;
        const char* told;
        uint32_t error;  // the SDK's reason the box names; 0: none
    } rows[] = {
        {"done", {{2, 10}, {1, 100}}, false, 500, done, 0},
        {"failed", {{2, 10}, {3, 10}}, false, 500, failed, NET_DVR_NETWORK_ERRORDATA},
        {"failed at 100 %", {{2, 10}, {2, 100}, {3, 100}}, false, 1000, failed, NET_DVR_NETWORK_ERRORDATA},
        {"broken", {{2, 10}, {4, 10}}, false, 500, failed, NET_DVR_NETWORK_RECV_ERROR},
        {"100 % in progress, then done", {{2, 10}, {2, 100}, {2, 100}, {1, 100}}, false, 1500, done, 0},
        {"the state call fails", {{2, 10}}, true, 500, failed, NET_DVR_NETWORK_RECV_TIMEOUT},
        {"a state not named", {{2, 10}, {5, 10}}, false, 500, failed, 0},
        {"standing still", {{2, 10}, {2, 20}}, false, 500 + stall, failed, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(simctl::SetTransferScript(kDemoRecorderId, false, row.script, 500));
        Ui(page).m_pBtnCertificateDownload->click();
        ASSERT_NE(-1, page->DownloadHandle());
        if (row.stateCallFails) {
            simctl::FailNextCall("NET_DVR_GetDownloadState", row.error);
        }
        int elapsed = 0;
        while (elapsed < stall + 5000 && page->DownloadHandle() != -1) {
            Tick();
            elapsed += 500;
        }
        EXPECT_EQ(row.endsAtMs, elapsed);
        const std::vector<std::string> events = TakeEvents();
        if (row.error != 0) {
            ExpectToldOnce(events, row.told, row.error);
        } else {
            EXPECT_EQ(std::vector<std::string>{row.told}, events);
        }
        EXPECT_TRUE(Ui(page).m_pBtnCertificateDownload->isEnabled());
        EXPECT_TRUE(Ui(page).m_plabel_Info->text().isEmpty());
        EXPECT_EQ(0, simctl::OpenTransfers());
        if (row.told == done) {
            EXPECT_TRUE(testcert::ReadRequest(FileText(path))) << "the request, whole";
        } else {
            EXPECT_FALSE(QFile::exists(QString::fromStdString(path))) << "what a failed download wrote is removed";
        }
    }
    // A start the SDK refuses tells its error at once.
    std::ofstream(path) << "an earlier file";
    simctl::FailNextCall("NET_DVR_StartDownload", NET_DVR_NETWORK_FAIL_CONNECT);
    Ui(page).m_pBtnCertificateDownload->click();
    ASSERT_EQ(1u, TakeEvents().size());
    EXPECT_TRUE(Ui(page).m_pBtnCertificateDownload->isEnabled());
    EXPECT_EQ("an earlier file", FileText(path)) << "a refused start removes nothing";
}

// A state call that fails leaves the transfer unknown: it is told as a
// failed transfer by its name, with the call's error. An upload that ended
// so, or failed, may still have installed the certificate: the page reads
// both certificates again, and offers nothing over one it could not read.
TEST_F(HttpsPageTest, ATransferWhoseStateIsNotKnownIsToldAndAnUploadRereads) {
    CHTTPSCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Ui(page).m_pbtnRemoveSelfSigned->click();
    CreateRequest(page);
    TakeEvents();
    HoldClock();
    {
        SCOPED_TRACE("the download's state call fails");
        ASSERT_TRUE(simctl::SetTransferScript(kDemoRecorderId, false, {{2, 10}}, 500));
        SetPath(Ui(page).m_pCertificatePath_Download, QString::fromStdString(Path("request.pem")));
        Ui(page).m_pBtnCertificateDownload->click();
        simctl::FailNextCall("NET_DVR_GetDownloadState", NET_DVR_NETWORK_RECV_TIMEOUT);
        Tick();
        ExpectToldOnce(TakeEvents(), "Error: Download Certificate Request failed.", NET_DVR_NETWORK_RECV_TIMEOUT);
        EXPECT_EQ(-1, page->DownloadHandle());
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("request.pem")))) << "what it wrote is removed";
        EXPECT_TRUE(Ui(page).m_plabel_Info->text().isEmpty());
        EXPECT_TRUE(Ui(page).m_pBtnCertificateDownload->isEnabled());
        EXPECT_EQ(0, simctl::OpenTransfers());
    }

    const testcert::Authority authority("Test Authority");
    std::ofstream(Path("signed.pem")) << authority.Sign(simctl::CertificatePem(kDemoRecorderId, 2));
    const SButtons installedAndRequest{false, true, false, true, true, false};
    const SButtons installedUnread{false, false, false, true, true, false};
    const struct {
        const char* name;
        int end;                  // the upload's state at the first poll
        bool stateCallFails;      // the poll's call fails instead
        bool installedMeanwhile;  // the device took the certificate all the same
        bool rereadFails;         // the installed certificate's re-read gets no answer
        uint32_t error;           // the SDK's reason the box names; 0: none
        SButtons buttons;
        bool standsStill = false;  // polled on at 20 % until the bound
    } rows[] = {
        {"state call fails, certificate taken", 2, true, true, false, NET_DVR_NETWORK_RECV_TIMEOUT,
         installedAndRequest},
        {"state call fails, re-read unanswered", 2, true, false, true, NET_DVR_NETWORK_RECV_TIMEOUT, installedUnread},
        {"link broken, re-read unanswered", NET_DVR_TRANSFER_NETWORK_BROKEN, false, false, true,
         NET_DVR_NETWORK_RECV_ERROR, installedUnread},
        {"a state not named, certificate taken", 5, false, true, false, 0, installedAndRequest},
        {"standing still, re-read unanswered", 2, false, false, true, 0, installedUnread, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fault the last row left unused is not this row's.
        simctl::ClearFaults();
        if (!simctl::CertificatePem(kDemoRecorderId, 1).empty()) {
            NET_DVR_CERT_PARAM installed = YKConfig::CHTTPSCfgRules::Param(1);
            ASSERT_TRUE(NET_DVR_RemoteControl(m_login, 6139, &installed, sizeof(installed)));
        }
        Revisit();
        ASSERT_TRUE(TakeEvents().empty());
        ExpectButtons(page, {true, false, false, true, true, true});
        ASSERT_TRUE(simctl::SetTransferScript(kDemoRecorderId, true,
                                              row.standsStill
                                                  ? std::vector<simctl::TransferStep>{{2, 10}, {2, 20}}
                                                  : std::vector<simctl::TransferStep>{{2, 10}, {row.end, 10}},
                                              500));
        SetPath(Ui(page).m_pCertificatePath_Upload, QString::fromStdString(Path("signed.pem")));
        Ui(page).m_pBtnCertificateUpload->click();
        ASSERT_NE(-1, page->UploadHandle());
        if (row.installedMeanwhile) {
            // The same certificate sent by another client, to done.
            ASSERT_TRUE(simctl::SetTransferScript(kDemoRecorderId, true, {}));
            NET_DVR_CERT_PARAM request = YKConfig::CHTTPSCfgRules::Param(2);
            std::string path = Path("signed.pem");
            const LONG other = NET_DVR_UploadFile(m_login, 1, &request, sizeof(request), &path[0]);
            ASSERT_NE(-1, other);
            DWORD progress = 0;
            EXPECT_EQ(NET_DVR_TRANSFER_DONE, NET_DVR_GetUploadState(other, &progress));
            EXPECT_TRUE(NET_DVR_UploadClose(other));
            ASSERT_FALSE(simctl::CertificatePem(kDemoRecorderId, 1).empty());
        }
        if (row.stateCallFails) {
            simctl::FailNextCall("NET_DVR_GetUploadState", row.error);
        }
        if (row.rereadFails) {
            simctl::FailNthCall("NET_DVR_GetDeviceConfig", NET_DVR_NETWORK_RECV_TIMEOUT, 1, 6147);
        }
        if (row.standsStill) {
            // Up to the last poll before the bound: it moved at the first.
            const int64_t stall = static_cast<int64_t>(YKConfig::CHTTPSCfgRules::kTransferStallMs);
            for (int64_t ms = 0; ms < stall; ms += 500) {
                Tick();
            }
            ASSERT_NE(-1, page->UploadHandle());
            ASSERT_TRUE(TakeEvents().empty());
        }
        simctl::ClearCallLog();
        Tick();
        if (row.error != 0) {
            ExpectToldOnce(TakeEvents(), "Error: Upload Signed Certificate failed.", row.error);
        } else {
            EXPECT_EQ(std::vector<std::string>{"Error: Upload Signed Certificate failed."}, TakeEvents());
        }
        EXPECT_EQ(-1, page->UploadHandle());
        EXPECT_TRUE(Ui(page).m_plabel_Info->text().isEmpty());
        EXPECT_EQ(0, simctl::OpenTransfers());
        EXPECT_EQ((std::vector<std::string>{"6147", "6147"}), CertCommands()) << "both read again";
        EXPECT_EQ(row.installedMeanwhile, page->CertList().at(0).Present());
        EXPECT_EQ(row.installedMeanwhile, !Ui(page).m_ptextEdit_SelfSigned->toPlainText().isEmpty());
        EXPECT_TRUE(page->CertList().at(1).Present());
        ExpectButtons(page, row.buttons);
        EXPECT_TRUE(QFile::exists(QString::fromStdString(Path("signed.pem")))) << "the file sent is the operator's";
    }
}

TEST_F(HttpsPageTest, OnlyACertificateSignedOverTheRequestIsInstalled) {
    CHTTPSCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Ui(page).m_pbtnRemoveSelfSigned->click();
    CreateRequest(page);
    TakeEvents();
    HoldClock();
    const testcert::Authority authority("Test Authority");
    const std::string before = simctl::CertificatePem(kDemoRecorderId, 1);

    // One for another key: the transfer ends in state 3 with the device's
    // reason, and nothing is installed.
    std::ofstream(Path("other.pem")) << authority.SignOtherKey("cctv.example.net");
    SetPath(Ui(page).m_pCertificatePath_Upload, QString::fromStdString(Path("other.pem")));
    QPushButton* upload = Ui(page).m_pBtnCertificateUpload;
    ASSERT_TRUE(upload->isEnabled());
    upload->click();
    EXPECT_FALSE(upload->isEnabled());
    EXPECT_EQ(QStringLiteral("Uploading..."), Ui(page).m_plabel_Info->text());
    Tick();
    const std::vector<std::string> refused = TakeEvents();
    ASSERT_EQ(1u, refused.size());
    EXPECT_EQ("Error: Upload Signed Certificate failed.Error code is XRNetSDK.dll[29].(Device operation failed.)",
              refused[0]);
    EXPECT_TRUE(simctl::CertificatePem(kDemoRecorderId, 1).empty());
    EXPECT_FALSE(page->CertList().at(0).Present());
    EXPECT_TRUE(upload->isEnabled());

    // Signed over the request by the test's authority: installed, and shown
    // with the authority as issuer, without a message.
    const std::string request = simctl::CertificatePem(kDemoRecorderId, 2);
    std::ofstream(Path("signed.pem")) << authority.Sign(request);
    SetPath(Ui(page).m_pCertificatePath_Upload, QString::fromStdString(Path("signed.pem")));
    ASSERT_TRUE(simctl::SetTransferScript(kDemoRecorderId, true, {{2, 30}, {2, 60}, {1, 100}}, 500));
    upload->click();
    Tick();
    EXPECT_EQ(QStringLiteral("Uploading..."), Ui(page).m_plabel_Info->text());
    EXPECT_FALSE(upload->isEnabled());
    Tick();
    EXPECT_TRUE(TakeEvents().empty());
    const std::string installed = simctl::CertificatePem(kDemoRecorderId, 1);
    ASSERT_FALSE(installed.empty());
    EXPECT_NE(before, installed);
    EXPECT_EQ(QString::fromStdString(ExpectedInstalledText(installed)), Ui(page).m_ptextEdit_SelfSigned->toPlainText());
    EXPECT_EQ(QStringLiteral("Issuer: C: SE, H/IP: Test Authority"),
              Ui(page).m_ptextEdit_SelfSigned->toPlainText().section(QLatin1Char('\n'), 1, 1));
    EXPECT_FALSE(upload->isEnabled()) << "a certificate is installed";
    EXPECT_TRUE(Ui(page).m_pBtnCertificateDownload->isEnabled());
    EXPECT_TRUE(Ui(page).m_pcheckBox_HTTPS->isEnabled());
}

// A page that goes away mid-transfer gives both handles back.
TEST_F(HttpsPageTest, APageDestroyedMidTransferClosesItsTransfers) {
    ASSERT_NE(nullptr, Open());
    HoldClock();
    auto* page = new CHTTPSCfg(nullptr);
    page->SetDevConfigUnify(m_window->GetDevConfigUnify());
    NET_DVR_HTTPS_CFG record = DeviceHttps();
    page->ShowHttpsInfo(m_login, &record, true);
    Ui(page).m_pbtnRemoveSelfSigned->click();
    CreateRequest(page);
    ASSERT_TRUE(simctl::SetTransferScript(kDemoRecorderId, false, {{2, 10}}, 500));
    ASSERT_TRUE(simctl::SetTransferScript(kDemoRecorderId, true, {{2, 10}}, 500));
    SetPath(Ui(page).m_pCertificatePath_Download, QString::fromStdString(Path("request.pem")));
    Ui(page).m_pBtnCertificateDownload->click();
    std::ofstream(Path("signed.pem")) << "not yet signed";
    SetPath(Ui(page).m_pCertificatePath_Upload, QString::fromStdString(Path("signed.pem")));
    Ui(page).m_pBtnCertificateUpload->click();
    Tick();
    EXPECT_EQ(2, simctl::OpenTransfers());
    delete page;
    EXPECT_EQ(0, simctl::OpenTransfers());
    Tick();
}

}  // namespace httpspages
}  // namespace ykremwindow
