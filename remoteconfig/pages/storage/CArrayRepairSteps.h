#ifndef YK_CONFIG_PAGES_STORAGE_CARRAYREPAIRSTEPS_H
#define YK_CONFIG_PAGES_STORAGE_CARRAYREPAIRSTEPS_H

#include <functional>
#include <vector>

#include <QString>
#include <Qt>

#include "Public/Dialog/CBaseDialog.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

class QLabel;

namespace YKConfig {

class CPageContext;
class RaidOperator;

// What the rebuild and migrate dialogs do alike: their frame, the array's
// name and member disks, and the run of one request. Each dialog keeps its
// own choice of disks and its own words.
class CArrayRepairSteps {
public:
    // The role under which each offered disk keeps its entry of the disk
    // list (not its slot).
    static constexpr int kEntryRole = Qt::UserRole;

    // What a repair works on, none of it owned: the RAID page's operation
    // object, the array's record and the disk list the page just read.
    struct STarget {
        RaidOperator* raid = nullptr;
        tagNET_DVR_ARRAY_INFO* array = nullptr;
        tagNET_DVR_PHY_DISK_LIST* disks = nullptr;
    };

    // The title bar's close button, the fixed content size, the bottom bar
    // under the content and the Confirm text.
    static void SetUpFrame(CBaseDialog& dialog, int width, int height, const QString& apply);
    // Keeps the three when all are given and shows the array's 16 name
    // bytes in the device's code page and its members as "1,2,3"; false,
    // and nothing kept, when one is missing.
    static bool TakeTarget(STarget& target, RaidOperator* raid, tagNET_DVR_ARRAY_INFO* array,
                           tagNET_DVR_PHY_DISK_LIST* disks, QLabel* name, QLabel* members);

    struct SRequestTexts {
        QString nothingChosen;
        // Before the last error of a refused request.
        QString refused;
        // Once the device took the request.
        QString taken;
    };
    // No slot chosen is told and nothing sent; a refused request shows the
    // last error and the dialog stays; a taken one waits for the device's
    // lists to show it, is told, and ends the dialog Accepted. True when
    // the device took it.
    static bool Run(const CPageContext& context, QDialog& dialog, const std::vector<int>& chosenSlots,
                    const SRequestTexts& texts, const std::function<bool()>& send);
};

}  // namespace YKConfig

#endif
