// The program's calendar widgets take the locale of the client's current
// language, through the program's provider.
#include "widgets/WidgetTestSupport.h"

#include "Public/ClientConfigMgr.h"
#include "Public/ClientLanguageProperty.h"
#include "Public/ClientPropertyMgr.h"
#include "Public/CProgramProvider.h"
#include "Public/Calendar/CCalendarLabel.h"
#include "Public/Calendar/CCalendarWidget.h"

namespace kelotest {

TEST_P(WidgetTest, ProgramCalendarsTakeTheCurrentLanguagesLocale) {
    CProgramProvider::Install();
    ClientPropertyMgr* languages = Kelo7310::CSingleton<ClientPropertyMgr>::Instance();
    Kelo7310::CSingleton<ClientConfigMgr>::Instance()->Clear();
    languages->Clear();
    {
        // No language at all: the widgets keep their own locale.
        CCalendarWidget calendar;
        CCalendarLabel badge;
        EXPECT_EQ(calendar.locale(), QLocale());
        EXPECT_EQ(badge.locale(), QLocale());
    }
    // Without settings the branded English entry is current.
    auto german = std::make_unique<ClientLanguageProperty>();
    german->SetKey(12);
    german->SetLocale(QLocale(QLocale::German, QLocale::Germany));
    languages->AddLanguageProperty(std::move(german));
    {
        CCalendarWidget calendar;
        CCalendarLabel badge;
        EXPECT_EQ(calendar.locale(), QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(badge.locale(), QLocale(QLocale::German, QLocale::Germany));
        ASSERT_NE(badge.GetCalendarWidget(), nullptr);
        EXPECT_EQ(badge.GetCalendarWidget()->locale(), QLocale(QLocale::German, QLocale::Germany));
    }
    languages->Clear();
}

}  // namespace kelotest
