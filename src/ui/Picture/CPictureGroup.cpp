/*
 * Lays named picture groups, each under a title bar, onto shared pages. Changes to groups, folding
 * or size end in DoPaging, which works out a plan of entries and hands the page count and current
 * page to the page bar. The bar answers with SignalShowPage, which leads to ShowGroupPage and
 * builds that page from the plan; page clicks enter at the same point. Title bars are pooled and
 * reused, while picture lists are deleted and rebuilt for each page. The plan depends on the sizes
 * given to Init, so that call belongs before the first group.
 */
#include "Picture/CPictureGroup.h"

#include <QApplication>
#include <QDebug>
#include <QResizeEvent>

#include "Picture/CPageInfo.h"
#include "Picture/CPicLabel.h"
#include "Picture/CPicLabelList.h"
#include "Picture/CTitleBar.h"

namespace {

// The usable area is the group box less its border image.
constexpr int kBoxWidthLoss = 8;
constexpr int kBoxHeightLoss = 16;
// Rows keep 5 pixels between them, as the picture lists lay them out.
constexpr int kRowGap = 5;
// Continuation runs start below the top of their page.
constexpr int kContinuationTop = 8;

}  // namespace

CPictureGroup::CPictureGroup(QWidget* parent) : QFrame(parent) {
    m_pGroupBox = new QFrame(this);
    m_pGroupBox->setObjectName(QStringLiteral("m_pGroupBox"));
    m_pGroupBox->setStyleSheet(
        QStringLiteral("QFrame#m_pGroupBox{border-image:url(:/images/public/TreeView/tree_bg.png) 2 2 2 2;"
                       "border-width:2px 2px 2px 2px;}"));
    m_pGroupBox->show();
    m_pPageInfo = new CPageInfo(this);
    m_pPageInfo->show();
    connect(m_pPageInfo, &CPageInfo::SignalShowPage, this, &CPictureGroup::OnShowPage);
}

void CPictureGroup::Init(unsigned int titleHeight, unsigned int pictureWidth, unsigned int pictureHeight,
                         unsigned int margin) {
    m_uiTitleHeight = titleHeight;
    m_uiCellWidth = pictureWidth + 2;
    m_uiCellHeight = pictureHeight + 2;
    m_uiMargin = margin;
}

// Bars get their buttons when TitleBarFor creates them, and pooled bars aren't given new ones, so
// the set has to be in place before the first title is shown.
void CPictureGroup::AddButtoninTitle(QList<tagTitleBtnInfo>* buttons) {
    if (buttons != nullptr) {
        m_listTitleBtns = *buttons;
    }
}

int CPictureGroup::GroupIndex(unsigned int id) const { return m_listGroupLsh.indexOf(id); }

// Returns the new id, or 0 for a name already taken; numbering starts at 1, which keeps 0 free for
// that.
unsigned int CPictureGroup::AddPicGroup(const QString& name, const QList<QString>& paths) {
    if (m_listGroupName.contains(name)) {
        qDebug() << "The group with the same Name is existed.";
        return 0;
    }
    const unsigned int id = m_listGroupLsh.isEmpty() ? 1 : m_listGroupLsh.last() + 1;
    m_listGroupLsh.append(id);
    m_listGroupName.append(name);
    m_mapPaths.insert(id, paths);
    DoPaging();
    return id;
}

bool CPictureGroup::ModifyPicGroup(unsigned int id, const QString& name, const QList<QString>& paths) {
    const int index = GroupIndex(id);
    if (index < 0) {
        qDebug() << "GroupLsh " << id << "is not existed.";
        return false;
    }
    m_listGroupName[index] = name;
    m_mapPaths.insert(id, paths);
    DoPaging();
    return true;
}

bool CPictureGroup::DelPicGroup(unsigned int id) {
    const int index = GroupIndex(id);
    if (index < 0) {
        qDebug() << "GroupLsh " << id << "is not existed.";
        return false;
    }
    m_listGroupLsh.removeAt(index);
    m_listGroupName.removeAt(index);
    m_mapPaths.remove(id);
    // The id is given out again when it was the highest: nothing of the old
    // group may stick to the new one.
    m_listFolded.removeAll(id);
    m_mapDisabledBtns.remove(id);
    if (m_uiSingleGroup == id) {
        m_uiSingleGroup = 0;
    }
    DoPaging();
    return true;
}

