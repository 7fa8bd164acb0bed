#ifndef YK_CONFIG_PAGEKIT_DEVICECONFIG_HDGROUPRULES_H
#define YK_CONFIG_PAGEKIT_DEVICECONFIG_HDGROUPRULES_H

#include "XRNetSDK.h"

namespace YKConfig {

// The rules of the device's disk groups over the records the caller holds:
// the 16 group entries (number 0 is a free entry, 1 to 16 are groups) and
// the disk list, whose count comes from the device and so is bounded by
// the 33 records the list holds. Nothing here talks to the device. Both
// group records, the older one with 64 channel bytes an entry and the
// larger one with 2,048, follow the same rules.
namespace HDGroupRules {

constexpr int kGroupCount = 16;
constexpr int kMaxGroupNumber = 16;

// The disk count as far as the list's records go: 0 to 33.
int CountedDisks(const NET_DVR_HDCFG& disks);

// Sorts the entries by group number, free entries last: numbers and
// channel bytes move together, each entry's reserved bytes stay where they
// are; a number above 16 that would move is freed instead.
void Resort(NET_DVR_HDGROUP_CFG& groups);
void Resort(NET_DVR_HDGROUP_CFG_V40& groups);
// Frees every entry whose number is no group or that no counted disk
// names; the count of groups in use becomes that of the entries left.
void RemoveEmpty(NET_DVR_HDGROUP_CFG& groups, const NET_DVR_HDCFG& disks);
void RemoveEmpty(NET_DVR_HDGROUP_CFG_V40& groups, const NET_DVR_HDCFG& disks);
// 1 when no counted disk belongs to the group.
int IsEmpty(int groupNumber, const NET_DVR_HDCFG& disks);
// 1 when no entry carries the number.
int IsNew(int groupNumber, const NET_DVR_HDGROUP_CFG& groups);
int IsNew(int groupNumber, const NET_DVR_HDGROUP_CFG_V40& groups);
// Puts the group into the first free entry with no channels: 1, or 0 when
// 16 groups are in use or no entry is free (nothing changed then).
int Add(int groupNumber, NET_DVR_HDGROUP_CFG& groups);
int Add(int groupNumber, NET_DVR_HDGROUP_CFG_V40& groups);
// The first free entry, -1 when none or 16 groups are in use.
int EmptyIndex(const NET_DVR_HDGROUP_CFG& groups);
int EmptyIndex(const NET_DVR_HDGROUP_CFG_V40& groups);
// The first of all 33 disk records with the disk number, whatever the
// count says; -1 for a negative number or none.
int DiskIndexByNumber(const NET_DVR_HDCFG& disks, int diskNumber);
// The whole repair after a disk changed group: every group a counted disk
// names gets an entry where one is free, entries no disk names are freed,
// and the entries are sorted. The channel bytes move with their groups.
void Repair(NET_DVR_HDGROUP_CFG_V40& groups, const NET_DVR_HDCFG& disks);

}  // namespace HDGroupRules

}  // namespace YKConfig

#endif
