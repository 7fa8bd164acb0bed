#ifndef KELO_TESTS_UI_WIDGETS_WIDGETTESTSUPPORT_H
#define KELO_TESTS_UI_WIDGETS_WIDGETTESTSUPPORT_H

// What the widget tests of both builds share: a fake of the binary's
// provider (a code page in which a Chinese character takes two bytes), the
// project's clock held still, and the tool tip cleared between tests. Each
// test executable compiles it with its own switch, so the names resolve to
// its variant's classes.

#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetProvider.h"
#include "Public/Information/CInformationDlg.h"
#include "Public/Information/CSnapshotInfoWnd.h"
#include "Public/ToolTip/CToolLabel.h"
#include "Public/ToolTip/CToolTip.h"
#include "Zul.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextCodec>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace kelotest {

using namespace KELO_GUI_NS;

class FakeWidgetProvider : public CWidgetProvider {
public:
    QTextCodec* GetLocaleCodec() const override { return QTextCodec::codecForName("GBK"); }
    QTextCodec* GetDeviceCodec() const override { return QTextCodec::codecForName("UTF-8"); }
    QString GetTargetFolder() const override { return QString(); }
    std::optional<QByteArray> GetCustomText(CustomText) const override { return std::nullopt; }
    QString GetStyleSheetPath() const override { return styleSheetPath; }
    std::optional<QSize> GetWindowSize() const override { return windowSize; }
    void WriteSnapshotLog(const QString& text) const override { snapshotLogs << text; }
    std::optional<unsigned short> GetSoundVolume() const override { return soundVolume; }
    bool IsDeviceTypeQR4712(int deviceType) const override {
        return std::find(qr4712Types.begin(), qr4712Types.end(), deviceType) != qr4712Types.end();
    }

    // What the dialog frame is to find; none by default, as the program.
    QString styleSheetPath;
    std::optional<QSize> windowSize;
    // The snapshot log rows asked for, and the shared volume to answer.
    mutable QStringList snapshotLogs;
    std::optional<unsigned short> soundVolume;
    // The recorder types the program's list takes.
    std::vector<int> qr4712Types;
};

// Parameter: the build the executable tests, for the test names.
class WidgetTest : public ::testing::TestWithParam<KeloBuild> {
protected:
    void SetUp() override {
        m_previous = const_cast<KELO_CORE_NS::CVariantProvider*>(&KELO_CORE_NS::CVariantProvider::Get());
        KELO_CORE_NS::CVariantProvider::Install(&m_provider);
        ZUL_Clock_SetManual(1700000000000LL);
    }

    void TearDown() override {
        delete CToolLabel::instance;
        // The shared notices outlive their shows; each test starts without.
        delete CInformationDlg::SharedNotice();
        delete CSnapshotInfoWnd::SharedNotice();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ZUL_Clock_UseReal();
        KELO_CORE_NS::CVariantProvider::Install(m_previous);
    }

    static void Step(uint64_t milliseconds) { CTimerFactory::AdvanceClock(milliseconds); }
    FakeWidgetProvider& Provider() { return m_provider; }

    // The answer of the build under test from a row's two columns.
    template <class T>
    static T ForThisBuild(T program, T library) {
        return kKeloLibraryBuild ? library : program;
    }

private:
    FakeWidgetProvider m_provider;
    KELO_CORE_NS::CVariantProvider* m_previous = nullptr;
};

inline std::string BuildName(const ::testing::TestParamInfo<KeloBuild>& info) {
    return info.param == KeloBuild::Library ? "Library" : "Program";
}

}  // namespace kelotest

#endif