// Id 0 shows all groups. A new choice returns DoPaging's result: false when the panel is too
// small, though the choice is kept for the next paging.
bool CPictureGroup::ShowCurGroup(unsigned int id) {
    if (id != 0 && GroupIndex(id) < 0) {
        return false;
    }
    if (id == m_uiSingleGroup) {
        return true;
    }
    m_uiSingleGroup = id;
    return DoPaging();
}

// For a box 460 wide with margin 10 and cells of 82 this gives 450 / 87 = 5. ShowGroupPage makes
// the list the same 450 pixels wide.
int CPictureGroup::Columns() const {
    // The formula of the picture lists themselves, so that a run planned for
    // one list is laid out on one page of it.
    return (m_pGroupBox->width() - static_cast<int>(m_uiMargin)) / (static_cast<int>(m_uiCellWidth) + kRowGap);
}

// Holds are counted, so they nest. Pagings asked for meanwhile collapse into one, run when the
// last hold is released; a release without a hold is ignored.
void CPictureGroup::HoldPaging(bool hold) {
    if (hold) {
        ++m_iPagingHeld;
        return;
    }
    if (m_iPagingHeld == 0) {
        return;
    }
    if (--m_iPagingHeld == 0 && m_bPagingDue) {
        m_bPagingDue = false;
        DoPaging();
    }
}

bool CPictureGroup::DoPaging() {
    if (m_iPagingHeld > 0) {
        m_bPagingDue = true;
        return true;
    }
    m_iWidth = m_pGroupBox->width() - kBoxWidthLoss;
    m_iHeight = m_pGroupBox->height() - kBoxHeightLoss;
    const int cellWidth = static_cast<int>(m_uiCellWidth);
    const int cellHeight = static_cast<int>(m_uiCellHeight);
    const int title = static_cast<int>(m_uiTitleHeight);
    const int margin = static_cast<int>(m_uiMargin);
    // Too small an area leaves the former plan and page as they are. Passing the width test also
    // means Columns() is at least 1, without which the loops below would never use up the
    // pictures.
    if (m_iWidth < margin + cellWidth + 3 || m_iHeight < cellHeight) {
        return false;
    }
    m_listPlan.clear();
    const int columns = Columns();
    const int rowHeight = cellHeight + kRowGap;
    int rest = m_iHeight;
    unsigned int page = 1;
    bool ended = false;
    for (int g = 0; g < m_listGroupLsh.size() && !ended; ++g) {
        const unsigned int id = m_listGroupLsh[g];
        tagGroupPicInfo entry;
        entry.bTitle = true;
        entry.uiGroupLsh = id;
        // With a single group chosen, the others get an entry with no page set and take no room.
        if (m_uiSingleGroup != 0 && id != m_uiSingleGroup) {
            m_listPlan.append(entry);
            continue;
        }
        // Too little room for a title and a cell below it moves the group to the next page; folded
        // groups are tested alike.
        if (rest < title + cellHeight + kRowGap) {
            ++page;
            rest = m_iHeight;
        }
        entry.uiPageNum = page;
        entry.iX = margin - 3;
        rest -= title + kRowGap;
        // The top of the pictures, with the title bar above it. On an empty page 400 high with a
        // title of 30, rest becomes 365 and iY 400 - 365 + 5 = 40, so the bar starts at 10.
        entry.iY = m_iHeight - rest + kRowGap;
        if (m_listFolded.contains(id)) {
            m_listPlan.append(entry);
            continue;
        }
        const QList<QString>& paths = m_mapPaths[id];
        int left = paths.size();
        int rows = 0;
        // With 5 columns and rows of 67, 365 pixels hold 5 rows: 40 pictures leave 15 over and a
        // rest of 30.
        while (left > 0 && rest >= rowHeight) {
            left = qMax(0, left - columns);
            rest -= rowHeight;
            ++rows;
        }
        if (left == 0) {
            entry.iHeight = rows * rowHeight + kRowGap;
            entry.listPicPath = paths;
            m_listPlan.append(entry);
            continue;
        }
        // What remains of the page is less than a row, so the list still plans the same rows: 5 *
        // 67 + 30 = 365, and 365 / 67 = 5.
        entry.iHeight = rows * rowHeight + rest;
        int taken = paths.size() - left;
        entry.listPicPath = paths.mid(0, taken);
        m_listPlan.append(entry);
        while (left > 0) {
            const int pageRows = (m_iHeight - kContinuationTop) / rowHeight;
            if (pageRows == 0) {
                // A page too low for one row would never take a picture:
                // the paging ends here, the pictures left unshown.
                ended = true;
                break;
            }
            // In the same example 392 pixels are free on the next page, 3 rows take the 15
            // pictures, and mid(25, 15) picks them out. The next group can start in the 191 pixels
            // left.
            ++page;
            rest = m_iHeight - kContinuationTop;
            rows = 0;
            const int before = left;
            while (left > 0 && rest >= rowHeight) {
                left = qMax(0, left - columns);
                rest -= rowHeight;
                ++rows;
            }
            tagGroupPicInfo run;
            run.uiGroupLsh = id;
            run.uiPageNum = page;
            run.iX = margin - 3;
            run.iY = kContinuationTop;
            run.iHeight = rows * rowHeight + kRowGap;
            run.listPicPath = paths.mid(taken, before - left);
            taken += before - left;
            m_listPlan.append(run);
        }
    }
    m_uiPageCount = page;
    if (m_uiCurPage > m_uiPageCount) {
        m_uiCurPage = m_uiPageCount;
    }
    // The count goes first, as ShowSelectedPage checks against it. That call emits SignalShowPage
    // at once, so the page is rebuilt before DoPaging returns.
    m_pPageInfo->SetPageInfo(static_cast<int>(m_uiPageCount));
    m_pPageInfo->ShowSelectedPage(m_uiCurPage);
    // Comes last because, with no groups left, showing the empty page is what clears the old bars
    // and lists.
    if (m_listGroupLsh.isEmpty()) {
        m_pPageInfo->HideAllPage();
    }
    return true;
}

