/*
 * Tests the device wizard on two levels: the rule that derives the bottom buttons from a step
 * number and the model rows, and the running dialog clicked through from welcome to finish.
 * StateFor() needs no dialog, so its rules are checked with plain item models. The dialog tests
 * work on the shared device and group models and expect the buttons to follow changes made there
 * while a step is open. Steps count from 0 (welcome) over devices, groups and import to 4 (done),
 * and the fixture sets out with an empty group and no device.
 */
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QStandardItemModel>

#include <memory>
#include <optional>

#include "DeviceManage/CGuideDialog.h"
#include "ImportGroupFixture.h"
#include "Public/CProgramProvider.h"

namespace {

using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Change = CGuideDialog::Change;

// The bottom buttons of every step, from the device and group rows alone.
TEST(GuideStepRulesTest, EachStepSetsItsButtonsFromTheModelsRows) {
    // The items are created with new and handed over by appendRow(), after which the models own
    // and delete them.
    QStandardItemModel none;
    QStandardItemModel device;
    device.appendRow(new QStandardItem("dvr"));
    QStandardItemModel emptyGroups;
    emptyGroups.appendRow(new QStandardItem("hall"));
    emptyGroups.appendRow(new QStandardItem("yard"));
    QStandardItemModel filledGroups;
    filledGroups.appendRow(new QStandardItem("hall"));
    auto* yard = new QStandardItem("yard");
    yard->appendRow(new QStandardItem("Gate"));
    filledGroups.appendRow(yard);

    struct Case {
        const char* what;
        int index;
        const QAbstractItemModel* devices;
        const QAbstractItemModel* groups;
        CGuideDialog::ButtonState expected;
    };
    // The expected states list left, cancel, confirm text and next. Keep, like an empty confirm
    // text, leaves a button as the previous step set it. The rows give the model that a step
    // should ignore the opposite content: step 1 stays Off without devices although the groups are
    // filled, and step 2 is Off without groups although a device exists. A step whose model is
    // null gives Keep for next. Step 3 asks for more than step 2: some group must have a child
    // row, and it need not be the first.
    const Case cases[] = {
        {"welcome changes nothing", 0, &none, &none, {Change::Keep, Change::Keep, "", Change::Keep}},
        {"devices: none", 1, &none, &filledGroups, {Change::Off, Change::Keep, "Next", Change::Off}},
        {"devices: one", 1, &device, &none, {Change::Off, Change::Keep, "Next", Change::On}},
        {"devices: no model", 1, nullptr, &none, {Change::Off, Change::Keep, "Next", Change::Keep}},
        {"groups: none", 2, &device, &none, {Change::On, Change::Keep, "", Change::Off}},
        {"groups: empty ones", 2, &none, &emptyGroups, {Change::On, Change::Keep, "", Change::On}},
        {"import: groups without cameras", 3, &device, &emptyGroups, {Change::Keep, Change::Keep, "", Change::Off}},
        {"import: no groups", 3, &device, &none, {Change::Keep, Change::Keep, "", Change::Off}},
        {"import: the second group holds one", 3, &none, &filledGroups, {Change::Keep, Change::Keep, "", Change::On}},
        {"import: no model", 3, &device, nullptr, {Change::Keep, Change::Keep, "", Change::Keep}},
        {"done", 4, &none, &none, {Change::Off, Change::Off, "Finished", Change::Keep}},
    };
    for (const Case& c : cases) {
        const CGuideDialog::ButtonState got = CGuideDialog::StateFor(c.index, c.devices, c.groups);
        EXPECT_EQ(c.expected.left, got.left) << c.what;
        EXPECT_EQ(c.expected.cancel, got.cancel) << c.what;
        EXPECT_EQ(c.expected.confirmText, got.confirmText) << c.what;
        EXPECT_EQ(c.expected.next, got.next) << c.what;
    }
}

// Replaces the product name alone and passes other texts on to the base class, so a branded dialog
// differs from the standard one just in that name.
class GuideBrandProvider : public CProgramProvider {
public:
    std::optional<QByteArray> GetCustomText(CustomText which) const override {
        if (which == CustomText::AppName) {
            return QByteArray("Brand");
        }
        return CProgramProvider::GetCustomText(which);
    }
};

// The wizard over the shared models with the group "hall" empty of
// cameras and no device registered.
class GuideDialogTest : public kelotest::ImportGroupFixture {
protected:
    void SetUp() override {
        ImportGroupFixture::SetUp();
        // The fixture's recorder goes, and its cameras with it.
        ASSERT_TRUE(Devices()->RemoveDevice(Devices()->GetDeviceRowIndex(m_recorder)));
        // These handles refer to cameras of the recorder just removed, so they are dropped before
        // a test can use them.
        m_cameras.clear();
        ASSERT_EQ(0, Devices()->rowCount());
        ASSERT_TRUE(StreamNames(m_hall).empty());
        m_guide = std::make_unique<CGuideDialog>(nullptr);
        // isVisible() is false for children of a hidden window, so Buttons() would report the left
        // and Cancel buttons as missing if the wizard were not shown.
        m_guide->show();
    }
    void TearDown() override {
        // The wizard follows the shared models and must be gone before the base fixture takes them
        // down.
        m_guide.reset();
        ImportGroupFixture::TearDown();
    }

