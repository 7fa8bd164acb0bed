#ifndef KELO_UI_RESOURCEMODEL_RESOURCEITEMTYPE_H
#define KELO_UI_RESOURCEMODEL_RESOURCEITEMTYPE_H

namespace qKelo7310 {

// The kind of a row of the tree models, kept as an integer under
// kItemTypeRole; the device list keeps its activation flag there instead.
enum ItemType : int {
    ItemGroup = 0,
    ItemStream = 1,
    // The live-view tree's local clip and snapshot nodes.
    ItemClips = 2,
    ItemSnapShots = 3,
    ItemEmap = 4,
};

constexpr int kItemTypeRole = 132;

}  // namespace qKelo7310

#endif