void CPictureGroup::OnShowPage(unsigned int page) { ShowGroupPage(page); }

void CPictureGroup::ClearShownPage() {
    // The bars' signals to the panel are the page's; the tooltip relay runs
    // the other way and stays.
    for (CTitleBar* bar : m_listTitleBars) {
        // Bars are connected afresh for each page; without this a reused bar would deliver its
        // signals more than once.
        disconnect(bar, nullptr, this, nullptr);
        // Hidden, not deleted: the bar may be the sender, as when its expand button brings on this
        // paging.
        bar->hide();
    }
    // Synchronously: a page is built right after, and a list's cells must
    // not outlive the page they were built for.
    for (CPicLabelList* list : m_mapLists) {
        delete list;
    }
    m_mapLists.clear();
}

void CPictureGroup::ConnectTitleBar(CTitleBar* bar) {
    connect(bar, &CTitleBar::SignalBtnClicked, this, &CPictureGroup::SignalTitleBtnClicked);
    connect(bar, &CTitleBar::SignalDbClicked, this, &CPictureGroup::OnTitleBarDbClicked);
    connect(bar, &CTitleBar::SignalEnter, this, &CPictureGroup::SignalEnterTitleBar);
    connect(bar, &CTitleBar::SignalLeave, this, &CPictureGroup::SignalLeaveTitleBar);
    connect(bar, &CTitleBar::SignalExpandBtnClicked, this, &CPictureGroup::OnExpandBtnClicked);
    connect(bar, &CTitleBar::SignalShowExInfo, this, &CPictureGroup::OnShowTitleExInfo);
}

CTitleBar* CPictureGroup::TitleBarFor(int poolIndex, const tagGroupPicInfo& entry) {
    const QString name = m_listGroupName.value(GroupIndex(entry.uiGroupLsh));
    CTitleBar* bar = nullptr;
    if (poolIndex < m_listTitleBars.size()) {
        bar = m_listTitleBars[poolIndex];
        bar->SetLsh(entry.uiGroupLsh);
        bar->SetTitleName(name);
    } else {
        bar = new CTitleBar(name, entry.uiGroupLsh, m_pGroupBox);
        for (const tagTitleBtnInfo& button : m_listTitleBtns) {
            bar->AddButton(button.iBtnID, button.strText, button.strToolTip, button.icon);
        }
        // The tooltip relay lives as long as the bar: it is not one of the
        // page's connections.
        connect(this, &CPictureGroup::SignalUpdateExinfoBtnTips, bar, &CTitleBar::OnUpdateExinfoBtnTips);
        m_listTitleBars.append(bar);
    }
    // A reused bar still has the states of its former group. The common state is set first, then
    // this group's marks, which can only disable further.
    for (const tagTitleBtnInfo& button : m_listTitleBtns) {
        bar->SetButtonEnabled(button.iBtnID, button.bEnabled);
    }
    for (int id : m_mapDisabledBtns.value(entry.uiGroupLsh)) {
        bar->SetButtonEnabled(id, false);
    }
    bar->UpdateExpandBtn(!m_listFolded.contains(entry.uiGroupLsh));
    return bar;
}

