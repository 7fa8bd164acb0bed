// The library's calendar widgets: the settings' locale, and the badge going
// on without the parts it could not allocate.
#include "widgets/WidgetTestSupport.h"

#include "CLibraryProvider.h"
#include "CYKRemErrorCode.h"
#include "ConfigFileManager.h"
#include "Public/CSingleton.h"
#include "Public/Calendar/CCalendarLabel.h"
#include "Public/Calendar/CCalendarWidget.h"

namespace kelotest {

namespace {

CCalendarLabel::Part g_refusedPart = CCalendarLabel::Part::Timer;

bool RefuseOnePart(CCalendarLabel::Part part) { return part == g_refusedPart; }

}  // namespace

TEST_P(WidgetTest, LibraryCalendarsTakeTheSettingsLocale) {
    YKConfig::CLibraryProvider provider;
    YKConfig::CVariantProvider::Install(&provider);
    const QLocale settings = YKConfig::CSingleton<YKConfig::ConfigFileManager>::Instance()->GetConfigLocale();
    // Another default shows that the settings, not the default, decide.
    const QLocale previousDefault;
    QLocale::setDefault(QLocale(QLocale::Thai, QLocale::Thailand));
    {
        CCalendarWidget calendar;
        CCalendarLabel badge;
        EXPECT_EQ(calendar.locale(), settings);
        EXPECT_EQ(badge.locale(), settings);
    }
    QLocale::setDefault(previousDefault);
}

TEST_P(WidgetTest, LibraryBadgeGoesOnWithoutWhatItCouldNotAllocate) {
    YKConfig::CLibraryProvider provider;
    YKConfig::CVariantProvider::Install(&provider);
    CYKRemErrorCode* errors = CYKRemErrorCode::GetInstance();
    for (CCalendarLabel::Part part : {CCalendarLabel::Part::Timer, CCalendarLabel::Part::Calendar}) {
        SCOPED_TRACE(part == CCalendarLabel::Part::Timer ? "timer" : "calendar");
        errors->SetYKRemInterLastError(0, 0);
        g_refusedPart = part;
        CCalendarLabel::SetAllocationProbe(&RefuseOnePart);
        CCalendarLabel badge;
        CCalendarLabel::SetAllocationProbe(nullptr);
        const uint64_t last = errors->GetYKRemInterLastError();
        EXPECT_EQ(CYKRemErrorCode::KindOf(last), 0);
        EXPECT_EQ(CYKRemErrorCode::CodeOf(last), 1);
        EXPECT_EQ(badge.RefreshTimer() == nullptr, part == CCalendarLabel::Part::Timer);
        EXPECT_EQ(badge.GetCalendarWidget() == nullptr, part == CCalendarLabel::Part::Calendar);
        // Still a working badge.
        badge.updateDate();
        badge.setDate(QDate(2024, 3, 15));
        badge.SetDisplayCalenderWidget(true);
        badge.show();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&badge, &enter);
        badge.HideCalender();
        EXPECT_EQ(badge.getDate(), QDate(2024, 3, 15));
        EXPECT_FALSE(badge.CachedPixmap().isNull());
    }
}

}  // namespace kelotest
