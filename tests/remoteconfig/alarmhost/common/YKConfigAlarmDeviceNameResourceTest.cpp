/*
 * Checks the tables that turn an alarm panel's numeric values into display names, held by the one
 * shared CAlarmDeviceNameResource. Every kind of value is wrapped as a function from int to text,
 * and scanning a wide span of ints through these functions gives a snapshot of all tables that
 * tests compare before and after a step. Init stores the texts already translated, so a change of
 * language shows only after the next Init. Since the object is shared by the process, the fixture
 * refills it before and after each test.
 */
#include "common/CAlarmDeviceNameResource.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <functional>
#include <map>
#include <string>
#include <thread>

#include "Public/CSingleton.h"

// The display names of the alarm panel's values.
namespace alarmnameresource {
namespace {

using YKConfig::CAlarmDeviceNameResource;

CAlarmDeviceNameResource& Names() { return *KELO_CORE_NS::CSingleton<CAlarmDeviceNameResource>::Instance(); }

using Lookup = std::function<QString(int)>;

struct SKind {
    const char* what;
    Lookup name;
    // How many values in the scanned span have a name; 0 is a valid expectation for a kind whose
    // table is empty.
    size_t entries;
};

// The type picks the NameOf overload, and with it the table. The cast lets a plain number through
// even if no enumerator has it, which the tests need for values such as -1.
template <class T>
Lookup LookupOf() {
    return [](int value) { return Names().NameOf(static_cast<T>(value)); };
}

// The order matters: the cases below name a kind by its position here, counted from 0, so 7 is the
// sensor alarm modes. A new kind belongs at the end, or those numbers must change with it.
const std::vector<SKind>& Kinds() {
    // clang-format off
    static const std::vector<SKind> kinds = {
        {"detector types", LookupOf<YKConfig::tagDETECTOR_TYPE>(), 15},
        {"zone types", LookupOf<YKConfig::EnumDefenceType>(), 9},
        {"zone module types", LookupOf<YKConfig::EnumDefenceModuleType>(), 6},
        {"trigger module types", LookupOf<YKConfig::EnumTriggerModuleType>(), 5},
        {"subsystem events", LookupOf<YKConfig::EnumSubsystemEventType>(), 7},
        {"overall events", LookupOf<YKConfig::EnumOverallEventType>(), 6},
        {"sensor types", LookupOf<YKConfig::tagSENSOR_TYPE>(), 17},
        {"sensor alarm modes", LookupOf<YKConfig::EnumSensorAlarmMode>(), 5},
        {"fault types", LookupOf<YKConfig::EnumFaultType>(), 11},
        {"overall siren on", LookupOf<YKConfig::GlobalSirenTriggerOnEvent>(), 2},
        {"overall siren off", LookupOf<YKConfig::GlobalSirenTriggerOffEvent>(), 0},
        {"subsystem siren on", LookupOf<YKConfig::SubSystemTriggerOnEvent>(), 3},
        {"subsystem siren off", LookupOf<YKConfig::SubSystemTriggerOffEvent>(), 0},
    };
    // clang-format on
    return kinds;
}

// Every name a kind gives over the whole span a panel's 16-bit field and
// the values around it can hold.
std::map<int, QString> Named(const SKind& kind) {
    std::map<int, QString> named;
    // The span runs from below zero to 65536, one past the largest 16-bit value, so an entry at
    // 65535 is found and one just outside would be noticed.
    for (int value = -2; value <= 0x10000; ++value) {
        const QString text = kind.name(value);
        // A lookup without an entry gives an empty text, so emptiness is what tells a gap from a
        // name.
        if (!text.isEmpty()) {
            named.emplace(value, text);
        }
    }
    return named;
}

std::vector<std::map<int, QString>> AllNamed() {
    std::vector<std::map<int, QString>> all;
    for (const SKind& kind : Kinds()) {
        all.push_back(Named(kind));
    }
    return all;
}

// Answers every text of the general context with a marked one, as a
// language file would.
class MarkingTranslator : public QTranslator {
public:
    // For any other context the answer is a null string, which Qt takes as no translation, so it
    // goes on to the source text.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override {
        return std::string(context) == "QObject" ? QStringLiteral("<") + QString::fromUtf8(source) + QLatin1Char('>')
                                                 : QString();
    }
    // No language file is loaded, so the inherited answer would be true, and installTranslator
    // returns false for an empty translator.
    bool isEmpty() const override { return false; }
};

class AlarmDeviceNameResourceTest : public ::testing::Test {
protected:
    void SetUp() override { Names().Init(); }
    // Runs after the test's own translator is destroyed, so the next user of the shared object
    // finds the texts without marks.
    void TearDown() override { Names().Init(); }
};

// An empty text in a row means that the value has no name. Detector types name 65535 but not 255,
// while zone types name 255, so a value must not be cut to 8 bits or compared with one common last
// value.
TEST_F(AlarmDeviceNameResourceTest, NamesTheValuesTheTablesHoldAndNothingElse) {
    const struct {
        size_t kind;  // into Kinds()
        int value;
        const char* text;
    } cases[] = {
        {1, 8, ""},
        {0, 14, ""},
        {7, 1, ""},
        {0, 65535, "Other Detector"},
        {0, 255, ""},
        {1, 255, "No Defence"},
        {6, 255, "Undefined"},
        {6, 13, "Interegated Tempature Detector"},
        {7, 12, "up-up-down-down"},
        {2, 0, ""},
        {2, 6, "Single Defence Trigger"},
        {10, 0, ""},
        {12, 0, ""},
        {11, 2, "Disarming"},
    };
    // Taken before the single lookups, so that a lookup which put its unknown value into the table
    // with a text would show up in the second snapshot.
    const std::vector<std::map<int, QString>> before = AllNamed();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Kinds()[c.kind].what) + " " + std::to_string(c.value));
        EXPECT_EQ(Kinds()[c.kind].name(c.value), QString::fromUtf8(c.text));
    }
    for (const SKind& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        EXPECT_EQ(kind.name(-1), QString());
    }
    const std::vector<std::map<int, QString>> after = AllNamed();
    for (size_t i = 0; i < Kinds().size(); ++i) {
        SCOPED_TRACE(Kinds()[i].what);
        EXPECT_EQ(after[i].size(), Kinds()[i].entries);
        EXPECT_EQ(after[i], before[i]) << "a lookup changed the table";
    }
}

