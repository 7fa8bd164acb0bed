// Sheet pages: the snapshot preview and the bottom-right notices, drawn in
// the page as plain child widgets.
#include <QGridLayout>
#include <QLabel>

#include "CCameraPictures.h"
#include "CSheetPages.h"
#include "Public/Dialog/SnapShotDialog.h"
#include "Public/Information/CInformationDlg.h"
#include "Public/Information/CSnapshotInfoWnd.h"

using namespace KELO_GUI_NS;

namespace {

const CSheetPages::Registration kSnapshotPage({
    QStringLiteral("snapshotpreview"),
    [](QWidget* page, QGridLayout* grid) {
        auto* preview = CSheetPages::Embedded(new SnapShotDialog(page));
        preview->setFixedSize(660, 460);
        CSheetPages::AddRow(grid, QStringLiteral("SnapShotDialog"), {preview});
    },
    [](QWidget* page) {
        // The picture is fitted to the label once the page is laid out. (The
        // frame's object name is what the style sheet draws it by.)
        if (auto* preview = page->findChild<SnapShotDialog*>()) {
            preview->SetSnapFile(CCameraPictures::File(0, QStringLiteral("Gate"), QStringLiteral("Snapshots")));
        }
    },
});

const CSheetPages::Registration kNoticesPage({
    QStringLiteral("notices"),
    [](QWidget* page, QGridLayout* grid) {
        auto* message = CSheetPages::Embedded(new CInformationDlg(page));
        message->SetText(QStringLiteral("Camera <Gate & Yard> is offline."));
        auto* link = CSheetPages::Embedded(new CInformationDlg(page));
        link->SetTextLabelOpenExternalLinks(true);
        link->SetText(QStringLiteral("/home/operator/Clips/Yard #2 & Gate/Yard_20261217.mp4"));
        CSheetPages::AddRow(grid, QStringLiteral("CInformationDlg (text, folder link)"), {message, link});
        auto* snapshot = CSheetPages::Embedded(new CSnapshotInfoWnd(page));
        snapshot->SetFilePath(
            CCameraPictures::File(1, QStringLiteral("Lobby"), QStringLiteral("Snapshots #1 & Lobby")));
        auto* missing = CSheetPages::Embedded(new CSnapshotInfoWnd(page));
        missing->SetFilePath(QStringLiteral("/home/operator/Snapshots/removed/Lobby_01.jpg"));
        CSheetPages::AddRow(grid, QStringLiteral("CSnapshotInfoWnd (picture, missing file)"), {snapshot, missing});
    },
    nullptr,
});

}  // namespace