    QPushButton* Bottom(const char* name) { return m_guide->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // What the bottom bar shows: the left button's text when shown, the
    // confirm text with "(off)" when disabled, and whether Cancel shows.
    std::vector<QString> Buttons() {
        std::vector<QString> shown;
        QPushButton* left = Bottom("m_pLeftBtn");
        QPushButton* confirm = Bottom("m_pConfirmBtn");
        shown.push_back(left->isVisible() ? left->text() : QString("-"));
        shown.push_back(confirm->text() + (confirm->isEnabled() ? "" : " (off)"));
        shown.push_back(Bottom("m_pCancelBtn")->isVisible() ? QString("Cancel") : QString("-"));
        return shown;
    }
    // Keys are sent to the dialog itself, so the result does not depend on which child has the
    // focus.
    void Key(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(m_guide.get(), &press);
    }
    int Step() const { return m_guide->CurrentIndex(); }

    std::unique_ptr<CGuideDialog> m_guide;
};

TEST_F(GuideDialogTest, TheWizardLeadsFromDevicesToGroupsToImportAndEndsAccepted) {
    EXPECT_EQ(QStringLiteral("Guide"), m_guide->GetTitle());
    EXPECT_EQ(QSize(920, 690), m_guide->size());
    EXPECT_EQ(0, Step());
    EXPECT_EQ((std::vector<QString>{"-", "Entering Guide", "Cancel"}), Buttons());
    int result = -1;
    QObject::connect(m_guide.get(), &QDialog::finished, [&result](int code) { result = code; });

    Bottom("m_pConfirmBtn")->click();
    EXPECT_EQ(1, Step());
    EXPECT_EQ((std::vector<QString>{"-", "Next (off)", "Cancel"}), Buttons());
    // The Confirm button is disabled at this point, and the key must respect that as a click
    // would.
    Key(Qt::Key_Return);
    EXPECT_EQ(1, Step()) << "Return without a device does nothing";

    // A device registered on the embedded list lets the operator on, and
    // removing it again stops that.
    const CHandle<Kelo7310::CDevice> nvr = Register("nvr8", "192.0.2.40");
    EXPECT_EQ((std::vector<QString>{"-", "Next", "Cancel"}), Buttons());
    // SetUp() left no devices, so row 0 is the one just registered.
    ASSERT_TRUE(Devices()->RemoveDevice(0));
    EXPECT_EQ((std::vector<QString>{"-", "Next (off)", "Cancel"}), Buttons());
    const CHandle<Kelo7310::CDevice> again = Register("nvr8", "192.0.2.40");
    Key(Qt::Key_Enter);
    EXPECT_EQ(2, Step());
    // The step turned the left button on and left the text at "Next"; the button is enabled
    // because an empty group is enough here.
    EXPECT_EQ((std::vector<QString>{"Previous", "Next", "Cancel"}), Buttons()) << "hall exists";

    // Back to the devices: the left button hides itself again.
    Bottom("m_pLeftBtn")->click();
    EXPECT_EQ(1, Step());
    EXPECT_EQ((std::vector<QString>{"-", "Next", "Cancel"}), Buttons());
    // Two clicks lead from step 1 over the group step to the import step.
    Bottom("m_pConfirmBtn")->click();
    Bottom("m_pConfirmBtn")->click();
    EXPECT_EQ(3, Step());
    EXPECT_EQ((std::vector<QString>{"Previous", "Next (off)", "Cancel"}), Buttons()) << "every group is empty";

    // A camera imported into a group lets the operator finish.
    ASSERT_FALSE(m_hall->CreateStream(Channels(again)[0], 0).Empty());
    // No step change happened in between: the button reacts to the camera row that appeared below
    // "hall".
    EXPECT_EQ((std::vector<QString>{"Previous", "Next", "Cancel"}), Buttons());
    Key(Qt::Key_Escape);
    EXPECT_EQ(-1, result) << "Escape leaves the wizard open";
    Bottom("m_pConfirmBtn")->click();
    EXPECT_EQ(4, Step());
    EXPECT_EQ((std::vector<QString>{"-", "Finished", "-"}), Buttons());
    EXPECT_EQ(-1, result);
    // The wizard finishes only with this click; reaching step 4 had not emitted finished().
    Bottom("m_pConfirmBtn")->click();
    EXPECT_EQ(int(QDialog::Accepted), result);
}

TEST_F(GuideDialogTest, AGroupIsNeededOnTheGroupStepAndCancellingKeepsTheDevices) {
    // With "hall" deleted no group is left, so the group step is entered with its Next button
    // disabled.
    Groups()->Delete(m_hall);
    const CHandle<Kelo7310::CDevice> nvr = Register("nvr8", "192.0.2.40");
    Bottom("m_pConfirmBtn")->click();
    Bottom("m_pConfirmBtn")->click();
    ASSERT_EQ(2, Step());
    EXPECT_EQ((std::vector<QString>{"Previous", "Next (off)", "Cancel"}), Buttons());

    auto* groups = m_guide->findChild<CImportGroupWidget*>(QStringLiteral("m_pImportGroupWidget"));
    ASSERT_NE(nullptr, groups);
    EXPECT_FALSE(groups->CreatDeviceGroup(QStringLiteral("yard")).Empty());
    EXPECT_EQ((std::vector<QString>{"Previous", "Next", "Cancel"}), Buttons());

    int result = -1;
    QObject::connect(m_guide.get(), &QDialog::finished, [&result](int code) { result = code; });
    Bottom("m_pCancelBtn")->click();
    EXPECT_EQ(int(QDialog::Rejected), result);
    // The wizard is destroyed before the check, so that a rollback in its destructor would be
    // noticed too.
    m_guide.reset();
    EXPECT_EQ(1, Devices()->rowCount()) << "the wizard undoes nothing";
    EXPECT_FALSE(Groups()->FindGroup("yard").Empty());
}

TEST_F(GuideDialogTest, TheWelcomeTextsCarryTheProductName) {
    auto* title = m_guide->findChild<QLabel*>(QStringLiteral("label"));
    auto* body = m_guide->findChild<QLabel*>(QStringLiteral("m_pWelCLabel"));
    EXPECT_EQ(QStringLiteral("Welcome to the Kelo-7310 monitoring camera add Wizard"), title->text());

    // The provider is a local object installed by address, so the standard one is put back before
    // the test ends. The texts are compared after that, which shows that the dialog took the name
    // while it was being built.
    GuideBrandProvider brand;
    Kelo7310::CVariantProvider::Install(&brand);
    CGuideDialog branded(nullptr);
    CProgramProvider::Install();
    EXPECT_EQ(QStringLiteral("Welcome to the Brand monitoring camera add Wizard"),
              branded.findChild<QLabel*>(QStringLiteral("label"))->text());
    EXPECT_TRUE(branded.findChild<QLabel*>(QStringLiteral("m_pWelCLabel"))
                    ->text()
                    .startsWith(QStringLiteral("This wizard helps you configure Brand needed")));
    // The heading is set relative to the body text, one point larger, and not to a fixed size.
    EXPECT_EQ(body->font().pointSize() + 1, title->font().pointSize());
    EXPECT_TRUE(title->font().bold());
}

}  // namespace
