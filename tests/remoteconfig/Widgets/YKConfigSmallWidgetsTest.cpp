// The small widgets of the library's page forms: the file chooser in the
// library's frame with the folder it starts in, the slider with buttons, the
// check box and the form caption.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "CCheckBox.h"
#include "CFileDialog.h"
#include "CLabelLeft.h"
#include "CSliderWithAddSub.h"
#include "Public/CModalSeam.h"
#include "TestDir.h"
#include "WorkingDirectory.h"

namespace kelotest {
namespace {

using YKConfig::CFileDialog;
using YKConfig::CModalSeam;

// The working directory for one test; the old one is put back.
class InFolder {
public:
    explicit InFolder(const std::string& folder) : m_before(QDir::currentPath()) {
        QDir::setCurrent(QString::fromStdString(folder));
    }
    ~InFolder() { QDir::setCurrent(m_before); }

private:
    QString m_before;
};

class SmallWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir root(Root());
        root.mkpath(QStringLiteral("sub"));
        root.mkpath(QStringLiteral("other"));
        WriteFileBytes(m_dir.File("sub/a.txt"), "a");
        WriteFileBytes(m_dir.File("sub/b.png"), "b");
    }
    QString Root() const { return QDir::cleanPath(QString::fromStdString(m_dir.Path())); }

    TestDir m_dir;
};

TEST_F(SmallWidgetsTest, WorkingDirectoryOfAPath) {
    const InFolder here(m_dir.Path());
    const QString root = Root();
    const struct {
        QString path;
        QString folder;
    } cases[] = {
        {QString(), root},
        {QStringLiteral("sub"), root + QStringLiteral("/sub")},
        {root + QStringLiteral("//sub/"), root + QStringLiteral("/sub")},
        {root + QStringLiteral("/sub/a.txt"), root + QStringLiteral("/sub")},
        {QStringLiteral("sub/not-yet.txt"), root + QStringLiteral("/sub")},
        {QStringLiteral("sub/../other/."), root + QStringLiteral("/other")},
        {QStringLiteral("gone/x.txt"), root},
        {QStringLiteral("/no/such/folder/x"), root},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(YKConfig::WorkingDirectory(c.path), c.folder) << c.path.toStdString();
    }
}

TEST_F(SmallWidgetsTest, OpenDialogsRunInTheFrameAndKeepTheFilterOnCancel) {
    const QString filters = QStringLiteral("Text (*.txt);;Images (*.png)");
    QString selectedFilter = QStringLiteral("Images (*.png)");
    QFileDialog::Options seenOptions;
    QString seenFolder;
    QString preselected;
    bool framed = false;
    int answer = QDialog::Rejected;
    const CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
        auto* files = dialog.findChild<QFileDialog*>();
        framed = qobject_cast<CFileDialog*>(&dialog) != nullptr && files != nullptr;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import"));
        EXPECT_EQ(dialog.size(), QSize(600, 400));
        EXPECT_TRUE(dialog.styleSheet().contains(QStringLiteral("background-color:rgb(251,251,194)")));
        seenOptions = files->options();
        seenFolder = files->directory().absolutePath();
        preselected = files->selectedNameFilter();
        EXPECT_EQ(files->fileMode(), QFileDialog::ExistingFiles);
        files->selectNameFilter(QStringLiteral("Text (*.txt)"));
        files->selectFile(QStringLiteral("a.txt"));
        return answer;
    });

    const QString start = Root() + QStringLiteral("/sub/a.txt");
    EXPECT_TRUE(CFileDialog::getOpenFileNames(nullptr, QStringLiteral("Import"), start, filters, &selectedFilter,
                                              QFileDialog::Options())
                    .isEmpty());
    EXPECT_TRUE(framed);
    EXPECT_EQ(seenFolder, Root() + QStringLiteral("/sub"));
    EXPECT_EQ(preselected, QStringLiteral("Images (*.png)"));
    EXPECT_TRUE(seenOptions & QFileDialog::ReadOnly);
    EXPECT_TRUE(seenOptions & QFileDialog::DontConfirmOverwrite);
    EXPECT_EQ(selectedFilter, QStringLiteral("Images (*.png)")) << "a cancelled dialog leaves the filter";

    answer = QDialog::Accepted;
    EXPECT_EQ(CFileDialog::getOpenFileNames(nullptr, QStringLiteral("Import"), start, filters, &selectedFilter,
                                            QFileDialog::Options()),
              QStringList{Root() + QStringLiteral("/sub/a.txt")});
    EXPECT_EQ(selectedFilter, QStringLiteral("Text (*.txt)"));
}