void CPictureGroup::ShowGroupPage(unsigned int page) {
    if (page == 0 || page > m_uiPageCount) {
        return;
    }
    ClearShownPage();
    m_uiCurPage = page;
    const int title = static_cast<int>(m_uiTitleHeight);
    const int margin = static_cast<int>(m_uiMargin);
    int pool = 0;
    for (int i = 0; i < m_listPlan.size(); ++i) {
        tagGroupPicInfo& entry = m_listPlan[i];
        // Numbered entries come in page order, so nothing further on belongs to this page.
        if (entry.uiPageNum > page) {
            break;
        }
        if (entry.uiPageNum != page) {
            continue;
        }
        if (entry.bTitle) {
            CTitleBar* bar = TitleBarFor(pool++, entry);
            ConnectTitleBar(bar);
            // iX is margin - 3, so the bar starts at x = 5 whatever the margin.
            bar->setGeometry(entry.iX - margin + 8, entry.iY - title, m_iWidth, title);
            bar->show();
        }
        if (entry.listPicPath.isEmpty()) {
            continue;
        }
        auto* list = new CPicLabelList(m_uiCellWidth, m_uiCellHeight, m_pGroupBox);
        // Queued: a handler may build another page, which destroys the cell
        // that is still sending.
        connect(list, &CPicLabelList::SignalLabelDbClicked, this, &CPictureGroup::SignalPicDbClicked,
                Qt::QueuedConnection);
        // Direct, unlike the one above: OnLabelClicked has to clear the old selection before the
        // list handles the press and selects the new cell. Queued, it would wipe that selection
        // again.
        connect(list, &CPicLabelList::SignalLabelClicked, this, &CPictureGroup::SignalPicClicked);
        connect(list, &CPicLabelList::SignalLabelClicked, this, &CPictureGroup::OnLabelClicked);
        // AddPics pages from the list's size, so the geometry is set first, and ShowPage needs the
        // plan AddPics makes. The run was planned to fit on page 1.
        list->setGeometry(entry.iX, entry.iY, m_pGroupBox->width() - margin, entry.iHeight);
        entry.listPicLsh = list->AddPics(entry.listPicPath);
        list->ShowPage(1);
        list->show();
        list->setStyleSheet(QStringLiteral("CPicLabelList:hover{background-color: rgb(230, 230, 230)}"));
        m_mapLists.insert(entry.uiGroupLsh, list);
    }
}

// Cell ids start at 1 in each page's list, and this offset turns them into positions in the group:
// with 25 pictures on earlier pages, cell 3 is picture 28.
int CPictureGroup::PicturesBefore(unsigned int id) const {
    int before = 0;
    for (const tagGroupPicInfo& entry : m_listPlan) {
        if (entry.uiGroupLsh == id && entry.uiPageNum != 0 && entry.uiPageNum < m_uiCurPage) {
            before += entry.listPicPath.size();
        }
    }
    return before;
}

bool CPictureGroup::GetSelectedPics(QMap<unsigned int, QList<unsigned int>>* out) {
    if (out == nullptr) {
        return false;
    }
    for (auto it = m_mapLists.cbegin(); it != m_mapLists.cend(); ++it) {
        QList<unsigned int> positions;
        QList<CPicLabel*> labels;
        it.value()->GetPicLabels(&labels);
        const unsigned int before = static_cast<unsigned int>(PicturesBefore(it.key()));
        for (CPicLabel* label : labels) {
            if (label->IsSelected()) {
                positions.append(label->GetPicLsh() + before);
            }
        }
        out->insert(it.key(), positions);
    }
    return true;
}

// False also for a group with no pictures on the page on show. The list is deleted when the next
// page is built, so the pointer must not be kept.
bool CPictureGroup::GetPicListbyLsh(unsigned int id, CPicLabelList** out) {
    if (GroupIndex(id) < 0) {
        qDebug() << "The group is not existed.";
        return false;
    }
    CPicLabelList* list = m_mapLists.value(id, nullptr);
    if (list == nullptr || out == nullptr) {
        return false;
    }
    *out = list;
    return true;
}

