#ifndef KELO_UI_STREAMCONFIG_STREAMCFGCOPYCAMERAS_H
#define KELO_UI_STREAMCONFIG_STREAMCFGCOPYCAMERAS_H

#include <QModelIndex>
#include <QString>

#include <functional>
#include <vector>

class QAbstractItemModel;

// The rows of the "Copy to" camera picker, without its widgets: the cameras
// of one group of the group model that a page's settings may be copied to.
class StreamCfgCopyCameras {
public:
    struct SRow {
        QString text;
        // The camera's row among its group's children: the number the view
        // gives back to the group model.
        int childRow = 0;
    };
    // The channel type (2: zero channel) of the camera at a child row of a
    // group row; raises Kelo7310::CHandleException for a camera gone.
    using ChannelTypeOf = std::function<int(int groupRow, int childRow)>;

    static constexpr int kConnectionCopy = 4;
    static constexpr int kZeroChannel = 2;

    // The cameras among the group's children, in order, but the current
    // one; zero channels only for the connection settings. Rows of another
    // kind, and cameras that went meanwhile, are left out; a model that is
    // no item model of the group tree, or invalid arguments, give no rows.
    static std::vector<SRow> Rows(const QAbstractItemModel* model, const QModelIndex& group, int currentRow,
                                  int copyType, const ChannelTypeOf& channelType);
    // The group model's own lookup (CGroupModel::GetStream); for any other
    // model every camera counts as gone.
    static ChannelTypeOf GroupModelChannels(const QAbstractItemModel* model);
};

#endif
