#ifndef KELO_TESTS_REMOTECONFIG_MATRIXPANELFIXTURE_H
#define KELO_TESTS_REMOTECONFIG_MATRIXPANELFIXTURE_H

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QWidget>

#include "CMainContorlPanelCfg.h"
#include "CMatrixConfig.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"
#include "sim/AdvanceClock.h"
#include "widgets/ScheduleTemplates.h"
#include "ServeEvents.h"

namespace ykremwindow {

// The demo matrix's main control panel, opened as the operator opens it:
// the matrix window's panel row, then Remote Config. A test's steps run
// inside the panel's modal run; the dialogs a page opens there go to
// m_pageDialog (by default noted as "dialog <class>" and cancelled). The
// base is a window fixture: one that opens other windows too (the alarm
// panel's) lends the matrix's to its tests through this.
template <class Base>
class MatrixPanelFixtureOn : public Base {
protected:
    using Base::Adopt;
    using Base::CurrentPage;
    using Base::m_dialogAnswer;
    using Base::m_events;
    using Base::m_treeName;

    static constexpr const char* kMatrixAddress = "192.0.2.220";
    static constexpr const char* kMatrixId = "matrix";
    // The channel argument the matrix model reads and writes its own
    // records with.
    static constexpr int32_t kPanelChannel = 0xFFFF;

    void SetUp() override {
        Base::SetUp();
        m_treeName = "m_treeView";
        m_templates = std::make_unique<kelotest::ScheduleTemplates>();
    }
    void TearDown() override {
        Base::TearDown();
        m_templates.reset();
    }

    YKConfig::CMatrixConfig* OpenMatrix() {
        m_matrix = this->template Open<YKConfig::CMatrixConfig>(kMatrixAddress);
        return m_matrix;
    }

    // Runs `steps` on the shown panel once its parse was handled; false when
    // no panel opened.
    bool RunPanel(const std::function<void(YKConfig::CMainContorlPanelCfg&)>& steps) {
        if (m_matrix == nullptr) {
            return false;
        }
        bool ran = false;
        m_dialogAnswer = [&](QDialog& dialog) { return AnswerPanel(dialog, steps, &ran); };
        OpenPanelFromRow();
        m_dialogAnswer = nullptr;
        return ran;
    }

    // The panel as a host with a window of its own opens it that runs the
    // matrix's window modally:
    // YK_REM_ShowDeviceConfig, and inside the window's run its panel row and
    // Remote Config; `steps` run inside the panel's run once its parse was
    // handled, and the window closes after it. `beforeCall` runs between
    // the login and the call, `beforePanel` once the window is shown. False
    // when no panel opened.
    bool RunPanelThroughExport(const std::function<void(YKConfig::CMainContorlPanelCfg&)>& steps,
                               const std::function<void()>& beforeCall = {},
                               const std::function<void()>& beforePanel = {}) {
        this->m_login = this->LoginTo(kMatrixAddress);
        if (this->m_login < 0) {
            return false;
        }
        // The host's own window, which the matrix window's boxes and
        // dialogs stand over.
        QWidget host;
        tagYKRemDeviceCongfigIn input = this->Input(0, 0, 0);
        input.pParentWnd = &host;
        bool ran = false;
        m_dialogAnswer = [&](QDialog& dialog) {
            auto* matrix = dynamic_cast<YKConfig::CMatrixConfig*>(&dialog);
            if (matrix == nullptr) {
                return AnswerPanel(dialog, steps, &ran);
            }
            Adopt(matrix);
            m_matrix = matrix;
            matrix->show();
            QCoreApplication::processEvents();
            if (beforePanel) {
                beforePanel();
            }
            OpenPanelFromRow();
            matrix->close();
            return 0;
        };
        if (beforeCall) {
            beforeCall();
        }
        const int shown = YK_REM_ShowDeviceConfig(this->m_login, &input);
        m_dialogAnswer = nullptr;
        m_matrix = nullptr;
        Adopt(nullptr);
        return shown == 1 && ran;
    }

