/*
 * Drives the group panel without a user by answering the dialogs and menus it opens and noting
 * what was asked. SetUp puts AnswerName and AnswerMenu behind the base fixture's hooks. A test
 * then sets m_name or m_menuChoice, triggers the panel, and reads back m_asked, m_menus and
 * NewRows(). Cameras marked in use are kept by key in m_inUse, so that TearDown can undo marks
 * held in a singleton that outlives the test.
 */
#ifndef KELO_TESTS_UI_IMPORTGROUP_IMPORTGROUPFIXTURE_H
#define KELO_TESTS_UI_IMPORTGROUP_IMPORTGROUPFIXTURE_H

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include "DevicePageFixture.h"
#include "DeviceManage/CGroupInfoWnd.h"
#include "DeviceManage/CImportGroupWidget.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "PreviewEx/CWorkState.h"
#include "ResourceModel/CGroupTreeView.h"

namespace kelotest {

// The device page's world with the group panel's ways in: the name dialog
// answered with a name (or cancelled), context menus answered by entry
// text, and cameras marked in use.
class ImportGroupFixture : public DevicePageFixture {
protected:
    void SetUp() override {
        DevicePageFixture::SetUp();
        m_other = [this](QDialog& dialog) { return AnswerName(dialog); };
        CModalSeam::SetMenuHook([this](QMenu& menu, const QPoint&) { return AnswerMenu(menu); });
        // The baseline is taken last, so rows logged while the world was being built don't show up
        // in NewRows().
        m_logBefore = OperationRows().size();
    }
    void TearDown() override {
        // The marks sit in the CWorkState singleton, so any left behind would still count as use
        // in the next test.
        for (unsigned key : m_inUse) {
            Kelo7310::CSingleton<Kelo7310::CWorkState>::Instance()->DelStreamWorkState(key,
                                                                                       Kelo7310::CWorkState::Preview);
        }
        // An empty hook replaces the lambda that captured this, which must not be called once the
        // fixture is gone.
        CModalSeam::SetMenuHook(CModalSeam::MenuHook());
        DevicePageFixture::TearDown();
    }

    static CGroupTreeView* View(CImportGroupWidget& panel) {
        return panel.findChild<CGroupTreeView*>(QStringLiteral("m_pGroupView"));
    }
    static QPushButton* PanelButton(CImportGroupWidget& panel, const char* name) {
        return panel.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Ask for the index again after a change to the tree: a plain QModelIndex isn't kept up to
    // date when rows move or go.
    static QModelIndex GroupRow(int row) { return GroupModel(CModelManager::kGroupModel)->index(row, 0); }
    static QModelIndex CameraIndex(int group, int row) {
        return GroupModel(CModelManager::kGroupModel)->index(row, 0, GroupRow(group));
    }
    // Selects exactly these rows, the first of them current.
    static void SelectRows(CImportGroupWidget& panel, const std::vector<QModelIndex>& rows) {
        QItemSelectionModel* selection = View(panel)->selectionModel();
        // clearSelection leaves the current index alone, so with an empty list the old current row
        // stays current.
        selection->clearSelection();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (i == 0) {
                // NoUpdate moves the current index without touching the selection; the select call
                // below then adds this row like the others.
                selection->setCurrentIndex(rows[i], QItemSelectionModel::NoUpdate);
            }
            selection->select(rows[i], QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    static std::vector<std::string> GroupNames() {
        std::vector<Kelo7310::CHandle<Kelo7310::CGroup>> groups;
        Groups()->GetAllGroups(groups);
        std::vector<std::string> names;
        for (const auto& group : groups) {
            names.push_back(group->GetName());
        }
        return names;
    }
    void MarkInUse(const Kelo7310::CHandle<Kelo7310::CStream>& camera) {
        ASSERT_TRUE(Kelo7310::CSingleton<Kelo7310::CWorkState>::Instance()->AddStreamWorkState(
            camera, Kelo7310::CWorkState::Preview));
        m_inUse.push_back(camera->GetLSH());
    }
    // Hands out each logged row once: with a baseline of 2 and 5 rows in the log it returns the
    // last 3 and moves the baseline to 5. A second call straight after returns nothing. This
    // relies on the log growing at its end.
    std::vector<OperationRow> NewRows() {
        std::vector<OperationRow> rows = OperationRows();
        rows.erase(rows.begin(), rows.begin() + static_cast<long>(m_logBefore));
        m_logBefore = OperationRows().size();
        return rows;
    }

    // The name dialog: its title asked, then accepted with m_name when set
    // (through its own check), else cancelled.
    int AnswerName(QDialog& dialog) {
        auto* name = qobject_cast<CGroupInfoWnd*>(&dialog);
        if (name == nullptr) {
            ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
            return QDialog::Rejected;
        }
        // Noted before the edit is filled in, so the entry holds the name the dialog opened with,
        // as in "Modify Camera: Gate".
        m_asked.push_back(name->GetTitle() + ": " + name->GetName());
        if (m_name.isEmpty()) {
            return QDialog::Rejected;
        }
        name->findChild<QLineEdit*>(QStringLiteral("m_pEditName"))->setText(m_name);
        // Stays -1 if OnSaveData doesn't finish the dialog, which is how a refused name shows;
        // that is reported as a cancel.
        int result = -1;
        QObject::connect(name, &QDialog::finished, [&result](int code) { result = code; });
        name->OnSaveData();
        return result < 0 ? int(QDialog::Rejected) : result;
    }
    // Notes each menu as a list of its own, separators left out and disabled entries marked "
    // (off)". A disabled entry is never chosen even if its text matches; the null returned then
    // stands for a menu closed without a choice.
    QAction* AnswerMenu(QMenu& menu) {
        m_menus.push_back({});
        QAction* chosen = nullptr;
        for (QAction* action : menu.actions()) {
            if (action->isSeparator()) {
                continue;
            }
            m_menus.back().push_back(action->text() + (action->isEnabled() ? "" : " (off)"));
            if (action->text() == m_menuChoice && action->isEnabled()) {
                chosen = action;
            }
        }
        return chosen;
    }

    QString m_name;
    QString m_menuChoice;
    std::vector<std::vector<QString>> m_menus;
    // Keys of cameras whose marks TearDown has to remove. A test that has the panel drop a mark
    // takes the key out itself.
    std::vector<unsigned> m_inUse;
    size_t m_logBefore = 0;
};

}  // namespace kelotest

#endif