TEST_F(SmallWidgetsTest, SavingAnExistingFileAsksNothing) {
    const QString existing = Root() + QStringLiteral("/sub/a.txt");
    int questions = 0;
    const CModalSeam::ScopedHooks hooks(
        [&](CModalSeam::Kind, const QString&, const QString&, QMessageBox::StandardButtons) {
            ++questions;
            return QMessageBox::No;
        },
        [&](QDialog& dialog) {
            auto* files = dialog.findChild<QFileDialog*>();
            EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(files->fileMode(), QFileDialog::AnyFile);
            EXPECT_TRUE(files->options() & QFileDialog::DontConfirmOverwrite);
            EXPECT_EQ(files->selectedFiles(), QStringList{existing}) << "the proposed name";
            return int(QDialog::Accepted);
        });
    EXPECT_EQ(CFileDialog::getSaveFileName(nullptr, QStringLiteral("Export"), Root() + QStringLiteral("/sub"),
                                           QStringLiteral("Text (*.txt)"), QStringLiteral("a.txt"), nullptr,
                                           QFileDialog::Options()),
              existing);
    EXPECT_EQ(questions, 0);
}

TEST_F(SmallWidgetsTest, FolderDialogsListNoFilesWhenAsked) {
    int answer = QDialog::Accepted;
    const CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
        auto* files = dialog.findChild<QFileDialog*>();
        EXPECT_EQ(files->fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(files->options() & QFileDialog::ShowDirsOnly);
        EXPECT_FALSE(files->options() & QFileDialog::ReadOnly);
        EXPECT_FALSE(files->filter() & QDir::Files) << "files are not listed";
        files->selectFile(Root() + QStringLiteral("/other"));
        return answer;
    });
    EXPECT_EQ(CFileDialog::getExistingDirectory(nullptr, QStringLiteral("Folder"), Root(), QFileDialog::ShowDirsOnly),
              Root() + QStringLiteral("/other"));
    answer = QDialog::Rejected;
    EXPECT_TRUE(CFileDialog::getExistingDirectory(nullptr, QStringLiteral("Folder"), Root(), QFileDialog::ShowDirsOnly)
                    .isEmpty());
}

TEST(SmallWidgetsFormTest, SliderReportsEachChangeOnce) {
    CSliderWithAddSub frame(nullptr);
    EXPECT_EQ(frame.parent(), nullptr);
    auto* slider = frame.findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    QSignalSpy changes(&frame, &CSliderWithAddSub::valueChanged);
    slider->setValue(5);
    slider->setValue(5);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 5);

    QPushButton* plus = nullptr;
    QPushButton* minus = nullptr;
    for (QPushButton* button : frame.findChildren<QPushButton*>()) {
        (button->text() == QStringLiteral("+") ? plus : minus) = button;
        EXPECT_EQ(button->focusPolicy(), Qt::ClickFocus);
    }
    ASSERT_NE(plus, nullptr);
    ASSERT_NE(minus, nullptr);
    QTest::mouseClick(plus, Qt::LeftButton);
    QTest::mouseClick(minus, Qt::LeftButton);
    QTest::mouseClick(minus, Qt::LeftButton);
    ASSERT_EQ(changes.count(), 4);
    EXPECT_EQ(changes.at(1).at(0).toInt(), 6);
    EXPECT_EQ(changes.at(3).at(0).toInt(), 4);
}

TEST(SmallWidgetsFormTest, CaptionsAreCutAt150PixelsAndSitLeft) {
    YKConfig::CLabelLeft label(nullptr);
    EXPECT_EQ(int(label.alignment()), 0x81);
    label.setText(QStringLiteral("Short"));
    label.adjustSize();
    EXPECT_LT(label.width(), 150);
    label.setText(QStringLiteral("A caption far too long for the left column of any configuration page"));
    label.adjustSize();
    EXPECT_GT(label.sizeHint().width(), 150);
    EXPECT_EQ(label.width(), 150);
}

TEST(SmallWidgetsFormTest, CheckBoxDrawsTheLibrarysIndicators) {
    YKConfig::CCheckBox box(nullptr);
    for (const char* image : {":/images/public/CheckBox/uncheckbox.png", ":/images/public/CheckBox/checkbox.png"}) {
        EXPECT_TRUE(box.styleSheet().contains(QLatin1String(image))) << image;
        EXPECT_TRUE(QFile::exists(QLatin1String(image))) << image;
    }
}

}  // namespace
}  // namespace kelotest
