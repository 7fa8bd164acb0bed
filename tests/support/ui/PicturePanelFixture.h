#ifndef KELO_TESTS_UI_LIVEVIEW_PICTUREPANELFIXTURE_H
#define KELO_TESTS_UI_LIVEVIEW_PICTUREPANELFIXTURE_H

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QImage>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/BusinessRelatedFixture.h"
#include "Picture/CDisplayPicture.h"
#include "ResourceModel/CModelManager.h"
#include "Picture/CPicLabel.h"
#include "Picture/CPicLabelList.h"
#include "ResourceModel/CEventModel.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Dialog/ChaseDialog.h"
#include "ResourceModel/CGroupModel.h"
#include "TestDir.h"
#include "sim/AdvanceClock.h"

namespace kelotest {

// The group "hall" in the shared group tree, files in a folder with their
// records, and the dialogs a picture panel opens answered by the test.
class PicturePanelFixture : public BusinessRelatedFixture {
protected:
    void SetUp() override {
        BusinessRelatedFixture::SetUp();
        auto* models = Kelo7310::CSingleton<CModelManager>::Instance();
        models->Clear();
        models->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
        models->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        m_rowsBefore = Events()->rowCount();
        m_hooks = std::make_unique<CModalSeam::ScopedHooks>(CModalSeam::MessageHook(),
                                                            [this](QDialog& dialog) { return Answer(dialog); });
    }
    void TearDown() override {
        m_hooks.reset();
        QCoreApplication::processEvents();
        // The group tree goes with the groups; the event list stays for the
        // suites that count its rows.
        auto* models = Kelo7310::CSingleton<CModelManager>::Instance();
        models->Clear();
        models->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        BusinessRelatedFixture::TearDown();
    }

    static Kelo7310::CFileMgr* Files() { return Kelo7310::CSingleton<Kelo7310::CFileMgr>::Instance(); }
    static CGroupModel* GroupTree() {
        return dynamic_cast<CGroupModel*>(
            Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kGroupModel));
    }
    static QDateTime Now() { return QDateTime::fromSecsSinceEpoch(kBusinessTestNow); }

    // A picture file of `bytes` bytes (a small image padded with zeros).
    std::string WriteFile(const std::string& name, long long bytes, const std::string& folder = "") {
        const std::string path = m_dir.File(folder + name);
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(QColor(30, 120, 200));
        image.save(QString::fromStdString(path), "PNG");
        std::string content = ReadFileBytes(path);
        content.resize(static_cast<size_t>(bytes), '\0');
        EXPECT_TRUE(WriteFileBytes(path, content));
        return path;
    }

    // The panel the helpers below act on.
    CDisplayPicture* m_shown = nullptr;

    int ShowHall() {
        EXPECT_TRUE(m_shown->SetStreamComboBoxModel(GroupTree()->GetGroupIndex(m_hall)));
        return m_shown->SetPictureGroup(m_hall);
    }
    QList<CPicLabel*> Cells() const {
        QList<CPicLabel*> cells;
        m_shown->GetPicList()->GetPicLabels(&cells);
        return cells;
    }
    void Select(std::initializer_list<int> cells) {
        const QList<CPicLabel*> all = Cells();
        for (int i : cells) {
            all[i]->SetSelected(true);
        }
    }
    // Toasts asked for since the last call, once delivered.
    std::vector<QString> Toasts() {
        QCoreApplication::processEvents();
        std::vector<QString> toasts;
        toasts.swap(m_toasts);
        return toasts;
    }

    // What the dialogs answer. The busy dialog waits for the copy to end
    // unless `busy` says otherwise.
    std::function<QString(QFileDialog&)> m_fileAnswer = [](QFileDialog&) { return QString(); };
    int m_questionAnswer = 1;
    std::function<int(ChaseDialog&)> m_busy = [](ChaseDialog& busy) { return WaitForEnd(busy); };
    std::vector<QString> m_asked;  // titles of the dialogs, in order

    static int WaitForEnd(QDialog& dialog) {
        AdvanceClockUntil([&dialog] { return dialog.result() == QDialog::Accepted; });
        return dialog.result();
    }

    TestDir m_dir;

private:
    int Answer(QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            m_asked.push_back(files->windowTitle());
            const QString answer = m_fileAnswer(*files);
            if (answer.isEmpty()) {
                return QDialog::Rejected;
            }
            files->selectFile(answer);
            return QDialog::Accepted;
        }
        if (auto* question = qobject_cast<CWarningDlg*>(&dialog)) {
            m_asked.push_back(question->GetTitle());
            return m_questionAnswer;
        }
        if (auto* busy = qobject_cast<ChaseDialog*>(&dialog)) {
            m_asked.push_back(busy->GetTitle());
            return m_busy(*busy);
        }
        ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
        return QDialog::Rejected;
    }

    std::unique_ptr<CModalSeam::ScopedHooks> m_hooks;
};

}  // namespace kelotest

#endif
