// The library runs inside the program, whose copy of the widget library
// registers its own list of the same plain name outside the library's
// namespace.
#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "Public/Table/CTableView.h"
#include "Public/Table/TableItemRoles.h"

namespace kelotest {
namespace {

// The program's list as the library meets it: another type, registered
// under the program's plain name.
struct SProgramsUserData {
    int role = 0;
};

QStringList g_warnings;

void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) {
        g_warnings << text;
    }
}

TEST(LibraryTableMetaTypeTest, TheProgramsListTypeMeetsNoClash) {
    // The program's tables register their list first, as at its start.
    const int program = qRegisterMetaType<QList<SProgramsUserData>>("QList<CUserDataInterface>");
    g_warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(&KeepWarning);
    YKConfig::RegisterTableMetaTypes();
    {
        YKConfig::CTableView first;
        YKConfig::CTableView second;
    }
    qInstallMessageHandler(before);
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(QLatin1Char('\n')).toStdString();

    const int library = qMetaTypeId<QList<YKConfig::CUserDataInterface>>();
    EXPECT_NE(library, program);
    EXPECT_EQ(QMetaType::type("QList<CUserDataInterface>"), program);
    EXPECT_EQ(QMetaType::type("QList<YKConfig::CUserDataInterface>"), library);
}

}  // namespace
}  // namespace kelotest
