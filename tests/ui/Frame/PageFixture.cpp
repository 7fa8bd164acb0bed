/*
 * Reads the integer each tab carries as data, in order of index.
 */
#include "PageFixture.h"

#include "Frame/CTabScene.h"

QList<int> PageFixture::TabTypes(CBaseDragFrame* frame) {
    QList<int> types;
    for (int i = 0; i < frame->GetTabScene()->TabCount(); ++i) {
        types << frame->GetTabScene()->TabData(i).toInt();
    }
    return types;
}
