/*
 * Checks that permission types and user levels turn into display names and back, first with the
 * source texts and then with a translator installed. The way back compares with the names as
 * currently translated, so a text is recognised only in the language that is running.
 */
#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include "BusinessRelated/UserLevelToString.h"

namespace {

using Kelo7310::tagPermissionData;
using Kelo7310::tagUserData;

const int kNamedTypes[] = {1,   2,   3,   4,   5,   7,   8,   9,   12,  13,  14,  100,
                           200, 203, 300, 301, 302, 303, 400, 401, 402, 404, 500, 501};

tagPermissionData::PermissionType NamesType(int number) {
    return static_cast<tagPermissionData::PermissionType>(number);
}

// Every text of the QObject context comes back bracketed, as a running
// language other than the source's would.
class BracketTranslator : public QTranslator {
public:
    // No file is loaded, so the base class would report an empty translator, and
    // installTranslator() returns false for one of those.
    bool isEmpty() const override { return false; }
    // "Preview" becomes "[Preview]". The null string for other contexts tells Qt that there is no
    // translation here.
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QLatin1String(context) == QLatin1String("QObject") ? QString("[%1]").arg(source) : QString();
    }
};

TEST(PermissionNamesTest, NamesRoundTripAndTheUnnamedAreNull) {
    for (int number : kNamedTypes) {
        const QString name = PermissionTypeToString(NamesType(number));
        EXPECT_FALSE(name.isEmpty()) << number;
        EXPECT_EQ(number, StringToPermissionType(name)) << number;
    }
    // Gaps between the named numbers and values out of range give a null string, which is stricter
    // than an empty one.
    for (int number : {6, 10, 11, 101, 201, 202, 304, 403, 600, -1}) {
        EXPECT_TRUE(PermissionTypeToString(NamesType(number)).isNull()) << number;
    }
    EXPECT_EQ("Import | Export Configuration File", PermissionTypeToString(NamesType(404)));
    for (int level : {0, 1, 2}) {
        const auto l = static_cast<tagUserData::UserLevel>(level);
        EXPECT_EQ(l, StringToUserLevel(UserLevelToString(l))) << level;
    }
    EXPECT_TRUE(UserLevelToString(static_cast<tagUserData::UserLevel>(3)).isNull());
    // Unknown and null texts fall back to Operator. Matching is case-sensitive, so "super user" is
    // not "Super User".
    EXPECT_EQ(tagUserData::Operator, StringToUserLevel("super user"));
    EXPECT_EQ(tagUserData::Operator, StringToUserLevel(QString()));
    EXPECT_EQ(tagPermissionData::NoPermission, StringToPermissionType("preview"));
}

TEST(PermissionNamesTest, OnlyTheRunningLanguagesNamesMapBack) {
    BracketTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    for (int number : kNamedTypes) {
        const QString name = PermissionTypeToString(NamesType(number));
        EXPECT_TRUE(name.startsWith('[')) << number;
        EXPECT_EQ(number, StringToPermissionType(name)) << number;
    }
    EXPECT_EQ("[Administrator]", UserLevelToString(tagUserData::Admin));
    EXPECT_EQ(tagUserData::Admin, StringToUserLevel("[Administrator]"));
    // The source texts are another language now.
    EXPECT_EQ(tagUserData::Operator, StringToUserLevel("Administrator"));
    EXPECT_EQ(tagUserData::Operator, StringToUserLevel("Super User"));
    EXPECT_EQ(tagPermissionData::NoPermission, StringToPermissionType("Preview"));
    // Tests that run later in the same process expect the source texts again.
    QCoreApplication::removeTranslator(&translator);
}

}  // namespace