int CPictureGroup::GetPageCtrlHeiht() const { return m_pPageInfo == nullptr ? 0 : m_pPageInfo->height(); }

// Group 0 changes the common state; an existing group's id only marks the button for that group,
// and enabling it there doesn't lift a common disable. Bars take on the change when a page is next
// built.
void CPictureGroup::UpdateTitleBtn(int buttonId, bool enabled, unsigned int groupId) {
    if (groupId == 0) {
        for (tagTitleBtnInfo& button : m_listTitleBtns) {
            if (button.iBtnID == buttonId) {
                button.bEnabled = enabled;
            }
        }
        return;
    }
    if (GroupIndex(groupId) < 0) {
        return;
    }
    // Asked again on every rights update: one mark per button, so that a
    // single enable undoes any number of disables.
    QList<int>& disabled = m_mapDisabledBtns[groupId];
    if (enabled) {
        disabled.removeAll(buttonId);
    } else if (!disabled.contains(buttonId)) {
        disabled.append(buttonId);
    }
}

void CPictureGroup::ExpandAllPicList() {
    if (m_listFolded.isEmpty()) {
        return;
    }
    m_listFolded.clear();
    DoPaging();
}

void CPictureGroup::FoldAllPicList() {
    m_listFolded = m_listGroupLsh;
    DoPaging();
}

void CPictureGroup::OnExpandBtnClicked() {
    const auto* bar = qobject_cast<CTitleBar*>(sender());
    if (bar == nullptr) {
        return;
    }
    const unsigned int id = bar->GetLsh();
    if (m_listFolded.contains(id)) {
        m_listFolded.removeAll(id);
    } else {
        m_listFolded.append(id);
    }
    DoPaging();
}

void CPictureGroup::OnShowTitleExInfo() {
    const auto* bar = qobject_cast<CTitleBar*>(sender());
    if (bar != nullptr) {
        // The bar's position is relative to the group box, which resizeEvent puts at (0, 0), so it
        // holds for the panel too.
        emit SignalShowTitleExInfo(bar->GetLsh(), mapToGlobal(bar->pos()), true);
    }
}

void CPictureGroup::OnLabelClicked() {
    // Ctrl alone keeps the selection for toggling; Ctrl with another modifier counts as a plain
    // click.
    if (QApplication::keyboardModifiers() == Qt::ControlModifier) {
        return;
    }
    for (CPicLabelList* list : m_mapLists) {
        list->SetNoSelectedPic();
    }
}

void CPictureGroup::OnTitleBarDbClicked(unsigned int groupId) {
    if (CPicLabelList* list = m_mapLists.value(groupId, nullptr)) {
        list->SelectAllPics();
    }
}

// Moves the mark from the first selected picture to the next one, going on into the following
// lists on the page when its own list ends. With no next picture the selection stays put; the page
// isn't turned.
void CPictureGroup::OnMoveToNext() {
    for (auto it = m_mapLists.cbegin(); it != m_mapLists.cend(); ++it) {
        QList<CPicLabel*> labels;
        it.value()->GetPicLabels(&labels);
        CPicLabel* selected = nullptr;
        for (CPicLabel* label : labels) {
            if (label->IsSelected()) {
                selected = label;
                break;
            }
        }
        if (selected == nullptr) {
            continue;
        }
        CPicLabelList* target = it.value();
        unsigned int next = target->GetNextPicLsh(selected->GetPicLsh());
        for (auto after = it + 1; next == CPicLabelList::kNoPicture && after != m_mapLists.cend(); ++after) {
            target = after.value();
            next = target->GetFirstPicLsh();
        }
        if (next == CPicLabelList::kNoPicture) {
            return;
        }
        selected->SetSelected(false);
        selected->update();
        target->SetPicSelected(next);
        return;
    }
}

void CPictureGroup::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const int w = event->size().width();
    const int h = event->size().height();
    // The two corner points are inclusive, so the box is w wide and h less the page bar high. It
    // is placed before DoPaging, which reads its size.
    m_pGroupBox->setGeometry(QRect(QPoint(0, 0), QPoint(w - 1, h - 1 - m_pPageInfo->height())));
    m_pPageInfo->setGeometry(0, h - 30, w, m_pPageInfo->height());
    DoPaging();
}
