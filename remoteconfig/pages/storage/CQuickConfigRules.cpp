/*
 * Sorts the state numbers of a one-key storage run into waiting, step, success and failure, and
 * turns them into translated text. Step alone decides which states end a run; Result builds on it
 * and appends the reason from the second table. The tables hold marked but untranslated literals,
 * and the lookup translates at the time of the call, so a text follows the translator installed
 * then. A state without a row yields an empty string.
 */
#include "storage/CQuickConfigRules.h"

#include <QCoreApplication>

namespace YKConfig {

namespace {

// The context must be the one used in the table marks below, because Qt finds a translation only
// under the context it was extracted with; on a mismatch the source text is shown.
QString QuickConfigText(const char* text) { return QCoreApplication::translate("YKConfig::CQuickConfigThread", text); }

struct SQuickConfigText {
    int state;
    const char* text;
};

const SQuickConfigText kQuickConfigSteps[] = {
    {1003, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Start to config")},
    {1004, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Checking disk")},
    {1005, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Initializing disk")},
    {1006, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Creating raid or single disk")},
    {1007, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Initializing CVR service")},
    {1008, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Creating record disk")},
};

const SQuickConfigText kQuickConfigReasons[] = {
    {1009, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Failed to load the config file")},
    {1010, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Don't support this type of raid")},
    {1011, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Existence of raid or DPM")},
    {1012, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Failed to get the disk information")},
    {1013, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Failed to check the disk")},
    {1014, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Failed to initialize the disk")},
    {1015, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "The capacity of disk is not enough")},
    {1016, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "SV and NS exist the same time")},
    {1017, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Failed to create raid")},
    {1018, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Failed to to get raid")},
    {1019, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Failed to create spare")},
    {1020, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Failed to create DPM")},
    {1021, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Failed to get DPM")},
    {1022, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Failed to create Lun disk")},
    {1023, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Failed to get Lun disk")},
    {1024, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Failed to create backup disk")},
    {1025, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Failed to get backup disk")},
    {1026, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Failed to create private disk")},
    {1027, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Failed to create record disk")},
    {1028, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Failed to create arch-disk")},
    {1029, QT_TRANSLATE_NOOP("YKConfig::CQuickConfigThread", "Failed to start CVR service")},
};

// The table's length comes from its type, so a row can be added without keeping a count in step.
template <size_t N>
QString QuickConfigLookUp(const SQuickConfigText (&table)[N], int state) {
    for (const SQuickConfigText& row : table) {
        if (row.state == state) {
            return QuickConfigText(row.text);
        }
    }
    return QString();
}

}  // namespace

// Whatever is not listed here counts as a step, 1001 and 1030 included, so an unknown number keeps
// the run polling. The upper bound has to move together with the reasons table: a reason 1030
// added only there would never end a run.
CQuickConfigRules::EStep CQuickConfigRules::Step(uint32_t state) {
    if (state == 0) {
        return EStep::Poll;
    }
    if (state == 1000) {
        return EStep::Succeeded;
    }
    if (state == 1002 || (state >= 1009 && state <= 1029)) {
        return EStep::Failed;
    }
    return EStep::Process;
}

QString CQuickConfigRules::ProcessInfo(int state) { return QuickConfigLookUp(kQuickConfigSteps, state); }

QString CQuickConfigRules::ErrInfo(int state) { return QuickConfigLookUp(kQuickConfigReasons, state); }

// State 1014 gives the failure sentence with "Failed to initialize the disk" directly after it.
// State 1002 is a failure without a row among the reasons, so the sentence stands alone. States
// that do not end a run give an empty string.
QString CQuickConfigRules::Result(uint32_t state) {
    switch (Step(state)) {
        case EStep::Succeeded:
            return QuickConfigText("Qucik Config successful.");
        case EStep::Failed:
            return FailedText() + ErrInfo(static_cast<int>(state));
        default:
            return QString();
    }
}

QString CQuickConfigRules::FailedText() { return QuickConfigText("Qucik Config failed."); }

QString CQuickConfigRules::StoppedText() { return QuickConfigText("Qucik Config stopped."); }

}  // namespace YKConfig
