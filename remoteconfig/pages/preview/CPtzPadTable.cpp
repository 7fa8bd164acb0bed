#include "preview/CPtzPadTable.h"

namespace YKConfig {

namespace {

// The left button of each lens pair lessens, the right one increases.
constexpr CPtzPadTable::SRow kPtzPadRows[] = {
    {CPtzPadTable::UpLeft, "m_pBtnUpLeft", ":/images/MainView/PTZ/Ptz_UpLeft.png", CPtzPadTable::Pad, 0, 0, 25},
    {CPtzPadTable::Up, "m_pBtnUp", ":/images/MainView/PTZ/PTZ_Up.png", CPtzPadTable::Pad, 0, 1, 21},
    {CPtzPadTable::UpRight, "m_pBtnUpRight", ":/images/MainView/PTZ/Ptz_UpRight.png", CPtzPadTable::Pad, 0, 2, 26},
    {CPtzPadTable::Left, "m_pBtnLeft", ":/images/MainView/PTZ/Ptz_Left.png", CPtzPadTable::Pad, 1, 0, 23},
    {CPtzPadTable::Auto, "m_pBtnAuto", ":/images/MainView/PTZ/middle.png", CPtzPadTable::Pad, 1, 1, 29},
    {CPtzPadTable::Right, "m_pBtnRight", ":/images/MainView/PTZ/Ptz_Right.png", CPtzPadTable::Pad, 1, 2, 24},
    {CPtzPadTable::DownLeft, "m_pBtnDownLeft", ":/images/MainView/PTZ/Ptz_DownLeft.png", CPtzPadTable::Pad, 2, 0, 27},
    {CPtzPadTable::Down, "m_pBtnDown", ":/images/MainView/PTZ/Ptz_Down.png", CPtzPadTable::Pad, 2, 1, 22},
    {CPtzPadTable::DownRight, "m_pBtnDownRight", ":/images/MainView/PTZ/Ptz_DownRight.png", CPtzPadTable::Pad, 2, 2,
     28},
    {CPtzPadTable::ZoomOut, "m_pBtnZoomOut", ":/images/MainView/PTZ/subtract.png", CPtzPadTable::Lens, 0, 0, 12},
    {CPtzPadTable::ZoomIn, "m_pBtnZoomIn", ":/images/MainView/PTZ/add.png", CPtzPadTable::Lens, 0, 2, 11},
    {CPtzPadTable::FocusNear, "m_pBtnFocusNear", ":/images/MainView/PTZ/subtract.png", CPtzPadTable::Lens, 1, 0, 13},
    {CPtzPadTable::FocusFar, "m_pBtnFocusFar", ":/images/MainView/PTZ/add.png", CPtzPadTable::Lens, 1, 2, 14},
    {CPtzPadTable::IrisClose, "m_pBtnIrisClose", ":/images/MainView/PTZ/subtract.png", CPtzPadTable::Lens, 2, 0, 16},
    {CPtzPadTable::IrisOpen, "m_pBtnIrisOpen", ":/images/MainView/PTZ/add.png", CPtzPadTable::Lens, 2, 2, 15},
};
static_assert(sizeof(kPtzPadRows) / sizeof(kPtzPadRows[0]) == CPtzPadTable::kButtonCount, "one row per button");

}  // namespace

const CPtzPadTable::SRow* CPtzPadTable::Rows() { return kPtzPadRows; }

std::size_t CPtzPadTable::RowCount() { return sizeof(kPtzPadRows) / sizeof(kPtzPadRows[0]); }

const CPtzPadTable::SRow* CPtzPadTable::RowOf(int button) {
    for (const SRow& row : kPtzPadRows) {
        if (row.button == button) {
            return &row;
        }
    }
    return nullptr;
}

unsigned CPtzPadTable::CommandOf(int button) {
    const SRow* row = RowOf(button);
    return row != nullptr ? row->command : 0;
}

}  // namespace YKConfig