TEST_F(AlarmDeviceNameResourceTest, InitRefillsTheSameEntriesInTheLanguageLoadedNow) {
    const std::vector<std::map<int, QString>> first = AllNamed();
    // Two more runs in a row must neither add to the tables nor drop anything from them.
    Names().Init();
    Names().Init();
    EXPECT_EQ(AllNamed(), first);

    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    // The translator is already installed here, but the table still holds the text stored by the
    // last Init.
    EXPECT_EQ(Names().NameOf(YKConfig::DEFENCE_DISABLED), QStringLiteral("No Defence")) << "not before Init";
    Names().Init();
    EXPECT_EQ(Names().NameOf(YKConfig::DEFENCE_DISABLED), QStringLiteral("<No Defence>"));
    EXPECT_EQ(Names().NameOf(YKConfig::FAULT_SENSOR), QStringLiteral("<Sensor fault>"));
    const std::vector<std::map<int, QString>> marked = AllNamed();
    for (size_t i = 0; i < Kinds().size(); ++i) {
        SCOPED_TRACE(Kinds()[i].what);
        // The texts differ by their marks, so only the sizes can be compared: no entry may get
        // lost or added by a translation.
        EXPECT_EQ(marked[i].size(), first[i].size());
    }
    QCoreApplication::removeTranslator(&marking);
    // Removing the translator alone would leave the marked texts in the tables.
    Names().Init();
    EXPECT_EQ(AllNamed(), first);
}

TEST(AlarmDeviceNameResourceInstanceTest, TwoThreadsGetTheOneObject) {
    CAlarmDeviceNameResource* seen[2] = {nullptr, nullptr};
    // Each thread writes to a slot of its own, and the slots are read only after both joins, so
    // the test needs no lock.
    std::thread a([&] { seen[0] = KELO_CORE_NS::CSingleton<CAlarmDeviceNameResource>::Instance(); });
    std::thread b([&] { seen[1] = KELO_CORE_NS::CSingleton<CAlarmDeviceNameResource>::Instance(); });
    a.join();
    b.join();
    EXPECT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], &Names());
}

}  // namespace
}  // namespace alarmnameresource
