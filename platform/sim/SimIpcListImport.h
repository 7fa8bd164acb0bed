#ifndef KELOSIM_SIMIPCLISTIMPORT_H
#define KELOSIM_SIMIPCLISTIMPORT_H

#include <QByteArray>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kelosim {

// What a recorder does with its IP camera list file (SimIpcListFile.h):
// the file of its bound IP channels, and the verdict on a file to import.
// The recorder's language in its files.
extern const char* const kSimIpcListLanguage;

// The list file of the recorder's bound IP channels, passwords left out;
// false when the device is unknown or has no IP channels.
bool SimIpcListExport(const std::string& device, QByteArray* file);

struct SIpcListPlan {
    // 0 when the rows were checked; else the final state that ends the
    // import at once (1003 broken file, 1004 language, 1005 device type).
    uint32_t refusal = 0;
    std::vector<std::pair<int, int>> rejected;  // sheet row, reason code, in sheet order
    // The IP channel groups (1062 blocks) with the accepted rows bound.
    std::vector<std::vector<uint8_t>> groups;
};

// The verdict of the recorder `device` on the file's bytes. An empty
// password keeps what the recorder holds for that camera (address and
// port); IP channels no accepted row names are left free.
SIpcListPlan SimIpcListCheck(const std::string& device, const QByteArray& file);
// Writes the plan's groups into the device.
void SimIpcListApply(const std::string& device, const SIpcListPlan& plan);

}  // namespace kelosim

#endif