    // The panel's page of that number, made and visited.
    template <class Page>
    Page* VisitPanelPage(int page) {
        if (m_panel == nullptr || m_panel->ChangePage(page) != 1) {
            return nullptr;
        }
        QCoreApplication::processEvents();
        return dynamic_cast<Page*>(m_panel->Page(page));
    }

    template <class Widget>
    Widget* PageChild(QWidget* page, const char* name) const {
        return page->findChild<Widget*>(QString::fromLatin1(name));
    }

    // A child of the page shown, by object name: pages may share names (two
    // hold an "m_ApplyMatrixInfoBtn").
    template <class T>
    T* PanelField(const char* name) const {
        QWidget* page = m_panel != nullptr ? CurrentPage() : nullptr;
        T* field = page != nullptr ? page->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(nullptr, field) << name;
        return field;
    }
    // Presses a button of the page shown; the tip a check left, empty when
    // none.
    std::string PressPanel(const char* button) {
        YKConfig::CToolTip::HideTipImmediately();
        PanelField<QPushButton>(button)->click();
        QCoreApplication::processEvents();
        return YKConfig::CToolTip::isVisible() ? YKConfig::CToolTip::text().toStdString() : std::string();
    }

    // What the simulated matrix holds for a read command.
    static std::vector<uint8_t> PanelBlock(uint32_t command) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kMatrixId, command, kPanelChannel, &block)) << command;
        return block;
    }
    // Configuration calls of the SDK function with this command since the
    // call log was cleared.
    static int PanelConfigCalls(const char* function, uint32_t command) {
        const std::string prefix = "command=" + std::to_string(command) + " ";
        int count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == function && call.detail.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
        }
        return count;
    }

    // The hub the pages of the window worked on read through: the panel's
    // is the one the matrix window lent it.
    YKConfig::CDevConfigUnify* PagesHub() const {
        if (auto* panel = dynamic_cast<YKConfig::CMainContorlPanelCfg*>(this->Main())) {
            return panel->LentHub();
        }
        return this->Main()->GetDevConfigUnify();
    }

    // The matrix window's panel row, then its Remote Config.
    void OpenPanelFromRow() {
        auto* boards = m_matrix->findChild<YKConfig::CTableView*>("m_TableView");
        emit boards->clicked(boards->model()->index(0, 0));
        m_matrix->findChild<QPushButton*>("m_pRemoteCfgBtn")->click();
        QCoreApplication::processEvents();
        Adopt(m_matrix);
    }
    // The panel's run: shown, its parse handled, `steps`; any other dialog
    // goes to m_pageDialog (by default noted as "dialog <class>" and
    // cancelled).
    int AnswerPanel(QDialog& dialog, const std::function<void(YKConfig::CMainContorlPanelCfg&)>& steps, bool* ran) {
        auto* panel = dynamic_cast<YKConfig::CMainContorlPanelCfg*>(&dialog);
        if (panel == nullptr) {
            if (m_pageDialog) {
                return m_pageDialog(dialog);
            }
            m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
            return 0;
        }
        *ran = true;
        Adopt(panel);
        m_panel = panel;
        const int runs = panel->ControlDisplayRuns();
        panel->show();
        EXPECT_TRUE(kelotest::AdvanceClockUntil([&] { return panel->ControlDisplayRuns() > runs; }))
            << "the panel's parse never ended";
        steps(*panel);
        m_panel = nullptr;
        Adopt(m_matrix);
        return 0;
    }

    YKConfig::CMatrixConfig* m_matrix = nullptr;
    YKConfig::CMainContorlPanelCfg* m_panel = nullptr;
    std::function<int(QDialog&)> m_pageDialog;
    std::unique_ptr<kelotest::ScheduleTemplates> m_templates;
};

using MatrixPanelFixture = MatrixPanelFixtureOn<DeviceConfigWindowFixture>;

}  // namespace ykremwindow

#endif
